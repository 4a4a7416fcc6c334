// The notices that slide in, one after the other, when two guests become friends.
#pragma once

#include "framework/base/rect.h"
#include "framework/base/vector.h"
#include "game/data/store.h"

namespace brix {
class Graphics;
}

namespace brix::game {

// The kinds of notice (FRIENDBONUSTYPE_) are in data/store.h, for the guests' rules on the floor pass them too.
class FriendBonus {
public:
    struct Notice {
        int type = FRIENDBONUSTYPE_BEFRIEND;
        int cnt = 0;
        int dataId1 = 0;
        int dataId2 = 0;
        int value1 = 0;  // the two guests' friend counts
        int value2 = 0;
        int addHaveMoney = 0;
    };

    void Regist_friendBonus(int type, int dataId1, int dataId2, int value1, int value2, int addHaveMoney);
    // The friendship takes effect when its notice has gone.
    void Update_friendBonus();
    // The panel stands `left` units in from the screen's edge and slides in from there and out to there, cut at it.
    void Draw_friendBonus(Graphics& g, int left = 0) const;
    // The part of the panel that Draw_friendBonus shows from `left`; empty while no notice shows.
    Rect GetPanelRect(int left = 0) const;
    // Where the panel stands between its slides, at the screen's edge.
    static Rect GetPanelHome();
    bool IsPanelSliding() const;

    Vector<Notice> friendBonusList_;
};

}  // namespace brix::game

// The bar at the bottom of the game screen that describes the person or machine that the camera follows.
#pragma once

#include "framework/base/rect.h"
#include "framework/base/table.h"
#include "framework/base/vector.h"
#include "game/data/store.h"

namespace brix {
class Graphics;
}

namespace brix::game {

inline constexpr int BTMBARID_GAMEMACHINE = 0;
inline constexpr int BTMBARID_GUEST = 1;
// The kinds of message (BTMBARMSG_MODE_) and the tops that GetOyBtmBar answers (BTMBAR_OY_) are in data/store.h, for
// the floor and the tutorial pass them too.

class BottomBar {
public:
    static constexpr int HEIGHT = 22;

    struct Segment {
        int x = 0;
        int w = 0;
    };
    using Layout = Table<Segment, 3>;

    void SetDispBtmBar(bool isStart);
    int GetOyBtmBar(int type) const;
    // Still below its place at the view's foot, cut by the strip's bottom: rising, or hidden.
    bool IsBelowItsPlace() const;
    void Draw_btmBarMsg(Graphics& g) const;
    // Where Draw_btmBarMsg draws the strip of the picked machine or the followed guest; empty while none shows.
    Rect GetShownStrip() const;

    // Draws the empty bar across the view.
    static Layout Draw_btmBar(Graphics& g, int oy, int btmBarId);
    static Layout LayOut(int x, int width);

    // The bar announces no comings and goings, so its queue stays empty, and it has no effects to animate.
    void Regist_btmBarMsg(int /*mode*/, int /*charaDataId*/) {}
    void Update_btmBarMsg();
    void Update_effectBtmBar() {}

    bool isDispBtmBar = false;
    // Steps since it was shown or hidden.
    int cntDispBtmBar = 0;

private:
    // The age of each message.
    Vector<int> btmBarMsgList_;
};

}  // namespace brix::game

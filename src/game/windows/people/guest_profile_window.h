// The profile of `guestData_`. Each page leads to a list: prizes won, favourite games, friends. If the person is on
// the floor, `chara_` gives the medals and the enthusiasm of the moment.
#pragma once

#include "game/windows/people/person_widgets.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GameData;

class GuestProfileWindow final : public WindowBehaviour {
public:
    enum Page { PAGE_GUEST_P2_TOP2, PAGE_GUEST_P3_FAVOR, PAGE_GUEST_P4_GOODFRIEND, PAGE_GUEST_PMAX };

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    void DrawFavourites(Graphics& g, const GuestData& guest) const;

    // Most played first.
    Vector<Ref<GameData>> favourites_;
    FriendsPage friends_;
    int old_page_ = 0;
};

}  // namespace brix::game

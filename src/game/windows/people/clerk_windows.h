// A clerk's card, as an applicant and as one of the staff.
#pragma once

#include "game/windows/people/person_widgets.h"
#include "game/windows/widgets/window_input.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

// Offers the applicants in `guestList_`, one to a page, until all are hired or the player passes.
class RecruitWindow final : public WindowBehaviour {
public:
    enum Question { DIALOGID_CLERKRECRUIT_EMPLOY, DIALOGID_CLERKRECRUIT_STOP };

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

// The profile of `guestData_`, where the main work is set. Opened from the floor, it also follows and dismisses.
class ClerkProfileWindow final : public WindowBehaviour {
public:
    // The window's `scrollValue_`.
    enum Page { PAGE_CLERK_P1_TOP, PAGE_CLERK_P2_GOODFRIEND, PAGE_CLERK_PMAX };

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    FriendsPage friends_;
    int old_page_ = 0;
};

}  // namespace brix::game

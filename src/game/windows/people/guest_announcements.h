// Good news about guests: newcomers, and round numbers of friends.
#pragma once

#include "framework/base/ref.h"
#include "framework/base/vector.h"
#include "game/windows/window_behaviour.h"

namespace brix::game {

class GuestData;

// The guests of the activity level `value1_`, or the one in `guestData_`, walk up to the store. They count as found
// once the window is closed.
class NewGuestsWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    Vector<Ref<GuestData>> guests_;
};

// `guestData_` celebrates five or ten good friends among them.
class FriendMilestoneWindow final : public WindowBehaviour {
public:
    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    Vector<Ref<GuestData>> friends_;
};

}  // namespace brix::game

// Windows that show nothing: they hold the game for a moment, or clear the stack once their turn has come.
#pragma once

#include "game/windows/window_behaviour.h"

namespace brix::game {

// Stays for the window's `wait_`, and then for `value1_` updates.
class WaitWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
};

class ReturnToGameWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
};

// Closes every window but the world map.
class ReturnToWorldMapWindow final : public WindowBehaviour {
public:
    bool Update(SubForm& window) override;
};

// Closes every window, and leaves the game screen in the state it has; the windows that came up by themselves under
// the menu stay, to be read next.
void ReturnToGameScreen();

}  // namespace brix::game

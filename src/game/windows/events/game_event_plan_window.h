// The plan of a game event: its machine, its hosts and what they cost in hearts.
#pragma once

#include "game/windows/window_behaviour.h"

namespace brix::game {

class GameEventPlanWindow final : public WindowBehaviour {
public:
    enum Choice { GAME, HOSTS, HOLD, RECONSIDER, CHOICE_COUNT };

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;

private:
    int oldSelect_ = GAME;
};

}  // namespace brix::game

// Asks whether to scrap a developed game, the window's `gameData_`, and lets it go up in smoke.
#pragma once

#include "game/windows/window_behaviour.h"

namespace brix::game {

class RecycleWindow final : public WindowBehaviour {
public:
    // The window's `page_`. Its result is DIALOG_YES once the game is gone, and else DIALOG_NO.
    enum Page { ASKING, RECYCLING };

    void Init(SubForm& window) override;
    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

}  // namespace brix::game

// The five settings. Each change takes effect at once; closing the window writes the system save.
#pragma once

#include "game/windows/window_behaviour.h"

namespace brix::game {

class SettingsWindow final : public WindowBehaviour {
public:
    enum Row { CONFIG_QUALITY, CONFIG_SPEED, CONFIG_BGM, CONFIG_SE, CONFIG_ORIENTATION, ROW_COUNT };

    bool Update(SubForm& window) override;
    void Draw(SubForm& window, Graphics& g) override;
};

}  // namespace brix::game

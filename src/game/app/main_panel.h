// The panel in which the player enters a name.
#pragma once

#include "framework/forms/main_panel.h"

namespace brix::game::panel {

class MainPanel final : public brix::MainPanel {
public:
    static constexpr int DEFAULT_MAX_LENGTH = 14;
    static constexpr int INPUT_MODE = 2;

    MainPanel() = default;
    MainPanel(const String& label, const String& defaultText, int maxLength = DEFAULT_MAX_LENGTH)
        : brix::MainPanel(label, defaultText, maxLength, INPUT_MODE) {}
};

}  // namespace brix::game::panel

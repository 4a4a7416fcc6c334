// The panel in which the player enters a code for a server.
#pragma once

#include "framework/forms/main_panel.h"

namespace brix::game {

class InputPanel final : public brix::MainPanel {
public:
    static constexpr int CODE_LENGTH = 12;

    InputPanel() = default;
    InputPanel(const String& label, const String& defaultText, int maxLength, int inputMode, const String& itemName)
        : MainPanel(label, defaultText, maxLength, inputMode, itemName) {
        // The mark that keeps a name from being translated would become part of the code.
        SetEndMark(false);
    }
};

}  // namespace brix::game

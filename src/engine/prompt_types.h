// The questions that the plug-in puts to the player, and the answers.
#pragma once

#include <optional>
#include <string>

namespace brix::engine {

enum class DialogType { Info, Warning, Error, YesNo, YesNoCancel };
enum class DialogAnswer { Ok = 1, Cancel = 2, Yes = 4, No = 8 };

struct DialogRequest {
    DialogType type = DialogType::Info;
    std::string title;
    std::string message;
    std::string buttons;  // Captions joined by commas, in the order yes, no, cancel. Missing ones get the usual words.
    // What Enter gives before the player moves; else the first answer.
    std::optional<DialogAnswer> focus;
};

struct TextRequest {
    std::string title;
    std::string text;
    int mode = 0;
    std::string positive;
    std::string negative;
    // In UTF-16 units, or in half-width places when `wideCountsTwo` (a wide letter takes two); below 1 there is no
    // limit.
    int maxLength = 0;
    bool wideCountsTwo = false;
};

struct TextAnswer {
    bool confirmed = false;
    std::string text;
};

}  // namespace brix::engine

// Asks for one line of text, and keeps the answer for the form below to read once this one has popped.
#pragma once

#include "game/screens/my_form_base.h"

namespace brix::game {

class KeyboardForm final : public MyFormBase {
public:
    // `inputID` is the caller's own tag.
    static Ref<KeyboardForm> MakeKeyboardForm(int inputID, const String& title, const String& text, int maxLength);

    KeyboardForm();

    bool Init() override;
    bool Update() override;
    String ToString() const override { return "KeyboardForm"; }

    int inputID_ = -1;
    // The initial text when the player backed out.
    String resultText_;
    bool isChange_ = false;

private:
    String title_;
    String text_;
    int maxLength_ = 0;
};

}  // namespace brix::game

/*
 * Lives for a single update, in which it shows the input panel, stores the answer in its public
 * fields and pops.
 */
#include "game/services/keyboard_form.h"

#include "game/app/form_id.h"
#include "game/app/main_panel.h"
#include "game/app/soft_label.h"

namespace brix::game {

Ref<KeyboardForm> KeyboardForm::MakeKeyboardForm(int inputID, const String& title, const String& text, int maxLength) {
    Ref<KeyboardForm> form = MakeRef<KeyboardForm>();
    form->inputID_ = inputID;
    form->title_ = title;
    form->text_ = text;
    form->maxLength_ = maxLength;
    return form;
}

KeyboardForm::KeyboardForm() : MyFormBase(FORMID_KEYBOARD) {}

bool KeyboardForm::Init() {
    MyFormBase::Init();
    SetSoftLabels(SOFT_NONE, SOFT_NONE);
    return true;
}

bool KeyboardForm::Update() {
    MyFormBase::Update();
    const String entered = MakeRef<panel::MainPanel>(title_, text_, maxLength_)->Show(*canvas_);
    // Null alone means that the player backed out. An empty string is an answer, so clearing the
    // text counts as a change.
    isChange_ = !entered.IsNull();
    resultText_ = isChange_ ? entered : text_;
    Pop();
    return true;
}

}  // namespace brix::game

// The built-in GUI's state and keys.
#include "framework/app/application_gui.h"

#include "engine/screen.h"
#include "framework/app/application_screen.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/string_util.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"

namespace brix {
namespace {

using ui::Dialog;

constexpr int TWO_LINE_TITLE_FONT_SIZE = 15;
constexpr int INPUT_GUARD_AFTER_CLOSE_MS = 100;

bool Pressed(int key) {
    return Canvas::GetInstance().CheckKeyPulse(key);
}

bool BackPressed() {
    return Pressed(Config::USE_FORMEDITOR ? Canvas::KEY_BACK : Canvas::KEY_B_BACK);
}

}  // namespace

std::vector<ApplicationGui::Button> ApplicationGui::MakeButtons(int type, const String& cmds) {
    const std::vector<Button> defaults = Dialog::StockButtons(type);

    // Buttons beyond those of a known type answer as its last one does; any other type answers by position.
    const bool known = type >= Dialog::DIALOG_INFO && type <= Dialog::DIALOG_YESNOCANCEL;
    std::vector<Button> buttons;
    for (const String& text : StringUtil::Split(cmds, ",")) {
        const std::size_t position = buttons.size();
        buttons.push_back(
            {text, known ? defaults[std::min(position, defaults.size() - 1)].result : static_cast<int>(position)});
    }
    return buttons.empty() ? defaults : buttons;
}

void ApplicationGui::StartGUI_Input(const String& title, const String& text, int /*mode*/, const String& positive,
                                    const String& negative) {
    inputPositive_ = positive;
    inputNegative_ = negative;
    inputButtons_.clear();
    Open(GUI_MODE_INPUT, title, text);
}

void ApplicationGui::StartGUI_Dialog(int type, const String& title, const String& msg, const String& cmds) {
    inputPositive_ = "OK";
    inputNegative_ = "";
    inputButtons_ = MakeButtons(type, cmds);
    Open(GUI_MODE_DIALOG, title, msg);
}

void ApplicationGui::Open(int mode, const String& title, const String& text) {
    guiMode_ = mode;
    guiSelect_ = guiResult_ = 0;
    inputTitle_ = String(title.ViewOrEmpty()).Replace("<br>", "\n");
    inputText_ = text.ViewOrEmpty();
    guiFontSizeLabel_ = inputTitle_.Contains(u'\n') ? TWO_LINE_TITLE_FONT_SIZE : FONT_SIZE;
    Canvas::GetInstance().ClearKeyBuffer();
}

void ApplicationGui::Close(int result) {
    if (guiMode_ == GUI_MODE_INPUT) engine::screen::StopTextInput();
    ApplicationScreen::ImeComposition = false;
    guiMode_ = GUI_MODE_NONE;
    guiResult_ = result;
    Canvas::GetInstance().SetInputGuard(INPUT_GUARD_AFTER_CLOSE_MS);
}

void ApplicationGui::CancelGUI_Dialog() {
    if (guiMode_ == GUI_MODE_DIALOG) EndGUI_DialogButton(inputButtons_.at(guiSelect_).result);
    if (guiMode_ == GUI_MODE_INPUT) EndGUI_InputCancel();
}

bool ApplicationGui::UpdateGUI() {
    if (guiMode_ == GUI_MODE_NONE) return false;
    if (guiMode_ == GUI_MODE_INPUT) {
        UpdateGUI_InputField();
    } else {
        UpdateGUI_Dialog();
    }
    return guiMode_ == GUI_MODE_NONE;
}

bool ApplicationGui::IsEndGUI() {
    return guiMode_ == GUI_MODE_NONE || UpdateGUI();
}

void ApplicationGui::UpdateGUI_Dialog() {
    if (Pressed(Canvas::KEY_RIGHT)) {
        guiSelect_ = std::min(guiSelect_ + 1, static_cast<int>(inputButtons_.size()) - 1);
    } else if (Pressed(Canvas::KEY_LEFT)) {
        guiSelect_ = std::max(guiSelect_ - 1, 0);
    } else if (Pressed(Canvas::KEY_SELECT) || BackPressed()) {
        EndGUI_DialogButton(inputButtons_.at(guiSelect_).result);
    }
}

void ApplicationGui::UpdateGUI_InputField() {
    if (ApplicationScreen::ImeComposition) return;
    if (Pressed(Canvas::KEY_UP)) {
        guiSelect_ = SELECT_FIELD;
    } else if (Pressed(Canvas::KEY_DOWN)) {
        guiSelect_ = SELECT_NEGATIVE;
    } else if (Pressed(Canvas::KEY_RIGHT)) {
        if (guiSelect_ != SELECT_FIELD) guiSelect_ = SELECT_POSITIVE;
    } else if (Pressed(Canvas::KEY_LEFT)) {
        if (guiSelect_ != SELECT_FIELD) guiSelect_ = SELECT_NEGATIVE;
    } else if (Pressed(Canvas::KEY_SELECT)) {
        Close(guiSelect_ == SELECT_NEGATIVE ? GUI_RESULT_CANCEL : GUI_RESULT_OK);
    } else if (BackPressed()) {
        EndGUI_InputCancel();
    }
}

}  // namespace brix

/*
 * Passes a panel's parts to the platform's text input and reports the outcome through
 * ComponentAction. Show does this in one blocking call, while Start registers the panel as current
 * and Update polls until the input closes. Both need the label, the text box and both buttons to
 * have been added first.
 */
#include "framework/forms/fep_panel.h"

#include "engine/charset.h"
#include "framework/app/config.h"
#include "framework/base/string_util.h"
#include "framework/i18n/language.h"
#include "framework/platform/log.h"
#include "framework/platform/velto_plugin.h"

namespace brix {

namespace {

// The editor's input needs a frame to open before it can be asked whether it has closed.
constexpr int EDITOR_DELAY = 2;
constexpr int BUTTON_WIDTH = 60;
constexpr int ANSWER_CONFIRMED = 0;
constexpr int ANSWER_TEXT = 1;

// Holds a reference, so the panel outlives its caller's while the input is open.
Ref<FepPanel> current;

}  // namespace

FepPanel::Label::Label(const String& text) : text_(Language::TranslateText(text)) {}

FepPanel::TextBox::TextBox(const String& text) : text_(StringUtil::Replace(text, "\b", "")) {}

FepPanel::Button::Button(const String& text)
    : Component{BUTTON_WIDTH}, label_(Language::TranslateSoftLabel(Language::TranslateText(text))) {}

Ref<FepPanel> FepPanel::Current() {
    return current;
}

void FepPanel::Show() {
    Log::Print(
        "入力パネルはiPhone対応に向けて処理をブロックさせず、vfw.paenl.MainPanel.Show() "
        "の第二引数にイベントハンドラを指定する方式に書き換えてください。");
    TakeAnswer(VeltoPlugin::ShowFepPanel(label_->text_, text_->text_, text_->mode_, btn1_->label_, btn2_->label_,
                                         text_->maxLength_));
}

void FepPanel::Start() {
    current = RefOf(this);
    delay_ = EDITOR_DELAY;
    VeltoPlugin::StartFepPanel(label_->text_, text_->text_, text_->mode_, btn1_->label_, btn2_->label_,
                               text_->maxLength_);
}

bool FepPanel::Update() {
    // In the editor, the first Update after Start lowers the delay from 2 to 1 and returns; the
    // second reaches 0 and asks the plug-in.
    if (Config::ENGINE_EDITOR && delay_ > 0 && --delay_ > 0) return false;
    if (!VeltoPlugin::IsFepPanelFinish()) return false;
    // Clearing current may drop the last other reference, so self keeps the panel alive through
    // TakeAnswer. Clearing it first also lets ComponentAction start a new panel.
    const Ref<FepPanel> self = RefOf(this);
    current = nullptr;
    TakeAnswer(VeltoPlugin::GetFepPanelResult());
    return true;
}

// No answer at all counts as going back.
void FepPanel::TakeAnswer(const Array<String>& answer) {
    // The text is stored before the callback can read it, even when a null first entry means going
    // back.
    const bool answered = !answer.IsNull() && answer.Length() > ANSWER_TEXT && !answer[ANSWER_TEXT].IsNull();
    if (answered) text_->text_ = answer[ANSWER_TEXT];
    ComponentAction(answered && !answer[ANSWER_CONFIRMED].IsNull() ? *btn1_ : *btn2_, BUTTON_PRESSED, 0);
}

int FepPanel::GetStringLength(const String& text) {
    return static_cast<int>(engine::HalfWidthLength(text.View()));
}

bool FepPanel::IsSimpleChara(char16_t c) {
    return engine::IsHalfWidth(c);
}

}  // namespace brix

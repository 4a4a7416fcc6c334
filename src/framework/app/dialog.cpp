#include "framework/app/dialog.h"

#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/string_util.h"
#include "framework/forms/dialog_form.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics_constants.h"
#include "framework/i18n/language.h"
#include "framework/platform/velto_plugin.h"

namespace brix::ui {
namespace {

Ref<Dialog>& CurrentDialog() {
    static Ref<Dialog> current;
    return current;
}

}  // namespace

Dialog::Dialog(int type, const String& title)
    : type_(type), title_(Language::TranslateText(title)), background_(GraphicsConstants::BLACK) {}

std::vector<Dialog::Button> Dialog::StockButtons(int type) {
    using Language::LT;
    if (type == DIALOG_YESNO) return {{LT("はい"), BUTTON_YES}, {LT("いいえ"), BUTTON_NO}};
    if (type == DIALOG_YESNOCANCEL)
        return {{LT("はい"), BUTTON_YES}, {LT("いいえ"), BUTTON_NO}, {LT("中止"), BUTTON_CANCEL}};
    return {{LT("了解"), BUTTON_OK}};
}

Ref<Dialog> Dialog::Current() {
    return CurrentDialog();
}

void Dialog::SetText(const String& msg) {
    const Array<String> parts = StringUtil::Split(msg, "\t");
    SetTextWithoutLink(parts.Length() > 0 ? parts[0] : "");
    if (parts.Length() > 1) url_ = parts[1];
}

void Dialog::SetTextWithoutLink(const String& msg) {
    msg_ = msg.IsNullOrEmpty() ? "" : Language::TranslateText(msg).Replace("<br>", "\n");
    url_ = nullptr;
}

int Dialog::ShowSelection() {
    onFinishMethod_ = nullptr;
    if (!Config::GUI_DIALOG) return ShowNative();
    Start();
    return NO_ANSWER_YET;
}

void Dialog::Show(OnFinishMethod onFinishMethod) {
    onFinishMethod_ = std::move(onFinishMethod);
    if (Config::GUI_DIALOG) return Start();
    const int answer = ShowNative();
    if (onFinishMethod_) onFinishMethod_(answer);
}

// The platform's own captions would speak the device's language, which need not be the game's.
int Dialog::ShowNative() const {
    const int answer = VeltoPlugin::ShowDialog(type_, title_, msg_, NativeButtons(), focus_);
    OpenLinkIfAccepted(answer);
    Canvas::GetInstance().ClearKeyBuffer();
    return answer;
}

void Dialog::Start() {
    MainThread::RunOnUiThread([this] {
        CurrentDialog() = MakeRef<Dialog>(*this);
        DialogForm::Start(type_, title_, msg_, JoinButtons());
    });
}

void Dialog::Finish(int dialogResult) {
    const Ref<Dialog> keepAlive = std::exchange(CurrentDialog(), nullptr);
    if (onFinishMethod_) onFinishMethod_(dialogResult);
    OpenLinkIfAccepted(dialogResult);
}

std::optional<RectangleF> Dialog::GetFrameOverPicture() const {
    if (Config::GUI_DIALOG) return std::nullopt;
    return VeltoPlugin::GetDialogFrame(type_, title_, msg_, NativeButtons(), focus_);
}

String Dialog::NativeButtons() const {
    if (!cmds_.empty()) return JoinButtons();
    std::vector<String> stock;
    for (const Button& button : StockButtons(type_)) stock.push_back(button.text);
    return StringUtil::Join(",", stock);
}

String Dialog::JoinButtons() const {
    return cmds_.empty() ? nullptr : StringUtil::Join(",", cmds_);
}

void Dialog::OpenLinkIfAccepted(int answer) const {
    if (!url_.IsNull() && (answer == BUTTON_OK || answer == BUTTON_YES)) Canvas::OpenBrowser(url_);
}

}  // namespace brix::ui

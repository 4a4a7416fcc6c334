/*
 * Shows the start-up error dialog and holds the caller until it is closed, and raises the stop
 * flag outside the editor.
 */
#include "framework/platform/xbox_manager.h"

#include <array>
#include <charconv>

#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/app/main_thread.h"
#include "framework/forms/dialog_form.h"
#include "framework/forms/form_manager_base.h"
#include "framework/i18n/language.h"

namespace brix {

void XboxManager::Finish() {
    if (!Config::ENGINE_EDITOR) stopExecution_ = true;
}

void XboxManager::ShowErrorDialog(const String& title, int code) {
    constexpr int POLL_MS = 50;
    constexpr int RETRY_PAUSE_MS = 1000;
    // Two hexadecimal digits per byte are enough for any code, since the cast to unsigned leaves
    // no minus sign: -1 becomes "ffffffff".
    std::array<char, 2 * sizeof code> digits{};
    const std::string hex(digits.begin(),
                          std::to_chars(digits.begin(), digits.end(), static_cast<unsigned>(code), 16).ptr);
    const bool japanese = Language::Japanese();
    const Ref<FormBase> dialog = MainThread::RunOnUiThread([&] {
        DialogForm::Start(ui::Dialog::DIALOG_INFO, Concat(title, " ", hex),
                          japanese ? "起動に失敗しました" : "Startup failed.", japanese ? "再試行" : "Retry");
        // Taken in the same main-thread step as the start, so that the top form is this dialog and
        // not a later one.
        return FormManagerBase::FindTopForm();
    });
    while (MainThread::RunOnUiThread([&] { return dialog->GetProcessMode() != MODE_FINISH; })) JThread::Sleep(POLL_MS);
    JThread::Sleep(RETRY_PAUSE_MS);
}

}  // namespace brix

/*
 * Enciphers the keyed parameters through the account server one after another, then joins all of
 * them into a query string and opens the page. A failure on the way shows a dialog and opens
 * nothing.
 */
#include "game/services/account_pages.h"

#include "framework/app/application.h"
#include "framework/base/url_encoder.h"
#include "framework/graphics/canvas.h"
#include "framework/services/velto_account.h"
#include "game/app/form_manager.h"
#include "game/windows/sub_form.h"

namespace brix::game {

Routine EncipherAll(AccountParameters& parameters, String* shown) {
    for (AccountParameter& parameter : parameters) {
        if (parameter.keyNumber == nullptr) continue;
        co_await VeltoAccount::Encipher(parameter.value, parameter.keyNumber);
        // Fetched before the next request starts, as the awaited call itself returns no value.
        parameter.value = IApplication::GetRetOfSrvProc();
        if (parameter.value.IsNullOrEmpty()) {
            const String message = ReportServerError(parameter.errorCode);
            if (shown) *shown = message;
            // Ends the life of `parameter`, so its error code is used before this and the loop is
            // left at once.
            parameters.clear();
            co_return;
        }
    }
}

Routine OpenAccountPage(String url, AccountParameters parameters, std::function<void()> onOpen, String* shown) {
    co_await EncipherAll(parameters, shown);
    if (parameters.empty()) co_return;
    const char* separator = "?";
    for (const AccountParameter& parameter : parameters) {
        // Plain values go in as they stand, so the caller passes them ready for a URL.
        const String value = parameter.keyNumber != nullptr ? URLEncoder::Encode(parameter.value) : parameter.value;
        url += Concat(std::exchange(separator, "&"), parameter.name, "=", value);
    }
    if (onOpen) onOpen();
    Canvas::OpenBrowser(url);
}

String ReportServerError(const char* code) {
    const String message = VeltoAccount::ServerErrorText(code);
    FormManager::GetInstance().Push(SubForm::MakeDialog(message));
    return message;
}

}  // namespace brix::game

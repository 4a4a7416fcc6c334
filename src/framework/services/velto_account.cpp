/*
 * Links the installation to an account through a login in the browser, and keeps the key and the
 * user id in the preferences. OpenLoginPage, on a worker thread, raises IsOpendLoginPage, starts
 * ShowLoginPage on the UI thread and sleeps until the flag falls. That happens when the page
 * cannot be shown, or when EndLogin, started by UpdateUserObjectId, has asked the server for the
 * user. The routines return no reply themselves: it is read from IApplication after the await.
 */
#include "framework/services/velto_account.h"

#include "engine/engine.h"
#include "engine/preferences.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/base/url_encoder.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/services/analytics_tracker.h"

namespace brix::VeltoAccount {
namespace {

constexpr int KEY_LENGTH = 12;
constexpr int POLL_MILLIS = 100;

// Of the last login; published by clearing IsOpendLoginPage.
std::exception_ptr error_;

Routine ShowLoginPage() {
    co_await Encipher(Concat(Config::PID), ENC_KEY_0);
    const String product = IApplication::GetRetOfSrvProc();
    if (product.IsNullOrEmpty()) {
        // The error is stored before the flag is cleared, because the waiting thread reads it as
        // soon as it sees the flag down.
        error_ = std::make_exception_ptr(Exception(ServerErrorText(ENC_PID_ERR_01)));
        IsOpendLoginPage = false;
        co_return;
    }
    const String page =
        Concat(Config::NUMB_SERVER, "html/login.html?keyword1=", URLEncoder::Encode(product), "&keyword2=", Key());
    // Without a browser the player cannot come back from it.
    if (!Canvas::OpenBrowser(page)) IsOpendLoginPage = false;
}

Routine EndLogin() {
    // Lowers the flag however the routine ends, even by an exception; otherwise OpenLoginPage
    // would go on waiting.
    const ScopeExit done([] { IsOpendLoginPage = false; });
    co_await FetchUserObjectId(Key());
}

Routine AskForUser(const String& key) {
    return Post("getUsrObjId.php", {key});
}

}  // namespace

String StoredKey() {
    return engine::Preferences::Get().GetString(PREF_KEY);
}

void MakeKey() {
    const String digits = AnalyticsTracker::MakeClientId().Replace("-", "");
    engine::Preferences::Get().SetString(PREF_KEY, digits.Substring(0, KEY_LENGTH).ToUtf8());
}

String Key() {
    if (StoredKey().IsEmpty()) MakeKey();
    return StoredKey();
}

String UserObjectId() {
    return engine::Preferences::Get().GetString(PREF_USROBJID);
}

void SetUserObjectId(const String& id) {
    engine::Preferences::Get().SetString(PREF_USROBJID, id.ToUtf8());
    engine::SavePreferences();
}

bool IsLogined() {
    return !UserObjectId().IsEmpty();
}

bool OpenLoginPage() {
    // Waiting on the UI thread would block the very routine that has to lower the flag.
    if (MainThread::CheckUiThread()) throw InvalidOperationException("UIスレッドからは開けません");
    error_ = nullptr;
    // Raised before the routine is started: a quick failure could otherwise clear it first, and
    // the wait would not end.
    IsOpendLoginPage = true;
    MainThread::RunOnUiThread([] { IApplication::GetInstance().StartRoutine(ShowLoginPage()); });
    while (IsOpendLoginPage) JThread::Sleep(POLL_MILLIS);
    if (error_) std::rethrow_exception(error_);
    // An id stored by an earlier login also counts.
    return IsLogined();
}

void UpdateUserObjectId() {
    IApplication::GetInstance().StartRoutine(EndLogin());
}

Routine Post(const String& script, std::vector<String> keywords) {
    return IApplication::GetInstance().DoProcOnSrv(Endpoints::Address(Config::NUMB_SERVER, script),
                                                   std::move(keywords));
}

Routine Encipher(const String& value, const char* keyNumber) {
    return Post("getEncKeyOpenSSL.php", {value, keyNumber});
}

Routine FetchUserObjectId(String key) {
    co_await AskForUser(key);
    if (const String id = IApplication::GetRetOfSrvProc(); !id.IsNullOrEmpty()) SetUserObjectId(id);
}

String ServerErrorText(const char* code) {
    return Concat(Language::LT("サーバーエラーが発生しました。"), "\n(", code, ")");
}

}  // namespace brix::VeltoAccount

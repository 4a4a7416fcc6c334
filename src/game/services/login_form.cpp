#include "game/services/login_form.h"

#include "engine/preferences.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/j_system.h"
#include "framework/base/url_encoder.h"
#include "framework/forms/touch_component.h"
#include "framework/forms/touch_event.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/platform/log.h"
#include "framework/services/analytics_tracker.h"
#include "framework/services/velto_base.h"
#include "game/app/form_manager.h"
#include "game/windows/sub_form.h"

namespace brix::game {
namespace {

constexpr const char* PREF_KEY = "KEY";
constexpr const char* PREF_USER_OBJECT_ID = "USR_OBJ_ID";
constexpr int KEY_LENGTH = 12;
constexpr int UNLINK_HOLD_MILLIS = 5000;

// The server's keys for the product id, the user object id and the friend id.
constexpr const char* ENC_KEY_0 = "0";
constexpr const char* ENC_KEY_3 = "3";
constexpr const char* ENC_KEY_4 = "4";

constexpr const char* ENC_PID_ERR_01 = "E101";
constexpr const char* ENC_PID_ERR_02 = "E102";
constexpr const char* ENC_USRID_ERR_01 = "E111";
constexpr const char* ENC_FRIID_ERR_01 = "E121";
constexpr const char* ENC_FRIID_ERR_02 = "E122";

// One parameter of a page's address. With a key number, the server enciphers the value first.
struct Parameter {
    const char* name;
    String value;
    const char* keyNumber = nullptr;
    const char* errorCode = nullptr;
};

Routine Post(const String& script, std::vector<String> keywords) {
    return IApplication::GetInstance().DoProcOnSrv(Endpoints::Address(Config::NUMB_SERVER, script),
                                                   std::move(keywords));
}

Routine Encipher(const Parameter& parameter) {
    return Post("getEncKeyOpenSSL.php", {parameter.value, parameter.keyNumber});
}

Routine OpenPage(String url, std::vector<Parameter> parameters, bool mayLink) {
    const char* separator = "?";
    for (Parameter& parameter : parameters) {
        if (parameter.keyNumber != nullptr) {
            co_await Encipher(parameter);
            const String reply = IApplication::GetRetOfSrvProc();
            if (reply.IsNullOrEmpty()) {
                const String text =
                    Concat(Language::LT("サーバーエラーが発生しました。"), "\n(", parameter.errorCode, ")");
                FormManager::GetInstance().Push(SubForm::MakeDialog(text));
                co_return;
            }
            parameter.value = URLEncoder::Encode(reply);
        }
        url += Concat(std::exchange(separator, "&"), parameter.name, "=", parameter.value);
    }
    if (mayLink) LoginForm::flgLogin = true;
    Canvas::OpenBrowser(url);
}

Routine AskForUserObjectId(const String& key) {
    return Post("getUsrObjId.php", {key});
}

}  // namespace

String LoginForm::GetKey() {
    return engine::Preferences::Get().GetString(PREF_KEY);
}

void LoginForm::SetKey() {
    const String digits = brix::AnalyticsTracker::MakeClientId().Replace("-", "");
    engine::Preferences::Get().SetString(PREF_KEY, digits.Substring(0, KEY_LENGTH).ToUtf8());
}

String LoginForm::GetUsrObjId() {
    return engine::Preferences::Get().GetString(PREF_USER_OBJECT_ID);
}

void LoginForm::ResetUsrObjId() {
    engine::Preferences::Get().SetString(PREF_USER_OBJECT_ID, "");
    Log::Print("アカウント連携をリセットしました");
}

bool LoginForm::OnTouchEvent(const TouchEvent& e) {
    if (!e.component || e.component->id != BUTTON_ID || e.component->value != BUTTON_VALUE) return true;
    const std::int64_t now = JSystem::CurrentTimeMillis();
    if (e.type == TouchEvent::TYPE_DOWN) touchBegin = now;
    if (e.type == TouchEvent::TYPE_UP) IApplication::GetInstance().StartRoutine(CheckOpenPage());
    if (e.type == TouchEvent::TYPE_ON && touchBegin > 0 && now - touchBegin > UNLINK_HOLD_MILLIS) {
        touchBegin = 0;
        ResetUsrObjId();
        IApplication::GetInstance().StartRoutine(OpenLoginPage());
        return true;
    }
    return false;
}

Routine LoginForm::GetUsrObjIdFromSrv(String key) {
    co_await AskForUserObjectId(key);
    const String id = IApplication::GetRetOfSrvProc();
    if (!id.IsNullOrEmpty()) engine::Preferences::Get().SetString(PREF_USER_OBJECT_ID, id.ToUtf8());
    flgLogin = false;
}

Routine LoginForm::CheckOpenPage() {
    co_await GetUsrObjIdFromSrv(GetKey());
    Routine page = IsLogined() ? OpenMyPage() : OpenLoginPage();
    co_await page;
}

Routine LoginForm::OpenLoginPage() {
    return OpenPage(Config::NUMB_SERVER + "html/login.html",
                    {{"keyword1", Concat(Config::PID), ENC_KEY_0, ENC_PID_ERR_01},
                     {"keyword2", GetKey()},
                     {"keyword3", VeltoBase::GetInstance().GetFriendId(), ENC_KEY_4, ENC_FRIID_ERR_01}},
                    true);
}

Routine LoginForm::OpenMyPage() {
    return OpenPage(Config::VELTO_ACOUNT_SERVER + "mypage.php",
                    {{"keyword", GetUsrObjId(), ENC_KEY_3, ENC_USRID_ERR_01},
                     {"keyword1", Concat(Config::PID), ENC_KEY_0, ENC_PID_ERR_02},
                     {"keyword2", GetKey()},
                     {"keyword3", VeltoBase::GetInstance().GetFriendId(), ENC_KEY_4, ENC_FRIID_ERR_02}},
                    true);
}

Routine LoginForm::OpenFriendSearch() {
    return OpenPage(Config::VELTO_ACOUNT_SERVER + "friend_find.php",
                    {{"keyword", GetUsrObjId(), ENC_KEY_3, ENC_USRID_ERR_01},
                     {"keyword1", Concat(Config::PID), ENC_KEY_0, ENC_PID_ERR_02},
                     {"keyword2", GetKey()}},
                    false);
}

}  // namespace brix::game

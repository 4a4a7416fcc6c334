/*
 * Ties the account button to the account pages and to the user id that VeltoAccount keeps. A tap
 * fetches the id from the server and then opens the player's page or the login page, while a long
 * hold drops the link and opens the login page. The page methods differ in the fields they send
 * and in whether they hand over ExpectReturn, which raises flgLogin; a finished fetch lowers it
 * again.
 */
#include "game/services/login_form.h"

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/j_system.h"
#include "framework/forms/touch_event.h"
#include "framework/media/veltolib.h"
#include "framework/platform/log.h"
#include "framework/services/velto_account.h"
#include "framework/services/velto_base.h"
#include "game/services/account_pages.h"
#include "game/services/service_drawing.h"

namespace brix::game {
namespace {

using VeltoAccount::ENC_KEY_0;
using VeltoAccount::ENC_PID_ERR_01;

constexpr LibraryButton BUTTON{1};
constexpr int UNLINK_HOLD_MILLIS = 5000;

// The server's keys for the user object id and the friend id.
constexpr const char* ENC_KEY_3 = "3";
constexpr const char* ENC_KEY_4 = "4";

constexpr const char* ENC_PID_ERR_02 = "E102";
constexpr const char* ENC_USRID_ERR_01 = "E111";
constexpr const char* ENC_FRIID_ERR_01 = "E121";
constexpr const char* ENC_FRIID_ERR_02 = "E122";

// Handed to OpenAccountPage for the login page and the player's page. Friend search does not pass
// it, so that page leaves flgLogin alone.
void ExpectReturn() {
    LoginForm::flgLogin = true;
}

}  // namespace

String LoginForm::GetKey() {
    return VeltoAccount::StoredKey();
}

void LoginForm::SetKey() {
    VeltoAccount::MakeKey();
}

String LoginForm::GetUsrObjId() {
    return VeltoAccount::UserObjectId();
}

void LoginForm::ResetUsrObjId() {
    VeltoAccount::SetUserObjectId("");
    Log::Print("アカウント連携をリセットしました");
}

void LoginForm::DrawButton(Graphics& g, int x, int y) {
    BUTTON.Draw(g, IsLogined() ? Veltolib::Linked() : Veltolib::Unlinked(), x, y);
}

bool LoginForm::OnTouchEvent(const TouchEvent& e) {
    if (!BUTTON.Owns(e)) return true;
    const std::int64_t now = JSystem::CurrentTimeMillis();
    if (e.type == TouchEvent::TYPE_DOWN) touchBegin = now;
    if (LibraryButton::IsTap(e)) IApplication::GetInstance().StartRoutine(CheckOpenPage());
    // The hold must last more than 5000 ms. Setting touchBegin to 0 makes it count once per press,
    // since later TYPE_ON events then fail the first test until the next TYPE_DOWN.
    if (e.type == TouchEvent::TYPE_ON && touchBegin > 0 && now - touchBegin > UNLINK_HOLD_MILLIS) {
        touchBegin = 0;
        ResetUsrObjId();
        IApplication::GetInstance().StartRoutine(OpenLoginPage());
        return true;
    }
    return false;
}

// The key is taken by value because the coroutine's frame then owns a copy; a reference could
// outlive the caller's string while the routine is suspended.
Routine LoginForm::GetUsrObjIdFromSrv(String key) {
    co_await VeltoAccount::FetchUserObjectId(key);
    Log::Print(Concat("★", !IApplication::GetRetOfSrvProc().IsNullOrEmpty()));
    flgLogin = false;
}

Routine LoginForm::CheckOpenPage() {
    // The fetch must finish before IsLogined is asked, so that a link made in the browser since
    // the last fetch already decides which page opens.
    co_await GetUsrObjIdFromSrv(GetKey());
    Routine page = IsLogined() ? OpenMyPage() : OpenLoginPage();
    co_await page;
}

Routine LoginForm::OpenLoginPage() {
    // Each entry is a field name and its value, followed for some by a key and an error code. The
    // installation's own key goes without those two.
    return OpenAccountPage(Config::NUMB_SERVER + "html/login.html",
                           {{"keyword1", Concat(Config::PID), ENC_KEY_0, ENC_PID_ERR_01},
                            {"keyword2", GetKey()},
                            {"keyword3", VeltoBase::GetInstance().GetFriendId(), ENC_KEY_4, ENC_FRIID_ERR_01}},
                           ExpectReturn);
}

// The game id and the friend id carry other error codes here than on the login page, E102 and
// E122, so the code tells the two pages apart.
Routine LoginForm::OpenMyPage() {
    return OpenAccountPage(Config::VELTO_ACOUNT_SERVER + "mypage.php",
                           {{"keyword", GetUsrObjId(), ENC_KEY_3, ENC_USRID_ERR_01},
                            {"keyword1", Concat(Config::PID), ENC_KEY_0, ENC_PID_ERR_02},
                            {"keyword2", GetKey()},
                            {"keyword3", VeltoBase::GetInstance().GetFriendId(), ENC_KEY_4, ENC_FRIID_ERR_02}},
                           ExpectReturn);
}

Routine LoginForm::OpenFriendSearch() {
    return OpenAccountPage(Config::VELTO_ACOUNT_SERVER + "friend_find.php",
                           {{"keyword", GetUsrObjId(), ENC_KEY_3, ENC_USRID_ERR_01},
                            {"keyword1", Concat(Config::PID), ENC_KEY_0, ENC_PID_ERR_02},
                            {"keyword2", GetKey()}});
}

}  // namespace brix::game

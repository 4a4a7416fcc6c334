#include "game/services/ranking_form.h"

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/forms/touch_event.h"
#include "framework/media/veltolib.h"
#include "framework/platform/log.h"
#include "framework/services/velto_account.h"
#include "game/services/account_pages.h"
#include "game/services/service_drawing.h"

namespace brix::game::RankingForm {
namespace {

constexpr LibraryButton BUTTON{20180209};

// The server's keys: the product id for the pages and for a registration, the user, and a registration's result.
constexpr const char* ENC_KEY_1 = "1";
constexpr const char* ENC_KEY_2 = "2";
constexpr const char* ENC_KEY_3 = "3";
constexpr const char* ENC_KEY_4 = "4";

constexpr const char* ENC_PID_ERR_01 = "E201";
constexpr const char* ENC_PID_ERR_02 = "E202";
constexpr const char* ENC_USRID_ERR_01 = "E211";
constexpr const char* ENC_USRID_ERR_02 = "E212";
constexpr const char* ENC_USRID_ERR_03 = "E213";
constexpr const char* ENC_RET_ERR_01 = "E221";
constexpr const char* ENC_RET_ERR_02 = "E222";

// As the button was last drawn.
struct {
    int proc = 0;
    String type;
    String value;
} action;

// The server's reply to the last registration.
String ret;

bool IsScore(const String& value) {
    return !value.IsNullOrEmpty() && value != "0";
}

// Empty for a player without an account.
AccountParameter User(const char* name, const char* errorCode) {
    return {name, VeltoAccount::UserObjectId(), VeltoAccount::IsLogined() ? ENC_KEY_3 : nullptr, errorCode};
}

Routine PostScore(const AccountParameters& sender, const String& type, const String& score) {
    return VeltoAccount::Post("ranking/accessRankData.php", {sender[0].value, sender[1].value, type, score});
}

Routine OpenResultPage(const String& result) {
    return OpenAccountPage(Config::VELTO_ACOUNT_SERVER + "retSetRanking.php",
                           {{"keyword", result, ENC_KEY_4, ENC_RET_ERR_02}}, [] { ret = ""; });
}

}  // namespace

void DrawButton(Graphics& g, int x, int y, int type, const String& value, int proc) {
    action = {proc, Concat(type), value};
    BUTTON.Draw(g, Veltolib::Ranking(), x, y);
}

bool OnTouchEvent(const TouchEvent& e) {
    if (!BUTTON.Owns(e)) return true;
    if (e.type == TouchEvent::TYPE_UP) DoProcRanking(action.proc, action.type, action.value);
    return false;
}

void DoProcRanking(int proc, const String& type, const String& value) {
    IApplication& app = IApplication::GetInstance();
    const String pid = Concat(Config::PID);
    switch (proc) {
        case PROC_TYPE_OPEN: return app.StartRoutine(OpenRankPage(type, pid));
        case PROC_TYPE_SET: return app.StartRoutine(SetRankData(value, type, pid));
        case PROC_TYPE_SET_VIEW: return app.StartRoutine(SetAndViewRankData(value, type, pid));
        case PROC_TYPE_SET_OPEN: return app.StartRoutine(SetAndOpenRankData(value, type, pid));
    }
}

Routine OpenRankPage(const String& type, const String& pid) {
    return OpenAccountPage(
        Config::VELTO_ACOUNT_SERVER + "ranking.php",
        {{"keyword1", pid, ENC_KEY_1, ENC_PID_ERR_02}, User("keyword2", ENC_USRID_ERR_02), {"keyword3", type}});
}

Routine OpenAllRankPage() {
    return OpenAccountPage(Config::VELTO_ACOUNT_SERVER + "scoreRanking.php", {User("keyword", ENC_USRID_ERR_03)});
}

Routine SetRankData(String value, String type, String pid) {
    if (!VeltoAccount::IsLogined() || !IsScore(value)) {
        Log::Info(VeltoAccount::IsLogined() ? "登録するランキングデータがありません。"
                                            : "ランキング登録にはヴェルトアカウント連携が必要です。");
        co_return;
    }
    AccountParameters sender = {{"keyword1", pid, ENC_KEY_2, ENC_PID_ERR_01}, User("keyword2", ENC_USRID_ERR_01)};
    co_await EncipherAll(sender);
    if (sender.empty()) co_return;
    co_await PostScore(sender, type, value.Replace(",", ""));
    ret = IApplication::GetRetOfSrvProc();
    Log::Info(ret);
    if (ret.IsNullOrEmpty()) ReportServerError(ENC_RET_ERR_01);
}

Routine SetAndViewRankData(String value, String type, String pid) {
    if (!VeltoAccount::IsLogined()) co_return;
    if (IsScore(value)) co_await SetRankData(value, type, pid);
    if (!ret.IsNullOrEmpty()) co_await OpenResultPage(ret + "#" + value);
}

Routine SetAndOpenRankData(String value, String type, String pid) {
    if (VeltoAccount::IsLogined() && IsScore(value))
        IApplication::GetInstance().StartRoutine(SetRankData(value, type, pid));
    co_await OpenRankPage(type, pid);
}

Routine SetAndOpenAllRankData() {
    co_return;
}

}  // namespace brix::game::RankingForm

/*
 * Sends scores to the account server and opens its pages through routines. DrawButton keeps the
 * score, ranking type and action in statics, a tap found by OnTouchEvent passes them to
 * DoProcRanking, and that starts the matching routine. SetRankData leaves the server's reply in
 * ret, which SetAndViewRankData puts on a result page, and msg keeps the last error.
 */
#include "game/services/ranking_form.h"

#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/forms/touch_event.h"
#include "framework/media/veltolib.h"
#include "framework/platform/log.h"
#include "framework/services/velto_account.h"
#include "game/app/form_id.h"
#include "game/services/account_pages.h"
#include "game/services/service_drawing.h"

namespace brix::game {
namespace {

constexpr LibraryButton BUTTON{20180209};

// The server's keys: the product id for the pages and for a registration, the user, and a registration's result.
constexpr const char* ENC_KEY_1 = "1";
constexpr const char* ENC_KEY_2 = "2";
constexpr const char* ENC_KEY_3 = "3";
constexpr const char* ENC_KEY_4 = "4";

// Each code is used in one place, so it tells which value of which request failed: E201 and E211
// are the product id and the user of a registration, E202 and E212 those of the ranking page.
constexpr const char* ENC_PID_ERR_01 = "E201";
constexpr const char* ENC_PID_ERR_02 = "E202";
constexpr const char* ENC_USRID_ERR_01 = "E211";
constexpr const char* ENC_USRID_ERR_02 = "E212";
constexpr const char* ENC_USRID_ERR_03 = "E213";
constexpr const char* ENC_RET_ERR_01 = "E221";
constexpr const char* ENC_RET_ERR_02 = "E222";

// Compares text: null, empty and exactly 0 count as no score.
bool IsScore(const String& value) {
    return !value.IsNullOrEmpty() && value != "0";
}

// Empty for a player without an account.
AccountParameter User(const char* name, const char* errorCode) {
    return {name, VeltoAccount::UserObjectId(), VeltoAccount::IsLogined() ? ENC_KEY_3 : nullptr, errorCode};
}

// Reads sender by position, product id first and user second, so it must hold both and be
// enciphered already.
Routine PostScore(const AccountParameters& sender, const String& type, const String& score) {
    return VeltoAccount::Post("ranking/accessRankData.php", {sender[0].value, sender[1].value, type, score});
}

}  // namespace

RankingForm::RankingForm() : FormBase(FORMID_RANKING) {}

void RankingForm::ForgetResult() {
    ret = "";
}

void RankingForm::Forget() {
    value = type = msg = ret = "";
    proc = 0;
}

bool RankingForm::Init() {
    FormBase::Init();
    return true;
}

bool RankingForm::Finish() {
    FormBase::Finish();
    return true;
}

void RankingForm::DrawButton(Graphics& g, int x, int y, int rankType, const String& score, int action) {
    // A tap acts on what was drawn last, so one button at a time can be served.
    value = score;
    type = Concat(rankType);
    proc = action;
    BUTTON.Draw(g, Veltolib::Ranking(), x, y);
}

bool RankingForm::OnTouchEvent(const TouchEvent& e) {
    if (!BUTTON.Owns(e)) return true;
    if (LibraryButton::IsTap(e)) DoProcRanking(proc, type, value);
    // A press or slide on the button is kept from the caller too, though only a tap starts work.
    return false;
}

void RankingForm::DoProcRanking(int action, const String& rankType, const String& score) {
    IApplication& app = IApplication::GetInstance();
    const String pid = Concat(Config::PID);
    switch (action) {
        case PROC_TYPE_OPEN: return app.StartRoutine(OpenRankPage(rankType, pid));
        case PROC_TYPE_SET: return app.StartRoutine(SetRankData(score, rankType, pid));
        case PROC_TYPE_SET_VIEW: return app.StartRoutine(SetAndViewRankData(score, rankType, pid));
        case PROC_TYPE_SET_OPEN: return app.StartRoutine(SetAndOpenRankData(score, rankType, pid));
    }
}

Routine RankingForm::OpenRankPage(String rankType, String pid) {
    return OpenAccountPage(
        Config::VELTO_ACOUNT_SERVER + "ranking.php",
        {{"keyword1", pid, ENC_KEY_1, ENC_PID_ERR_02}, User("keyword2", ENC_USRID_ERR_02), {"keyword3", rankType}}, {},
        &msg);
}

Routine RankingForm::OpenAllRankPage() {
    return OpenAccountPage(Config::VELTO_ACOUNT_SERVER + "scoreRanking.php", {User("keyword", ENC_USRID_ERR_03)}, {},
                           &msg);
}

// The strings are taken by value because the coroutine still needs them after it has been
// suspended, when the caller's own may be gone.
Routine RankingForm::SetRankData(String score, String rankType, String pid) {
    if (!VeltoAccount::IsLogined() || !IsScore(score)) {
        Log::Info(VeltoAccount::IsLogined() ? "登録するランキングデータがありません。"
                                            : "ランキング登録にはヴェルトアカウント連携が必要です。");
        co_return;
    }
    AccountParameters sender = {{"keyword1", pid, ENC_KEY_2, ENC_PID_ERR_01}, User("keyword2", ENC_USRID_ERR_01)};
    co_await EncipherAll(sender, &msg);
    // An empty list means that enciphering failed, and ret then keeps the reply it had.
    if (sender.empty()) co_return;
    // A grouped score such as 12,345 is sent as 12345.
    co_await PostScore(sender, rankType, score.Replace(",", ""));
    ret = IApplication::GetRetOfSrvProc();
    Log::Info(ret);
    if (ret.IsNullOrEmpty()) msg = ReportServerError(ENC_RET_ERR_01);
}

Routine RankingForm::SetAndViewRankData(String score, String rankType, String pid) {
    if (!VeltoAccount::IsLogined()) co_return;
    if (IsScore(score)) co_await SetRankData(score, rankType, pid);
    if (ret.IsNullOrEmpty()) co_return;
    // The held reply stays as the server sent it: were the score joined onto it, a result page that failed to open
    // would be asked for again with the score twice.
    AccountParameters result = {{"keyword", ret + "#" + score, ENC_KEY_4, ENC_RET_ERR_02}};
    co_await OpenAccountPage(Config::VELTO_ACOUNT_SERVER + "retSetRanking.php", std::move(result), ForgetResult, &msg);
}

Routine RankingForm::SetAndOpenRankData(String score, String rankType, String pid) {
    // The registration is started on its own and not awaited, so the page opens without waiting
    // for it and may not show the score yet.
    if (VeltoAccount::IsLogined() && IsScore(score))
        IApplication::GetInstance().StartRoutine(SetRankData(score, rankType, pid));
    co_await OpenRankPage(rankType, pid);
}

Routine RankingForm::SetAndOpenAllRankData() {
    // Without co_return this would be no coroutine and would have no Routine to give back.
    co_return;
}

}  // namespace brix::game

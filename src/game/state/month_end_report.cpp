#include "game/state/month_end_report.h"

#include <algorithm>
#include <climits>

#include "framework/graphics/canvas.h"
#include "game/app/app_data.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/app/window_request.h"
#include "game/data/activity_data.h"
#include "game/data/game_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/rival_data.h"
#include "game/sim/game_machine.h"
#include "game/state/icon_tag.h"
#include "game/state/month_end_pages.h"
#include "game/state/user_data.h"
#include "ids/events.h"

namespace brix::game {
namespace {

constexpr int kNovember = 10;

int& Param(int index) {
    return UserData::GetInstance().paramI_[index];
}

void RaiseParam(int index, int value) {
    Param(index) = Max(Param(index), value);
}

template <class T>
void AddMonth(Vector<T>& history, const T& month) {
    constexpr int kMonthsKept = 6;
    history.AddElement(month);
    if (history.Size() > kMonthsKept) history.RemoveElementAt(0);
}

// The statistics keep four cells in a row for a ranking: the leader's value and id, then the store's value and place.
template <class Entry>
void CountRanking(const Vector<Entry>& ranking, int Entry::*value, int firstCell) {
    if (ranking.IsEmpty()) return;
    UserData& user = UserData::GetInstance();
    user.Count_testLogParam(firstCell, ranking[0].*value);
    user.Count_testLogParam(firstCell + 1, ranking[0].rivalDataId);
    for (int i = 0; i < ranking.Size(); ++i) {
        if (ranking[i].rivalDataId != RivalData::data_myStore->id_) continue;
        user.Count_testLogParam(firstCell + 2, ranking[i].*value);
        user.Count_testLogParam(firstCell + 3, i + 1);
    }
}

int GetComingMonth() {
    return (Param(PARAMI_ENDMONTH_START_MONTH) + 1) % MONTHS_PER_YEAR;
}

// Where a tap moves a page's counter: first past what is still to appear, then to the page's end.
int GetCountAfterTap(int state, int count) {
    constexpr int kLastLook = 30;
    const int length = ENMONTH_ANIME[state];
    if (state == ENDMONTHSTATE_INCOME || state == ENDMONTHSTATE_CUSTOMERNUM) {
        if (count < length - kLastLook) return length - kLastLook;
    } else if (state == ENDMONTHSTATE_RIVAL3) {
        for (const int mark : {kMonthSalesFrom + ENDMONTH_RIVALPLUS_FLUSH_ANIME[3], kYearSalesInPlace}) {
            if (count < mark) return mark;
        }
    }
    return length - 1;
}

int GetNextPage(int state) {
    switch (state) {
        case ENDMONTHSTATE_FADEIN: return ENDMONTHSTATE_INCOME;
        case ENDMONTHSTATE_INCOME: return ENDMONTHSTATE_CUSTOMERNUM;
        case ENDMONTHSTATE_CUSTOMERNUM: return ENDMONTHSTATE_POPULAR5;
        case ENDMONTHSTATE_POPULAR5:
            if (UserData::GetInstance().ChEventFlg(EVENTFLG_MENU_RIVAL)) return ENDMONTHSTATE_RIVAL3;
            break;
        case ENDMONTHSTATE_RIVAL3:
            if (HighScoreRankingData::Get_challenge_highScoreRankingData()) return ENDMONTHSTATE_HIGHSCORECHALLENGE;
            break;
        case ENDMONTHSTATE_SEASON: return ENDMONTHSTATE_NONE;
        default: break;
    }
    const bool seasonTurns = Get_season(GetComingMonth()) != Get_season(Param(PARAMI_ENDMONTH_START_MONTH));
    return seasonTurns ? ENDMONTHSTATE_SEASON : ENDMONTHSTATE_NONE;
}

// A season's contests are made as the season before it begins, and a new game makes none, as the contests' rules
// have it: the season a new arcade opens in and the one after it have none to enter. So the list that comes up as the
// arcade's first season ends shows only the contests of the season after the one beginning, greyed, and Back there
// asks whether to skip it; the README says so. They are drawn here, at the report's end, from the clock-seeded draws
// that no save keeps, and the month's autosave stands before the report: each load of it draws them again, and may
// list other games. Once drawn they are saved with the store.
void BeginSeason(int season) {
    HighScoreRankingData::Create_highScoreRankingData(season);
    if (UserData::GetInstance().nowRank_ > 0) {
        AppData& app = AppData::GetInstance();
        const bool first = !app.CheckAlreadyEvent(EVENT_INIT_HIGHSCORECHALLENGE_START);
        const String icon = IconTag("season", season);
        app.ExecEvent(first ? EVENT_INIT_HIGHSCORECHALLENGE_START : EVENT_HIGHSCORECHALLENGE_START,
                      icon + LT(SEASON_NAME[season]) + "\t" + icon);
        OpenWindow({.type = TYPE_HIGHSCORE_CHALLENGE_TOP, .value1 = season});
    }
    ActivityData::Proc_updateSeasonService(season);
}

}  // namespace

void MonthEndReport::Start_endMonth(int state) {
    const AppData& app = AppData::GetInstance();
    UserData::GetInstance().SetMWData();
    Param(PARAMI_ENDMONTH_SEASON) = app.Get_season();
    Param(PARAMI_ENDMONTH_START_YEAR) = app.GetYear();
    Param(PARAMI_ENDMONTH_START_MONTH) = app.GetMonth();
    Add_incomeRecord();
    Add_customerNumRecord();
    RankGames();
    RankRivalSales();
    RankChallengeScores();
    ChangeEndMonthState(state);
}

// The front page's two figures are the machines' own book for the month, as the report's rules set them: Upkeep is
// what the machines cost, their upkeep and the prizes restocked for them, and never the clerks' wages, which the
// accounts keep under Staff. The upkeep notice sums wages and the machines' upkeep, so it reads more than this page,
// and less by the restocked prizes, which have a notice of their own.
void MonthEndReport::Add_incomeRecord() {
    const AppData& app = AppData::GetInstance();
    UserData& user = UserData::GetInstance();
    const auto& books = user.records_[app.GetMonth()][RECORD_ID_GAMEMACHINE];
    const int sales = books[RECORD_INCOME];
    AddMonth(endMonthIncomeRecordList_, {sales, books[RECORD_EXPENSE]});
    RaiseParam(PARAMI_1DAYSALE_TOP, sales);
    user.Add_userStoreSaleInfo(user.Get_storePopular(), sales);
    for (const Ref<RivalData>& rival : app.rivalData_) rival->Proc_updateMonth();
    user.Count_testLogParam(TESTLOG_061_MONTH_SALE, sales);

    int largest = 0;
    for (const Income& month : endMonthIncomeRecordList_) largest = std::max({largest, month.sales, month.upkeep});
    Param(PARAMI_ENDMONTH_SET_TOPVALUE) = GetScaleTop(largest, 1000);
}

void MonthEndReport::Add_customerNumRecord() {
    UserData& user = UserData::GetInstance();
    const int customers = user.customerNumRecord_[AppData::GetInstance().GetMonth()];
    AddMonth(endMonthCustomerNumRecordList_, {customers, user.GetReputeIcon()});
    RaiseParam(PARAMI_1DAYCUSTOMERNUM_TOP, customers);
    user.Count_testLogParam(TESTLOG_39_MONTH_CUSTOMERNUM, customers);
    user.Count_testLogParam(TESTLOG_40_MONTH_STOREEVA, user.Get_storeEva());
    user.Count_testLogParam(TESTLOG_41_MONTH_STOREEVA_GUEST, UserData::temp_guestDiscoverNum);
    user.Count_testLogParam(TESTLOG_42_MONTH_STOREEVA_EXTEND, UserData::temp_extendNum);
    user.Count_testLogParam(TESTLOG_43_MONTH_STOREEVA_GAMEMACHINE, UserData::temp_gameMachineNum);

    int largest = 0;
    for (const Customers& month : endMonthCustomerNumRecordList_) largest = Max(largest, month.num);
    Param(PARAMI_ENDMONTH_SET_TOPVALUE_CUSTOMERNUM) = GetScaleTop(largest, 10);
}

int MonthEndReport::GetScaleTop(int value, int least) {
    std::int64_t unit = least;
    while (value >= unit * 10) unit *= 10;
    return static_cast<int>(ClampMax((ClampMin(value, 0) / unit + 1) * unit, INT_MAX));
}

void MonthEndReport::RankGames() {
    dayPopularGameList_.Clear();
    for (const Ref<GameMachine>& machine : UserData::GetInstance().gameMachineList_) {
        const Ref<GameData> game = machine->Get_gameData();
        if (!game->Is_playInfo_gameMachine()) continue;
        const int points = machine->paramI_[GameMachine::PARAMI_DAY_POPULARPOINT];
        const auto listed = std::ranges::find(dayPopularGameList_, game->id_, &PopularGame::gameDataId);
        if (listed != dayPopularGameList_.end()) {
            (*listed).points += points;
        } else {
            dayPopularGameList_.AddElement({game->id_, points, game->Get_repute()});
        }
    }
    GameUtil::SortDescending(dayPopularGameList_, [](const PopularGame& game) { return game.points; });
}

void MonthEndReport::RankRivalSales() {
    dayRivalSaleList_.Clear();
    for (const Ref<RivalData>& rival : AppData::GetInstance().rivalData_) {
        if (rival->state_ == BaseData::STATE_UNFINDED) continue;
        dayRivalSaleList_.AddElement(
            {rival->id_, rival->Get_storeRepute(), rival->Get_storeSaleYear(), rival->Get_storeSaleMonth()});
    }
    GameUtil::SortDescending(dayRivalSaleList_, [](const RivalSale& rival) { return rival.yearSale; });
    CountRanking(dayRivalSaleList_, &RivalSale::yearSale, TESTLOG_07_YEARRANKING_NO1_SALE);
}

void MonthEndReport::RankChallengeScores() {
    const auto ranking = HighScoreRankingData::Get_challenge_highScoreRankingData();
    if (!ranking) return;
    dayRivalScoreList_.Clear();
    for (const auto& entrant : ranking->rivalDataList_) {
        const Ref<RivalData> rival =
            AppData::GetInstance().rivalData_[entrant[HighScoreRankingData::RIVALDATAIDX_DATAID]];
        dayRivalScoreList_.AddElement(
            {rival->id_, rival->Get_storeRepute(), entrant[HighScoreRankingData::RIVALDATAIDX_SCORE]});
    }
    dayRivalScoreList_.AddElement({RivalData::data_myStore->id_, UserData::GetInstance().Get_storeRepute(),
                                   ranking->Get_gameData()->Get_highScore()});
    GameUtil::SortDescending(dayRivalScoreList_, [](const RivalScore& rival) { return rival.score; });
    CountRanking(dayRivalScoreList_, &RivalScore::score, TESTLOG_10_HIGHSCORECHALLENGE_NO1_SCORE);
}

// The pages turn by themselves after a fixed count of steps each, one a step: at the game's twenty frames a second
// the accounts show for five seconds, the customers for four and a half and the top five for nearly five. Double
// speed runs two steps a frame, and held 4 runs the frames faster, so the pages go by sooner only while either is on.
// Held 4 asks for twenty times the frames a second, as many as the machine can draw: the accounts page, with its
// details button, can be over before the hand that let go of 4 reaches the button, and the click then lands on a
// later page as that page's tap. So does a click at either speed once the accounts page has turned by itself: the
// button goes with it, and a click where it stood is the next page's tap, as a click anywhere on the report is.
void MonthEndReport::Update_endMonth() {
    constexpr int kTakesTapsFrom = 10;
    const int state = Param(PARAMI_ENDMONTH_STATE);
    if (state == ENDMONTHSTATE_NONE) return;
    int& count = ++Param(PARAMI_ENDMONTH_STATECNT);
    if (state == ENDMONTHSTATE_FORECAST || state == ENDMONTHSTATE_FADEOUT) return;

    // The report shows no Back, so the back key (Escape, Backspace) answers it as a tap does, as in the other windows
    // that show none; it is the report's while the report is up, and never reaches the floor's question to quit.
    Canvas& canvas = Canvas::GetInstance();
    const bool tapped = canvas.CheckKeyPulse(Canvas::KEY_SELECT) || canvas.CheckKeyPulse(Canvas::KEY_BACK);
    if (count >= kTakesTapsFrom && tapped) count = GetCountAfterTap(state, count);
    // The details button stands on the accounts page only, and 1, which it sends, opens the machines' list from that
    // page alone: on the later pages, and in the accounts page's opening grow, the key does nothing, as the button
    // is not there to press.
    if (state == ENDMONTHSTATE_INCOME && canvas.CheckKeyPulse(Canvas::KEY_1)) OpenDetails();
    if (count < ENMONTH_ANIME[state]) return;

    if (const int next = GetNextPage(state); next != ENDMONTHSTATE_NONE) {
        ChangeEndMonthState(next);
        return;
    }
    Finish_endMonth();
    if (state == ENDMONTHSTATE_SEASON) BeginSeason(Get_season(GetComingMonth()));
}

void MonthEndReport::OpenDetails() {
    OpenWindow({.type = TYPE_INFO_GAMEMACHINE_NEW});
}

void MonthEndReport::ChangeEndMonthState(int state) {
    Param(PARAMI_ENDMONTH_STATE) = state;
    Param(PARAMI_ENDMONTH_STATECNT) = 0;
}

void MonthEndReport::Finish_endMonth() {
    ChangeEndMonthState(ENDMONTHSTATE_NONE);
    if (Param(PARAMI_ENDMONTH_START_MONTH) == kNovember) AddPopupMessage(PUPID_YEARAWARDS, "");
}

}  // namespace brix::game

// Figures for balancing the game: a tab-separated line for each month, and a snapshot of each year.
#include "framework/base/arithmetic.h"
#include "game/app/clamp.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/translate.h"
#include "game/data/game_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/rival_data.h"
#include "game/state/store_rows.h"
#include "game/state/user_data.h"
#include "ids/rows.h"

namespace brix::game {
namespace {

using Cells = Table<String, TESTLOG_MAX>;

// Stands in a cell whose figure does not exist yet, so that the later columns keep their places.
constexpr const char* kMissing = "--";

String Number(std::int64_t value) {
    return String("") + value;
}

// LT() takes its arguments as one string split by tabs, the first for <0> and the second for <1>.
// Place 3 among 8 fills the pattern as 3位/8位.
String Place(int place, int among) {
    return LT("<0>位/<1>位", Number(place) + "\t" + among);
}

// Null for an id outside the table, so an unset id in the counters shows as missing and never
// indexes the table.
Ref<RivalData> FindRival(int id) {
    const auto& rivals = AppData::GetInstance().rivalData_;
    return id >= 0 && id < rivals.Length() ? rivals[id] : nullptr;
}

String RivalName(int id) {
    const Ref<RivalData> rival = FindRival(id);
    return rival ? rival->Get_name() : kMissing;
}

void FillStoreCells(Cells& cells, UserData& user) {
    const AppData& app = AppData::GetInstance();
    // Year and month count from zero in the game and from one in the log: year 0, month 3 is
    // written as year 1, month 4.
    const String date =
        Number(app.GetYear() + 1) + "\t" + (app.GetMonth() + 1) + "\t" + LT(SEASON_NAME[app.Get_season()]);
    cells[TESTLOG_00_DAY] = LT("<0>年<1>_<2>", date);
    cells[TESTLOG_01_MONEY] = CommaSeparate(app.GetMoney());
    cells[TESTLOG_02_HEART] = Number(user.Get_researchPoint(RESEARCHPOINT_HEART));
    cells[TESTLOG_03_TICKET] = Number(user.Get_researchPoint(RESEARCHPOINT_TICKET));
    cells[TESTLOG_04_RANK] = Number(user.nowRank_);
    cells[TESTLOG_05_STOREPOPULAR] = Number(user.Get_storePopular());
    cells[TESTLOG_06_GAMEMACHINENUM] = Number(user.gameMachineList_.Size());
    cells[TESTLOG_061_MONTH_SALE] = LT("<0>円", user.testLogParam_[TESTLOG_061_MONTH_SALE]);
    cells[TESTLOG_39_MONTH_CUSTOMERNUM] = LT("<0>人", user.testLogParam_[TESTLOG_39_MONTH_CUSTOMERNUM]);

    const int updates = user.paramI_[PARAMI_MONTHUPDATE_CNT];
    const int skips = user.paramI_[PARAMI_MONTHUPDATE_SKIPCNT];
    // Multiplied by 100 before the division, or the whole-number result would lose the percentage.
    // Three skips in twelve updates give "25% (3/12)".
    cells[TESTLOG_100_SKIPRATE] = Number(Div(100 * skips, updates)) + "% (" + skips + "/" + updates + ")";
}

void FillRivalCells(Cells& cells, const UserData& user) {
    const auto& counted = user.testLogParam_;
    const Ref<RivalData> benchmark = FindRival(ROW_RIVAL_STATISTICS);
    // Filled in before the test of the rival menu, so this figure is logged even while the
    // rankings are still closed.
    cells[TESTLOG_062_RIVAL7_POPULAR] =
        benchmark ? Number(benchmark->paramI_[RivalData::PARAMI_STOREPOPULAR]) : kMissing;
    if (!user.ChEventFlg(EVENTFLG_MENU_RIVAL)) {
        // Runs over the enumeration from NO1_SALE to MY_ORDER, which includes the name in between.
        // The columns of the yearly ranking must stay next to each other for this.
        for (int i = TESTLOG_07_YEARRANKING_NO1_SALE; i <= TESTLOG_09_YEARRANKING_MY_ORDER; ++i) cells[i] = kMissing;
        return;
    }
    // Counts who takes part in the ranking: the player's own store, and the challenging rivals
    // that have been found. This is the second number of the place.
    const auto ranked = SelectRows(AppData::GetInstance().rivalData_, [](const RivalData& rival) {
        return rival.Is_userStoreData() || (rival.Check(RivalData::FLAG_CHALLENGE) && IsFound(rival));
    });
    cells[TESTLOG_07_YEARRANKING_NO1_SALE] = LT("<0>円", counted[TESTLOG_07_YEARRANKING_NO1_SALE]);
    cells[TESTLOG_071_YEARRANKING_NO1_NAME] = RivalName(counted[TESTLOG_071_YEARRANKING_NO1_NAME]);
    cells[TESTLOG_08_YEARRANKING_MY_SALE] = LT("<0>円", counted[TESTLOG_08_YEARRANKING_MY_SALE]);
    cells[TESTLOG_09_YEARRANKING_MY_ORDER] = Place(counted[TESTLOG_09_YEARRANKING_MY_ORDER], ranked.Size());
}

void FillChallengeCells(Cells& cells, const UserData& user) {
    const auto& counted = user.testLogParam_;
    const auto ranking = HighScoreRankingData::Get_challenge_highScoreRankingData();
    if (!ranking) {
        // As with the yearly ranking, this depends on the challenge columns being neighbours in
        // the enumeration.
        for (int i = TESTLOG_099_HIGHSCORECHALLENGE_GAME; i <= TESTLOG_12_HIGHSCORECHALLENGE_MY_ORDER; ++i) {
            cells[i] = LT("×");
        }
        return;
    }
    cells[TESTLOG_099_HIGHSCORECHALLENGE_GAME] = ranking->Get_gameData()->Get_name();
    cells[TESTLOG_10_HIGHSCORECHALLENGE_NO1_SCORE] = LT("<0>点", counted[TESTLOG_10_HIGHSCORECHALLENGE_NO1_SCORE]);
    cells[TESTLOG_101_HIGHSCORECHALLENGE_NO1_NAME] = RivalName(counted[TESTLOG_101_HIGHSCORECHALLENGE_NO1_NAME]);
    cells[TESTLOG_11_HIGHSCORECHALLENGE_MY_SCORE] = LT("<0>点", counted[TESTLOG_11_HIGHSCORECHALLENGE_MY_SCORE]);
    // One is added for the player, who competes alongside the listed rivals: with seven of them
    // the place is out of eight.
    cells[TESTLOG_12_HIGHSCORECHALLENGE_MY_ORDER] =
        Place(counted[TESTLOG_12_HIGHSCORECHALLENGE_MY_ORDER], ranking->rivalDataList_.Size() + 1);
}

// Takes the table of headings as well as a month's cells, so both lines get the same layout, with
// a tab after every cell including the last.
String MakeLine(const auto& cells) {
    String line = "";
    for (const auto& cell : cells) line = line + cell + "\t";
    return line + "\n";
}

}  // namespace

// Closes a month in the log. The counters may be cleared only after the cells are filled, because
// the three fill functions read them; an earlier reset would log zeros.
void UserData::Update_testLogMonth() {
    Cells cells;
    // Every cell starts with its raw counter, so a column that none of the fill functions touches
    // still shows its number.
    for (int i = 0; i < TESTLOG_MAX; ++i) cells[i] = Number(testLogParam_[i]);
    FillStoreCells(cells, *this);
    FillRivalCells(cells, *this);
    FillChallengeCells(cells, *this);

    // The headings are written once, in front of the first month. A log restored from a save
    // already has them and simply grows.
    if (testLog_.IsNull() || testLog_.Length() == 0) testLog_ = MakeLine(TESTLOG_NAME);
    testLog_ = testLog_ + MakeLine(cells);
    testLogParam_ = {};
    paramI_[PARAMI_MONTHUPDATE_CNT] = 0;
    paramI_[PARAMI_MONTHUPDATE_SKIPCNT] = 0;
}

void UserData::RegistDParam() {
    const AppData& app = AppData::GetInstance();
    const auto guests = GetFoundGuests();
    const auto games =
        SelectRows(app.gameData_, [](const GameData& game) { return IsFound(game) && game.Is_playInfo_gameMachine(); });
    // Both maxima start at zero, which is also what the snapshot records when no guest has been
    // found.
    int mostFriends = 0;
    int highestLevel = 0;
    for (const Ref<GuestData>& guest : guests) {
        mostFriends = Max(mostFriends, guest->GetGoodFriendNum());
        highestLevel = Max(highestLevel, guest->gameLv_);
    }
    // The values are known by position alone and go into the save in this order. A change of order
    // would give the figures of older snapshots a different meaning.
    dList_.AddElement({.values = {app.GetYear(), static_cast<int>(app.GetMoney()), researchPoint_[RESEARCHPOINT_HEART],
                                  Get_storePopular(), actMeter_[ACTM_LV], guests.Size(), games.Size(),
                                  tmTotalData_[TTD_NUM_VICTORY], tmTotalData_[TTD_DATA_RANK],
                                  tmTotalData_[TTD_DATA_POINT], hscAchieveNum_, mostFriends, highestLevel, nowRank_},
                       .rankMonth = pRankMonth_});
}

void UserData::AddTestPlayerParam(int tppId, int addValue) {
    // Years past the end of the table are dropped without notice. The parameter's id is not
    // tested, so the caller must pass a valid one.
    if (const int year = AppData::GetInstance().GetYear(); year < tpplay_stock.Length()) {
        tpplay_stock[year][tppId] += addValue;
    }
}

}  // namespace brix::game

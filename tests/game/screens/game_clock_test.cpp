#include <functional>

#include "game/app/calendar.h"
#include "game/app/form_manager.h"
#include "game/app/save_slot.h"
#include "game/data/guest_data.h"
#include "game/data/rank_up_term.h"
#include "game/screens/game_form.h"
#include "game/screens/game_form_support.h"
#include "game/sim/human.h"
#include "game/sim/mapchip.h"
#include "game/windows/sub_form.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

using namespace screen;

class GameClockTest : public test::GameTest {
protected:
    void SetUp() override { StartNewGame(); }
    static GameForm& Form() { return GameForm::GetInstance(); }

    // Runs the game screen, closing what opens on it, until `done` holds or more than a day has passed.
    bool RunUntil(const std::function<bool()>& done) {
        for (int steps = 0; steps < 8000; ++steps) {
            if (done()) return true;
            Form()._update();
            if (!Form().IsTopFormMain()) Play(1);
        }
        return false;
    }
    static int Wages() {
        int wages = 0;
        for (const Ref<GuestData>& clerk : Store().employClerkDataList_) wages += clerk->GetSalary();
        return wages;
    }

    static void SetMinute(int minute) {
        constexpr int kUnitsPerMinute = 300;
        SaveInt(SAVEI_WEEK) = minute * kUnitsPerMinute / WEEK_SECOND;
        SaveInt(SAVEI_TIME) = minute * kUnitsPerMinute % WEEK_SECOND;
        Form().UpdateTimeDay(1);
    }
};

TEST_F(GameClockTest, TheNightPassesFasterThanBusinessHours) {
    for (const auto& [hour, units] : {std::pair{0, 365}, {7, 365}, {8, 219}, {9, 73}, {18, 73}, {19, 146}, {22, 219}}) {
        SetMinute(hour * kMinutesPerHour);
        EXPECT_EQ(Form().GetProgressTime(), units) << "at " << hour;
    }
}

TEST_F(GameClockTest, AMinuteThatHasJustPassedIsJudgedSoForOneStep) {
    SetMinute(539);
    EXPECT_FALSE(Form().Is_timeJudge(GameForm::TIMEJUDGE_SHUTTER_OPEN));
    SetMinute(540);
    EXPECT_TRUE(Form().Is_timeJudge(GameForm::TIMEJUDGE_SHUTTER_OPEN_JUST));
    Form().UpdateTimeDay(0);
    EXPECT_FALSE(Form().Is_timeJudge(GameForm::TIMEJUDGE_SHUTTER_OPEN_JUST));
    EXPECT_TRUE(Form().Is_timeJudge(GameForm::TIMEJUDGE_SHUTTER_OPEN));
}

TEST_F(GameClockTest, TheClockWaitsAtClosingTimeUntilTheShutterIsDown) {
    SetMinute(GameForm::TIME_STORE_CLOSE * kMinutesPerHour - 1);
    Store().Change_storeOpenState(STORE_OPENSTATE_OPEN);
    EXPECT_EQ(Form().Proc_hourUpdate(365), 0);
    EXPECT_TRUE(Store().CheckGameFlag(GAMEFLAG_CLOSE_WAIT));

    Store().Change_storeOpenState(STORE_OPENSTATE_CLOSE);
    EXPECT_EQ(Form().Proc_hourUpdate(365), 365);
    EXPECT_FALSE(Store().CheckGameFlag(GAMEFLAG_CLOSE_WAIT));
}

// Of two clerks equally far from the shutter the first goes; one who stands on it never does.
TEST_F(GameClockTest, TheFarthestClerkClosesTheShutter) {
    Vector<Ref<Human>> clerks;
    for (const Ref<Human>& human : App().humans_) {
        if (human->Is_charaType_clerk()) clerks.Add(human);
    }
    ASSERT_GE(clerks.Size(), 2);
    const Point shutter = Store().doors_.Get_shutterWorkMapchip()->address_;
    for (const Ref<Human>& clerk : clerks) clerk->address_ = {shutter.X + 1, shutter.Y + 1};
    clerks[0]->address_ = shutter;
    Store().paramI_[PARAMI_STORE_CLOSE_CLERKUID] = -1;

    Form().Proc_setShutterClerkWork();
    EXPECT_EQ(Store().paramI_[PARAMI_STORE_CLOSE_CLERKUID], clerks[1]->uid_);

    Store().paramI_[PARAMI_STORE_CLOSE_CLERKUID] = -1;
    clerks[0]->address_ = {shutter.X + 2, shutter.Y};
    Form().Proc_setShutterClerkWork();
    EXPECT_EQ(Store().paramI_[PARAMI_STORE_CLOSE_CLERKUID], clerks[0]->uid_);
}

TEST_F(GameClockTest, LevelsThatBringNoGuestsGiveOneHeartAwardTogether) {
    constexpr int kLevelWithoutGuests = 90;
    Store().actMeter_[ACTM_LV_EVENTCH] = kLevelWithoutGuests;
    Store().actMeter_[ACTM_LV] = kLevelWithoutGuests + 2;
    SaveInt(SAVEI_WEEK) = 1;
    SaveInt(SAVEI_TIME) = 32400 + 1;
    Form().ChActLvUp();
    EXPECT_EQ(Store().actMeter_[ACTM_LV_EVENTCH], kLevelWithoutGuests) << "only on a whole minute";

    SaveInt(SAVEI_TIME) = 32400;
    Form().ChActLvUp();
    EXPECT_EQ(Store().actMeter_[ACTM_LV_EVENTCH], kLevelWithoutGuests + 2);
    int awards = 0;
    FormManager& forms = FormManager::GetInstance();
    for (int i = 0; i < forms.GetFormsNum(); ++i) {
        const Ref<SubForm> window = forms.GetForm(i).As<SubForm>();
        if (window && window->type_ == TYPE_GET_OBJ_FROM_AWARD) {
            ++awards;
            EXPECT_EQ(window->getObjValue_, 100);
        }
    }
    EXPECT_EQ(awards, 1);
}

TEST_F(GameClockTest, TheYearsLastStepSavesTheOldMonthThenPaysTheUpkeep) {
    SaveInt(SAVEI_MONTH) = MONTHS_PER_YEAR - 1;
    SaveInt(SAVEI_WEEK) = WEEKDAY_NUM - 1;
    SaveInt(SAVEI_TIME) = WEEK_SECOND - 100;
    Store().upKeep_ = {100, 20, 3};
    Store().customerNumRecord_[5] = 9;
    const std::int64_t money = App().GetMoney();

    Form().ProgressTime(219);

    const Ref<Property> saved = SaveSlot{0, true}.Read();
    EXPECT_EQ(saved->ints[SAVEI_MONTH], MONTHS_PER_YEAR - 1);
    EXPECT_EQ(saved->ints[SAVEI_TIME], WEEK_SECOND - 100);
    EXPECT_EQ((std::array{App().GetYear(), App().GetMonth(), App().GetWeek(), SaveInt(SAVEI_TIME)}),
              (std::array{1, 0, 0, 119}));
    EXPECT_EQ(App().GetMoney(), money - 123);
    EXPECT_EQ(Store().customerNumRecord_[5], 0);
}

// The month's end pays the month's wages, and the new month begins owing nothing.
TEST_F(GameClockTest, AWholeDayRunsFromOpeningToTheNextMonth) {
    const int month = App().GetMonth();
    const int wages = Wages();
    bool opened = false;
    RunUntil([&] {
        opened |= Store().Is_storeOpenState(STORE_OPENSTATE_OPEN);
        return App().GetMonth() != month;
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(App().GetMonth(), month + 1);
    EXPECT_EQ(Store().records_[month][RECORD_ID_CLERK][RECORD_EXPENSE], wages);
    EXPECT_GT(Store().records_[month][RECORD_ID_GAMEMACHINE][RECORD_EXPENSE], 0);
    for (const int account : {RECORD_ID_CLERK, RECORD_ID_GAMEMACHINE}) {
        EXPECT_EQ(Store().records_[month + 1][account][RECORD_EXPENSE], 0) << account;
    }
    EXPECT_GT(Store().Get_guestNumAll(), 0);
    EXPECT_EQ(driver.ErrorCount(), 0);
}

// Every save loads the game again. One saved while the month's report runs has paid the month's bill, and neither the
// report nor the new month pays it again.
TEST_F(GameClockTest, AGameSavedDuringTheMonthsReportPaysItsBillOnce) {
    const int month = App().GetMonth();
    const int wages = Wages();
    ASSERT_TRUE(RunUntil([] { return Store().paramI_[PARAMI_ENDMONTH_STATE] != ENDMONTHSTATE_NONE; }));
    const auto books = Store().records_[month];
    ASSERT_EQ(books[RECORD_ID_CLERK][RECORD_EXPENSE], wages);
    const std::int64_t money = App().GetMoney();

    App().SaveGame(false, true);
    ASSERT_TRUE(RunUntil([&] { return App().GetMonth() != month; }));
    EXPECT_EQ(Store().records_[month], books);
    for (const int account : {RECORD_ID_CLERK, RECORD_ID_GAMEMACHINE}) {
        EXPECT_EQ(Store().records_[month + 1][account][RECORD_EXPENSE], 0) << account;
    }
    EXPECT_EQ(App().GetMoney(), money);
    EXPECT_EQ(driver.ErrorCount(), 0);
}

// The rank's income goal is the best month so far, taken as each month ends: the report's sales with the clerks'
// takings. The month still running counts only once it ends, and a poorer month keeps the best.
TEST_F(GameClockTest, TheIncomeGoalTakesEachMonthAsItEndsAndKeepsTheBest) {
    App().rankUpTerm_[0] = MakeRef<RankUpTerm>("0\t\t0&1&2&4\t99999999&99&99&99\t1");
    const auto goal = [] {
        RankUpTerm::ChRankUpTerm(0);
        return RankUpTerm::rankUpTerm_value[0];
    };
    const auto income = [](int month) {
        const auto& books = Store().records_[month];
        return books[RECORD_ID_GAMEMACHINE][RECORD_INCOME] + books[RECORD_ID_CLERK][RECORD_INCOME];
    };
    const auto reportRuns = [] { return Store().paramI_[PARAMI_ENDMONTH_STATE] != ENDMONTHSTATE_NONE; };
    const int first = App().GetMonth();
    constexpr int kEvening = 21 * 60;
    ASSERT_TRUE(RunUntil([] { return CalendarMinute() >= kEvening; }));
    ASSERT_GT(income(first), 0);
    EXPECT_EQ(goal(), 0) << "the first month has not ended";

    ASSERT_TRUE(RunUntil(reportRuns));
    const int takings = income(first);
    EXPECT_EQ(goal(), takings);
    const int clerks = Store().records_[first][RECORD_ID_CLERK][RECORD_INCOME];
    EXPECT_EQ(Store().monthEnd_.endMonthIncomeRecordList_.LastElement().sales + clerks, takings);
    ASSERT_TRUE(RunUntil([&] { return App().GetMonth() != first && !reportRuns(); }));
    EXPECT_EQ(goal(), takings) << "the first day of the next month";

    const int best = takings + 1000000;
    Store().monthSellTop = best;
    ASSERT_TRUE(RunUntil([&] { return reportRuns() && Store().paramI_[PARAMI_ENDMONTH_START_MONTH] == first + 1; }));
    EXPECT_GT(income(first + 1), 0);
    EXPECT_LT(income(first + 1), best);
    EXPECT_EQ(goal(), best);
}

}  // namespace
}  // namespace brix::game

// The store's rules in a new game with the real tables.
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/base/exceptions.h"
#include "framework/graphics/canvas.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/popup_ids.h"
#include "game/app/touch_ids.h"
#include "game/app/translate.h"
#include "game/app/window_kind.h"
#include "game/data/activity_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/item_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/popular_bonus_data.h"
#include "game/data/rival_data.h"
#include "game/data/sp_corner_data.h"
#include "game/screens/game_form.h"
#include "game/screens/game_pad.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/sim/route_links.h"
#include "game/state/store_rows.h"
#include "game/state/time_bar.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "ids/events.h"
#include "ids/rows.h"
#include "lab/play/staged_game.h"
#include "support/game_test.h"
#include "support/records.h"

namespace brix::game {
namespace {

// Starts a new game for each case, changes the live store or its tables directly, drives the
// update calls by hand and checks what they leave in the store, the popups, the windows or the
// drawn frame. The fixture's app and user refer to the shared instances, so a change made through
// them is seen by the game's own code. Saving is tested by writing a store and reading it back
// through Load, and the end of a month by running its report page by page. Two further fixtures
// near the end repeat their case in English and in Japanese.
class StoreTest : public test::GameTest {
protected:
    void SetUp() override { StartNewGame(); }

    // Reads a block in the two steps that loading takes, DeserializeFinal after Deserialize. An
    // exception from either leaves through here, which the tests of refused blocks rely on.
    static UserData Load(const Bytes& bytes) {
        ByteArrayInputStream in(bytes);
        UserData store;
        store.Deserialize(in);
        store.DeserializeFinal();
        return store;
    }

    // Runs a whole month-end report without drawing it and returns its pages in the order they
    // came. The loop ends when the page state is back at 0.
    std::vector<int> RunReport(int month) {
        app.save_->ints[SAVEI_MONTH] = month;
        user.monthEnd_.Start_endMonth(ENDMONTHSTATE_FADEIN);
        std::vector<int> pages;
        while (const int page = user.paramI_[PARAMI_ENDMONTH_STATE]) {
            // A page lasts many updates, so it is noted only when it differs from the one before.
            if (pages.empty() || pages.back() != page) pages.push_back(page);
            user.monthEnd_.Update_endMonth();
        }
        return pages;
    }

    // Both references are bound when the fixture is built, before SetUp runs, so StartNewGame has
    // to refill these same objects and not put others in their place.
    AppData& app = AppData::GetInstance();
    UserData& user = UserData::GetInstance();
};

TEST_F(StoreTest, TheSaveBlockReadsBackAsItWasWritten) {
    // The report, log, charges, time bar and bonus are filled first, so that the comparison covers
    // more than the values of a new store.
    RunReport(2);
    user.Update_testLogMonth();
    user.RegistDParam();
    user.speedUp_.Add_speedUpMode(3);
    user.timeBar_.Proc_pripareGameEvent_timeBar();
    user.friendBonus_.Regist_friendBonus(FRIENDBONUSTYPE_BEFRIEND, 1, 2, 3, 4, 5);
    Vector<Ref<Human>>& line = user.doors_.autoDoorOrderList_[0].humanList;
    line = {app.humans_[0]};
    const Bytes saved = test::Save(user);

    // This person stands in the door's line but not in app.humans_. Loading must drop the entry,
    // so the store saved again equals the block written before it was inserted.
    const auto gone = MakeRef<Human>();
    gone->uid_ = 999;
    line.InsertElementAt(gone, 0);
    EXPECT_TRUE(test::Save(Load(test::Save(user))).SameElements(saved));
}

TEST_F(StoreTest, AnUntouchedStoreHasTheBlocksFixedSize) {
    // 650 ints, 45 shorts, 12 bools, 25 counts and an empty text.
    EXPECT_EQ(test::Save(UserData()).Length(), 650 * 4 + 45 * 2 + 12 + 25 * 2 + 4);
}

TEST_F(StoreTest, ABlockThatDoesNotFitIsRefused) {
    const auto stranger = MakeRef<GuestData>();
    // The table's length is the first id past its last row, the smallest one that must be refused.
    stranger->id_ = app.guestData_.Length();
    const std::vector<std::function<void(UserData&)>> damages = {
        [](UserData& store) { store.nowRank_ = 6; },
        [](UserData& store) { store.paramI_[PARAMI_ENDMONTH_STATE] = 10; },
        [](UserData& store) { store.doors_.autoDoorOrderList_[0].direct = 4; },
        [](UserData& store) { store.timeBar_.Add_timeBarAry({.dataId = 999}); },
        [&](UserData& store) { store.employClerkDataList_.AddElement(stranger); },
        [&](UserData& store) { store.hscGuestAry_[2] = stranger->id_; },
        [](UserData& store) { store.grData_[GRDATA_GAMEDATAID] = -2; },
        [](UserData& store) { store.mapchipFloorId_ = MapchipData::buildAreaMapchipData.Length(); },
    };
    // The loop variable has to be a reference into the vector: the failure message works out the
    // entry's index by subtracting data() from its address.
    for (const auto& damage : damages) {
        UserData store = user;
        damage(store);
        EXPECT_THROW(Load(test::Save(store)), Exception) << &damage - damages.data();
    }
    const Bytes saved = test::Save(user);
    // A block one byte short must fail too. This comes before the next write, which changes the
    // bytes of saved itself.
    EXPECT_THROW(Load(saved.Slice(0, saved.Length() - 1)), Exception);
    saved[1] = UserData::PARAMI_MAX + 1;
    EXPECT_THROW(Load(saved), Exception);
}

TEST_F(StoreTest, CarryOverRestoresLevelsAndCornersWithoutNewMarks) {
    const Ref<GuestData> guest = GetFoundGuests()[0];
    const Ref<SpCornerData> corner = app.spCornerData_[1];
    guest->gameLv_ = 42;
    corner->ChangeState(BaseData::STATE_FINDED);
    user.AddBattleExp(700);
    // Takes the snapshot that ReflectContinueGameData reads back, so the level, corner and
    // experience must be set before it.
    user.SetContinueGameData();

    // These three lines wipe what was set above, so the values expected afterwards can only have
    // come from the snapshot.
    guest->NewGame();
    corner->NewGame();
    user.SetTmCharaEva(0);
    user.ReflectContinueGameData();
    EXPECT_EQ(guest->gameLv_, 42);
    // The corner is found again but must not be flagged as new, as the player knew it in the game
    // before.
    EXPECT_TRUE(IsFound(*corner) && !corner->new_);
    EXPECT_EQ(user.GetTmCharaEva(), 700);
}

TEST_F(StoreTest, TheGaugeCountsARiseUpAndShowsAFallAtOnce) {
    // A reference, not a copy, so every check below reads the value as the last step left it.
    const int& shown = user.paramI_[PARAMI_POPULARALL_DISPVALUE];
    const auto step = [&](int steps) {
        while (steps-- > 0) user.Update_popularAllAnime();
    };
    EXPECT_EQ(shown, INIT_STOREPULAR);
    user.Add_storePopularCommon(9);
    // The rise of 9 has not begun to show after 20 steps and is complete after 40. The fall of 5
    // below needs a single step: 9 - 5 leaves 4 above the start.
    step(20);
    EXPECT_EQ(shown, INIT_STOREPULAR);
    step(20);
    EXPECT_EQ(shown, INIT_STOREPULAR + 9);
    user.Add_storePopularCommon(-5);
    step(1);
    EXPECT_EQ(shown, INIT_STOREPULAR + 4);
}

TEST_F(StoreTest, FurtherCopiesOfAGameAreWorthLess) {
    // Takes a game with no copy in the store, so the first machine below really is the first. A
    // popularity above 3 keeps it larger than the highest penalty tested.
    const auto game = SelectRows(app.gameData_, [&](const GameData& row) {
        return row.playHow_ == GameData::PLAYHOW_GAMEPLAY && row.GetPopular() > 3 && row.Get_inStore_buildNum() == 0;
    })[0];
    // The penalties of the first to the fifth copy. The total is read again before each one, so a
    // step measures that copy's own gain: its popularity less 0, 1, 2, 2 and 3.
    for (const int penalty : {0, 1, 2, 2, 3}) {
        const int before = user.Get_storePopular();
        const auto machine = MakeRef<GameMachine>();
        machine->Init(game, {0, 0});
        // The machine is put into its normal state before it joins the list, so that it is counted
        // as a working one.
        machine->state_ = GameMachine::STATE_NORMAL;
        user.gameMachineList_.AddElement(machine);
        EXPECT_EQ(user.Get_storePopular() - before, machine->GetPopular() - penalty);
    }
}

TEST_F(StoreTest, TheLastBonusComesAgainAtEveryNewHundred) {
    // With every bonus already found, the one at the end of the table is left to repeat.
    for (const auto& bonus : app.popularBonusData_) bonus->state_ = BaseData::STATE_FINDED;
    user.paramI_[PARAMI_POPULARBONUS_LASTVALUE] = 9850;
    // From 9850, the hundreds newly reached are 9900 and 10000, which makes two events. 9899 and
    // 9950 reach none, and the fall back to 9900 must not count again.
    for (const int popular : {9899, 9900, 9950, 10000, 9900}) user.Check_storePopularEvent(popular);
    EXPECT_EQ(app.eventNum_[EVENT_TOWNPOPULAR100], 2);
    EXPECT_EQ(app.eventNum_[EVENT_INIT_POPULAR10000], 1);
}

TEST_F(StoreTest, ADoorStaysOpenAfterTheLastPersonUnlessTheStoreCloses) {
    const AutoDoor& door = user.doors_.autoDoorList_[0];
    // Puts everybody on the door's tile or far off at the origin, runs the updates and returns the
    // door's count, which is 0 when fully open and AUTODOOR_OPENTIME when shut.
    const auto step = [&](int steps, bool clerkNear) {
        for (const Ref<Human>& human : app.humans_) human->address_ = clerkNear ? Point(door.x, door.y) : Point(0, 0);
        while (steps-- > 0) user.doors_.Update_autoDoor();
        return door.doorCnt;
    };
    user.Change_storeOpenState(STORE_OPENSTATE_OPEN);
    EXPECT_EQ(step(AUTODOOR_OPENTIME, true), 0);
    // The door stays fully open for AUTODOOR_OPENWAIT updates after the last person has left. Only
    // then does the count rise, 3 in three updates, and somebody near brings it down at the same
    // pace.
    EXPECT_EQ(step(AUTODOOR_OPENWAIT, false), 0);
    EXPECT_EQ(step(3, false), 3);
    EXPECT_EQ(step(3, true), 0);
    user.Change_storeOpenState(STORE_OPENSTATE_CLOSE);
    // In a closed store, people on the tile no longer hold the door. It reaches the shut count in
    // exactly AUTODOOR_OPENTIME updates, so there is no wait first.
    EXPECT_EQ(step(AUTODOOR_OPENTIME, true), AUTODOOR_OPENTIME);
}

TEST_F(StoreTest, AFullFloorGetsOnlyPassersByAndAMissingClerkComesFirst) {
    const int clerks = user.employClerkDataList_.Size();
    app.humans_.Clear();
    for (int decision = 0; decision < 500; ++decision) {
        // Resetting the rate before each call makes every pass start alike, and 500 passes are far
        // more than the people expected below.
        user.appear_rate_ = 0;
        user.Update_appear();
    }
    // The clerks, the guests that the floor allows and 20 passers-by. This is an ASSERT because
    // the lines below index the list by these numbers.
    ASSERT_EQ(app.humans_.Size(), clerks + user.Get_appearMax(user.Get_appearEva()) + 20);
    // The last clerk and the first guest sit side by side in the list, which shows that no guest
    // came before the clerks were complete.
    EXPECT_TRUE(app.humans_[clerks - 1]->Is_charaType_clerk());
    EXPECT_TRUE(app.humans_[clerks]->Is_charaType_guest());
    EXPECT_TRUE(app.humans_.LastElement()->Is_charaType_passer());
}

TEST_F(StoreTest, APriceThatCannotBePaidChangesNothing) {
    app.save_->lngs[SAVEL_MONEY] = -50;
    // Nothing to pay is accepted even in debt, while a price of 1 is refused and leaves the -50 as
    // it was.
    EXPECT_TRUE(user.CheckPay_costType_value(COSTTYPE_MONEY, 0, true, true, RECORD_ID_SHOP));
    // With the third argument false the refusal raises no event. The refusal for hearts below
    // passes true and does leave its event behind.
    EXPECT_FALSE(user.CheckPay_costType_value(COSTTYPE_MONEY, 1, false, true, RECORD_ID_SHOP));
    EXPECT_FALSE(app.CheckAlreadyEvent(EVENT_NONE_MONEY));
    EXPECT_EQ(app.GetMoney(), -50);

    user.researchPoint_ = {0, 10};
    EXPECT_FALSE(user.CheckPay_costType_value(COSTTYPE_RP_HEART, 11, true, true, RECORD_ID_SHOP));
    EXPECT_TRUE(app.CheckAlreadyEvent(EVENT_NONE_HEART));
    // The 10 hearts less 4 give 6, so the refused price of 11 took nothing on the way.
    EXPECT_TRUE(user.CheckPay_costType_value(COSTTYPE_RP_HEART, 4, true, true, RECORD_ID_SHOP));
    EXPECT_EQ(user.Get_researchPoint(RESEARCHPOINT_HEART), 6);
}

TEST_F(StoreTest, TheReportShowsThePagesThatApply) {
    std::vector pages = {ENDMONTHSTATE_FADEIN, ENDMONTHSTATE_INCOME, ENDMONTHSTATE_CUSTOMERNUM, ENDMONTHSTATE_POPULAR5};
    // Seven reports leave six income records, so the list is capped while the pages stay the same.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(RunReport(2), pages);
    EXPECT_EQ(user.monthEnd_.endMonthIncomeRecordList_.Size(), 6);
    EXPECT_FALSE(ChExistPopup(PUPID_YEARAWARDS));

    // The rivals' menu and the later month add two pages, and they come after the usual four. The
    // yearly awards popup, absent before, comes with them.
    user.OnEventFlg(EVENTFLG_MENU_RIVAL);
    pages.insert(pages.end(), {ENDMONTHSTATE_RIVAL3, ENDMONTHSTATE_SEASON});
    EXPECT_EQ(RunReport(10), pages);
    EXPECT_TRUE(ChExistPopup(PUPID_YEARAWARDS));
}

// A month pays its own bill as it ends, and its books and its report show it: the wages of every clerk on the payroll,
// though all have gone home by then, at the salary that the clerks' windows show, the machines' upkeep and the prizes
// restocked during the month.
TEST_F(StoreTest, AMonthPaysItsOwnBillAsItEnds) {
    const int month = 4;
    app.save_->ints[SAVEI_MONTH] = month;
    // Both bookings go into the month's books before the balance is noted below. So the 150 is
    // part of the expected expense but not of the expected fall in money.
    app.AddMoney(5000, RECORD_ID_GAMEMACHINE);
    app.SubMoney(150, RECORD_ID_GAMEMACHINE);
    const Ref<ItemData> prize = app.itemData_[user.gameMachineList_[0]->GetUfoItem()];
    // The same prize is listed twice and must be charged twice, which is why the sum below is
    // twice its price.
    user.creanItemAutoStockList_ = {prize, prize};
    int wages = 0;
    for (const Ref<GuestData>& clerk : user.employClerkDataList_) wages += clerk->GetSalary();
    int upkeep = 0;
    for (const Ref<GameMachine>& machine : user.gameMachineList_)
        upkeep += machine->GetParam(GameDataConstants::PARAM_UPKEEP);
    // These three checks keep the case meaningful: with no machines or clerks the sums would agree
    // at 0, and with salaries at their base of 200 a bill of base wages would pass too.
    ASSERT_GT(upkeep, 0) << "a new store has machines";
    ASSERT_GT(user.employClerkDataList_.Size(), 0);
    ASSERT_GT(wages, 200 * user.employClerkDataList_.Size()) << "the salary is more than its base";
    app.humans_.Clear();
    const std::int64_t money = app.GetMoney();

    RunReport(month);
    const int prizes = 2 * prize->GetPrice();
    EXPECT_EQ(user.records_[month][RECORD_ID_CLERK][RECORD_EXPENSE], wages);
    // The machines' record gathers three sums, the 150 booked above, the upkeep and the prizes,
    // while the wages stand in a record of their own.
    EXPECT_EQ(user.records_[month][RECORD_ID_GAMEMACHINE][RECORD_EXPENSE], 150 + upkeep + prizes);
    const auto& latest = user.monthEnd_.endMonthIncomeRecordList_.LastElement();
    EXPECT_EQ(latest.sales, 5000);
    EXPECT_EQ(latest.upkeep, 150 + upkeep + prizes);
    EXPECT_EQ(app.GetMoney(), money - wages - upkeep - prizes);
    EXPECT_TRUE(ChExistPopup(PUPID_KEEPCOST));
    EXPECT_TRUE(ChExistPopup(PUPID_AUTOSTOCKCOST));
    EXPECT_EQ(user.upKeep_, (Table<int, 3>{})) << "nothing is left for the next month to pay";
    EXPECT_TRUE(user.creanItemAutoStockList_.IsEmpty());
}

TEST_F(StoreTest, TapsSkipToThePagesMarks) {
    // Plays one frame of the report, with or without a tap, and returns the page's count. The key
    // must be pressed before the update that should see it, and DecideKeyState moves the key state
    // on after each frame.
    const auto tapped = [&](bool tap) {
        if (tap) Canvas::GetInstance().KeyClickImmediate(Canvas::KEY_SELECT);
        user.monthEnd_.Update_endMonth();
        Canvas::GetInstance().DecideKeyState();
        return user.paramI_[PARAMI_ENDMONTH_STATECNT];
    };
    user.monthEnd_.Start_endMonth(ENDMONTHSTATE_INCOME);
    for (int frame = 0; frame < 8; ++frame) tapped(false);
    // The later taps leap ahead, from 9 to 70 and from 70 to 99. After 99 one frame without a tap
    // is enough to turn the page.
    for (const int count : {9, 70, 99}) EXPECT_EQ(tapped(true), count);
    tapped(false);
    EXPECT_EQ(user.paramI_[PARAMI_ENDMONTH_STATE], ENDMONTHSTATE_CUSTOMERNUM);

    // Goes straight to the ranking page, whose own marks are 37, 69 and 118.
    user.monthEnd_.ChangeEndMonthState(ENDMONTHSTATE_RIVAL3);
    for (int frame = 0; frame < 9; ++frame) tapped(false);
    for (const int count : {37, 69, 118}) EXPECT_EQ(tapped(true), count);
}

// The plate that says the player's store is not among the year's best three hangs below the report's window: the
// floor's balloons keep off it as they keep off the window, and there is none while the store is among the three.
TEST_F(StoreTest, TheUnrankedPlateBelowTheBestThreeIsKeptClearOnTheFloor) {
    user.monthEnd_.Start_endMonth(ENDMONTHSTATE_RIVAL3);
    auto& ranking = user.monthEnd_.dayRivalSaleList_;
    const AppData& app = AppData::GetInstance();
    // Gives the row of the player's store in the ranking, or -1 if it has none. The ASSERT below
    // keeps -1 from being used as an index.
    const auto own = [&] {
        for (int row = 0; row < ranking.Size(); ++row) {
            if (app.rivalData_[ranking[row].rivalDataId]->Is_userStoreData()) return row;
        }
        return -1;
    };
    ASSERT_GE(own(), 0);
    const Rect window = MonthEndReport::GetReportRect();
    // True if some cover's lower edge lies below the window's. The window's own area ends level
    // with it and does not count.
    const auto reachesBelow = [&] {
        return std::ranges::any_of(MonthEndReport::GetCovers(), [&](const Rect& cover) {
            return cover.Y + cover.Height > window.Y + window.Height;
        });
    };
    const int at = own();
    const auto first = ranking[0];
    // Swaps the store into first place. The old first entry was copied above because this line
    // overwrites it; if the store is first already, both writes change nothing.
    ranking.Set(ranking[at], 0);
    ranking.Set(first, at);
    EXPECT_FALSE(MonthEndReport::GetUnrankedPlate()) << "the store stands first";
    EXPECT_FALSE(reachesBelow());
    // Without an entry of its own the store cannot be among the three, whatever the other rows
    // hold.
    ranking.RemoveIf([&](const auto& entry) { return app.rivalData_[entry.rivalDataId]->Is_userStoreData(); });
    const std::optional<Rect> plate = MonthEndReport::GetUnrankedPlate();
    ASSERT_TRUE(plate) << "the store is unranked";
    EXPECT_GT(plate->Y + plate->Height, window.Y + window.Height) << "the plate hangs below the window";
    EXPECT_TRUE(reachesBelow());
}

// The year's ranking first flashes each store's gain of the month, then scrolls in its takings for the year, and
// between them its rows stand bare for a moment: as the page opens, while a flash is off, and before the year's come.
TEST_F(StoreTest, TheYearsRankingFlashesTheMonthsGainsThenShowsTheYearsTakings) {
    user.monthEnd_.Start_endMonth(ENDMONTHSTATE_RIVAL3);
    const int stores = Min(user.monthEnd_.dayRivalSaleList_.Size(), 3);
    ASSERT_GT(stores, 0);
    // How many pieces of the gains' figures and of the year's show at the page's count, some part of each inside the
    // clip that it was drawn under.
    const auto figures = [&](int count) {
        // The count is set two short of the one asked for, so figures(10) lets the page go on from
        // 8.
        user.paramI_[PARAMI_ENDMONTH_STATECNT] = count - 2;
        std::pair<int, int> pieces;
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            // A mark whose visible part is empty was clipped away entirely, as figures are before
            // they scroll in.
            if (mark.shown.right <= mark.shown.left || mark.shown.bottom <= mark.shown.top) continue;
            const std::string what = mark.what.ToUtf8();
            pieces.first += what.find("number05") != std::string::npos;
            pieces.second += what.find("number08") != std::string::npos;
        }
        return pieces;
    };
    // The same digit pictures may be drawn elsewhere on the screen, so a bare moment gives the
    // numbers to compare with.
    const auto [bareGains, bareYear] = figures(2);
    enum Shown { kNothing, kGains, kYear };
    const std::vector<std::pair<int, Shown>> cases = {{10, kGains}, {18, kNothing}, {28, kGains}, {34, kNothing},
                                                      {45, kGains}, {54, kNothing}, {90, kYear},  {117, kYear}};
    for (const auto& [count, shown] : cases) {
        const auto [gains, year] = figures(count);
        // Both kinds are checked at every count. Gains must stand above the bare number exactly
        // when they are expected, so a kNothing case fails if either kind shows.
        EXPECT_EQ(gains > bareGains, shown == kGains) << count;
        EXPECT_EQ(year > bareYear, shown == kYear) << count;
        // A figure and its sign for every row.
        if (shown != kNothing) {
            // With three stores, at least 6 pieces more than in the bare frame are needed.
            EXPECT_GE(shown == kGains ? gains - bareGains : year - bareYear, 2 * stores) << count;
        }
    }
}

TEST_F(StoreTest, TheReportsDetailsShowTheMachinesAndTheReportGoesOnAfterThem) {
    user.monthEnd_.Start_endMonth(ENDMONTHSTATE_INCOME);
    driver.Step(12);
    ASSERT_TRUE(driver.ClickArea(ID_KEYCLICK, KEYID_1));
    driver.Step(5);
    ASSERT_EQ(TopKind(), TYPE_INFO_GAMEMACHINE_NEW);
    EXPECT_EQ(user.paramI_[PARAMI_ENDMONTH_STATE], ENDMONTHSTATE_INCOME);
    const int count = user.paramI_[PARAMI_ENDMONTH_STATECNT];
    ASSERT_TRUE(driver.ClickArea(GamePad::ID_SOFT2, Canvas::KEY_SOFT2));
    driver.Step(5);
    EXPECT_EQ(TopKind(), -1);
    EXPECT_EQ(user.paramI_[PARAMI_ENDMONTH_STATE], ENDMONTHSTATE_INCOME);
    // A tap on the report would make the count leap to a mark, as in TapsSkipToThePagesMarks,
    // whereas five plain steps stay well within 10.
    EXPECT_LT(user.paramI_[PARAMI_ENDMONTH_STATECNT], count + 10) << "the click on Back was no tap on the report";
    EXPECT_TRUE(
        driver.StepUntil([&] { return user.paramI_[PARAMI_ENDMONTH_STATE] == ENDMONTHSTATE_CUSTOMERNUM; }, 400));
}

TEST_F(StoreTest, TheStatisticsMarkABenchmarkRivalThatTheTableLacks) {
    const auto benchmarkCell = [&] {
        user.testLog_ = String();
        user.Update_testLogMonth();
        return user.testLog_.Split(u'\n')[1].Split(u'\t')[TESTLOG_062_RIVAL7_POPULAR].ToUtf8();
    };
    EXPECT_NE(benchmarkCell(), "--");
    // Cutting the table at this index leaves every row before it and makes the benchmark rival the
    // first one lacking. The check above shows that the cell is otherwise filled.
    app.rivalData_ = app.rivalData_.Slice(0, ROW_RIVAL_STATISTICS);
    EXPECT_EQ(benchmarkCell(), "--");
}

TEST_F(StoreTest, WorkedFiguresOfTheStore) {
    // The two ends of the floor's capacity: the best repute and rating give 200, the worst still
    // give 4.
    for (const auto& [repute, eva, cap] : {std::tuple{2000, EVA_MAX, 200}, {-2000, 0, 4}}) {
        user.paramI_[PARAMI_REPUTE_STORE] = repute;
        EXPECT_EQ(user.Get_appearMax(eva), cap) << repute;
    }
    // No money at all still counts as one ticket, 1099 also gives one, and 2200 gives two.
    for (const auto& [money, tickets] : {std::pair{0, 1}, {1099, 1}, {2200, 2}}) {
        EXPECT_EQ(UserData::Get_enConvertTicket(money), tickets) << money;
    }
    // Adds just the difference that brings the total to 1001, whatever the machines contribute.
    // Half of it, cut to a whole number, gives the 500 points, and 3 victories at 50 each give
    // 150.
    user.storePopularCommon_ += 1001 - user.Get_storePopular();
    user.tmTotalData_[TTD_NUM_VICTORY] = 3;
    user.SetClearPoint();
    EXPECT_EQ(user.clear_point[CP_STOREPOPULAR].points, 500);
    EXPECT_EQ(user.clear_point[CP_TM_WINNUM].points, 150);
}

TEST_F(StoreTest, AChallengeClosesAtNineOClockOfItsSeasonsLastMonth) {
    const auto spring = MakeRef<HighScoreRankingData>();
    spring->paramI_[HighScoreRankingData::PARAMI_SEASON] = 0;
    const int now = GameForm::GetInstance().GetTimeDayMinute();
    // In minutes, 2700 is one day of 1440 plus 1260, which is 21 hours, and 4140 is two days plus
    // 1260. Months 4 and 5 both give 14400, ten full days. The time already gone today is
    // subtracted.
    for (const auto& [month, minutes] : {std::pair{3, 2700}, {2, 4140}, {4, 14400}, {5, 14400}}) {
        app.save_->ints[SAVEI_MONTH] = month;
        EXPECT_EQ(TimeBar::Get_highScoreRanking_nowToHoldTime(spring), minutes - now) << month;
    }
    // The contest gets its row without having been entered, as the ASSERT confirms, so the next
    // update has to take the row away.
    user.timeBar_.Proc_highScoreChallenge_timeBar(spring);
    ASSERT_FALSE(HighScoreRankingData::Get_challenge_highScoreRankingData());
    user.timeBar_.Update_businessAction(1);
    EXPECT_TRUE(user.timeBar_.timeBarList_.IsEmpty());
}

TEST_F(StoreTest, TheTicketQuestionIsAnsweredOnceAndThePhotoBonusGivenOnce) {
    for (const auto& [answer, pays] : {std::pair{DIALOG_NO, false}, {DIALOG_YES, true}}) {
        user.Proc_payTicket_check(CHECKPAYTICKET::BUILD, 3);
        ASSERT_TRUE(driver.StepUntil([] { return static_cast<bool>(TopWindow()); }, 10));
        // Holding the reference keeps the window alive after it is dismissed, so the answer can
        // still be written into it.
        const Ref<SubForm> question = TopWindow();
        EXPECT_EQ(question->select_, DIALOG_NO) << "Enter alone spends no tickets";
        DismissWindows();
        question->result_ = answer;
        EXPECT_EQ(user.Proc_payTicket_update(CHECKPAYTICKET::BUILD), pays) << answer;
        // The first call used the answer up. A second must report no payment, even after a yes.
        EXPECT_FALSE(user.Proc_payTicket_update(CHECKPAYTICKET::BUILD));
    }
    // The second photo finds the flag set, so the event count stays at 1.
    for (int capture = 0; capture < 2; ++capture) user.Proc_photoBonus();
    EXPECT_TRUE(user.CheckGameFlag(GAMEFLAG_PHOTOBONUS));
    EXPECT_EQ(app.eventNum_[EVENT_INIT_PHOTOBONUS], 1);
}

TEST_F(StoreTest, AFloorTileLinksItsNodesWithinItselfFirstAndThenSideBySide) {
    // A missing tile counts as closed, so a tile at the map's edge, which lacks a neighbour, is
    // passed over.
    const auto open = [](const Ref<Mapchip>& tile) {
        for (int p = 0; p < Mapchip::kPassPoints; ++p) {
            if (!tile || !tile->Is_passIndexAble(p)) return false;
        }
        return true;
    };
    Ref<Mapchip> found;
    for (const auto& row : app.mapchip_) {
        for (const Ref<Mapchip>& tile : row) {
            const Point at = tile->address_;
            if (!found && open(tile) && open(Map::Get_mapchip(at + Point(0, 1))) &&
                open(Map::Get_mapchip(at + Point(1, 0))))
                found = tile;
        }
    }
    ASSERT_TRUE(found);
    Update_isNotRoute();
    const Point at = found->address_;
    // The order matters as well as the content: node 2 first links to nodes 1 and 5 of its own
    // tile, then to the tile at y + 1 and the one at x + 1.
    const std::vector<PassPoint> corner = {{at, 1}, {at, 5}, {at + Point(0, 1), 8}, {at + Point(1, 0), 0}};
    const Vector<PassPoint>& links = found->routeNodeAry_[2].passList_;
    EXPECT_TRUE(std::ranges::equal(links, corner));

    // The change is made in the row that the tile takes its data from, and the links are stored in
    // the nodes, so they have to be built again before they can be checked.
    app.mapchipData_[found->mapchipDataId_]->isPassInfo_ = {false, false, false, false, true};
    Update_isNotRoute();
    for (const RouteNode& node : found->routeNodeAry_) EXPECT_TRUE(node.passList_.IsEmpty()) << node.passIndex_;
}

TEST_F(StoreTest, ASureChallengeComesEvenWithoutItsTalkAndCutsTheChance) {
    for (const Ref<RivalData>& rival : app.rivalData_) rival->state_ = BaseData::STATE_FINDED;
    user.OnEventFlg(EVENTFLG_MENU_RIVAL);
    // A rate of 100 takes chance out of the case. With the event's row gone there is no talk to
    // open the challenge, yet the window must come and the rate must drop to 30.
    user.paramI_[PARAMI_RIVAL_CHALLENGE_RATE] = 100;
    app.eventData_[EVENT_RIVAL_CHALLENGE] = nullptr;
    user.Proc_rivalChallengeRate();
    EXPECT_EQ(user.paramI_[PARAMI_RIVAL_CHALLENGE_RATE], 30);
    EXPECT_TRUE(driver.StepUntil([] { return TopWindow() && TopWindow()->type_ == TYPE_TM_P2_RIVAL; }, 10));
}

TEST_F(StoreTest, APlanWithoutPreparationOrEffectStillLeavesTheTimeBar) {
    const Ref<ActivityData> plan = app.activityData_[0];
    plan->state_ = BaseData::STATE_FINDED;
    // No hours to prepare and no effect to run leave the plan nothing to wait for, so three
    // updates of a minute must carry it through to the finish.
    plan->pripareHour_ = 0;
    plan->effect_[ActivityData::EFFECTIDX_ROOT] = ActivityData::EFFECTROOT_ELSE;
    plan->ChangeActState(ActivityData::ACTSTATE_PRIPARE);
    user.timeBar_.Add_timeBarAry({.dataId = plan->id_});
    for (int minute = 0; minute < 3; ++minute) user.timeBar_.Update_businessAction(1);
    EXPECT_EQ(plan->paramI_[ActivityData::PARAMI_ACTSTATE], ActivityData::ACTSTATE_FINISH);
    EXPECT_TRUE(user.timeBar_.timeBarList_.IsEmpty());
}

TEST_F(StoreTest, OnlyTheLastOfTwoBoomsIsAnnounced) {
    TimeBar& bar = user.timeBar_;
    bar.Proc_startStorePopularUp_timeBar(TIMEBAR_STOREPOPULARUP_TYPE_POPULAR);
    bar.Update_businessAction(40);
    bar.Proc_startStorePopularUp_timeBar(TIMEBAR_STOREPOPULARUP_TYPE_RANKUP);
    // The first boom began 40 minutes earlier and is over by now, but the second has one minute
    // left. So one row remains, and the end is announced only when that minute has passed.
    bar.Update_businessAction(TIMEBAR_STOREPOPULARUP_TIME - 1);
    EXPECT_EQ(bar.timeBarList_.Size(), 1);
    EXPECT_FALSE(ChExistPopup(PUPID_FINISH_BOOM));
    bar.Update_businessAction(1);
    EXPECT_FALSE(user.Is_boom());
    EXPECT_TRUE(ChExistPopup(PUPID_FINISH_BOOM));
}

TEST_F(StoreTest, TwoRivalsHoldOneCupAMonthAndTheOtherCarriesTheBonus) {
    const auto rivals = SelectRows(app.rivalData_, [](const RivalData& row) { return !row.Is_userStoreData(); });
    // Exactly two rivals are found, so the cup has just two possible holders.
    for (int i = 0; i < rivals.Size(); ++i)
        rivals[i]->state_ = i < 2 ? BaseData::STATE_FINDED : BaseData::STATE_UNFINDED;
    for (int month = 0; month < 12; ++month) {
        user.Proc_progressMonth_rivalTournament();
        user.Proc_progressMonth_rivalSetBonusItem();
        // Comparing the two flags for inequality means that exactly one is set. The next check
        // ties the bonus item to the rival without the cup.
        EXPECT_NE(rivals[0]->Is_tournamentHold(), rivals[1]->Is_tournamentHold());
        EXPECT_EQ(rivals[0]->Get_bonusItemData() == nullptr, rivals[0]->Is_tournamentHold());
    }
}

// The notice of the month's bill adds the wages to the machines' upkeep, while the report's Upkeep is the machines'
// alone: the English notice had called the whole sum upkeep, so that it and the report seemed to disagree. The
// Japanese notice keeps the game's own words, which call the whole bill 維持費.
class BillsNotice : public test::GameTestInLanguage {};

TEST_P(BillsNotice, SaysThatItHoldsTheWages) {
    StartNewGame();
    UserData& user = Store();
    int bill = 0;
    for (const Ref<GuestData>& clerk : user.employClerkDataList_) bill += clerk->GetSalary();
    ASSERT_GT(bill, 0) << "a new store has a clerk";
    // The expected sum is wages plus upkeep, the whole amount that the notice has to name.
    for (const Ref<GameMachine>& machine : user.gameMachineList_)
        bill += machine->GetParam(GameDataConstants::PARAM_UPKEEP);
    App().save_->ints[SAVEI_MONTH] = 4;
    user.monthEnd_.Start_endMonth(ENDMONTHSTATE_FADEIN);
    while (user.paramI_[PARAMI_ENDMONTH_STATE]) user.monthEnd_.Update_endMonth();
    std::string notice;
    for (const PopupMessage& message : GetPopupMessages()) {
        if (message.id == PUPID_KEEPCOST) notice = message.text.ToUtf8();
    }
    // The parameter is a character pointer, so it is wrapped in a string to compare the text and
    // not the address.
    const bool english = std::string(GetParam()) == "en";
    EXPECT_NE(notice.find(CommaSeparate(bill).ToUtf8() + (english ? "G" : "円")), std::string::npos) << notice;
    EXPECT_NE(notice.find(english ? "wages and upkeep" : "維持費"), std::string::npos) << notice;
}

INSTANTIATE_TEST_SUITE_P(Languages, BillsNotice, testing::Values("en", "ja"));

// The time bar writes each row's words at one size, the bar's 10, in 64 units: two English boom words had been a size
// smaller than the row above them. Only the sign-ups' own Japanese wording is longer than the bar's room, and its row
// stays out of the Japanese table.
class TimeBarWords : public test::GameTestInLanguage {};

TEST_P(TimeBarWords, AreWrittenAtTheBarsSize) {
    StartNewGame();
    std::set<std::string> words;
    // The words go through LT in the language under test, so the set holds what the bar should
    // draw.
    for (const String& word : {LT("準備中"), LT("来客数ｱｯﾌﾟ!"), LT("お店ﾗﾝｸｱｯﾌﾟ!")}) words.insert(word.ToUtf8());
    if (std::string(GetParam()) == "en") words.insert(LT("参加者募集中 <0>人", 99).ToUtf8());
    lab::PrepareTheFirstServiceAndAGameEvent();
    TimeBar& bar = Store().timeBar_;
    // The number of sign-ups must match the 99 put into the text above, or the drawn row would not
    // be found.
    for (int signUp = 0; signUp < 99; ++signUp) bar.Add_pripareGameEvent_joinNum(App().guestData_[0]);
    bar.Proc_startStorePopularUp_timeBar(TIMEBAR_STOREPOPULARUP_TYPE_RANKUP);
    bar.Proc_startStorePopularUp_timeBar(TIMEBAR_STOREPOPULARUP_TYPE_POPULAR);
    std::map<std::string, float> heights;
    for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
        const std::string what = mark.what.ToUtf8();
        if (mark.kind == MediaDiagnostics::Mark::Kind::Text && words.contains(what)) {
            heights[what] = mark.box.bottom - mark.box.top;
        }
    }
    // Checked before the sizes, since a row that was not drawn would otherwise simply be left out
    // of the comparison.
    ASSERT_EQ(heights.size(), words.size()) << "a row's words were not drawn";
    // The tallest row sets the measure, so a single smaller one is reported by its own words.
    float size = 0;
    for (const auto& [word, height] : heights) size = std::max(size, height);
    for (const auto& [word, height] : heights) EXPECT_EQ(height, size) << word;
}

INSTANTIATE_TEST_SUITE_P(Languages, TimeBarWords, testing::Values("en", "ja"));

// The entered contest's badge on the bar writes its score in the unit that the contest's list and page draw after the
// figure: the English badge had read "Best 150 pts" beside a list's "150PT", and a crane's "pcs" beside "PC".
TEST_F(StoreTest, TheContestBadgeWritesTheScoreAsTheContestsListDoes) {
    for (const auto& [playHow, badge] :
         {std::pair{GameData::PLAYHOW_GAMEPLAY, "Best 150PT"}, std::pair{GameData::PLAYHOW_UFO, "Best 150PC"}}) {
        const auto kind =
            std::ranges::find_if(App().gameData_, [&](const Ref<GameData>& game) { return game->playHow_ == playHow; });
        ASSERT_NE(kind, App().gameData_.end()) << playHow;
        const Ref<GameData> game = *kind;
        game->paramI_[GameData::PARAMI_HIGHSCORE] = 150;
        // Both lists still hold the first round's contest in the second, and the new one is read
        // from index 0 below.
        Store().highScoreRankingDataList_.Clear();
        Store().timeBar_.timeBarList_.Clear();
        HighScoreRankingData::Create_highScoreRankingData(0);
        const Ref<HighScoreRankingData> contest = Store().highScoreRankingDataList_[0];
        contest->paramI_[HighScoreRankingData::PARAMI_GAMEDATAID] = game->id_;
        // The contest is entered before it gets its row, because the bar drops the row of one that
        // is not.
        contest->Set_challenge_highScoreRankingData();
        Store().timeBar_.Proc_highScoreChallenge_timeBar(contest);
        std::vector<std::string> texts;
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind == MediaDiagnostics::Mark::Kind::Text) texts.push_back(mark.what.ToUtf8());
        }
        // The whole text must match, so a different unit or extra words around the score fail.
        EXPECT_NE(std::ranges::find(texts, badge), texts.end()) << testing::PrintToString(texts);
    }
}

}  // namespace
}  // namespace brix::game

// The rules that need the real floor and calendar.
#include <algorithm>

#include "game/app/calendar.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/popup_ids.h"
#include "game/app/translate.h"
#include "game/data/activity_data.h"
#include "game/data/event_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/rank_up_term.h"
#include "game/data/rival_data.h"
#include "game/data/row_queries.h"
#include "game/data/sp_corner_data.h"
#include "game/data/tutorial_data.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/state/user_data.h"
#include "game/windows/store/store_info_window.h"
#include "game/windows/tables/store_tables.h"
#include "ids/events.h"
#include "support/game_test.h"
#include "table_rows.h"

namespace brix::test {
namespace {

using namespace game;

class RunningGameTest : public GameTest {
protected:
    void SetUp() override {
        StartNewGame();
        while (!store.gameMachineList_.IsEmpty())
            GameData::DestructTenant(store.gameMachineList_[0]->baseAddress_, false);
    }

    // The upper left of 2 x 2 tiles that can be built on.
    static Point FindBlock() {
        for (int y = 1; y < Map::MAPCHIP_HNUM; ++y) {
            for (int x = 0; x + 1 < Map::MAPCHIP_WNUM; ++x) {
                if (IsFloor(x, y) && IsFloor(x + 1, y) && IsFloor(x, y - 1) && IsFloor(x + 1, y - 1)) return {x, y};
            }
        }
        throw std::runtime_error("the store has no floor");
    }
    static bool IsFloor(int x, int y) {
        const Ref<MapchipData> chip = Map::Get_mapchip(x, y)->GetMapchipData();
        return chip && chip->Check(MapchipData::FLAG_BUILDABLE_ROAD);
    }

    UserData& store = UserData::GetInstance();
};

TEST_F(RunningGameTest, AFloorIsLaidOnlyWhereItDiffersAndRemovedInALine) {
    const Point corner = FindBlock(), opposite = corner + Point(1, -1);
    const int laid = Map::Get_mapchip(corner)->mapchipRoadDataId_;
    const auto floor = FindRow(App().gameData_, [=](const GameData& kind) {
        return kind.buildType_ == GameData::BUILDTYPE_ROAD && kind.Check(GameData::FLAG_BUILDABLE) &&
               kind.mapchipDataId_ != laid;
    });
    GameData::BuildRoadFirstSelect(corner);
    EXPECT_EQ(GameData::BuildRoad(opposite, floor, false), 4);
    GameData::BuildRoadFirstSelect(opposite);
    EXPECT_EQ(GameData::BuildRoad(corner, floor, true), 4);
    EXPECT_EQ(GameData::BuildRoad(corner, floor, true), 0);
    EXPECT_EQ(floor->Get_massNum(), 4);

    // Removal runs in a straight line, along the axis on which the end is further away, both ends included.
    GameData::DestructRoadFirstSelect(corner);
    EXPECT_EQ(GameData::DestructRoad(corner + Point(3, 1)), 4);
    EXPECT_EQ(GameData::DestructRoad(corner + Point(1, 3)), 4);
}

TEST_F(RunningGameTest, TheThirdCraneGameMakesTheNewsOnce) {
    const Ref<GameData> crane = GameData::data_ufoData;
    ASSERT_TRUE(crane);
    const auto newsCount = [] { return App().eventNum_[EVENT_NEWS_BUILD_UFO3]; };
    ASSERT_EQ(newsCount(), 0);
    // Three tiles apart, so that no footprint touches another.
    Vector<Point> lots;
    for (int y = 1; y + 1 < Map::MAPCHIP_HNUM && lots.Size() < 4; y += 3) {
        for (int x = 1; x < Map::MAPCHIP_WNUM && lots.Size() < 4; x += 3) {
            if (IsFloor(x, y) && IsFloor(x - 1, y) && IsFloor(x, y + 1) && IsFloor(x - 1, y + 1)) lots.Add({x, y});
        }
    }
    ASSERT_EQ(lots.Size(), 4);
    for (int built = 1; built <= 4; ++built) {
        GameData::Build(lots[built - 1], crane, 0, true);
        EXPECT_EQ(newsCount(), built < 3 ? 0 : 1) << built;
    }
}

TEST_F(RunningGameTest, ACornerIsForeseenFormedAndLostWithItsBonus) {
    const Ref<GameData> crane = GameData::data_ufoData;
    const auto corner = MakeRef<SpCornerData>(Concat("0\tCranes\t", crane->id_, "&", crane->id_, "\t25\t0\t\t0"));
    App().spCornerData_ = {corner};
    const Point first = FindBlock(), second = first + Point(1, 0);
    const auto machine = GameData::Build(first, crane, 0, true);
    machine->UpdateParam();
    const int quality = machine->GetParam(GameData::PARAM_QUALITY);
    EXPECT_EQ(SpCornerData::IsEstablish_spConner(crane, second.X, second.Y), 2);
    EXPECT_EQ(SpCornerData::IsEstablish_spConner(crane, second.X + 1, second.Y), -1);

    GameData::Build(second, crane, 0, true);
    SpCornerData::Update_spCornerAll();
    EXPECT_TRUE(corner->IsNew());
    EXPECT_EQ(machine->GetParam(GameData::PARAM_QUALITY), quality + 25);

    GameData::DestructTenant(second, false);
    SpCornerData::Update_spCornerAll();
    EXPECT_FALSE(corner->IsInStore());
    EXPECT_EQ(machine->GetParam(GameData::PARAM_QUALITY), quality);
}

TEST_F(RunningGameTest, ARankNeedsAllFourConditions) {
    const Ref<GameData> crane = GameData::data_ufoData;
    App().rankUpTerm_[0] = MakeRef<RankUpTerm>(Concat("0\t\t0&1&3&8\t500&3&", crane->id_, "&1\t1"));
    store.monthSellTop = 700;
    const Point block = FindBlock();
    for (Point offset : {Point(0, 0), Point(1, 0), Point(0, -1)}) {
        EXPECT_FALSE(App().CheckAlreadyEvent(EVENT_NEWS_BUILD_UFO3));
        GameData::Build(block + offset, crane, 0, true);
    }
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_NEWS_BUILD_UFO3));

    EXPECT_FALSE(RankUpTerm::ChRankUpTerm(0));
    EXPECT_EQ(RankUpTerm::rankUpTerm_value, (Table{700, 3, 0, 0}));
    EXPECT_EQ(RankUpTerm::rankUpTerm_ch, (Table{true, true, true, false}));
    store.grNum_ = 1;
    EXPECT_TRUE(RankUpTerm::ChRankUpTerm(0));

    App().save_->ints[SAVEI_YEAR] = 2;
    App().save_->ints[SAVEI_MONTH] = 4;
    RankUpTerm::UpRank();
    EXPECT_EQ(store.pRankMonth_[0], 2 * 12 + 4);
    EXPECT_EQ(store.tpClear_[TPCLEAR_TRANK][0], (Table{2, 4}));
    for (int i = 0; i < 5; ++i) RankUpTerm::UpRank();
    EXPECT_EQ(store.nowRank_, RankUpTerm::RANK_MAX);
    EXPECT_FALSE(RankUpTerm::ChRankUpTerm(store.nowRank_));
}

// The rank's count of people takes the clerks with the guests, under the guests' word that the store's page uses for
// its count of guests alone: the rank's own word for it is kept.
TEST_F(RunningGameTest, TheRanksCountOfPeopleTakesTheClerksUnderTheGuestsWord) {
    for (const Ref<GuestData>& row : App().guestData_) row->state_ = GuestData::STATE_UNFINDED;
    for (const int type : {GuestData::CHARATYPE_GUEST, GuestData::CHARATYPE_CLERK}) {
        for (const Ref<GuestData>& row : App().guestData_) {
            if (row->charaType_ != type) continue;
            row->state_ = GuestData::STATE_FINDED;
            break;
        }
    }
    App().rankUpTerm_[0] = MakeRef<RankUpTerm>("0\t\t2&2&2&2\t2&2&2&3\t1");
    EXPECT_FALSE(RankUpTerm::ChRankUpTerm(0));
    EXPECT_EQ(RankUpTerm::rankUpTerm_value, (Table{2, 2, 2, 2}));
    EXPECT_EQ(RankUpTerm::rankUpTerm_ch, (Table{true, true, true, false}));
    const String label = LT(RankUpTerm::TERM_NAME[RankUpTerm::TERMTYPE_CHARANUM].label);
    EXPECT_EQ(label, LT(INFOTOWN_STR_FRONT[0]));
}

// The income goal is met by the best month so far, the wins by cups won and the machines by games alone, not by this
// month's takings, single matches or the benches: each English label must name what its figure counts.
TEST_F(RunningGameTest, TheRanksGoalsNameWhatTheirFiguresCount) {
    for (const auto& [kind, word] : {std::pair{RankUpTerm::TERMTYPE_MONTHSELL, "Best month"},
                                     {RankUpTerm::TERMTYPE_TM_VICTORYNUM, "Cup"},
                                     {RankUpTerm::TERMTYPE_TENANTNUM, "Games"}}) {
        const String label = LT(RankUpTerm::TERM_NAME[kind].label);
        EXPECT_NE(label.IndexOf(word), -1) << label;
    }
}

// The store's page counts its game machines under the games' word, as the rank's goal does under its own: a bench and
// a plant on the floor are no games, and counted there they made the two figures disagree.
TEST_F(RunningGameTest, TheStoresCountOfGamesLeavesTheBenchAndThePlantOut) {
    const auto bench = FindRow(App().gameData_, [](const GameData& kind) {
        return kind.playHow_ == GameData::PLAYHOW_BENCH && kind.Check(GameData::FLAG_INIT);
    });
    const auto plant = FindRow(App().gameData_, [](const GameData& kind) {
        return kind.playHow_ == GameData::PLAYHOW_VIEW && kind.Check(GameData::FLAG_INIT);
    });
    const Point block = FindBlock();
    GameData::Build(block, GameData::data_ufoData, 0, true);
    GameData::Build(block + Point(1, 0), GameData::data_ufoData, 0, true);
    GameData::Build(block + Point(0, -1), bench, 0, true);
    GameData::Build(block + Point(1, -1), plant, 0, true);
    ASSERT_EQ(UserData::GetInstance().gameMachineList_.Size(), 4);

    EXPECT_EQ(StoreInfoWindow::CountGameMachines(), 2);
    App().rankUpTerm_[0] = MakeRef<RankUpTerm>("0\t\t1&1&1&1\t2&2&2&2\t1");
    RankUpTerm::ChRankUpTerm(0);
    EXPECT_EQ(RankUpTerm::rankUpTerm_value[0], StoreInfoWindow::CountGameMachines());
    EXPECT_EQ(LT(RankUpTerm::TERM_NAME[RankUpTerm::TERMTYPE_TENANTNUM].label), LT(INFOTOWN_STR_FRONT[1]));
}

// The rank's window writes an English label of 14 letters or more a size smaller: "Guests & clerks" stood smaller
// than "Popularity" and "Games" above it. Every label but the machine's, which names the machine and has the row's
// whole width, is short enough for the rows' one size.
TEST_F(RunningGameTest, TheRanksGoalsAreShortEnoughForOneSize) {
    for (int type = 0; type < RankUpTerm::TERMTYPE_MAX; ++type) {
        if (type == RankUpTerm::TERMTYPE_TENANT) continue;
        const String label = LT(RankUpTerm::TERM_NAME[type].label);
        EXPECT_LT(label.Length(), 14) << label;
    }
}

// A hint done once a game is built must say a game: one that asks for "a machine" stays up after a Drink Machine is
// built, which the count of games leaves out, and reads as though the build had gone unseen.
TEST_F(RunningGameTest, AHintDoneByBuildingGamesAsksForGames) {
    int counted = 0;
    for (const Ref<TutorialData>& hint : App().tutorialData_) {
        const bool byGamesBuilt = std::ranges::any_of(hint->termsScript_finish_, [](const ScriptLine& term) {
            return term.Length() > 1 && term[1] == EventData::TERM_GAME_BUILDNUM;
        });
        if (!byGamesBuilt) continue;
        ++counted;
        const String text = LT(hint->Get_explain());
        EXPECT_NE(text.IndexOf("game"), -1) << text;
    }
    EXPECT_GT(counted, 0);
}

TEST_F(RunningGameTest, RivalsSlowDownWhenAheadAndCatchUpWhenBehind) {
    store.storePopularCommon_ = 500;
    store.storePopularCommon_ += 1000 - store.Get_storePopular();
    ASSERT_EQ(store.Get_storePopular(), 1000);
    RivalData rival(Line(0, {{26, "0&1200&50"}}));
    for (const auto& [popularity, growth] : {std::pair{800, 100}, {1500, 30}, {3000, 10}, {100, 250}}) {
        rival.paramI_[RivalData::PARAMI_STOREPOPULAR] = popularity;
        rival.Proc_updatePopular();
        EXPECT_EQ(rival.Get_storePopular() - popularity, growth) << popularity;
    }
}

TEST_F(RunningGameTest, HintsTakeTurnsAndOneThatIsDoneAlreadyIsSkipped) {
    const auto untilRank = [](int id, int rank) {
        return MakeRef<TutorialData>(Concat(id, "\tHint\t\t0,9,", rank, "\t2\t0\t0"));
    };
    const auto done = untilRank(0, 0), first = untilRank(1, 1), second = untilRank(2, 2);
    App().tutorialData_ = {done, first, second};
    const auto run = [](int frames) {
        for (int i = 0; i < frames; ++i) TutorialData::Update_tutorial();
        return TutorialData::Get_tutorialHeight();
    };
    const auto stateOf = [](const Ref<TutorialData>& hint) { return hint->paramI_[TutorialData::PARAMI_STATE]; };

    EXPECT_EQ(run(3), 0);
    EXPECT_EQ(stateOf(done), TutorialData::STATE_FINISH);
    EXPECT_EQ(run(5), 10);
    EXPECT_EQ(run(50), 21);
    store.nowRank_ = 1;
    EXPECT_EQ(run(31), 21);
    EXPECT_EQ(stateOf(second), TutorialData::STATE_NONE);
    EXPECT_EQ(run(10), 0);
    EXPECT_EQ(stateOf(first), TutorialData::STATE_FINISH);
    EXPECT_EQ(stateOf(second), TutorialData::STATE_DISP);
}

TEST_F(RunningGameTest, SeasonalServicesSkipTheFirstSummerAndWaitForTheirRank) {
    ClearPopupMessages();
    const auto summer = AddRow(App().activityData_, {{16, "1&2"}});
    const auto winter = AddRow(App().activityData_, {{16, "3&0"}});
    store.nowRank_ = 2;
    ActivityData::Proc_updateSeasonService(SEASON_SUMMER);
    EXPECT_EQ(summer->state_, ActivityData::STATE_UNFINDED);
    EXPECT_FALSE(ChExistPopup(PUPID_GET_ACTIVITY_SEASON));

    App().save_->ints[SAVEI_YEAR] = 1;
    store.nowRank_ = 1;
    ActivityData::Proc_updateSeasonService(SEASON_SUMMER);
    EXPECT_EQ(summer->state_, ActivityData::STATE_UNFINDED);
    store.nowRank_ = 2;
    ActivityData::Proc_updateSeasonService(SEASON_SUMMER);
    EXPECT_EQ(summer->state_, ActivityData::STATE_FINDED);
    EXPECT_TRUE(summer->new_);
    EXPECT_EQ(winter->state_, ActivityData::STATE_UNFINDED);
    EXPECT_TRUE(ChExistPopup(PUPID_GET_ACTIVITY_SEASON));

    ActivityData::Proc_updateSeasonService_updateMonth(SEASON_SUMMER);
    EXPECT_EQ(summer->paramI_[ActivityData::PARAMI_ACTSTATE], ActivityData::ACTSTATE_YET);
    EXPECT_EQ(winter->paramI_[ActivityData::PARAMI_ACTSTATE], ActivityData::ACTSTATE_FINISH);
}

}  // namespace
}  // namespace brix::test

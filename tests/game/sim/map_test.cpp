/*
 * Checks how floor plans become tiles, how machines, doors, extensions and a save act on those
 * tiles, and how the town of rivals is laid out and drawn. Plans are built in memory as runs of
 * shorts and handed to the map's loaders. The tests work on shared state reached through App(),
 * Store() and static Map calls, so a chip row changed in a test affects the calls after it. Order
 * matters for that reason: chip data is altered before a tile is built or routes are worked out.
 */
#include "floor_test.h"
#include "framework/base/exceptions.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/io/stream_util.h"
#include "game/app/draw/z_sort.h"
#include "game/app/geometry.h"
#include "game/data/extend_data.h"
#include "game/data/mapchip_data_rival.h"
#include "game/data/rival_data.h"

namespace brix::game {
namespace {

using MapTest = FloorTest;

int CountBuildableTiles() {
    int count = 0;
    Map::ForEachTile([&](const Ref<Mapchip>& tile) {
        // The ground of the tile is read, not what stands on it, so a tile under a machine still
        // counts.
        count += tile->GetRoadMapchipData()->buildAreaInfo_ == MapchipData::BUILDAREAINFO_BASE;
    });
    return count;
}

Bytes Plan(std::initializer_list<int> values) {
    ByteArrayOutputStream out;
    for (int value : values) StreamUtil::WriteShort(out, value);
    return out.ToByteArray();
}

TEST_F(MapTest, APlanIsReadLastRowFirstAndKeepsTheBaseOfASeasonalRun) {
    const int floor = MapchipData::baseRoadMapchipData[0]->id_;
    const int pavement = MapchipData::baseRoadOutWalkMapchipData->id_;
    const int lawn = MapchipData::baseRoadOutMapchipData->id_;
    const int autumnLawn = lawn + 2;
    // After width and height come an id and a frame for each tile, beginning with the highest y.
    // So floor 0 lands on (0, 1), pavement 3 on (1, 1) and the autumn lawn on (0, 0), where the
    // plain lawn's id, two lower, is stored instead.
    App().map_->LoadMap(Plan({2, 2, floor, 0, pavement, 3, autumnLawn, 0, pavement, 0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(Map::Get_mapchip(0, 1)->mapchipDataId_, floor);
    EXPECT_EQ(Map::Get_mapchip(1, 1)->mapchipFrame_, 3);
    EXPECT_EQ(Map::Get_mapchip(0, 0)->mapchipDataId_, lawn);
    EXPECT_EQ(App().map_->appearPoint_[0], Point(1, 1));
    EXPECT_FALSE(Map::Get_mapchip(2, 0) || Map::Get_mapchip(0, -1));

    EXPECT_THROW(App().map_->LoadMap(Plan({1, 1, floor, 0})), IOException);
    EXPECT_THROW(App().map_->LoadMap(Plan({1, 1, floor, 0, 0, 0, 0})), IOException);
}

TEST_F(MapTest, TheLargestStoreTakesTheBuildAreaWherePlansPlaceThingsAndABrokenPlanStopsQuietly) {
    const int floor = MapchipData::baseRoadMapchipData[0]->id_;
    const int lawn = MapchipData::baseRoadOutMapchipData->id_;
    const int machine = Row("star_shooter")->mapchipDataId_;
    App().map_->LoadMap(Plan({2, 2, floor, 0, floor, 0, lawn, 0, lawn, 0, 0, 0, 1, 0, 0}));
    // Only three of the four tiles are given. The machine's chip becomes the build area, -1
    // becomes DATA_NONE, the lawn stays, and (1, 0), where the data runs out, keeps 0. LoadMap
    // throws on a plan cut short; this loader does not.
    App().map_->LoadMapMax(Plan({2, 2, machine, 1, -1, 0, lawn, 0}));
    EXPECT_EQ(Map::Get_mapchip(0, 1)->extensionMaxData_, MapchipData::buildAreaMapchipData[0]->id_);
    EXPECT_EQ(Map::Get_mapchip(1, 1)->extensionMaxData_, DATA_NONE);
    EXPECT_EQ(Map::Get_mapchip(0, 0)->extensionMaxData_, lawn);
    EXPECT_EQ(Map::Get_mapchip(1, 0)->extensionMaxData_, 0);
}

TEST_F(MapTest, AFloorLaidUnderAMachineShowsOnceItIsRemoved) {
    const Ref<Mapchip> tile = Map::Get_mapchip(Inside(1, 4));
    const Ref<GameData> carpet = Row("floor_carpet");
    // A floor that names itself must not lay itself for ever.
    carpet->GetMapchipData()->groundMapchipDataId_ = carpet->id_;
    const Ref<GameMachine> machine = Place("star_shooter", tile->address_, 1);
    // The machine goes on showing, while the tile keeps the carpet beneath it until the machine is
    // taken away.
    tile->BuildRoad(carpet);
    EXPECT_EQ(tile->GetMapchipData(), machine->Get_gameData()->GetMapchipData());

    GameData::DestructTenant(tile->address_, false);
    EXPECT_EQ(tile->GetMapchipData(), carpet->GetMapchipData());
    EXPECT_EQ(tile->mapchipFrame_, 0);
}

TEST_F(MapTest, AMachineOnTwoTilesStandsOnBothAcrossASaveAndLeavesBoth) {
    const Ref<GameData> row = Row("star_shooter");
    constexpr int kTwoTiles = 1;
    row->mapchipPattern_ = kTwoTiles;
    const Point base = Inside(2, 3), second = Inside(2, 4);
    GameData::Build(base, row, 0, false);
    App().SaveGame(false, true);

    const Ref<GameMachine> machine = Map::Get_mapchip(base)->GetGameMachine();
    ASSERT_TRUE(machine);
    EXPECT_EQ(Map::Get_mapchip(second)->GetGameMachine(), machine);
    ASSERT_EQ(machine->mapchips_.Length(), 2);
    EXPECT_EQ(machine->mapchips_[0]->address_, base);

    // Removal starts from the second tile, not the base, so it has to go through the machine to
    // clear the other tile it covers.
    GameData::DestructTenant(second, false);
    EXPECT_FALSE(Map::Get_mapchip(base)->GetGameMachine() || Map::Get_mapchip(second)->GetGameMachine());
    EXPECT_FALSE(Store().gameMachineList_.Contains(machine));
}

TEST_F(MapTest, TheMapBlockReadsBackAsItWasWritten) {
    Place("star_shooter", Inside(2, 3), 1);
    Map::Get_mapchip(Inside(1, 1))->flag_ = Mapchip::FLAG_BUILDAREA_OUTSET;
    const auto saved = [] {
        ByteArrayOutputStream out;
        App().map_->Serialize(out);
        return out.ToByteArray();
    };
    const Bytes block = saved();
    const Array<Point> appearPoints = App().map_->appearPoint_;

    ByteArrayInputStream in(block);
    App().map_ = MakeRef<Map>();
    App().map_->Init();
    App().map_->Deserialize(in);
    // A second pass finishes the tiles once the whole block is read. Writing the map again and
    // comparing bytes then covers every value the block holds, not the points alone.
    Map::ForEachTile([](const Ref<Mapchip>& tile) { tile->DeserializeFinal(); });
    EXPECT_TRUE(App().map_->appearPoint_.SameElements(appearPoints));
    EXPECT_TRUE(saved().SameElements(block));
}

TEST_F(MapTest, ADoorAlongYQueuesAtItsEndsAndLetsInFromTheLeft) {
    const Ref<Mapchip> tile = Map::Get_mapchip(5, 5);
    tile->GetMapchipData()->autoDoorInfo_ = AutoDoor::ALONG_Y;
    AutoDoors& doors = Store().doors_;
    const int queues = doors.autoDoorOrderList_.Size();
    tile->BuildObj_loadMap();

    const AutoDoor& door = doors.autoDoorList_.LastElement();
    EXPECT_EQ((Table{door.x, door.y, door.info, door.doorCnt, door.openWait}), (Table{5, 5, 2, 10, 0}));
    ASSERT_EQ(doors.autoDoorOrderList_.Size(), queues + 2);
    // For the door at (5, 5), both queues lie one column to the right, at y - 1 = 4 and y + 2 = 7.
    // The entrance lies on the other side, one column to the left.
    EXPECT_EQ(doors.autoDoorOrderList_[queues].address, Point(6, 4));
    EXPECT_EQ(doors.autoDoorOrderList_[queues].direct, DIRECT_DOWN);
    EXPECT_EQ(doors.autoDoorOrderList_[queues + 1].address, Point(6, 7));
    EXPECT_EQ(doors.autoDoorOrderList_[queues + 1].direct, DIRECT_UP);
    EXPECT_EQ(App().map_->entranceAddressList_.LastElement(), Point(4, 5));
}

TEST_F(MapTest, NeighboursPairUpByTheirFacingAndAreAnnouncedOnce) {
    const Ref<GameMachine> left = Place("castle_quest", Inside(2, 3));
    EXPECT_EQ(Map::Get_build_cooperateInfo(Row("castle_quest"), Inside(3, 3), 0), GameMachine::COOPERATE_ID_NORMAL);
    // The same place with another facing gives -1, which means no pairing. Both questions are
    // asked before the second machine is built.
    EXPECT_EQ(Map::Get_build_cooperateInfo(Row("castle_quest"), Inside(3, 3), 2), -1);
    const Ref<GameMachine> right = Place("castle_quest", Inside(3, 3));
    ASSERT_EQ(left->cooperateList_.Size(), 1);
    EXPECT_EQ(left->cooperateList_[0].uid, right->uid_);
    EXPECT_EQ(right->cooperateList_[0].address, left->baseAddress_);
    EXPECT_EQ(left->gameMachineFukidashi.FirstElement().type, GameMachine::TF_TYPE_COOPERATE);
    left->gameMachineFukidashi.Clear();
    Map::Proc_cooperateInfo();
    EXPECT_TRUE(left->gameMachineFukidashi.IsEmpty());

    const Ref<GameMachine> duel = Place("dojo_duel", Inside(1, 1));
    Place("dojo_duel", Inside(0, 1));
    EXPECT_TRUE(duel->cooperateList_.IsEmpty());
    // This kind pairs along y with a partner placed with 2, while the neighbour along x did not
    // count.
    Place("dojo_duel", Inside(1, 2), 2);
    EXPECT_EQ(duel->cooperateList_.Size(), 1);
}

TEST_F(MapTest, EveryExtensionAddsItsStripAndTheWallsStayTight) {
    GameForm& screen = GameForm::GetInstance();
    for (const Ref<ExtendData>& step : App().extendData_) {
        const Point before = GameForm::inStoreLeftTopAddress;
        UserData::ch_extension_direct = step->directInfo_;
        UserData::ch_extension_dis = step->extendW_;
        screen.ChangeState(GameForm::STATE_EXTENSION);
        for (int i = 0; i < 500 && screen.state_ != GameForm::STATE_MAIN; ++i) screen._update();
        Play(2);
        const Point back = GameForm::inStoreLeftTopAddress;
        const Point front = GameForm::inStoreRightBtmAddress;
        // An extension moves the back corner either down in x or up in y, and the sum covers both:
        // from (10, 30), a width of 4 leads to (6, 30) or (10, 34), and either gives 4.
        EXPECT_EQ(before.X - back.X + back.Y - before.Y, step->extendW_);
        EXPECT_EQ(CountBuildableTiles(), (front.X - back.X) * (back.Y - front.Y));
        EXPECT_FALSE(Place("star_shooter", back)->IsUnreachable());
    }
    EXPECT_GE(CountBuildableTiles(), 300);

    // With no door chip passable, every machine must be cut off; one still reachable would mean a
    // gap in the walls. Routes are worked out again before the check because the chips have
    // changed.
    for (const Ref<MapchipData>& chip : App().mapchipData_) {
        if (chip->autoDoorInfo_ >= 0) chip->isPassInfo_ = {};
    }
    Update_isNotRoute();
    for (const Ref<GameMachine>& machine : Store().gameMachineList_) EXPECT_TRUE(machine->IsUnreachable());
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(MapTest, TheTownFindsARivalAtAndAroundItsBuilding) {
    const Ref<RivalData> rival = App().rivalData_[1];
    const Ref<MapchipDataRival> shop = MakeRef<MapchipDataRival>();
    shop->posData_ = shop->makerData_ = rival->id_;
    shop->drawPattern_ = MapchipDataRival::DRAWPATTERN_12;
    App().mapchipDataRival_ = {shop};
    // The first row given is y = 1, so the 0 in its third place puts the shop at (2, 1).
    Map::LoadMapRival(Plan({3, 2, -1, -1, 0, 7, 7, -1, -1, -1}));

    const Point at = Map::GetRivalMakerPos(rival);
    EXPECT_EQ(Map::GetRivalWindowAddress(at.X, at.Y), Point(2, 1));
    // The search does not reach equally far both ways: (0, 0), two columns left of the shop, finds
    // it, and (4, 1), two columns right, does not.
    EXPECT_EQ(Map::Get_makerData_fromAroundAddress(0, 0), rival);
    EXPECT_FALSE(Map::Get_makerData_fromAroundAddress(4, 1));
}

TEST_F(MapTest, TheTownFilesOnlyTheGroundOfAnAbsentRivalAndNothingPastTheWindow) {
    const Ref<RivalData> rival = App().rivalData_[1];
    const auto chip = [](int seb, int ground) {
        Ref<MapchipDataRival> row = MakeRef<MapchipDataRival>();
        row->seb_ = seb;
        row->groundInfo_ = ground;
        return row;
    };
    const Ref<MapchipDataRival> shop = chip(5, MapchipDataRival::GROUNDINFO_GREEN);
    shop->posData_ = shop->makerData_ = rival->id_;
    // The green ground is a static shared by the whole process, so it is replaced only for this
    // scope and then put back.
    const ScopedValue green(MapchipDataRival::mapchipDataRival_green, chip(9, MapchipDataRival::GROUNDINFO_NONE));
    App().mapchipDataRival_ = {shop};
    // One row of shops running down to the right; from the tenth on they lie right of the window.
    App().mapchipRival_ = {Array<int>(12, 0)};

    const auto filed = [&](int state) {
        rival->state_ = state;
        Graphics g;
        ClearZSortObjects(ZLIST_TMP);
        Map::Draw_mapRival(g, Vector3D());
        std::vector<std::pair<int, int>> sebAndDepth;
        for (const DrawObject& object : GetDrawObjects(ZLIST_TMP)) sebAndDepth.emplace_back(object.seb, object.depth);
        ClearZSortObjects(ZLIST_TMP);
        return sebAndDepth;
    };
    std::vector<std::pair<int, int>> ground, both;
    // The ground at x is filed with depth 112 + 7x and its shop with one more: 112 and 113 for the
    // first, 168 and 169 for the ninth. A rival not yet found leaves out the shop but keeps the
    // ground.
    for (int x = 0; x < 9; ++x) {
        ground.emplace_back(9, 112 + 7 * x);
        both.insert(both.end(), {{9, 112 + 7 * x}, {5, 113 + 7 * x}});
    }
    EXPECT_EQ(filed(RivalData::STATE_UNFINDED), ground);
    EXPECT_EQ(filed(RivalData::STATE_FINDED), both);
}

}  // namespace
}  // namespace brix::game

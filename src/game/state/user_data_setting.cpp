// At boot, the rows that the rules know by their role are found by their flags.
#include <utility>

#include "game/app/app_data.h"
#include "game/app/draw/fighter_sheets.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/game_util.h"
#include "game/data/act_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/row_queries.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/state/user_data.h"
#include "ids/rows.h"

namespace brix::game {
namespace {

// The lowest row wins when several carry the flag, whereas LastWithFlag() lets the highest win.
// Swapping the two changes the result as soon as a flag occurs twice.
template <class Row>
Ref<Row> FirstWithFlag(const Array<Ref<Row>>& table, int flag) {
    return FindRow(table, [flag](const Row& row) { return row.Check(flag); });
}

// The last row with the flag that has none of the flags of the roles that go before it.
template <class Row>
Ref<Row> LastWithFlag(const Array<Ref<Row>>& table, int flag, int outranking = 0) {
    // Stays null when no row qualifies. The default of 0 for outranking relies on Check(0) being
    // false; otherwise every row would be skipped.
    Ref<Row> last;
    for (const Ref<Row>& row : table) {
        if (row->Check(flag) && !row->Check(outranking)) last = row;
    }
    return last;
}

// The lists are static and outlive a call, so they are emptied first; a second run would otherwise
// enter each item twice.
void FindItemRoles(const Array<Ref<ItemData>>& items) {
    ItemData::ufoInitList.Clear();
    ItemData::ufoSweetInitList.Clear();
    for (const Ref<ItemData>& item : items) {
        if (!item->Check(ItemData::FLAG_UFO_INIT)) continue;
        const bool sweet = item->category_ == ItemData::CATEGORY_FOOD;
        (sweet ? ItemData::ufoSweetInitList : ItemData::ufoInitList).AddElement(item);
    }
    // BattleScore::Rate() hands this row out as the prize for a won final.
    ItemData::itemData_trophy_ = FirstWithFlag(items, ItemData::FLAG_TROPHY);
}

void FindGameRoles(const Array<Ref<GameData>>& games) {
    int taken = 0;
    // std::exchange() passes on the flags taken so far and then adds the new one. The first role
    // excludes nothing, the second excludes FLAG_UFO, the third FLAG_UFO and FLAG_TENANT_OSHIBORI,
    // and so on. The order of the six calls below is thus a ranking: a game flagged for both UFO
    // and race can only become the UFO row.
    const auto exclusive = [&](int flag) { return LastWithFlag(games, flag, std::exchange(taken, taken | flag)); };
    GameData::data_ufoData = exclusive(GameData::FLAG_UFO);
    GameData::data_oshiboriData = exclusive(GameData::FLAG_TENANT_OSHIBORI);
    GameData::data_takoyakiData = exclusive(GameData::FLAG_TENANT_TAKOYAKI);
    GameData::data_driveData = exclusive(GameData::FLAG_TENANT_DRIVE);
    GameData::data_raceData = exclusive(GameData::FLAG_TENANT_RACE);
    GameData::data_shotingData = exclusive(GameData::FLAG_TENANT_SHOTING);

    // These four are searched independently, so one game may fill several of the roles.
    GameData::gameData_initBaseRoad = LastWithFlag(games, GameData::FLAG_BASEROAD);
    GameData::gameData_tmUse = LastWithFlag(games, GameData::FLAG_TMUSE);
    GameData::gameData_battleGame = LastWithFlag(games, GameData::FLAG_BATTLEGAME);
    GameData::gameData_actionGame = LastWithFlag(games, GameData::FLAG_ACTIONGAME);
    GameData::gameData_outGround = {};
    for (const Ref<GameData>& game : games) {
        // A later game replaces an earlier one with the same number. The number is used directly
        // as an index, so anything but DATA_NONE must lie within the table.
        if (game->outGroundInfo_ != DATA_NONE) GameData::gameData_outGround[game->outGroundInfo_] = game;
    }
}

void FindChipRoles(const Array<Ref<MapchipData>>& chips) {
    using Chip = MapchipData;
    Chip::mapchipData_outMap = FirstWithFlag(chips, Chip::FLAG_OUTMAP);
    Chip::clerkUsePosMapchipData = FirstWithFlag(chips, Chip::FLAG_CLERKUSEPOS);
    Chip::baseOut_tree_mapchipData = LastWithFlag(chips, Chip::FLAG_BASE_OUT_TREE);
    // A chip that is flagged as both tree and road counts as a tree only.
    Chip::baseOut_road_mapchipData = LastWithFlag(chips, Chip::FLAG_BASE_OUT_ROAD, Chip::FLAG_BASE_OUT_TREE);
    Chip::baseRoadOutMapchipData = FirstWithFlag(chips, Chip::FLAG_BASE_ROAD_OUT);
    Chip::baseRoadOutWalkMapchipData = FirstWithFlag(chips, Chip::FLAG_BASE_ROAD_OUTWALK);

    int colours = 0;
    // The highest colour number decides the size: if it is 4, there are five slots. A negative
    // number adds none.
    for (const Ref<Chip>& chip : chips) colours = Max(colours, chip->floorColorInfo_ + 1);
    Chip::baseRoadMapchipData = Array<Ref<Chip>>(colours);
    // Sized by the floor colours but filled by buildAreaColorInfo_, so a chip's building colour
    // may not exceed the highest floor colour.
    Chip::buildAreaMapchipData = Array<Ref<Chip>>(colours);
    Chip::wallDatas = {};
    Chip::autoDoorDatas = {};
    for (const Ref<Chip>& chip : chips) {
        // The first chip to name a slot keeps it, and a negative number means that the chip has no
        // such role.
        const auto claim = [&](auto& slots, int slot) {
            if (slot >= 0 && !slots[slot]) slots[slot] = chip;
        };
        claim(Chip::baseRoadMapchipData, chip->floorColorInfo_);
        claim(Chip::buildAreaMapchipData, chip->buildAreaColorInfo_);
        claim(Chip::wallDatas, chip->wallInfo_);
        // A chip that serves as a wall is never entered as an automatic door, even if it has a
        // door number.
        if (chip->wallInfo_ < 0) claim(Chip::autoDoorDatas, chip->autoDoorInfo_);
    }
}

// Each call builds a new machine, so the two display machines made from the same row do not share
// their state.
Ref<GameMachine> MakeSampleMachine() {
    auto machine = MakeRef<GameMachine>();
    machine->Init(AppData::GetInstance().gameData_[ROW_MACHINE_SAMPLE], {0, 0});
    return machine;
}

}  // namespace

// Needs the tables in AppData to be loaded, since every role is looked up there. The results go
// mostly into static members, which the rest of the game reads without searching again.
void UserData::Setting() {
    const AppData& app = AppData::GetInstance();
    FindItemRoles(app.itemData_);
    FindGameRoles(app.gameData_);
    FindChipRoles(app.mapchipData_);
    GuestData::passerData_ = FindRow(app.guestData_, [](const GuestData& row) { return row.Is_charaType_passer(); });
    Human::HIT_POS = Array<Vector3D>(4);

    dispHuman_ = MakeRef<Human>();
    dispHuman_->Init(Human::CHARATYPE_GUEST, DATA_NONE, 0);
    dispGameMachine1_ = MakeSampleMachine();
    dispGameMachine2_ = MakeSampleMachine();

    SetEffectData();
    MapchipData::Setting_mapchipDataOffGPos();
    for (const Ref<ActData>& act : app.actData_) {
        // Each character's animations form a block of BASEACT_SEB_NUM, and the action gives the
        // place within it. Character 0 uses the base number itself, character 2 the base plus two
        // blocks.
        act->seb_ = ACT_BASE_SEB[act->actId_] + BASEACT_SEB_NUM * act->charaId_;
    }
    ActData::actData_atkGuardMoveData = LastWithFlag(app.actData_, ActData::FLAG_ATKGUARD_MOVEDATA);
}

}  // namespace brix::game

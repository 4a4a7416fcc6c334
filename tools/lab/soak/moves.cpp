/*
 * Works the moves in two ways. Building, floors and prizes take effect at once: a tool is taken by
 * setting the kind and the mode that GameData holds as shared state, and then used on an address
 * of the floor. The other moves only prepare an errand, a window with the row to choose in it, and
 * change nothing on the floor until the caller opens it.
 */
#include "lab/soak/moves.h"

#include "game/data/activity_data.h"
#include "game/data/game_data.h"
#include "game/data/item_data.h"
#include "game/data/rival_data.h"
#include "game/data/shop_list.h"
#include "game/screens/game_form.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/state/store_rows.h"
#include "game/windows/machines/item_show_window.h"
#include "game/windows/store/service_list.h"
#include "lab/play/shorthands.h"

namespace brix::lab {
namespace {

using namespace game;

void TakeTool(const Ref<GameData>& kind, int mode) {
    GameData::buildGameData = kind;
    GameData::ChangeTBMode(mode);
}

void UseTool(Point address, int frame = 0) {
    GameForm::GetInstance().ProcBuild(address, frame, false);
}

}  // namespace

// Both strokes hit the same address, and removal must come first. Only the second passes the frame
// on.
void Build(const Ref<GameData>& kind, const Spot& spot) {
    TakeTool(kind, GameData::TBMODE_D_TENANT);
    UseTool(spot.address);
    TakeTool(kind, GameData::TBMODE_B_TENANT);
    UseTool(spot.address, spot.frame);
}

// Selecting the first corner must precede BuildRoad, which gets the opposite one. A build cost of
// 10 and a result of 40 make 400.
int PriceOfFloor(const Ref<GameData>& floor) {
    GameData::BuildRoadFirstSelect(GameForm::inStoreLeftTopAddress);
    return floor->Get_buildCost() * GameData::BuildRoad(GameForm::inStoreRightBtmAddress, floor, false);
}

// The first use marks one corner and the second the opposite one.
void LayFloor(const Ref<GameData>& floor) {
    TakeTool(floor, GameData::TBMODE_B_ROAD1);
    UseTool(GameForm::inStoreLeftTopAddress);
    UseTool(GameForm::inStoreRightBtmAddress);
}

// UpdateParam comes last, so that it works with the new prize.
void SetPrize(GameMachine& crane, ItemData& prize) {
    prize.isAutoStock_ = true;
    crane.SetUfoItem(prize.id_);
    crane.UpdateParam();
}

Errand ApplyForRank() {
    return {MakeRef<SubForm>(TYPE_AS_RANKUP_TOWN, 1), 0};
}

Errand StartService(const Ref<ActivityData>& service) {
    Vector<Ref<ActivityData>> rows;
    Set_activityList(rows);
    return {MakeRef<SubForm>(TYPE_APLAN_TOP_NEWVER), rows.IndexOf(service)};
}

Errand BuyKind(const Ref<GameData>& kind) {
    Vector<Ref<GameData>> rows;
    Set_shop_gameSellList(rows);
    return {MakeRef<SubForm>(TYPE_SHOPPING_GAME), rows.IndexOf(kind)};
}

// The list offers the machine only the items that would raise something on it.
Errand UseItem(const Ref<ItemData>& item, const Ref<GameMachine>& machine) {
    // The row counts only the items that pass: if items 3, 7 and 9 do, item 7 is row 1.
    const auto rows = SelectRows(App().itemData_, [&](const ItemData& row) {
        return row.haveNum_ > 0 && !row.Check(ItemData::FLAG_BUY_ONCE | ItemData::FLAG_GAMESPEEDUP) &&
               game::IsItemOfUse(row, *machine);
    });
    const auto window = MakeRef<SubForm>(TYPE_TENANT_INFO_ITEMSELECT);
    window->gameMachine_ = machine;
    window->gameData_ = machine->Get_gameData();
    return {window, rows.IndexOf(item)};
}

// The kind goes into the store's own data, not into the window, and the row is a button's number.
Errand HoldGameEvent(const Ref<GameData>& kind) {
    constexpr int kHoldButton = 2;
    Store().grData_[GRDATA_GAMEDATAID] = kind->id_;
    return {MakeRef<SubForm>(TYPE_GAMEROOM2_TOP), kHoldButton};
}

// With no row given, it stays at kJustLook.
Errand LookAtTown() {
    return {MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER)};
}

Errand EnterTournament(const Ref<RivalData>& rival) {
    const auto window = MakeRef<SubForm>(TYPE_TM_P2_RIVAL);
    window->rivalData_ = rival;
    window->tmData_ = rival->Get_tournamentData();
    return {window, 0};
}

}  // namespace brix::lab

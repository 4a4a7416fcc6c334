/*
 * Keeps a tile's chip, floor, machine and frame in step while things are built and removed, and
 * answers where people can pass on it. Chip changes by the building methods go through
 * Set_mapchipDataId, which may call BuildRoad, which may set the chip once more. The floor's id is
 * kept apart from the visible chip, so that removing a machine can bring the floor back. Loading
 * takes two steps: Deserialize reads ids and list positions, and DeserializeFinal finds the
 * machines once their list is filled. The node searches rely on links that are set up outside this
 * class.
 */
#include "game/sim/mapchip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/base/color.h"
#include "framework/graphics/graphics.h"
#include "framework/i18n/language.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/game_constants.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/sim/auto_doors.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/sim/sim_records.h"

namespace brix::game {
namespace {

// Only DATA_NONE is caught here, and other ids index the table directly. ReadChipId therefore
// tests the ids that come from a save.
Ref<MapchipData> ChipRow(int id) {
    return id == DATA_NONE ? nullptr : AppData::GetInstance().mapchipData_[id];
}

bool Carries(const Ref<MapchipData>& chip, int flag) {
    return chip && chip->Check(flag);
}

bool HasLinks(const RouteNode& node) {
    return !node.passList_.IsEmpty();
}

// The tile inside a door's piece.
Point EntranceBehind(Point door, int piece) {
    // For a door at (5, 7) the entrance is (5, 8) for pieces before ALONG_Y, (4, 7) for those from
    // there up to WIDE, and the door's own tile from WIDE on.
    if (piece < AutoDoor::ALONG_Y) return {door.X, door.Y + 1};
    return piece < AutoDoor::WIDE ? Point(door.X - 1, door.Y) : door;
}

int ReadChipId(InputStream& in) {
    const int id = StreamUtil::ReadShort(in);
    RequireSound(id >= DATA_NONE && id < AppData::GetInstance().mapchipData_.Length(), "a tile has an unknown chip");
    return id;
}

}  // namespace

Mapchip::Mapchip(int x, int y) : address_(x, y) {
    for (int i = 0; i < kPassPoints; ++i) {
        // Each node carries its tile and index, so code that holds only the node can still work
        // out its position.
        routeNodeAry_[i].address_ = address_;
        routeNodeAry_[i].passIndex_ = i;
    }
}

void Mapchip::Init() {
    gameMachine_ = nullptr;
    // Zero is the first row of the chip table and not the mark for no chip, which is DATA_NONE.
    mapchipDataId_ = mapchipRoadDataId_ = mapchipFrame_ = extensionMaxData_ = flag_ = 0;
    isNotRoute_ = {};
    movableBlockInfo_ = {};
}

Ref<MapchipData> Mapchip::GetMapchipData() const {
    return ChipRow(mapchipDataId_);
}

Ref<MapchipData> Mapchip::GetRoadMapchipData() const {
    return ChipRow(mapchipRoadDataId_);
}

Ref<MapchipData> Mapchip::GetMapchipDataExtensionMax() const {
    return ChipRow(extensionMaxData_);
}

void Mapchip::Set_mapchipDataId(int id) {
    mapchipDataId_ = id;
    if (id == DATA_NONE) return;
    // The floor's BuildRoad may call back here and replace the chip just set, if that chip is
    // itself a floor and no machine stands on the tile.
    if (const Ref<GameData> road = GetMapchipData()->GetRoadGameData()) BuildRoad(road);
}

void Mapchip::BuildRoad(const Ref<GameData>& road) {
    // The floor is recorded in any case, but the visible chip changes only when the tile shows
    // bare floor. If chip 5 is a floor and the new one is 12, Set_mapchipDataId(12) runs; should
    // 12 name itself as its floor, the nested call finds both ids equal and stops.
    mapchipRoadDataId_ = road->mapchipDataId_;
    // A floor chip may name its own floor, which brings the call back here.
    if (gameMachine_ || mapchipDataId_ == mapchipRoadDataId_) return;
    if (!Carries(GetMapchipData(), MapchipData::FLAG_ROAD)) return;
    Set_mapchipDataId(mapchipRoadDataId_);
    GameScreen::Get().SetAllDraw();
}

void Mapchip::BuildGameMachine(const Ref<GameMachine>& machine, int gameDataId, int frame) {
    // The machine is set before the chip, because BuildRoad, which the last line may reach, leaves
    // the visible chip alone only when it sees a machine.
    gameMachine_ = machine;
    // The floor now showing has to be saved before the machine's chip takes its place. If the old
    // chip is no floor, the id recorded earlier stays.
    if (Carries(GetMapchipData(), MapchipData::FLAG_ROAD)) mapchipRoadDataId_ = mapchipDataId_;
    mapchipFrame_ = frame;
    Set_mapchipDataId(AppData::GetInstance().gameData_[gameDataId]->mapchipDataId_);
}

void Mapchip::DestructGameMachine(bool effect) {
    gameMachine_ = nullptr;
    // Brings back the floor recorded by BuildRoad or BuildGameMachine. The frame is reset as well,
    // since it belonged to the machine.
    Set_mapchipDataId(mapchipRoadDataId_);
    mapchipFrame_ = 0;
    if (!effect) return;
    const Point centre = Get_mapchipPass_spos(address_, kCentrePassPoint);
    AddEffectAnime(EFID_SMOKE00, centre.X, centre.Y, 0, 0);
}

void Mapchip::BuildObj_loadMap() {
    // The tile must have a chip, which PlaceContent makes sure of. A negative value means that the
    // chip is no door.
    const int piece = GetMapchipData()->autoDoorInfo_;
    if (piece < 0) return;
    store::Doors().AddDoor(address_.X, address_.Y, piece);
    AppData::GetInstance().map_->entranceAddressList_.AddElement(EntranceBehind(address_, piece));
}

bool Mapchip::Is_orderMapchip() const {
    for (int direct = 0; direct < GameUtil::DIRECT.Length(); ++direct) {
        const Ref<GameMachine> machine = Map::GetMachineAt(address_ + GameUtil::DIRECT[direct]);
        // The machine's direction must equal the index of the step that leads to it: a neighbour
        // found by step 2 counts only if its Get_direct() is 2.
        if (machine && machine->Get_direct() == direct) return true;
    }
    return false;
}

bool Mapchip::Is_inStore() const {
    // Either chip is enough, so a machine whose own chip lacks the flag still counts as inside
    // when its floor has it.
    return Carries(GetMapchipData(), MapchipData::FLAG_INSTORE) ||
           Carries(GetRoadMapchipData(), MapchipData::FLAG_INSTORE);
}

bool Mapchip::Is_passIndexAble(int passIndex) const {
    // Without a machine the chip's own table decides. With one, either all points but the centre
    // are open, or just the three in front of it: at frame 1 these are 2, 5 and 8.
    if (!gameMachine_) return AppData::GetInstance().mapchipData_[mapchipDataId_]->isPassInfo_[passIndex];
    if (gameMachine_->Get_gameData()->useDirectInfo_ == GameData::USEDIRECTINFO_ALL ||
        store::ParamI(PARAMI_ROUTESEARCH_GAMEMACHINE_OK) == 1) {
        return passIndex != kCentrePassPoint;
    }
    return std::ranges::count(PASSABLE_DIRECT_DATA[mapchipFrame_], passIndex) > 0;
}

Vector3D Mapchip::Get_mapchipPass_gpos(Point address, int passIndex) {
    const Point offset = MAPCHIP_PASS_OFF_GPOS[passIndex];
    return Camera::ConvertAddressToGlobal(address) + Vector3D(offset.X, 0, offset.Y);
}

Point Mapchip::Get_mapchipPass_spos(Point address, int passIndex) {
    return Map::GetScreenPos(address) + MAPCHIP_PASS_OFF[passIndex];
}

RouteNode& Mapchip::Get_nearRouteNode(const Vector3D& pos) {
    // Nodes without links lead nowhere, so they are passed over as long as one node of the tile
    // has links. If none has, the nearest is returned all the same, and the caller may get a node
    // without links.
    const bool anyLinked = std::ranges::any_of(routeNodeAry_, HasLinks);
    RouteNode* nearest = nullptr;
    float leastDistance = std::numeric_limits<float>::infinity();
    for (RouteNode& node : routeNodeAry_) {
        if (anyLinked && !HasLinks(node)) continue;
        const float distance = std::sqrt(GameUtil::Abs(pos, Get_mapchipPass_gpos(address_, node.passIndex_)));
        if (distance < leastDistance) {
            nearest = &node;
            leastDistance = distance;
        }
    }
    if (nearest != nullptr) return *nearest;
    // Only a position that is no number comes here.
    return Get_nearRouteNode_all(Map::GetGlobalPosFromAddressCenter(address_));
}

RouteNode& Mapchip::Get_nearRouteNode_all(const Vector3D& pos) {
    Log::Info("■Mapchip Get_nearRouteNode_all() ★★★★★★ メソッドの実行(重い処理)");
    const Point origin = Camera::ConvertGlobalToAddress(pos);
    const auto steps = [&](const Ref<Mapchip>& tile) {
        return std::abs(tile->address_.X - origin.X) + std::abs(tile->address_.Y - origin.Y);
    };
    Vector<Ref<Mapchip>> candidates;
    bool foundNeighbour = false;
    Map::ForEachTile([&](const Ref<Mapchip>& tile) {
        // The walk over the map can't be broken off, so the flag makes the remaining visits return
        // at once. Linked tiles at 7, 3 and 1 steps are all collected, the search ends at the
        // third, and the sort puts it first.
        if (foundNeighbour || !std::ranges::any_of(tile->routeNodeAry_, HasLinks)) return;
        candidates.AddElement(tile);
        foundNeighbour = steps(tile) == 1;
    });
    GameUtil::SortAscending(candidates, steps);
    // The chosen tile has linked nodes, so this call picks one of them and does not come back here
    // when the position is a proper number.
    return candidates[0]->Get_nearRouteNode(pos);
}

void Mapchip::Draw_afterZSort(Graphics& g) const {
    const Point at = Camera::ConvertScreenToCamera(Get_mapchipPass_spos(address_, kCentrePassPoint));
    const String label = GetCost() == kUnreached ? Language::LT("×") : String("") + GetCost();
    g.SetColor(0, 0, 0);
    g.DrawStringBold(label, at.X, at.Y, Color(0, 255, 0));
}

void Mapchip::Serialize(OutputStream& out) const {
    // The machine is saved as its position in the list: the third one writes 2, and a tile without
    // a machine writes DATA_NONE. The list must therefore have the same order when it is loaded.
    const int machine = gameMachine_ ? store::GameMachineList().IndexOf(gameMachine_) : DATA_NONE;
    for (int value : {machine, mapchipDataId_, mapchipRoadDataId_, mapchipFrame_}) StreamUtil::WriteShort(out, value);
    for (bool barred : isNotRoute_) StreamUtil::WriteBoolean(out, barred);
    for (bool open : movableBlockInfo_) StreamUtil::WriteBoolean(out, open);
    StreamUtil::WriteShort(out, extensionMaxData_);
    StreamUtil::WriteInt(out, flag_);
    for (const RouteNode& node : routeNodeAry_) node.Serialize(out);
}

void Mapchip::Deserialize(InputStream& in) {
    deserialize_gameMachine_ = StreamUtil::ReadShort(in);
    // The fields are filled directly and not through Set_mapchipDataId, which could lay a floor
    // over the saved one. The order of the reads must match Serialize.
    mapchipDataId_ = ReadChipId(in);
    mapchipRoadDataId_ = ReadChipId(in);
    mapchipFrame_ = StreamUtil::ReadShort(in);
    for (bool& barred : isNotRoute_) barred = StreamUtil::ReadBoolean(in);
    for (bool& open : movableBlockInfo_) open = StreamUtil::ReadBoolean(in);
    extensionMaxData_ = ReadChipId(in);
    flag_ = StreamUtil::ReadInt(in);
    for (RouteNode& node : routeNodeAry_) node.Deserialize(in);
}

void Mapchip::DeserializeFinal() {
    const int machine = deserialize_gameMachine_;
    // The position means nothing until the machine list is complete, so this can't be part of
    // Deserialize.
    gameMachine_ = machine == DATA_NONE ? nullptr : store::GameMachineList().ElementAt(machine);
    for (const RouteNode& node : routeNodeAry_) node.DeserializeFinal();
}

}  // namespace brix::game

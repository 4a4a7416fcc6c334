// How the special corners form among the machines on the floor.
#include "game/data/sp_corner_data.h"

#include "game/app/app_data.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/popup_ids.h"
#include "game/app/window_request.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/row_queries.h"
#include "game/data/store.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "ids/events.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

constexpr int kBitsPerWord = 32;
// From a block's anchor to its tiles.
constexpr Table<Point, 4> kBlockTiles = {{{0, 0}, {1, 0}, {0, -1}, {1, -1}}};
// From a tile to the anchors of the blocks that contain it.
constexpr Table<Point, 4> kAnchorsAround = {{{-1, 1}, {0, 1}, {-1, 0}, {0, 0}}};

const Array<Ref<SpCornerData>>& Corners() {
    return AppData::GetInstance().spCornerData_;
}

// Tiles off the map or without a machine are passed over, so the result may be empty.
SpCornerData::Machines GetMachinesOnBlock(Point anchor) {
    SpCornerData::Machines machines;
    for (Point offset : kBlockTiles) {
        const Ref<Mapchip> tile = Map::Get_mapchip(anchor + offset);
        if (tile && tile->GetGameMachine()) machines.Add(tile->GetGameMachine());
    }
    return machines;
}

// Looks for bits that are set now and were not before. With 0110 before and 0101 now, 0101 & ~0110
// leaves 0001, a gain; a machine that only lost bits gives 0.
bool HasGainedCorner(const GameMachine& machine) {
    for (int word = 0; word < machine.spCornerFlag_.Length(); ++word) {
        if ((machine.spCornerFlag_[word] & ~machine.temp_spCornerFlag_[word]) != 0) return true;
    }
    return false;
}

}  // namespace

void SpCornerData::Update_spCornerAll() {
    const Machines& machines = store::GameMachineList();
    const Vector<Machines> areas = Get_gameMachineAreaList();
    // All flags are set aside before the first area is handled. Areas overlap and each only adds
    // bits, so clearing a machine later would wipe what an earlier area gave it. The old flags
    // stay in temp_spCornerFlag_ for the comparison below.
    for (const auto& machine : machines) machine->temp_spCornerFlag_ = std::exchange(machine->spCornerFlag_, {});
    for (const Machines& area : areas) Update_spCorner(area);

    for (const auto& machine : machines) {
        // A machine that has left a corner must lose its bonus at once.
        if (machine->spCornerFlag_ != machine->temp_spCornerFlag_) machine->UpdateParam();
        if (!HasGainedCorner(*machine)) continue;
        machine->RegistFukidashi(GameMachine::TF_TYPE_SPCORNER, 0, 0, 0);
        AppData::GetInstance().PlaySe(RESSOUND_SND_SE_PURIN_A);
    }
}

void SpCornerData::Update_spCorner(const Ref<Mapchip>& /*mapchip*/) {
    Map::Proc_updateGameMapInfo();
}

// One area can establish several corners, since each corner is tested against all the kinds in it.
void SpCornerData::Update_spCorner(const Machines& area) {
    Vector<int> kindIds;
    for (const auto& machine : area) kindIds.Add(machine->gameDataId_);
    for (const auto& corner : Corners()) {
        if (corner->IsCoveredBy(kindIds)) corner->Establish(area);
    }
}

void SpCornerData::Establish(const Machines& area) {
    AppData& app = AppData::GetInstance();
    // Read before ChangeState overwrites it. Corners are established anew at each update, and
    // without this the window and the message could not be kept to the first time.
    const bool isDiscovery = state_ == STATE_UNFINDED;
    ChangeState(STATE_FINDED);
    app.ExecEventOnce(EVENT_INIT_SPCORNER);
    if (isDiscovery) {
        OpenWindow({.type = TYPE_INFO_SPCORNER_DISCOVER, .spCornerData = RefOf(this)});
        AddPopupMessage(PUPID_FIND_SPCORNER, name_);
    }

    const auto members = Vector<int>::From(tenantList_);
    for (const auto& machine : area) {
        // A machine that merely stands on the same block, of a kind that the corner does not list,
        // gets no flag.
        if (members.Contains(machine->gameDataId_)) SetOnSpCornerData(RefOf(this), machine);
    }
}

// Goes over every tile as a block's anchor, from the highest row number down. Only the anchor's
// own chip has to be buildable road. Neighbouring blocks share tiles, so one machine may turn up
// in several areas.
Vector<SpCornerData::Machines> SpCornerData::Get_gameMachineAreaList() {
    const auto& grid = AppData::GetInstance().mapchip_;
    Vector<Machines> areas;
    for (int y = grid.Length() - 1; y >= 0; --y) {
        for (int x = 0; x < grid[y].Length(); ++x) {
            const Ref<MapchipData> chip = grid[y][x]->GetMapchipData();
            if (!chip || !chip->Check(MapchipData::FLAG_BUILDABLE_ROAD)) continue;
            const Machines machines = GetMachinesOnBlock({x, y});
            if (machines.Size() >= 2) areas.Add(machines);
        }
    }
    return areas;
}

void SpCornerData::SetOnSpCornerData(const Ref<SpCornerData>& corner, const Ref<GameMachine>& machine) {
    // Corner 37 is bit 5 of word 1. An id beyond the flag words is passed over here, and Includes
    // answers false for it.
    const int word = corner->id_ / kBitsPerWord;
    if (word >= machine->spCornerFlag_.Length()) return;
    machine->spCornerFlag_[word] |= 1 << (corner->id_ % kBitsPerWord);
    machine->UpdateParam();
}

bool SpCornerData::ChSpCornerData(const Ref<SpCornerData>& corner, const Ref<GameMachine>& machine) {
    return corner->Includes(*machine);
}

bool SpCornerData::Includes(const GameMachine& machine) const {
    const int word = id_ / kBitsPerWord;
    return word < machine.spCornerFlag_.Length() && (machine.spCornerFlag_[word] & 1 << (id_ % kBitsPerWord)) != 0;
}

bool SpCornerData::IsInStore() const {
    const auto isMember = [this](const GameMachine& machine) { return Includes(machine); };
    return FindRow(store::GameMachineList(), isMember) != nullptr;
}

// Gives the index in kAnchorsAround of a block where adding this kind would complete a further
// corner, or DATA_NONE. Comparing the counts with and without the kind leaves out corners that
// stand already: 1 without and 2 with it is a hit, 1 and 1 is not. The block anchored on the tile
// itself is tried first.
int SpCornerData::IsEstablish_spConner(const Ref<GameData>& gameData, int addressX, int addressY) {
    const Table<Kinds, 4> blocks = Get_gameDataAreaList(addressX, addressY);
    for (int block = blocks.Length() - 1; block >= 0; --block) {
        if (blocks[block].IsEmpty()) continue;
        if (Get_spCornerNum(blocks[block], gameData) > Get_spCornerNum(blocks[block])) return block;
    }
    return DATA_NONE;
}

Table<SpCornerData::Kinds, 4> SpCornerData::Get_gameDataAreaList(int addressX, int addressY) {
    Table<Kinds, 4> blocks;
    for (int block = 0; block < blocks.Length(); ++block) {
        // For tile (5, 5) the first anchor is (4, 6), whose block covers (4, 6), (5, 6), (4, 5)
        // and (5, 5). An anchor off the map leaves its entry empty, so that the indices still
        // match the table.
        const Point anchor = Point(addressX, addressY) + kAnchorsAround[block];
        if (!Map::InMap(anchor)) continue;
        for (const auto& machine : GetMachinesOnBlock(anchor)) blocks[block].Add(machine->Get_gameData());
    }
    return blocks;
}

int SpCornerData::Get_spCornerNum(const Kinds& kinds, const Ref<GameData>& build) {
    Vector<int> kindIds;
    for (const auto& kind : kinds) kindIds.Add(kind->id_);
    // Without a kind to build, the block is counted as it stands.
    if (build) kindIds.Add(build->id_);
    return CountRows(Corners(), [&](const SpCornerData& corner) { return corner.IsCoveredBy(kindIds); });
}

void SpCornerData::SetDepartSpFloorInfo() {
    // Holds the state at the time of the call; later changes to the machines' flags do not reach
    // isExist_ by themselves.
    for (const auto& corner : Corners()) corner->isExist_ = corner->IsInStore();
}

void SpCornerData::SetBuildable() {
    for (const auto& corner : Corners()) {
        corner->isBuildable_ = true;
        for (int id : corner->tenantList_) {
            const Ref<GameData> kind = RowOrNone(AppData::GetInstance().gameData_, id);
            // One listed kind that is not yet found rules the corner out. An id without a row does
            // not count against it.
            if (kind && kind->state_ != STATE_FINDED) corner->isBuildable_ = false;
        }
    }
}

}  // namespace brix::game

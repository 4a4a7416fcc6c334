/*
 * Builds the tile grid, answers lookups by address and finds machines that pair up with a
 * neighbour. CreateGrid hands the grid to AppData, where the lookups read it behind a bounds test,
 * so a neighbour past the edge comes back as null. One partner search serves both the preview of a
 * machine not yet placed and the refresh of the whole store, which announces just the pairs that
 * are new.
 */
#include "game/sim/map.h"

#include <optional>

#include "game/app/app_data.h"
#include "game/app/game_constants.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/sp_corner_data.h"
#include "game/data/store.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/mapchip.h"
#include "ids/events.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

// Where a partner stands, by the direction in which the machine's player faces. The last is the tile behind the
// machine, whose partner faces the other way; versus play has only that one.
constexpr Table<Table<int, 3>, 4> COOPERATIE_CH_DIRECT_NORMAL = {{{1, 3, 0}, {2, 0, 1}, {3, 1, 2}, {0, 2, 3}}};

// A title marked for both kinds counts as normal, since that is tested first.
std::optional<int> PairKindOf(const GameData& row) {
    if (row.IsSpProc(GameData::SPPROCTYPE_COOPERATE_NORMAL)) return GameMachine::COOPERATE_ID_NORMAL;
    if (row.IsSpProc(GameData::SPPROCTYPE_COOPERATE_FIGHT)) return GameMachine::COOPERATE_ID_FIGHT;
    return std::nullopt;
}

// Looks at the tiles beside and behind `address` for the same title, turned the right way.
// `direct` indexes the table, so it must be 0 to 3, and `address` must be the base tile for a
// machine to be told from itself. Partners at the sides come before the one behind, which decides
// whom a caller taking the first gets.
Vector<GameMachine::Partner> FindPartners(const GameData& row, Point address, int direct) {
    Vector<GameMachine::Partner> partners;
    const std::optional<int> kind = PairKindOf(row);
    if (!kind) return partners;
    for (int side : COOPERATIE_CH_DIRECT_NORMAL[direct]) {
        const bool isBehind = side == direct;
        if (kind == GameMachine::COOPERATE_ID_FIGHT && !isBehind) continue;
        const Point at = address + GameUtil::DIRECT[side];
        const Ref<GameMachine> other = Map::GetMachineAt(at);
        // A machine of several tiles is not its own partner.
        if (!other || other->gameDataId_ != row.id_ || other->baseAddress_ == address) continue;
        if (other->Get_direct() != (isBehind ? MapchipData::GetDirectChange(direct) : direct)) continue;
        // Keeps the adjoining tile, which for a machine of several tiles need not be its base.
        partners.AddElement({*kind, other->uid_, at});
    }
    return partners;
}

void AnnouncePair(GameMachine& machine, int kind) {
    // When the bubble is refused, the sound and the event are left out too.
    if (!machine.RegistFukidashi(GameMachine::TF_TYPE_COOPERATE, 0, kind, 0)) return;
    AppData& app = AppData::GetInstance();
    app.PlaySe(RESSOUND_SND_SE_PURIN_A);
    const int event =
        kind == GameMachine::COOPERATE_ID_NORMAL ? EVENT_INIT_COOPERATE_NORMAL : EVENT_INIT_COOPERATE_FIGHT;
    app.ExecEventOnce(event);
}

}  // namespace

void Map::Init() {
    entranceAddressList_.Clear();
}

void Map::CreateGrid(int width, int height) {
    Array<Array<Ref<Mapchip>>> grid(height);
    MAPCHIP_SPOS = Array<Array<Point>>(height);
    for (int y = 0; y < height; ++y) {
        grid[y] = Array<Ref<Mapchip>>(width);
        MAPCHIP_SPOS[y] = Array<Point>(width);
        for (int x = 0; x < width; ++x) {
            grid[y][x] = MakeRef<Mapchip>(x, y);
            // A step in x goes 30 right and 15 down, a step in y 30 right and 15 up. Tile (0, 0)
            // lies at (0, 15) and tile (2, 1) at (90, 0).
            MAPCHIP_SPOS[y][x] = {STEP_W / 2 * (x + y), STEP_H / 2 * (y - x + 1)};
        }
    }
    AppData::GetInstance().mapchip_ = grid;
    MAPCHIP_WNUM = width;
    MAPCHIP_HNUM = height;
}

Ref<Mapchip> Map::Get_mapchip(int x, int y) {
    return InMap(x, y) ? AppData::GetInstance().mapchip_[y][x] : nullptr;
}

Ref<GameMachine> Map::GetMachineAt(Point address) {
    const Ref<Mapchip> tile = Get_mapchip(address);
    return tile ? tile->GetGameMachine() : nullptr;
}

void Map::ForEachTile(const std::function<void(const Ref<Mapchip>&)>& visit) {
    // Holding its own Array keeps the loop valid if a visitor has AppData's grid replaced.
    const Array<Array<Ref<Mapchip>>> grid = AppData::GetInstance().mapchip_;
    for (const Array<Ref<Mapchip>>& row : grid) {
        for (const Ref<Mapchip>& tile : row) visit(tile);
    }
}

bool Map::InMap(int x, int y) {
    const Array<Array<Ref<Mapchip>>>& grid = AppData::GetInstance().mapchip_;
    // The order matters: `grid[0]` is read only once the grid is known to exist and to have a row.
    // All rows are taken to be as wide as the first.
    return grid && x >= 0 && y >= 0 && y < grid.Length() && x < grid[0].Length();
}

bool Map::IsInMap(int x, int y) {
    return x >= 0 && y >= 0 && x < MAPCHIP_WNUM && y < MAPCHIP_HNUM;
}

Vector3D Map::GetGlobalPosFromAddress(int x, int y) {
    return Camera::ConvertAddressToGlobal({x, y});
}

Vector3D Map::GetGlobalPosFromAddressCenter(int x, int y) {
    return GetGlobalPosFromAddress(x, y) + Vector3D(Camera::MAP_STEP_GW / 2, 0, Camera::MAP_STEP_GH / 2);
}

Vector3D Map::ChangeScreenToGlobal(int sx, int sy) {
    return Camera::ConvertScreenToGlobal({sx, sy});
}

// `list` is added to, not cleared, and stays untouched when there is no pair. Only the first
// partner found is reported, even if there are more.
int Map::Get_build_cooperateInfo(const Ref<GameData>& gameData, Point address, int direct, Vector<Point>* list) {
    if (!gameData->Is_playInfo_gameMachine()) return DATA_NONE;
    const Vector<GameMachine::Partner> partners = FindPartners(*gameData, address, direct);
    if (partners.IsEmpty()) return DATA_NONE;
    if (list != nullptr) {
        list->AddElement(address);
        list->AddElement(partners[0].address);
    }
    return partners[0].cooperateId;
}

void Map::Proc_cooperateInfo() {
    // A copy, as a new pair runs an event.
    const Vector<Ref<GameMachine>> machines = store::GameMachineList();
    for (const Ref<GameMachine>& machine : machines) {
        // The old list must be put aside before it is overwritten, as it is what tells a new pair
        // from one already announced.
        machine->Backup_cooperateList();
        machine->cooperateList_ = FindPartners(*machine->Get_gameData(), machine->baseAddress_, machine->Get_direct());
        // The new list is in place before anything is announced, so an event started here finds
        // this machine up to date, though machines later in the loop still hold their old
        // partners.
        for (const GameMachine::Partner& partner : machine->cooperateList_) {
            if (!machine->Is_exist_backupCooperateList(partner)) AnnouncePair(*machine, partner.cooperateId);
        }
    }
}

void Map::Proc_updateGameMapInfo() {
    Proc_cooperateInfo();
    SpCornerData::Update_spCornerAll();
}

}  // namespace brix::game

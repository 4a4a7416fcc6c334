/*
 * Works out from the finished map where people can walk, in one of two forms: links between the
 * pass points of tiles, or barred sides and open points for each tile. Update_isNotRoute picks the
 * form by a setting and then has the route search refresh its flags. The results depend on chips,
 * frames and machines, so they must be worked out again when one of these changes.
 */
#include "game/sim/route_links.h"

#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/app/my_config.h"
#include "game/data/mapchip_data.h"
#include "game/sim/human_tables.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/sim/route_search.h"

namespace brix::game {
namespace {

constexpr int kDirections = GameUtil::DIRECT.Length();

// The neighbours of each pass point within its tile.
constexpr Table<ShortRow, Mapchip::kPassPoints> NODE_PASS_ADDRESS_SAME = {
    {{1, 3}, {0, 2, 4}, {1, 5}, {0, 4, 6}, {1, 3, 5, 7}, {2, 4, 8}, {3, 7}, {4, 6, 8}, {5, 7}}};

// By direction, the points on that side of a tile and those of the next tile that face them.
struct Crossing {
    int from;
    int to;
};
// In direction 1, points 2, 5 and 8 on one edge face 0, 3 and 6 of the next tile, so a crossing
// stays in its row.
constexpr Table<Table<Crossing, 3>, kDirections> NODE_PASS_ADDRESS_DIFFER = {
    {{{{0, 6}, {1, 7}, {2, 8}}}, {{{2, 0}, {5, 3}, {8, 6}}}, {{{6, 0}, {7, 1}, {8, 2}}}, {{{0, 2}, {3, 5}, {6, 8}}}}};

void ForEachTile(void (*visit)(Mapchip&)) {
    for (const auto& row : AppData::GetInstance().mapchip_) {
        for (const Ref<Mapchip>& tile : row) visit(*tile);
    }
}

void Link(Mapchip& tile, int from, const Mapchip& other, int to) {
    // Both ends must be passable. The link goes one way only; the way back is added when the other
    // point has its turn.
    if (tile.Is_passIndexAble(from) && other.Is_passIndexAble(to)) {
        tile.routeNodeAry_[from].passList_.AddElement(other.routeNodeAry_[to]);
    }
}

void LinkNodes(Mapchip& tile) {
    for (int from = 0; from < Mapchip::kPassPoints; ++from) {
        // The old links go first, or each update would add the same ones again.
        tile.routeNodeAry_[from].passList_.Clear();
        const ShortRow& neighbours = NODE_PASS_ADDRESS_SAME[from];
        for (int i = 0; i < neighbours.Length(); ++i) Link(tile, from, tile, neighbours[i]);
    }
    for (int direct = 0; direct < kDirections; ++direct) {
        const Ref<Mapchip> next = Map::Get_mapchip(tile.address_ + GameUtil::DIRECT[direct]);
        // There is no tile beyond the edge of the map, so nothing is linked on that side.
        if (!next) continue;
        for (const auto [from, to] : NODE_PASS_ADDRESS_DIFFER[direct]) Link(tile, from, *next, to);
    }
}

void SetBarriers(Mapchip& tile) {
    tile.isNotRoute_.Fill(false);
    const Ref<MapchipData> chip = tile.GetMapchipData();
    if (!chip) return;
    const auto isBarred = [&](int side) {
        // The chip lists its barred sides for frame 0, and adding the frame turns them with the
        // tile. At frame 3, side 2 reads entry 5 % 4 = 1.
        return chip->routeNotDirect_[side % kDirections] == MapchipData::ROUTE_NOT_PASS;
    };
    for (int side = 0; side < kDirections; ++side) tile.isNotRoute_[side] = isBarred(tile.mapchipFrame_ + side);

    // Machine tiles start fully closed and others fully open. The branch below then opens three
    // points of a machine tile by its frame: frame 2 gives 6, 7 and 8.
    tile.movableBlockInfo_.Fill(chip->movableBlockType_ != MapchipData::MOVABLEBLOCKTYPE_GAMEMACHINE);
    if (chip->movableBlockType_ == MapchipData::MOVABLEBLOCKTYPE_GAMEMACHINE) {
        for (const int point : Mapchip::BLOCKINFO_MOVEOKINDEX[tile.mapchipFrame_]) tile.movableBlockInfo_[point] = true;
    } else if (chip->movableBlockType_ == MapchipData::MOVABLEBLOCKTYPE_OUTOBJ) {
        for (int side = 0; side < kDirections; ++side) {
            if (!isBarred(side)) continue;
            for (const int point : Mapchip::PASSABLE_DIRECT_DATA[side]) tile.movableBlockInfo_[point] = false;
        }
    }
}

}  // namespace

void Update_isNotRoute() {
    if (MyConfig::DEBUG_ROUTESEARCH) {
        Update_isNotRoute_mapchip_node();
    } else {
        Update_isNotRoute_mapchip();
    }
    // This comes last, once the tiles hold their new links or barriers.
    RouteSearch::GetInstance().Set_notRouteFlag();
}

void Update_isNotRoute_mapchip_node() {
    ForEachTile(LinkNodes);
}

void Update_isNotRoute_mapchip() {
    ForEachTile(SetBarriers);
}

}  // namespace brix::game

// The plans that ship with the game, and the map's block of the save.
#include "framework/base/streams.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/game_constants.h"
#include "game/app/game_util.h"
#include "game/app/record_id.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/store.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/sim/route_links.h"
#include "game/sim/sim_records.h"

namespace brix::game {
namespace {

JarInflater OpenMapArchive() {
    return JarInflater(RecordStore::ReadRecord(RS_RESOURCE, RSRES_MAP));
}

// Checks two sizes just read against what is left to read, before any memory is spent on them.
void RequireGridFits(InputStream& in, int width, int height) {
    // The caller has just read both sizes as shorts, so the product stays within an int: 32767 x
    // 32767 is about 1.07 billion. Testing the signs first keeps two negative sizes from giving a
    // plausible positive product. Each tile takes more than one byte, so this is a lower bound and
    // not an exact length check.
    RequireSound(width > 0 && height > 0 && width * height <= in.Available(), "the map's size is impossible");
}

// A plan stores its last row first.
void ForEachTileInPlanOrder(auto visit) {
    // With three rows the visits run through y = 2, 1, 0, and x rises within each row. A visitor
    // that reads from a stream must take exactly one cell's data per call, or the later tiles are
    // read out of step.
    for (int y = Map::MAPCHIP_HNUM - 1; y >= 0; --y) {
        for (int x = 0; x < Map::MAPCHIP_WNUM; ++x) visit(*Map::Get_mapchip(x, y));
    }
}

Point ReadPlanAddress(InputStream& in) {
    const Point stored = ReadAddress(in);
    // Turns a stored row into a map row, in keeping with the tile order above: on a map of 20
    // rows, a stored Y of 0 becomes 19 and a stored 19 becomes 0. It needs MAPCHIP_HNUM to be that
    // of the map being loaded.
    return {stored.X, Map::MAPCHIP_HNUM - 1 - stored.Y};
}

std::array<Point, 2> ReadPlanArea(InputStream& in) {
    // The flip also reverses the order of the two rows. On 20 rows, stored Ys of 2 and 5 become 17
    // and 14, so the first point may have the greater Y.
    const Point first = ReadPlanAddress(in);
    return {first, ReadPlanAddress(in)};
}

// Null, after a line in the log, for a cell without a chip.
Ref<MapchipData> ReadPlanChip(InputStream& in, const Mapchip& tile, const String& reader) {
    const int id = StreamUtil::ReadShort(in);
    if (id != DATA_NONE) return AppData::GetInstance().mapchipData_[id];
    Log::Info("■Map " + reader + "() mapchipDataId == -1, i = " + tile.address_.Y + ", j = " + tile.address_.X);
    return nullptr;
}

// The map keeps the first chip of a run of seasonal variants.
int BaseVariantId(const MapchipData& chip) {
    const Array<Ref<MapchipData>>& chips = AppData::GetInstance().mapchipData_;
    int id = chip.id_;
    // The loop below needs the variants of a run to have consecutive ids, with a season index that
    // falls to 0 at the first. A chip 42 of index 2 steps to 41 and then 40, and 40 is returned.
    // Chips without a season leave here, as they belong to no run.
    if (chip.seasonInfo_[MapchipData::SEASONINFO_TYPE] == MapchipData::SEASONINFOTYPE_NONE) return id;
    while (chips[id]->seasonInfo_[MapchipData::SEASONINFO_INDEX] != 0) --id;
    return id;
}

void PlaceCatalogueRow(Mapchip& tile, const Ref<GameData>& row) {
    if (row->buildType_ == GameData::BUILDTYPE_ROAD) {
        GameData::BuildRoadFirstSelect(tile.address_);
        GameData::BuildRoad(tile.address_, row, true);
    } else if (!tile.gameMachine_) {
        // The floor goes down before the machine, because mapchipRoadDataId_ is the chip that
        // DestructGameMachine falls back on. A tile that already holds a machine skips this
        // branch, so nothing is built on it twice.
        tile.BuildRoad(GameData::gameData_initBaseRoad);
        GameData::Build(tile.address_, row, tile.mapchipFrame_, false);
    }
}

void PlaceContent(Mapchip& tile) {
    const Ref<MapchipData> chip = tile.GetMapchipData();
    if (!chip) return;
    // A chip with a catalogue row is built through GameData and is then finished. The steps below
    // are for scenery and bare floor only.
    if (const Ref<GameData> row = chip->Get_gameData()) return PlaceCatalogueRow(tile, row);

    if (chip->buildAreaInfo_ == MapchipData::BUILDAREAINFO_BASE || chip->Check(MapchipData::FLAG_BASE_ROAD)) {
        tile.BuildRoad(GameData::gameData_initBaseRoad);
    }
    // The chip is compared first, so a random number is drawn only for tree tiles. The swap must
    // come before BuildObj_loadMap, which looks at the chip that the tile has by then.
    if (chip == MapchipData::baseOut_tree_mapchipData && GameUtil::Random(100) < Map::GAMESTART_TREE_CHANGERATE) {
        tile.Set_mapchipDataId(MapchipData::baseOut_road_mapchipData->id_);
    }
    tile.BuildObj_loadMap();
}

// Entrances are stored as a counted pair of ints, unlike the appear points, which use
// WriteAddress. ReadEntrance must keep the same form, or old blocks can't be read.
void WriteEntrance(OutputStream& out, Point address) {
    SaveBlock::WriteCountedInts(out, Table{address.X, address.Y});
}

Point ReadEntrance(InputStream& in) {
    Table<int, 2> address{};
    SaveBlock::ReadCountedInts(in, address);
    return {address[0], address[1]};
}

// Both loaders call this after CreateGrid, since a point can only be judged against the map once
// the map has its size.
void RequireAppearPoints(const Array<Point>& points) {
    RequireSound(points.Length() > 0, "the map has no appear point");
    for (Point point : points) RequireSound(Map::InMap(point), "an appear point lies off the map");
}

}  // namespace

void Map::CreateMap() {
    const JarInflater archive = OpenMapArchive();
    AppData& app = AppData::GetInstance();
    // The new map must be in AppData before LoadMap runs: BuildObj_loadMap adds each entrance to
    // the list of AppData's map_.
    app.map_ = MakeRef<Map>();
    app.map_->Init();
    app.map_->LoadMap(archive.GetData("game.gmap"));
    // This plan is laid over the tiles that LoadMap has just made, so it can't be read first.
    LoadMapMax(archive.GetData("game_max.gmap"));
    Proc_updateGameMapInfo();
}

void Map::LoadMap(const Bytes& plan) {
    // The machines of an earlier map go first, because PlaceContent below builds this map's
    // machines anew.
    store::GameMachineList().Clear();
    ByteArrayInputStream in(plan);
    const int width = StreamUtil::ReadShort(in);
    const int height = StreamUtil::ReadShort(in);
    RequireGridFits(in, width, height);
    CreateGrid(width, height);
    MAPCHIP_WNUM2 = 2 * width;
    MAPCHIP_HNUM2 = 2 * height;

    // The first walk only sets chips and frames. Content is placed in a second walk, when each
    // tile has its chip and the rest of the plan has been read and checked.
    ForEachTileInPlanOrder([&](Mapchip& tile) {
        const Ref<MapchipData> chip = ReadPlanChip(in, tile, "loadMap");
        tile.mapchipFrame_ = StreamUtil::ReadShort(in);
        tile.Set_mapchipDataId(chip ? BaseVariantId(*chip) : DATA_NONE);
    });
    TOWN_ADDRESS = ReadEach(in, ReadPlanArea).ToArray();
    MONSTERAPPEAR_ADDRESS = ReadEach(in, ReadPlanArea).ToArray();
    appearPoint_ = ReadEach(in, ReadPlanAddress).ToArray();
    RequireAppearPoints(appearPoint_);

    ForEachTileInPlanOrder(PlaceContent);
    // Barriers and links are worked out from the chips, frames and machines, so this has to follow
    // the placing.
    Update_isNotRoute();
}

// A broken plan leaves the tiles after the break as they were.
void Map::LoadMapMax(const Bytes& plan) {
    try {
        ByteArrayInputStream in(plan);
        ReadAddress(in);  // Its size, which must be the map's.
        ForEachTileInPlanOrder([&](Mapchip& tile) {
            Ref<MapchipData> chip = ReadPlanChip(in, tile, "loadMapMax");
            StreamUtil::ReadShort(in);  // The frame.
            // A chip that stands for a catalogue item is replaced by the first build area chip.
            // The tile thus records that it can be built on, not what the plan shows standing
            // there.
            if (chip && chip->gameDataId_ >= 0) chip = MapchipData::buildAreaMapchipData[0];
            tile.extensionMaxData_ = chip ? chip->id_ : DATA_NONE;
        });
    } catch (const std::exception& error) {
        // Unlike LoadMap, whose errors reach the caller, a failure here is only reported and the
        // game goes on with the map it has.
        ReportIgnored(error);
    }
}

void Map::LoadMapRival(const Bytes& plan) {
    try {
        ByteArrayInputStream in(plan);
        const int width = StreamUtil::ReadShort(in);
        const int height = StreamUtil::ReadShort(in);
        RequireGridFits(in, width, height);
        const Array<Array<int>> town(height);
        // Cells start as DATA_NONE, so those that a broken plan never reaches count as empty.
        for (Array<int>& row : town) row = Array<int>(width, DATA_NONE);
        AppData::GetInstance().mapchipRival_ = town;
        for (int y = height - 1; y >= 0; --y) {
            for (int& chipId : town[y]) {
                chipId = StreamUtil::ReadShort(in);
                // An empty cell is one short, while a filled one carries an address after it.
                // Leaving this read out would shift each cell that follows.
                if (chipId != DATA_NONE) ReadAddress(in);  // Two values that the game has no use for.
            }
        }
    } catch (const std::exception& error) {
        ReportIgnored(error);
    }
}

void Map::LoadMapRival() {
    try {
        LoadMapRival(OpenMapArchive().GetData("game_rival.gmap"));
    } catch (const std::exception& error) {
        // The overload above deals with a bad plan itself; this catch is for errors in opening the
        // archive or fetching the entry.
        ReportIgnored(error);
    }
}

void Map::Serialize(OutputStream& out) const {
    const Array<Array<Ref<Mapchip>>>& grid = AppData::GetInstance().mapchip_;
    // The save puts the height before the width, the reverse of a plan, and keeps map rows as they
    // are, without the flip of ReadPlanAddress. Deserialize must read in this same order.
    StreamUtil::WriteShort(out, grid.Length());
    StreamUtil::WriteShort(out, grid[0].Length());
    WriteEach(out, appearPoint_, WriteAddress);
    WriteEach(out, entranceAddressList_, WriteEntrance);
    ForEachTile([&](const Ref<Mapchip>& tile) { tile->Serialize(out); });
}

void Map::Deserialize(InputStream& in) {
    const int height = StreamUtil::ReadShort(in);
    const int width = StreamUtil::ReadShort(in);
    RequireGridFits(in, width, height);
    appearPoint_ = ReadEach(in, ReadAddress).ToArray();
    entranceAddressList_ = ReadEach(in, ReadEntrance);
    CreateGrid(width, height);
    RequireAppearPoints(appearPoint_);
    // The tiles hold only list positions for their machines after this; Mapchip::DeserializeFinal
    // turns them into references later.
    ForEachTile([&](const Ref<Mapchip>& tile) { tile->Deserialize(in); });
    Proc_updateGameMapInfo();
}

}  // namespace brix::game

// The little map of the town on which the rival stores stand.
#include <cstdlib>

#include "framework/base/exceptions.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/draw/frames.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/z_sort.h"
#include "game/app/game_constants.h"
#include "game/app/game_surface.h"
#include "game/data/mapchip_data_rival.h"
#include "game/data/rival_data.h"
#include "game/sim/camera.h"
#include "game/sim/map.h"

namespace brix::game {
namespace {

// Rows and columns run diagonally on the screen, so a move of one cell shifts the drawing by half
// a chip each way.
constexpr int kStepX = Map::RIVAL_MAPCHIP_W / 2;
constexpr int kStepY = Map::RIVAL_MAPCHIP_H / 2;
constexpr int kWindowSize = 240;
// Where the cell under the camera is drawn.
constexpr Point kWindowCentre(kWindowSize / 2, kWindowSize / 2 - kStepY);
constexpr int kTallestBuilding = 50;
constexpr Color kSkyTop(41, 138, 250);
constexpr Color kSkyBottom(118, 217, 209);

// Coordinates outside the town also give null, since Get_rivalMapchipDataId answers DATA_NONE for
// them.
Ref<MapchipDataRival> ChipAt(int x, int y) {
    const int id = Map::Get_rivalMapchipDataId(x, y);
    return id == DATA_NONE ? nullptr : AppData::GetInstance().mapchipDataRival_[id];
}

// Without a loaded town the size is zero, so the loops over it do nothing. The first row speaks
// for all, because LoadMapRival makes them equally long.
Point TownSize() {
    const Array<Array<int>>& town = AppData::GetInstance().mapchipRival_;
    return town.IsNullOrEmpty() ? Point() : Point(town[0].Length(), town.Length());
}

// Null when no chip marks that rival's place.
Ref<MapchipDataRival> FirstPieceOf(int rivalId) {
    // The first match in table order is taken, and Draw_rivalStore2 counts a building's other
    // pieces from its id.
    for (const Ref<MapchipDataRival>& chip : AppData::GetInstance().mapchipDataRival_) {
        if (chip->posData_ == rivalId) return chip;
    }
    return nullptr;
}

Ref<MapchipDataRival> GroundChip(int groundInfo) {
    switch (groundInfo) {
        case MapchipDataRival::GROUNDINFO_GREEN: return MapchipDataRival::mapchipDataRival_green;
        case MapchipDataRival::GROUNDINFO_SEA: return MapchipDataRival::mapchipDataRival_sea;
        default: return AppData::GetInstance().mapchipDataRival_[0];
    }
}

void DrawCell(const MapchipDataRival& chip, Point cell, Point camera) {
    // Cell positions grow upwards and window positions downwards, hence the swapped Y terms. A
    // cell 10 to the right of the camera and 20 above it lands at X = 130 and 20 above the centre
    // cell.
    const Point at = kWindowCentre + Point(cell.X - camera.X, camera.Y - cell.Y);
    if (at.X > kWindowSize || at.X + Map::RIVAL_MAPCHIP_W < 0) return;
    // A building rises above its cell, so a cell below the window may still show its top. With a
    // height of 50, a cell at Y = 290 is kept and one at 291 is dropped.
    if (at.Y - kTallestBuilding > kWindowSize || at.Y + Map::RIVAL_MAPCHIP_H < 0) return;

    // The depth leaves the camera out, so the order of the cells stays the same while the view
    // moves. Cells lower on the screen get greater values, and the ground takes one less than the
    // chip that stands on it.
    const int depth = kWindowCentre.Y - cell.Y;
    const auto add = [&](const MapchipDataRival& piece, int pieceDepth) {
        InsertDrawObject(GOBJTYPE_MAPCHIP_RIVAL, 0, pieceDepth, piece.img_, piece.seb_, 0, at.X, at.Y, false, 0);
    };
    if (chip.groundInfo_ >= 0) add(*GroundChip(chip.groundInfo_), depth - 1);
    const Ref<RivalData> rival = chip.GetMakerData();
    // The place of a rival not yet found shows its ground alone.
    if (!rival || rival->state_ != RivalData::STATE_UNFINDED) add(chip, depth);
}

// Piece 0 sits at the origin and the others lie above it, in half-chip steps. For the 33 pattern,
// piece 5 is row 1, column 2: X is 4 - 5 = -1 step and Y is 2 - 5 = -3 steps.
Point PieceOffset(int pattern, int piece) {
    switch (pattern) {
        case MapchipDataRival::DRAWPATTERN_22:
            return {kStepX * (piece / 2 - piece % 2), -kStepY * (piece % 2 + piece / 2)};
        case MapchipDataRival::DRAWPATTERN_12: return {-kStepX * piece, -kStepY * piece};
        case MapchipDataRival::DRAWPATTERN_31:
        case MapchipDataRival::DRAWPATTERN_21: return {kStepX * piece, -kStepY * piece};
        case MapchipDataRival::DRAWPATTERN_33:
            return {kStepX * (piece / 3 * 4 - piece), kStepY * (piece / 3 * 2 - piece)};
        default: return {};
    }
}

// `offset` is from the cell of the building's chip.
bool TouchesBuilding(int pattern, Point offset) {
    for (int piece = 0; piece < MapchipDataRival::DRAWPATTERN_DATANUM[pattern]; ++piece) {
        const Point gap = offset - MapchipDataRival::DRAWPATTERN_ADDRESS[pattern][piece];
        // Diagonal neighbours count too. An offset of (2, 1) from a piece at (1, 0) leaves a gap
        // of (1, 1) and touches, while a gap of 2 on either axis does not.
        if (std::abs(gap.X) <= 1 && std::abs(gap.Y) <= 1) return true;
    }
    return false;
}

}  // namespace

// A step in x goes right and down, a step in y right and up. Cell (3, 1) gives 4 steps across and
// -2 steps up.
Point Map::GetRivalWindowSPos(int x, int y) {
    return {kStepX * (x + y), kStepY * (y - x)};
}

Point Map::GetRivalWindowAddress(int sx, int sy) {
    // Undoes GetRivalWindowSPos. For cell (3, 1), -2 + 4 leaves 2 vertical half steps, one chip
    // height, so y = 1; then x = 4 - 1 = 3. The product is taken before the division to lose less
    // in rounding, and the divisions cut towards zero.
    const int y = (sy + sx * kStepY / kStepX) / RIVAL_MAPCHIP_H;
    return {(sx - kStepX * y) / kStepX, y};
}

int Map::Get_rivalMapchipDataId(int x, int y) {
    const Point size = TownSize();
    if (x < 0 || y < 0 || x >= size.X || y >= size.Y) return DATA_NONE;
    return AppData::GetInstance().mapchipRival_[y][x];
}

Point Map::GetRivalMakerPos(const Ref<RivalData>& rival) {
    const Ref<MapchipDataRival> marker = FirstPieceOf(rival->id_);
    const Point size = TownSize();
    // The scan runs from the highest y and x down, so if a marker occurs twice, the one with the
    // higher y wins, then the higher x. A rival without a marker, or one whose marker is not in
    // the town, gets the position of cell (0, 0).
    for (int y = size.Y - 1; marker && y >= 0; --y) {
        for (int x = size.X - 1; x >= 0; --x) {
            if (ChipAt(x, y) == marker) return GetRivalWindowSPos(x, y);
        }
    }
    return GetRivalWindowSPos(0, 0);
}

Ref<RivalData> Map::Get_makerData_fromAroundAddress(int x, int y) {
    const Point size = TownSize();
    for (int row = 0; row < size.Y; ++row) {
        for (int column = 0; column < size.X; ++column) {
            const Ref<MapchipDataRival> chip = ChipAt(column, row);
            // The pattern must be ruled out here, before TouchesBuilding uses it as an index into
            // the pattern tables.
            if (!chip || !chip->GetMakerData() || chip->drawPattern_ == MapchipDataRival::DRAWPATTERN_NONE) continue;
            // Where two buildings are both in reach, the one met first wins, from the lowest row
            // and then the lowest column.
            if (TouchesBuilding(chip->drawPattern_, {x - column, y - row})) return chip->GetMakerData();
        }
    }
    return nullptr;
}

void Map::Draw_mapRival(Graphics& g, const Vector3D& cameraPos) {
    const SurfaceBase& view = GetGameSurface();
    Draw_gradationBack(g, 0, view.GetGameWidth() - 1, 0, view.GetGameHeight(), kSkyTop, kSkyBottom);
    const Point size = TownSize();
    try {
        for (int y = size.Y - 1; y >= 0; --y) {
            for (int x = 0; x < size.X; ++x) {
                const Ref<MapchipDataRival> chip = ChipAt(x, y);
                // DrawCell only queues its pieces with a depth, whereas the sky above is painted
                // at once.
                if (chip) DrawCell(*chip, GetRivalWindowSPos(x, y), Camera::Truncate(cameraPos));
            }
        }
    } catch (const std::exception& error) {
        ReportIgnored(error);
        Log::Info("■Map draw_coat() errorLine = 1");
    }
}

void Map::Draw_rivalStore2(Graphics& g, int ox, int oy, int makerDataId) {
    const AppData& app = AppData::GetInstance();
    const Ref<MapchipDataRival> first = FirstPieceOf(makerDataId);
    if (!first || first->drawPattern_ == MapchipDataRival::DRAWPATTERN_NONE) return;
    // Counting down draws the upper pieces first and piece 0, the lowest on the screen, last and
    // over them.
    for (int piece = MapchipDataRival::DRAWPATTERN_DATANUM[first->drawPattern_] - 1; piece >= 0; --piece) {
        // The pieces of a building must follow one another in the table: with a first id of 10,
        // piece 2 is chip 12.
        const MapchipDataRival& chip = *app.mapchipDataRival_[first->id_ + piece];
        const Point at = Point(ox, oy) + PieceOffset(first->drawPattern_, piece);
        DrawSeb(g, at.X, at.Y, app.resMapChipRival_, chip.seb_, chip.img_, 0);
    }
}

}  // namespace brix::game

/*
 * Grows the store by a strip of tiles to the left, up or right, played out as a chain of timed
 * states. ChangeExtensionState copies the chosen side and width into extension_ and has the old
 * and new corners located from the walls; Update_extension then counts the steps, moves the
 * camera, raises dust and has ExtendStore rebuild walls and floor. The corners in extension_.start
 * and extension_.end must be set before that, as dust and building both derive their tile ranges
 * from them. Y grows upward here: the row above a tile has the larger Y.
 */
#include <algorithm>

#include "game/app/draw/screen_effects.h"
#include "game/app/geometry.h"
#include "game/data/extend_data.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/screens/game_form.h"
#include "game/screens/game_form_support.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "ids/sound.h"

namespace brix::game {

using namespace screen;

namespace {

// Negative, so it cannot be mistaken for a real number of steps; this state ends when GlideTo
// reports arrival.
constexpr int kUntilCameraArrives = -1;
// The steps that each state of the extension lasts.
constexpr Table EXTENSION_ANIME = {0, 5, kUntilCameraArrives, 12, 20, 30};

// A wall of one kind beside a tile.
struct WallTest {
    // Relative to the tile under test: {0, 1} is the tile above it, {-1, 0} the one on its left.
    Point offset;
    int wallInfo;
};
using CornerTest = Table<WallTest, 2>;

constexpr WallTest kWallAbove = {{0, 1}, MapchipData::WALLINFO_UP};
constexpr WallTest kWallOnLeft = {{-1, 0}, MapchipData::WALLINFO_LEFT};
constexpr WallTest kWallOnRight = {{1, 0}, MapchipData::WALLINFO_RIGHT};
constexpr CornerTest kLeftTopCorner = {{kWallOnLeft, kWallAbove}};

struct Side {
    // One tile of growth; SetExtensionAddress multiplies it by the chosen width.
    Point growth;
    // Kept in the order of extension_.start, which NewStrip and ExtendStore rely on: top left and
    // bottom left for growth to the left, top left and top right for growth upward, top right and
    // bottom right for growth to the right.
    Table<CornerTest, 2> corners;
};

// By ExtendData's directions: left, up, right.
constexpr Table<Side, 3> kSides = {{
    {{-1, 0}, {{kLeftTopCorner, {{kWallOnLeft, {{0, -1}, MapchipData::WALLINFO_LEFTDOWN}}}}}},
    {{0, 1}, {{kLeftTopCorner, {{{{1, 0}, MapchipData::WALLINFO_RIGHTUP}, kWallAbove}}}}},
    {{1, 0}, {{{{kWallOnRight, kWallAbove}}, {{kWallOnRight, {{0, -1}, MapchipData::WALLINFO_DOWN}}}}}},
}};

// Both ends of each range are included.
struct Block {
    int left, right, bottom, top;
};

// Row by row from y = 0.
template <class Predicate>
std::optional<Point> FindTile(Predicate matches) {
    // The first match wins, so among several the tile with the lowest Y is taken, and within that
    // row the lowest X.
    for (const Array<Ref<Mapchip>>& row : App().mapchip_) {
        for (const Ref<Mapchip>& tile : row) {
            if (matches(*tile)) return tile->address_;
        }
    }
    return std::nullopt;
}

// Two searches run in every step, so they copy no handles.
const MapchipData& ChipOf(const Mapchip& tile) {
    return *App().mapchipData_[tile.mapchipDataId_];
}

std::optional<Point> FindCorner(const CornerTest& corner) {
    const auto& grid = App().mapchip_;
    const auto holds = [&](const Mapchip& tile, const WallTest& test) {
        const Point at = tile.address_ + test.offset;
        // The bounds test must come first: for a tile at X = 0 the offset {-1, 0} gives X = -1,
        // which would index outside the grid.
        return Map::InMap(at) && ChipOf(*grid[at.Y][at.X]).wallInfo_ == test.wallInfo;
    };
    return FindTile([&](const Mapchip& tile) { return holds(tile, corner[0]) && holds(tile, corner[1]); });
}

// From the top row down; tiles outside the map are skipped.
template <class Action>
void ForEachTile(const Block& block, Action action) {
    // A block whose left exceeds its right, or whose bottom exceeds its top, visits nothing.
    for (int y = block.top; y >= block.bottom; --y) {
        for (int x = block.left; x <= block.right; ++x) {
            if (const Ref<Mapchip> tile = Map::Get_mapchip(x, y)) action(*tile);
        }
    }
}

Block Row(int y, int left, int right) {
    return {left, right, y, y};
}

Block Column(int x, int bottom, int top) {
    return {x, x, bottom, top};
}

void BuildWall(const Block& block, int wallInfo) {
    ForEachTile(block, [&](Mapchip& tile) { tile.Set_mapchipDataId(MapchipData::wallDatas[wallInfo]->id_); });
}

// Takes the chip from the tile's own extensionMaxData_, so neighbours can differ, where BuildWall
// gives the whole block one kind.
void CopyFromFullStore(const Block& block) {
    ForEachTile(block, [](Mapchip& tile) { tile.Set_mapchipDataId(tile.extensionMaxData_); });
}

void LayFloor(Mapchip& tile) {
    tile.Set_mapchipDataId(MapchipData::baseRoadMapchipData[0]->id_);
    // Read back after the change, so the test below concerns the new floor chip and not what stood
    // here before.
    const Ref<MapchipData> chip = tile.GetMapchipData();
    if (chip->buildAreaInfo_ == MapchipData::BUILDAREAINFO_BASE || (chip->flag_ & MapchipData::FLAG_BASE_ROAD)) {
        tile.BuildRoad(GameData::gameData_initBaseRoad);
    }
}

// The old corner s0 and the new corner e1 lie diagonally across the added area, so they suffice to
// bound it. Growing left by 4 with s0 = (10, 20) and e1 = (6, 12) gives X 6 to 9 and Y 12 to 20.
// What is neither left nor up counts as right, since SetExtensionAddress has turned down values
// outside kSides.
Block NewStrip(int direction, Point s0, Point e1) {
    if (direction == ExtendData::EXTEND_DIRECT_LEFT) return {e1.X, s0.X - 1, e1.Y, s0.Y};
    if (direction == ExtendData::EXTEND_DIRECT_UP) return {s0.X, e1.X, s0.Y + 1, e1.Y};
    return {s0.X + 1, e1.X, e1.Y, s0.Y};
}

void RaiseDust(const Block& strip) {
    ForEachTile(strip, [](const Mapchip& tile) {
        const Point at = Map::GetScreenPos(tile.address_);
        AddEffectAnime(EFID_SMOKE00, at.X + STEP_X, at.Y - STEP_Y, 0, 0);
    });
    // Outside the loop, so the sound plays once for the whole strip.
    App().PlaySe(RESSOUND_SND_SE_DESTRUCT);
}

Point ScreenMidpoint(Point a, Point b) {
    const Point first = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(a));
    const Point second = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(b));
    return {(first.X + second.X) / 2, (first.Y + second.Y) / 2};
}

}  // namespace

// If no tile matches, the former address stays.
void GameForm::Update_inStoreLTAddress() {
    inStoreLeftTopAddress = FindCorner(kLeftTopCorner).value_or(inStoreLeftTopAddress);
}

void GameForm::Update_inStoreRBAddress() {
    const auto isMarker = [](const Mapchip& tile) { return ChipOf(tile).Check(MapchipData::FLAG_INSTORE_RIGHTBTM); };
    inStoreRightBtmAddress = FindTile(isMarker).value_or(inStoreRightBtmAddress);
}

// Restarts the counter for the state entered. Direction and width are taken over in the first
// wait, so a later change of the choice in UserData does not alter an extension under way. If the
// corners are not found, the last state follows directly, with neither dust nor building.
void GameForm::ChangeExtensionState(int state) {
    extension_.state = state;
    extension_.stateCnt = 0;
    if (state != EXTENSIONSTATE_1_WAIT) return;
    extension_.direction = UserData::ch_extension_direct;
    extension_.width = UserData::ch_extension_dis;
    // A store whose walls lack the corners of that side cannot grow there.
    if (!SetExtensionAddress()) extension_.state = EXTENSIONSTATE_5_UPDATE_W;
}

// True once both corners are found. A corner at (10, 20) with growth {-1, 0} and width 4 ends at
// (6, 20). If the second corner is missing, the first entries are already overwritten, so start
// and end count only after a true result.
bool GameForm::SetExtensionAddress() {
    if (extension_.direction < 0 || extension_.direction >= kSides.Length()) return false;
    const Side& side = kSides[extension_.direction];
    for (int i = 0; i < side.corners.Length(); ++i) {
        const std::optional<Point> corner = FindCorner(side.corners[i]);
        if (!corner) return false;
        extension_.start[i] = *corner;
        extension_.end[i] = {corner->X + side.growth.X * extension_.width,
                             corner->Y + side.growth.Y * extension_.width};
    }
    return true;
}

// Returns true when the last state has run out. The counter rises before it is compared, so a
// length of 12 ends in the twelfth call.
bool GameForm::Update_extension() {
    const int state = extension_.state;
    const int length = EXTENSION_ANIME[state];
    ++extension_.stateCnt;
    // The midpoint is worked out anew in each call, because fixed tiles change their place on the
    // screen while the camera moves.
    const bool over = length == kUntilCameraArrives ? GlideTo(ScreenMidpoint(extension_.start[0], extension_.end[1]))
                                                    : extension_.stateCnt >= length;
    if (!over) return false;
    if (state == EXTENSIONSTATE_5_UPDATE_W) return true;

    ChangeExtensionState(state + 1);
    // `state` still names the state that has just ended: dust rises as one ends, and the building
    // waits until the next has given the dust its time.
    if (state == EXTENSIONSTATE_3_WAIT)
        RaiseDust(NewStrip(extension_.direction, extension_.start[0], extension_.end[1]));
    if (state == EXTENSIONSTATE_4_EFF_W) ExtendStore();
    return false;
}

// s0 and s1 are the former corner tiles, e0 and e1 their places after the growth; walls stand one
// tile outside them. Growing left by 4 from s0 = (10, 20) and s1 = (10, 12) puts the upper wall on
// Y 21 from X 6 to 9, the lower corner at (6, 11) and the left wall on X 5 from Y 12 to 20.
void GameForm::ExtendStore() {
    const auto [s0, s1] = extension_.start.elements;
    const auto [e0, e1] = extension_.end.elements;
    if (extension_.direction == ExtendData::EXTEND_DIRECT_LEFT) {
        BuildWall(Row(s0.Y + 1, e0.X, s0.X - 1), MapchipData::WALLINFO_UP);
        BuildWall(Row(s1.Y - 1, e0.X, e0.X), MapchipData::WALLINFO_LEFTDOWN);
        // Reaches to s0.X, where the former corner piece stood, so that this is replaced too.
        CopyFromFullStore(Row(s1.Y - 1, e0.X + 1, s0.X));
        BuildWall(Column(e0.X - 1, s1.Y, s0.Y), MapchipData::WALLINFO_LEFT);
    } else if (extension_.direction == ExtendData::EXTEND_DIRECT_UP) {
        BuildWall(Row(e1.Y + 1, s0.X, e1.X), MapchipData::WALLINFO_UP);
        BuildWall(Column(s0.X - 1, s1.Y, e0.Y), MapchipData::WALLINFO_LEFT);
        // Starts at s1.Y for the same reason: the former RIGHTUP piece stood in that row.
        CopyFromFullStore(Column(e1.X + 1, s1.Y, e0.Y - 1));
        BuildWall(Column(e1.X + 1, e0.Y, e0.Y), MapchipData::WALLINFO_RIGHTUP);
    } else {
        BuildWall(Row(s0.Y + 1, s0.X + 1, e0.X), MapchipData::WALLINFO_UP);
        CopyFromFullStore(Row(s1.Y - 1, s0.X, e0.X));
        CopyFromFullStore(Column(e0.X + 1, s1.Y, s0.Y));
    }
    // The strip includes the line of the old wall, which the floor thereby replaces.
    ForEachTile(NewStrip(extension_.direction, s0, e1), LayFloor);

    // Searches the walls just built, so it must follow them; UpdateBuildArea in turn needs the new
    // address.
    Update_inStoreLTAddress();
    Update_inStoreRBAddress();
    UpdateBuildArea();
    TheCamera().UpdateCameraRect();
    SetAllDraw();
}

void GameForm::UpdateBuildArea() {
    const int buildAreaChip = MapchipData::buildAreaMapchipData[0]->id_;
    ForEachTile({0, Map::MAPCHIP_WNUM - 1, 0, Map::MAPCHIP_HNUM - 1}, [&](Mapchip& tile) {
        tile.flag_ &= ~Mapchip::FLAG_BUILDAREA_OUTSET;
        // With the corner at (6, 20), the tiles (5, 20) and (6, 21) merely lose the flag; the
        // right and lower sides are not limited here.
        if (tile.address_.X < inStoreLeftTopAddress.X || tile.address_.Y > inStoreLeftTopAddress.Y) return;
        if (tile.extensionMaxData_ != buildAreaChip) {
            const int info = tile.GetMapchipDataExtensionMax()->buildAreaInfo_;
            if (info == MapchipData::BUILDAREAINFO_OUT1 || info == MapchipData::BUILDAREAINFO_OUT2) {
                tile.flag_ |= Mapchip::FLAG_BUILDAREA_OUTSET;
            }
        } else if (!tile.GetGameMachine() && (tile.GetMapchipData()->flag_ & MapchipData::FLAG_BASE_ROAD)) {
            // Not reached for a tile with a machine on it, whose chip stays as it is.
            tile.Set_mapchipDataId(buildAreaChip);
        }
    });
}

}  // namespace brix::game

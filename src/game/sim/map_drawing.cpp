// The floor's two layers. The static one holds all that stands still and is rendered only after a change; the dynamic
// one adds screens, doors and marks in every frame. Both take their depths from static-render positions, so that the
// depth buffer can merge them.
#include <algorithm>
#include <optional>

#include "framework/base/exceptions.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/z_sort.h"
#include "game/app/game_constants.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/app/geometry.h"
#include "game/app/my_config.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/sp_corner_data.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/sim/auto_doors.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "ids/common.h"
#include "ids/plazmora.h"

namespace brix::game {
namespace {

constexpr int kWinter = 3;
constexpr int kChairDepth = -15;
constexpr int kDoorGlassFrame = 2;

// The values of a chip's `windowInfo_` beyond the plain windows.
constexpr int kCornerWindow = 3;
constexpr int kFirstDoorWindow = 4;

struct Picture {
    int type;
    int img;
    int seb;
};
constexpr Picture kChair = {GOBJTYPE_COM_SEB, RESCOM_IMG_GAME_MEDAL_CHAIR, RESCOM_SEB_GAME_MEDAL_CHAIR};
constexpr Picture kBuildCoat = {GOBJTYPE_COM_SEB, RESCOM_IMG_CURSOR_RECT01, RESCOM_SEB_CURSOR_RECT01};
constexpr Picture kHighlight = {GOBJTYPE_COM_SEB, RESCOM_IMG_CURSOR_RECT02, RESCOM_SEB_CURSOR_RECT02};
constexpr Picture kBuildMark = {GOBJTYPE_COM_SEB, RESCOM_IMG_BUILD_SP_EFF00, RESCOM_SEB_BUILD_SP_EFF00};
constexpr Picture kDoorFrame = {GOBJTYPE_COM_SEB, RESCOM_IMG_AUTODOOR, RESCOM_SEB_AUTODOOR};
constexpr Picture kDoorGlass = {GOBJTYPE_AUTODOOR, RESCOM_IMG_AUTODOOR, RESCOM_SEB_AUTODOOR};
constexpr Picture kWindow = {GOBJTYPE_WALLWINDOW, RESCOM_IMG_WALLWINDOW, RESCOM_SEB_WALLWINDOW};
constexpr Picture kConstruction = {GOBJTYPE_PLAZMORA, RESPLAZMORA_IMG_EFFECT_BUILD, RESPLAZMORA_SEB_EFFECT_BUILD};

// Where a chip goes. Its extras are filed relative to it.
struct Placement {
    Point at;
    int depth;
    bool dark;

    void Add(const Picture& picture, int frame, int dx, int dy, int depthOffset) const {
        InsertDrawObject(picture.type, 0, depth + depthOffset, picture.img, picture.seb, frame, at.X + dx, at.Y + dy,
                         dark, 0);
    }
};

int StaticY(Point address) {
    return Camera::ConvertScreenToCamera_staticRender(Map::GetScreenPos(address)).Y;
}

int DepthOf(const MapchipData& chip, int viewY) {
    return viewY + (chip.Check(MapchipData::FLAG_GROUND) ? DEPTH_GROUND : Map::kRaisedDepth) + chip.depth_;
}

std::optional<GameDisplay> DisplayOf(const Mapchip& tile) {
    return tile.gameMachine_ ? tile.gameMachine_->GetGameDisplayMode() : std::nullopt;
}

// A machine's one picture belongs to its base tile, however many it covers.
bool IsFurtherTileOfMachine(const Mapchip& tile) {
    return tile.gameMachine_ && tile.gameMachine_->baseAddress_ != tile.address_;
}

void AddChair(const MapchipData& chip, int frame, const Placement& place) {
    constexpr int kFirstFrameFromBehind = 2;
    const int entry = 2 * (frame - kFirstFrameFromBehind);
    if (entry != 0 && entry != 2) return;
    place.Add(kChair, 0, chip.chairPos_[entry], chip.chairPos_[entry + 1], kChairDepth);
}

void AddWindows(int window, const Placement& place) {
    // The third value of these tables is a frame.
    const auto add = [&](const Picture& picture, const MapchipData::PieceOffset& piece) {
        place.Add(picture, piece.depth, piece.x, piece.y, 1);
    };
    if (window >= kFirstDoorWindow) {
        add(kDoorGlass, MapchipData::WINDOWINFO_POS_AUTODOOR[window - kFirstDoorWindow]);
    } else if (window == kCornerWindow) {
        for (const auto& piece : MapchipData::WINDOWINFO_POS_CORNER) add(kWindow, piece);
    } else if (window >= 0) {
        add(kWindow, MapchipData::WINDOWINFO_POS[window]);
    }
}

void AddOrnament(const MapchipData& chip, const Placement& place) {
    const int kind = chip.wallPutInfo_[MapchipData::WALLPUTINFO_TYPE];
    if (kind == MapchipData::WALLPUTINFOTYPE_NONE) return;
    const auto& [piece, img, seb] =
        MapchipData::WALLPUTINFO_POS[kind - 1][chip.wallPutInfo_[MapchipData::WALLPUTINFO_INDEX]];
    place.Add({GOBJTYPE_COM_SEB, img, seb}, piece.depth, piece.x, piece.y, 2);
}

void AddDoorLeaf(int piece, int doorCnt, const Placement& place) {
    const MapchipData::PieceOffset& open = MapchipData::AUTODOOR_OFFPOS_OPEN[piece];
    const MapchipData::PieceOffset& shut = MapchipData::AUTODOOR_OFFPOS_CLOSE[piece];
    const auto slide = [&](int from, int to) { return GameUtil::RateConvert(doorCnt, 0, AUTODOOR_OPENTIME, from, to); };
    const int dx = slide(open.x, shut.x);
    const int dy = slide(open.y, shut.y);
    const int depthOffset = slide(open.depth, shut.depth) - 2;
    const int frame = piece % 4 / 2;
    place.Add(kDoorFrame, frame, dx, dy, depthOffset);
    place.Add(kDoorGlass, frame + kDoorGlassFrame, dx, dy, depthOffset);
}

class TilePainter {
public:
    TilePainter(Graphics& g, bool isStatic) : g_(g), isStatic_(isStatic) {}

    void Draw(const Mapchip& tile) const {
        const Point at = Camera::ConvertScreenToCamera(Map::GetScreenPos(tile.address_));
        if (isStatic_) {
            DrawGround(tile, at);
            DrawObject(tile, at);
        } else {
            DrawMovingParts(tile, at);
        }
    }

private:
    void DrawChip(const Ref<MapchipData>& chip, int frame, const Placement& place,
                  std::optional<GameDisplay> display = {}) const {
        MapchipData::Draw_mapchip2(g_, place.at.X, place.at.Y, frame, chip, MapchipData::DISPMODE_INSERT, display,
                                   place.depth, place.dark, isStatic_);
    }

    Ref<MapchipData> InSeason(const Ref<MapchipData>& chip) const {
        switch (chip->seasonInfo_[MapchipData::SEASONINFO_TYPE]) {
            case MapchipData::SEASONINFOTYPE_SPRING_WINTER: return app_.mapchipData_[chip->id_ + (season_ == kWinter)];
            case MapchipData::SEASONINFOTYPE_YEAR: return app_.mapchipData_[chip->id_ + season_];
            default: return chip;
        }
    }

    bool IsLit(const MapchipData& chip) const { return isOpen_ && chip.Check(MapchipData::FLAG_INSTORE_LIGHT); }

    void DrawGround(const Mapchip& tile, Point at) const {
        Ref<MapchipData> chip = tile.GetMapchipData();
        int frame = tile.mapchipFrame_;
        if (chip->Check(MapchipData::FLAG_BASE_BUILDAREA)) {
            chip = MapchipData::buildAreaMapchipData[store::MapchipFloorId()];
        } else if (!chip->Check(MapchipData::FLAG_GROUND)) {
            if (!chip->GetRoadGameData() && !tile.gameMachine_) return;
            chip = tile.GetRoadMapchipData();
            frame = 0;
        }
        if (!chip) return;
        chip = InSeason(chip);
        const Placement place = {at, DepthOf(*chip, at.Y), !IsLit(*chip)};
        DrawChip(chip, frame, place);
        if (chip->Check(MapchipData::FLAG_ENTRANCE_GROUND)) DrawUnderEntrance(tile, *chip, frame, place);
    }

    // The floor inside the door runs on under the threshold.
    void DrawUnderEntrance(const Mapchip& tile, const MapchipData& chip, int frame, const Placement& place) const {
        const Point inwards = chip.dataIndex_ < AutoDoor::ALONG_Y ? Point(0, 1) : Point(-1, 0);
        DrawChip(Map::Get_mapchip(tile.address_ + inwards)->GetMapchipData(), frame,
                 {place.at, place.depth - 2, place.dark});
        if (chip.entranceUnderImg_ == DATA_NONE) return;
        Placement{place.at, place.depth, true}.Add({GOBJTYPE_MAPCHIP_IMG, chip.entranceUnderImg_, chip.seb_}, 0, 0, -1,
                                                   -1);
    }

    void DrawObject(const Mapchip& tile, Point at) const {
        if (tile.gameMachine_ && tile.gameMachine_->state_ == GameMachine::STATE_BUILD) return;
        const Ref<MapchipData> base = tile.GetMapchipData();
        const Ref<MapchipData> chip = InSeason(base);
        const Placement place = {at, DepthOf(*chip, at.Y) - 1, !IsLit(*base) && !IsLit(*chip)};
        if (!IsFurtherTileOfMachine(tile)) DrawChip(chip, tile.mapchipFrame_, place, DisplayOf(tile));

        if (chip->Check(MapchipData::FLAG_SET_CHAIR)) AddChair(*chip, tile.mapchipFrame_, place);
        if (const int fence = chip->fenceUnderImg_; fence != DATA_NONE) {
            const int height = app_.resMapChip_->GetImage(fence)->GetHeight();
            place.Add({GOBJTYPE_MAPCHIP_IMG, fence, chip->seb_}, 0, 0, SIZE_H - height, -1);
        }
        if ((tile.flag_ & Mapchip::FLAG_BUILD_ABLE) != 0 && Map::DISP_BUILDAREA == 1) place.Add(kBuildCoat, 0, 0, 0, 2);
        AddWindows(chip->windowInfo_, place);
        AddOrnament(*chip, place);
    }

    bool IsInView(const Mapchip& tile, Point at) const {
        const int bottom = at.Y + SIZE_H;
        if (at.X < -SIZE_W || at.X > GameScreen::GAME_VIEW_W || bottom < 0) return false;
        if (bottom <= GameScreen::GAME_VIEW_H) return true;
        const Ref<MapchipData> chip = tile.GetMapchipData();
        const ResourceManager& chips = *app_.resMapChip_;
        const int img =
            chip->img_ != DATA_NONE ? chip->img_ : chips.GetSeb(chip->seb_)->GetSprite(tile.mapchipFrame_, 0).TexId();
        return bottom - chips.GetImage(img)->GetHeight() <= GameScreen::GAME_VIEW_H;
    }

    void DrawMovingParts(const Mapchip& tile, Point at) const {
        if (!IsInView(tile, at) || IsFurtherTileOfMachine(tile)) return;
        const Ref<MapchipData> chip = tile.GetMapchipData();
        const Placement place = {at, DepthOf(*chip, StaticY(tile.address_)) + 1, !IsLit(*chip)};
        // The still layer leaves out a machine being built. The machine that was paid for stands in this layer
        // instead, under the dust that the end of the building blows away. The floor does not step while the player
        // places more, so the building waits for as long: meanwhile the machine stands without its dust, which would
        // hang there still and hide it. The site churns the cloud's full frames: the last two are the puff thinning
        // away, and looped they would leave the tile empty for a moment. The cloud rises from the tile's front
        // corner, where the puff that ends the building stands, so that the one gives way to the other in place.
        if (tile.gameMachine_ && tile.gameMachine_->state_ == GameMachine::STATE_BUILD) {
            constexpr int kFullDustFrames = 5;
            MapchipData::Draw_mapchip2(g_, at.X, at.Y, tile.mapchipFrame_, chip, MapchipData::DISPMODE_INSERT,
                                       DisplayOf(tile), place.depth - 2, place.dark, true);
            if (GameScreen::Get().GetState() == GameScreen::STATE_BUILD) return;
            return place.Add(kConstruction, tile.gameMachine_->stateCnt_ / 2 % kFullDustFrames, SIZE_W / 2, SIZE_H, 0);
        }
        DrawChip(chip, tile.mapchipFrame_, place, DisplayOf(tile));
        if (chip->autoDoorInfo_ < 0) return;
        if (const AutoDoor* door = store::Doors().GetAutoDoorData(tile))
            AddDoorLeaf(chip->autoDoorInfo_, door->doorCnt, place);
    }

    Graphics& g_;
    const bool isStatic_;
    const AppData& app_ = AppData::GetInstance();
    const int season_ = app_.Get_season();
    const bool isOpen_ = store::Is_storeOpenState(STORE_OPENSTATE_OPEN);
};

// A talking corner looks the same however it was turned.
void StraightenTalkSpots() {
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        if (machine->Get_gameData()->playHow_ != GameData::PLAYHOW_TALK) continue;
        Map::Get_mapchip(machine->baseAddress_)->mapchipFrame_ = 0;
    }
}

void MarkGround(Point address, const Picture& picture, int frame, int depthOffset) {
    const Ref<Mapchip> tile = Map::Get_mapchip(address);
    if (!tile) return;
    const Point at = Camera::ConvertAddressToCamera(address.X, address.Y);
    Placement{at, StaticY(address) + tile->GetMapchipData()->depth_, false}.Add(picture, frame, 0, 0, depthOffset);
}

// The picked machine's ground is marked: the tile under the cursor where that is the machine's, else its base tile,
// for a click on a cabinet's picture may rest the cursor on the tile behind it, bare or another machine's.
void DrawCursorHighlight() {
    const Camera& camera = Camera::GetInstance();
    const Ref<GameMachine>& picked = camera.subGameMachine_;
    if (camera.subPlayer_ || !camera.flg_disp || !picked) return;
    const Ref<GameMachine> underCursor = Map::GetMachineAt(Camera::camera_address);
    const bool onItsTile = underCursor && underCursor->uid_ == picked->uid_;
    MarkGround(onItsTile ? Camera::camera_address : picked->baseAddress_, kHighlight, 0, 1);
}

// The tiles of the special corner and of the pair that building here would make.
Vector<Point> FindBonusTiles(GameScreen& screen, const Ref<GameData>& row, Point cursor) {
    Vector<Point> tiles;
    const int corner = SpCornerData::IsEstablish_spConner(row, cursor.X, cursor.Y);
    if (corner != DATA_NONE && screen.ChBuild(cursor.X, cursor.Y)) {
        const Point topLeft = cursor + Point(corner % 2 - 1, corner < 2 ? 1 : 0);
        for (Point offset : {Point(0, 0), Point(1, 0), Point(0, -1), Point(1, -1)}) tiles.AddElement(topLeft + offset);
    }
    Map::Get_build_cooperateInfo(row, cursor, GameMachine::Get_direct(GameData::buildMapchipFrame), &tiles);
    return tiles;
}

void DrawBuildPreview() {
    GameScreen& screen = GameScreen::Get();
    const int mode = GameData::buildMode;
    if (screen.GetState() != GameScreen::STATE_BUILD) return;
    if (mode != GameData::TBMODE_B_TENANT && mode != GameData::TBMODE_M_TENANT2) return;
    const Ref<GameData> row = screen.GetSelectGame();
    if (!row || !Map::InMap(Camera::camera_address)) return;

    constexpr Table kBlink = {8, 12, 16};
    const int frame = TimingStep(kBlink, screen.GetStateCount() % kBlink[2]);
    for (Point address : FindBonusTiles(screen, row, Camera::camera_address)) MarkGround(address, kBuildMark, frame, 3);
}

// Whether one of the frames of the chip's picture for its turn, as the floor draws them at `at`, has a pixel that
// shows at `view`: the cabinet with its screens and moving parts, not the clear corners of its pictures' boxes.
bool ShowsPixelAt(const MapchipData& chip, int turn, Point at, Point view) {
    const ResourceManager& chips = *AppData::GetInstance().resMapChip_;
    const Ref<Seb>& seb = chips.GetSeb(chip.seb_);
    for (const int frame : chip.GetPictureFrames(turn)) {
        for (const Sprite& part : seb->GetSprites(frame)) {
            if (!part || !part.IsTextured()) continue;
            const Point inside = view - at - Point(part.X(), part.Y());
            if (inside.X < 0 || inside.Y < 0 || inside.X >= part.W() || inside.Y >= part.H()) continue;
            const Ref<Image> image = chips.GetImage(chip.img_ != DATA_NONE ? chip.img_ : part.TexId());
            if (!image) continue;
            const int u = part.U() + (part.ReverseU() == 1 ? part.W() - 1 - inside.X : inside.X);
            const auto argb = static_cast<unsigned>(image->GetARGBPixel(u, part.V() + inside.Y));
            if ((argb >> 24) != 0) return true;
        }
    }
    return false;
}

}  // namespace

// A click takes what the player sees under the pointer. A machine's picture stands above its tile and over the tiles
// behind it, so the hit test asks the pictures first, front to back by the depth they are drawn at.
Ref<GameMachine> Map::FindMachineDrawnAt(Point view, int* depth) {
    Ref<GameMachine> front;
    int frontDepth = 0;
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        const Ref<Mapchip> tile = Get_mapchip(machine->baseAddress_);
        if (!tile) continue;
        const Ref<MapchipData> chip = tile->GetMapchipData();
        const Point at = Camera::ConvertScreenToCamera(GetScreenPos(tile->address_));
        const int drawn = DepthOf(*chip, StaticY(tile->address_)) - 1;
        if ((front && drawn <= frontDepth) || !ShowsPixelAt(*chip, tile->mapchipFrame_, at, view)) continue;
        front = machine;
        frontDepth = drawn;
    }
    if (depth) *depth = frontDepth;
    return front;
}

std::optional<Rect> Map::GetMachinePictureBox(const GameMachine& machine) {
    const Ref<Mapchip> tile = Get_mapchip(machine.baseAddress_);
    if (!tile) return std::nullopt;
    const Ref<MapchipData> chip = tile->GetMapchipData();
    const Point at = Camera::ConvertScreenToCamera(GetScreenPos(tile->address_));
    const Ref<Seb>& seb = AppData::GetInstance().resMapChip_->GetSeb(chip->seb_);
    std::optional<Rect> box;
    for (const int frame : chip->GetPictureFrames(tile->mapchipFrame_)) {
        for (const Sprite& part : seb->GetSprites(frame)) {
            if (!part || !part.IsTextured()) continue;
            const Rect drawn(at.X + part.X(), at.Y + part.Y(), part.W(), part.H());
            if (!box) {
                box = drawn;
                continue;
            }
            const int right = std::max(box->Right(), drawn.Right());
            const int bottom = std::max(box->Bottom(), drawn.Bottom());
            box->X = std::min(box->X, drawn.X);
            box->Y = std::min(box->Y, drawn.Y);
            box->SetRight(right);
            box->SetBottom(bottom);
        }
    }
    return box;
}

void Map::Draw(Graphics& g, bool isStaticRender) {
    if (isStaticRender) StraightenTalkSpots();
    const TilePainter painter(g, isStaticRender);
    try {
        ForEachTile([&](const Ref<Mapchip>& tile) { painter.Draw(*tile); });
    } catch (const std::exception& error) {
        ReportIgnored(error);
        Log::Info("■Map draw_coat() errorLine = -1");
    }
    if (isStaticRender) return;

    DrawCursorHighlight();
    DrawBuildPreview();
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        machine->Draw_insert_buildAroundBonusEff();
    }
    if (MyConfig::DEBUG_ROUTESEARCH_TESTDISP) Draw_searchRoutePass();
}

void Map::Draw_searchRoutePass() {
    const auto inView = [](const PassPoint& point) {
        return Camera::ConvertScreenToCamera(Mapchip::Get_mapchipPass_spos(point.address_, point.passIndex_));
    };
    ForEachTile([&](const Ref<Mapchip>& tile) {
        if (!tile->gameMachine_) return;
        for (const RouteNode& node : tile->routeNodeAry_) {
            const Point from = inView(node);
            for (const PassPoint& link : node.passList_) {
                const Point to = inView(link);
                InsertDrawObject(GOBJTYPE_DRAWLINE, 0, from.Y + DEPTH_NORMAL, to.X, to.Y, 0, from.X, from.Y, false, 0);
            }
        }
    });
}

}  // namespace brix::game

#include <utility>
#include <vector>

#include "framework/base/graph.h"
#include "framework/forms/touch_option.h"
#include "framework/graphics/graphics.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "game/app/clamp.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/geometry.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/sp_corner_data.h"
#include "game/pictures/help_bars.h"
#include "game/screens/game_form.h"
#include "game/screens/game_form_support.h"
#include "game/screens/game_view.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "ids/common.h"
#include "ids/plazmora.h"

namespace brix::game {

using namespace screen;

namespace {

enum CursorFrame { kPlaceCursor, kRemoveCursor };
enum Edge { kTopEdge, kRightEdge, kBottomEdge, kLeftEdge };

// Blinking things show for the first half of so many steps.
constexpr int kMachineBlink = 16;
constexpr int kCursorBlink = 20;
// The drag arrows stay so many frames, and fade for as many.
constexpr int kArrowFrames = 20;
constexpr Table<Point, 4> kArrowOffsets = {{{90, -15}, {90, 45}, {-30, 45}, {-32, -22}}};
// A finger this near an edge scrolls the map.
constexpr int kEdgeZone = 23;
constexpr int kOpaque = 255;
constexpr int kNone = -1;
// The help line's top stands so far above the bottom bar's.
constexpr int kHelpLineRise = 21;

bool BlinksOn(int count, int period) {
    return count % period < period / 2;
}

Point ViewPosition(Point address) {
    return Camera::ConvertScreenToCamera(Map::GetScreenPos(address));
}

void DrawCursor(Graphics& g, Point at, CursorFrame frame) {
    DrawCommonSeb(g, at.X, at.Y, RESCOM_SEB_CURSOR_RECT00, RESCOM_IMG_CURSOR_RECT00, frame);
}

void DrawDragArrows(Graphics& g, Point at, int dragFrame) {
    const int alpha = Graph::Easing(kOpaque, 0, kArrowFrames, Max(dragFrame - kArrowFrames, 0), 0);
    if (alpha < 1) return;
    const Graphics::StateScope restore(g);
    g.PushRenderMode(Graphics::OP_ADD, alpha, kOpaque - alpha);
    for (int i = 0; i < kArrowOffsets.Length(); ++i) {
        DrawCommonFrame(g, at.X + kArrowOffsets[i].X, at.Y + kArrowOffsets[i].Y, RESCOM_SEB_TOUCH_ARROW, i);
    }
}

void DrawEdgeHints(Graphics& g, int scale) {
    const int w = GameForm::GAME_VIEW_W;
    const int h = GameForm::GAME_VIEW_H - BottomBar::HEIGHT * kPercent / scale;
    const auto hint = [&](Edge edge, int x, int y) {
        const bool across = edge == kTopEdge || edge == kBottomEdge;
        const Ref<Seb>& bar = App().resCom_->GetSeb(RESCOM_SEB_TOUCH_SCR_BAR);
        const Sprite piece = bar->GetSprite(edge, 0);
        DrawSebScale(g, x, y, bar, edge, across ? w : piece.W(), across ? piece.H() : h);
        DrawCommonFrame(g, across ? w / 2 : x, across ? y : h / 2, RESCOM_SEB_TOUCH_SCR_ARW, edge);
    };
    const GameView& view = GameView::GetInstance();
    if (view.lastTouchY <= kEdgeZone) hint(kTopEdge, 0, 0);
    if (view.lastTouchX >= GameForm::VIEW_W - kEdgeZone) hint(kRightEdge, w, 0);
    if (view.lastTouchY >= GameForm::VIEW_H - kEdgeZone) hint(kBottomEdge, 0, h);
    if (view.lastTouchX <= kEdgeZone) hint(kLeftEdge, 0, 0);
}

// A chair is a picture of its own only where the machine would hide it.
void DrawMachinePreview(Graphics& g, Point at, const MapchipData& chip, int direction) {
    if ((chip.flag_ & MapchipData::FLAG_SET_CHAIR) && (direction == DIRECT_DOWN || direction == DIRECT_LEFT)) {
        const int i = (direction - DIRECT_DOWN) * 2;
        DrawCommonSeb(g, at.X + chip.chairPos_[i], at.Y + chip.chairPos_[i + 1], RESCOM_SEB_GAME_MEDAL_CHAIR,
                      RESCOM_IMG_GAME_MEDAL_CHAIR, 0);
    }
    MapchipData::DrawMapchip(g, at.X, at.Y, chip.id_, direction);
}

void DrawEntranceMarks(Graphics& g, Point at, const GameData& game, int direction) {
    for (const GameData::BuildInfo& info : game.Get_buildInfoList(direction)) {
        DrawSeb(g, at.X + (info.offset.X + info.offset.Y) * STEP_X + 18,
                at.Y + (info.offset.X - info.offset.Y) * STEP_Y + 7, App().resPlazMora_,
                RESPLAZMORA_SEB_BUILD_BUILDABLE_ENTRANCE01, RESPLAZMORA_IMG_BUILD_BUILDABLE_ENTRANCE01, info.direct);
    }
}

void DrawBonusMarks(Graphics& g, Point at, int corner, int pair, int blink) {
    const bool alone = corner == kNone || pair == kNone;
    if (corner != kNone) {
        DrawCommonSeb(g, at.X + (alone ? 30 : 22), at.Y - 31, RESCOM_SEB_BUILD_SP_EFF01, RESCOM_IMG_BUILD_SP_EFF01,
                      blink);
    }
    if (pair != kNone) {
        DrawCommonSeb(g, at.X + (alone ? 15 : 23), at.Y - 46, RESCOM_SEB_ICON_COOPERATE2, RESCOM_IMG_ICON_COOPERATE2,
                      blink - 2 * pair + 2);
    }
}

// The rules of the build mode paint the new floor on every tile of the rectangle inside the premises, walls, fences,
// flower beds and statues too, while the price counts only the tiles that it lays: a rectangle out to the pavement
// showed floor over the store's front while the strip said "Tiles: 0". The preview shows the tiles that OK lays, and
// no other, so it agrees with the count.
void DrawRoadPreview(Graphics& g, Point from, Point to, const GameData& road) {
    for (int y = Min(from.Y, to.Y); y <= Max(from.Y, to.Y); ++y) {
        for (int x = Min(from.X, to.X); x <= Max(from.X, to.X); ++x) {
            if (!Map::IsInMap(x, y) || !GameData::TakesRoad(*Map::Get_mapchip(x, y), road)) continue;
            const Point at = ViewPosition({x, y});
            MapchipData::DrawMapchip(g, at.X, at.Y, road.mapchipDataId_, 0);
        }
    }
}

}  // namespace

void GameForm::Draw_buildObj(Graphics& g) {
    const Point cursor = Camera::camera_address;
    if (touchBuildDrag_ && view_->CheckTouch(ID_CAMERA)) {
        const ClipScope clip(g, 0, 0, VIEW_W, VIEW_H);
        ++touchBuildDragFrame_;
        if (Map::InMap(cursor)) DrawDragArrows(g, ViewPosition(cursor), touchBuildDragFrame_);
        DrawEdgeHints(g, scale_);
    }
    if (!Map::InMap(cursor)) return;

    const Point at = ViewPosition(cursor);
    const bool shown = BlinksOn(stateCnt_, kCursorBlink);
    switch (GameData::buildMode) {
        case GameData::TBMODE_B_TENANT:
        case GameData::TBMODE_M_TENANT2: DrawPlacement(g, at); break;
        case GameData::TBMODE_B_ROAD1:
            // The first corner's floor blinks over the cursor's frame only where a stretch from it would lay floor,
            // as the stretch's preview does: over a tile that has this floor already, or that takes none, such as the
            // entrance's, it hid the frame for half of each blink and painted floor over the gate.
            DrawCursor(g, at, kPlaceCursor);
            if (shown) DrawRoadPreview(g, cursor, cursor, *GetSelectGame());
            break;
        case GameData::TBMODE_B_ROAD2:
            // The far corner blinks with the stretch of floor that it spans. The first corner has no mark of its own,
            // as the build mode's drawing sets; where the stretch lays floor, the floor blinking from it shows it.
            if (!shown) break;
            DrawRoadPreview(g, GameData::firstSelectAddress, cursor, *GetSelectGame());
            DrawCursor(g, at, kPlaceCursor);
            break;
        case GameData::TBMODE_D_TENANT:
            if (shown) DrawCursor(g, at, kRemoveCursor);
            break;
        case GameData::TBMODE_M_TENANT1:
            if (shown) DrawCursor(g, at, kPlaceCursor);
            break;
        default: break;
    }
    MapchipData::effect_pos = at;
}

void GameForm::DrawPlacement(Graphics& g, Point at) {
    const Ref<GameData> game = GetSelectGame();
    const Point cursor = Camera::camera_address;
    const int direction = GameData::buildMapchipFrame;
    // The machine blinks at the cursor, as the build mode's drawing sets, so that the floor and what stands under it
    // show through: on a free tile and a taken one alike, for the first copy and each one placed after it, for half of
    // each blink only the cursor frame shows, and a still picture may catch it so. Turning it starts the blink again
    // visible. Over the machine just placed the preview is that
    // machine itself, and in the blink's other half the cursor's fill lay over the foot of the machine standing there,
    // as if half of it had gone: there the preview stays, while it faces as that machine does. It is drawn after the
    // marks and balloons over the machines, as the game sets it, and so over them: on the tile just built, over that
    // machine's own corner sign too, until the cursor moves on.
    const bool blinkOn = BlinksOn(stateCnt_, kMachineBlink);
    const Ref<GameMachine> placed = IsJustBuilt(cursor) ? Map::Get_mapchip(cursor)->GetGameMachine() : nullptr;
    const bool shown = blinkOn || (placed && placed->mapchipFrame_ == direction);

    DrawCursor(g, at, kPlaceCursor);
    if (shown) DrawMachinePreview(g, at, *game->GetMapchipData(), direction);
    DrawEntranceMarks(g, at, *game, direction);

    const int corner = SpCornerData::IsEstablish_spConner(game, cursor.X, cursor.Y);
    const int pair = Map::Get_build_cooperateInfo(game, cursor, GameMachine::Get_direct(direction));
    if ((corner != kNone || pair != kNone) && ChBuild(cursor.X, cursor.Y))
        DrawBonusMarks(g, at, corner, pair, !blinkOn);
    if (game->IsLocationTestGameData()) {
        DrawCommonSeb(g, at.X + 30, at.Y - 27, RESCOM_SEB_LOCATIONTEST_SIGNBOARD, RESCOM_IMG_LOCATIONTEST_SIGNBOARD, 0);
    }
}

void GameForm::DrawBuildOverlay(Graphics& g) {
    const int bottom = Store().btmBar_.GetOyBtmBar(BTMBAR_OY_BAR);
    {
        std::optional<FontScope> smaller;
        if (En()) smaller.emplace(g, 9);
        Draw_helpMessage(g, GameData::tbmode_helpMsg, bottom - kHelpLineRise);
    }
    if (GameData::tbmode_helpMsgId != kNone) {
        // Drawn in the windows' money digits, as the shop's prices are, each comma in a column of its own: in the gap
        // between two figures it read as nothing, "3900".
        const int price = Get_buildCost(false);
        Draw_money(g, VIEW_W - view_->GetSideSoftWidth() - 35, bottom - 15, price,
                   App().ChPayMoney(price) ? RESCOM_SEB_NUMBER05 : RESCOM_SEB_NUMBER12, Graphics::ANCHOR_RIGHT, 0,
                   kCommaColumn);
    }
    // Rotate and OK are the floor's, and a window over the floor takes every click, its talk's "tap anywhere" too: they
    // wait under any window, as the corner keys do. Drawn, they stood against a talk's foot as if they were its own
    // buttons, and a click on OK only read the talk on; a taller window cut them with its foot.
    if (IsFloorStopped()) {
        buildButtonsGap_ = {};
        return;
    }
    // The help line is a plate over the floor: a click on it took the tile under it, and the view slid and the machine
    // went there, often onto a tile that the plate hid. It takes the click and does nothing with it, as the side bar
    // does, while Rotate, OK and the corner keys keep their own over it.
    const Rect plate = GetPopupBackRect(bottom - kHelpLineRise);
    view_->AddTouch(g, ID_KEYCLICK, plate.X, plate.Y, plate.Width, plate.Height, 0,
                    TouchOption::Create(TouchOption::FLAG_MAX_PRIORITY | TouchOption::FLAG_CANCEL_TOUCH));
    Draw_buildObj_notScale(g);
}

int GameForm::BuildButtonsY() const {
    return Min(VIEW_H / 2 + 82, VIEW_H - view_->GetBezellessSafeArea().Bottom - 46);
}

int GameForm::BuildButtonsTop() const {
    return ToMapUnits(0, GetBuildButtons().front().first.Y).Y;
}

std::vector<std::pair<Rect, int>> GameForm::GetBuildButtons() const {
    const int y = BuildButtonsY();
    const Rect area = GetBuildButtonArea();
    const auto at = [&](int dx, int keyId) {
        return std::pair(Rect(VIEW_W / 2 + dx + area.X, y + area.Y, area.Width, area.Height), keyId);
    };
    if (!CanRotate()) return {at(-37, KEYID_SELECT)};
    return {at(-80, KEYID_SOFT1), at(5, KEYID_SELECT)};
}

// The floor's marks, plates and balloons keep out from under the help line and the buttons, as from the rest that the
// screen lays over the floor: a guest's takings rising from a machine behind Rotate stood cut by the button's top
// edge, their plate's outline read as the button's own.
std::vector<Rect> GameForm::GetBuildCovers() const {
    std::vector<Rect> covers{GetPopupBackRect(Store().btmBar_.GetOyBtmBar(BTMBAR_OY_BAR) - kHelpLineRise)};
    if (IsFloorStopped()) return covers;
    for (const auto& [button, key] : GetBuildButtons()) covers.push_back(button);
    return covers;
}

void GameForm::Draw_buildObj_notScale(Graphics& g) {
    const Rect area = GetBuildButtonArea();
    const std::vector<std::pair<Rect, int>> buttons = GetBuildButtons();
    for (const auto& [button, keyId] : buttons) {
        systemButton_.Draw(g, button.X - area.X, button.Y - area.Y, GetTouchCommand_click(keyId, false, false, true),
                           {.kind = BUTTON_BUILD, .value = keyId == KEYID_SELECT});
    }
    buildButtonsGap_ = {};
    if (buttons.size() < 2) return;
    const Rect& rotate = buttons[0].first;
    const Rect& decide = buttons[1].first;
    buildButtonsGap_ = Rect(rotate.Right(), rotate.Y, decide.X - rotate.Right(), rotate.Height);
}

}  // namespace brix::game

#include "game/sim/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "framework/base/j_system.h"
#include "framework/graphics/canvas.h"
#include "framework/io/stream_util.h"
#include "game/app/app_data.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/game_screen.h"
#include "game/app/game_surface.h"
#include "game/app/game_util.h"
#include "game/app/my_config.h"
#include "game/app/touch_ids.h"
#include "game/data/store.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "ids/common.h"

namespace brix::game {
namespace {

constexpr Vector3D kStartPosition(911, -69, 0);
constexpr int kLongestFrameMs = 1000;
constexpr float kNormalFrameMs = 50;
constexpr int kPercent = 100;

struct Arrows {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;

    bool Any() const { return up || down || left || right; }
};

Arrows HeldArrows() {
    Canvas& canvas = Canvas::GetInstance();
    return {canvas.CheckKeyState(Canvas::KEY_UP), canvas.CheckKeyState(Canvas::KEY_DOWN),
            canvas.CheckKeyState(Canvas::KEY_LEFT), canvas.CheckKeyState(Canvas::KEY_RIGHT)};
}

bool IsDraggingBuild() {
    const GameScreen& screen = GameScreen::Get();
    return screen.GetState() == GameScreen::STATE_BUILD && screen.IsDraggingBuild() &&
           GetGameSurface().CheckFirstTouch(ID_CAMERA);
}

// A build that is dragged to an edge of the view presses that arrow.
void AddEdgeArrows(Arrows& arrows) {
    constexpr int kEdge = 24;
    constexpr int kBottomEdge = 46;
    const SurfaceBase& view = GetGameSurface();
    arrows.up |= view.lastTouchY < kEdge;
    arrows.down |= view.lastTouchY > GameScreen::VIEW_H - kBottomEdge;
    arrows.left |= view.lastTouchX < kEdge;
    arrows.right |= view.lastTouchX > GameScreen::VIEW_W - kEdge;
}

// The cursor speeds up twice while a key is held. A diagonal step follows the tiles. The steps are the camera's rule:
// a tap of an arrow, held for a frame, moves the cursor 3 screen units, a tenth of a tile's width, so it takes a few
// taps or a held key to leave a tile, the entrance's among them (the README says so).
Point CursorStep(const Arrows& arrows, int heldFrames, float accel) {
    struct Speed {
        int straight;
        int diagonal;
    };
    Speed speed = {12, 10};
    if (heldFrames <= ToInt(3 / accel)) {
        speed = {3, 4};
    } else if (heldFrames <= ToInt(20 / accel)) {
        speed = {6, 8};
    }
    const int dx = arrows.right ? 1 : arrows.left ? -1 : 0;
    const int dy = arrows.up ? 1 : arrows.down ? -1 : 0;
    if (dx == 0 || dy == 0) return Point(dx, dy) * ToInt(accel * speed.straight);
    const int diagonal = ToInt(accel * speed.diagonal);
    return {dx * diagonal, dy * (diagonal / 2)};
}

Vector3D ToVector(Point screen) {
    return Vector3D(screen.X, screen.Y, 0);
}

// The upper limit wins when the two cross.
void Confine(float& value, float min, float max) {
    value = ClampMax(ClampMin(value, min), max);
}

bool IsGameScreen(const Ref<FormBase>& form) {
    return form && form->GetId() == FORMID_GAME;
}

// Of the people under the cursor, the one whose box's top is nearest to the point; or null. A person's box is the hit
// test's rule, kept: 14 units wide about the feet and 14 high from them, with the cursor's reach of 2 around the
// point. The figure stands taller, so a click on a head above the box takes what lies behind it (the README says so).
Ref<Human> FindPersonAt(Point point) {
    constexpr int kReach = 2;
    constexpr int kBody = Human::IMG_W;
    const Point cursor = Camera::Truncate(Camera::cursor_pos);
    Vector<Ref<Human>> hitList;
    for (const Ref<Human>& person : AppData::GetInstance().humans_) {
        const Point feet = person->screen_pos_;
        if (!person->CheckFlag(Human::FLAG_NOTDISP) &&
            GameUtil::ChRectHitRect(cursor.X - kReach, cursor.Y + kReach, 2 * kReach, 2 * kReach, feet.X - kBody / 2,
                                    feet.Y + kBody, kBody, kBody, true)) {
            hitList.AddElement(person);
        }
    }
    GameUtil::SortAscending(
        hitList, [&](const Ref<Human>& person) { return (point - person->screen_pos_ - Point(0, kBody)).Length(); });
    return hitList.FirstElement();
}

std::int64_t CurrentFrame() {
    return engine::Engine::Exists() ? engine::Engine::Get().FrameCount() : -1;
}

}  // namespace

Camera& Camera::GetInstance() {
    static Camera instance;
    return instance;
}

void Camera::Forget() {
    GetInstance() = Camera();
}

void Camera::Init() {
    pos = cursor_pos = kStartPosition;
    old_pos = staticRender_cameraPos_ = camera_gpos = camera_movePos = v = {};
    camera_spos = camera_address = camera_address_old = camera_gopos = {};
    cursorRestored_ = false;
    named_ = nullptr;
    pressPicked_ = nullptr;
    pressPickedSince_ = 0;
    posBeforeFrameNumber_ = -1;
}

float Camera::GetGlideSpeed(float distance) {
    return GameUtil::RateConvert(distance, 10, 150, 5, 26);
}

// The engine hands the frame's pointer events to the screen after the frame's update, and the screen takes them at
// the next frame's start: so the press was made over the picture of the view as it stood before the last update.
Vector3D Camera::GetViewSeenByTheTouch() {
    const std::int64_t frame = CurrentFrame();
    return frame >= 0 && posBeforeFrameNumber_ == frame - 1 ? posBeforeFrame_ : pos;
}

void Camera::Update_pos() {
    if (const std::int64_t frame = CurrentFrame(); frame != posBeforeFrameNumber_) {
        posBeforeFrame_ = pos;
        posBeforeFrameNumber_ = frame;
    }
    UpdateClock();
    old_pos = pos;
    if (HeldArrows().Any()) {
        cursorCnt_ = 0;
        cursorRestored_ = false;
        DropSelection();
    } else if (cursorCnt_ < CURSOR_MAX) {
        cursorCnt_ = Min(cursorCnt_ + 2, CURSOR_MAX);
    }

    switch (state_) {
        case STATE_MOVE: UpdateGlide(); break;
        case STATE_CHASE: UpdateChase(); break;
        default: UpdateFree(); break;
    }

    camera_address_old = camera_address;
    camera_spos = Truncate(cursor_pos);
    camera_gpos = ConvertScreenToGlobal(camera_spos);
    camera_address = ConvertGlobalToAddress(camera_gpos);
    store::SetDispBtmBar(subPlayer_ || subGameMachine_);
}

void Camera::UpdateClock() {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    diffKeyTime_ = Clamp(now - lastKeyTime_, 0, kLongestFrameMs);
    lastKeyTime_ = now;
    cursorAccel_ = Clamp(diffKeyTime_ / kNormalFrameMs, 1, 2);
}

void Camera::DropSelection() {
    subPlayer_ = nullptr;
    subGameMachine_ = nullptr;
}

bool Camera::ShowCursorAgain() {
    cursorCnt_ = 0;
    Collision(ToInt(cursor_pos.x_), ToInt(cursor_pos.y_));
    return PicksAgain(cursor_pos);
}

bool Camera::PicksAgain(const Vector3D& rested) {
    const bool again = subGameMachine_ && named_ && named_->uid_ == subGameMachine_->uid_ && namedAt_ == rested;
    named_ = again ? nullptr : subGameMachine_;
    namedAt_ = cursor_pos;
    return again;
}

void Camera::EndCursor() {
    DropSelection();
    cursorCnt_ = CURSOR_MAX;
}

void Camera::UpdateGlide() {
    const Vector3D goal = ToVector(camera_gopos);
    const float dx = goal.x_ - camera_movePos.x_;
    const float dy = goal.y_ - camera_movePos.y_;
    const float distance = std::sqrt(dx * dx + dy * dy);
    const float speed = GetGlideSpeed(distance);
    if (distance < speed) {
        pos = cursor_pos = goal;
        ChangeState(STATE_NORMAL);
    } else {
        v = Vector3D(dx, dy, 0) * speed / distance;
        pos.Add(v);
        camera_movePos.Add(v);
    }
    SetCameraRect();
}

// A followed person is kept at the view's centre step by step, as the follow sets. A guest walks the floor along the
// tiles' two diagonals by turns, so the view swings from side to side by 20 to 40 units as it goes with them (the
// first guest, followed after the opening talks, among them); an arrow key or a drag lets the guest go.
void Camera::UpdateChase() {
    if (subPlayer_) pos = cursor_pos = ToVector(ConvertGlobalToScreen(subPlayer_->shadowPos_));
    if (!AppData::GetInstance().humans_.Contains(subPlayer_)) {
        subPlayer_ = nullptr;
        ChangeState(STATE_NORMAL);
    }
    SetCameraRect();
}

void Camera::UpdateFree() {
    Update_normal();
    SetCameraRect();
    if (subPlayer_) ++subCursorCnt_;
    if (subCursorCnt_ >= SUBCURSOR_MAX) {
        DropSelection();
        subCursorCnt_ = 0;
    }
    if (flg_disp) Collision(ToInt(cursor_pos.x_), ToInt(cursor_pos.y_));
}

void Camera::Update_normal() {
    old_pos = pos;
    Arrows arrows = HeldArrows();
    const bool isEdgeScroll = IsDraggingBuild();
    if (isEdgeScroll) AddEdgeArrows(arrows);
    v = ToVector(CursorStep(arrows, cursorPressCnt_, cursorAccel_));
    if (!arrows.Any()) {
        cursorPressCnt_ = 0;
        UpdateFlick();
        return;
    }
    ++cursorPressCnt_;
    cursor_pos.Add(v);
    pos = isEdgeScroll ? pos + v : cursor_pos;
    flg_disp = true;
}

void Camera::UpdateFlick() {
    constexpr float kFriction = 1.75f;
    constexpr float kSlowest = 0.5f;
    GameScreen& screen = GameScreen::Get();
    Vector3D& speed = screen.TouchCameraSpeed();
    Vector3D& fraction = screen.TouchCameraDecimal();
    const auto isMoving = [&] { return speed.x_ != 0 || speed.z_ != 0; };
    if (!isMoving()) return;

    fraction.Add(speed);
    speed = speed / kFriction;
    for (float* axis : {&speed.x_, &speed.y_, &speed.z_}) {
        if (std::abs(*axis) < kSlowest) *axis = 0;
    }
    const Vector3D whole(ToInt(fraction.x_), 0, ToInt(fraction.z_));
    fraction = fraction - whole;
    cursor_pos.Add(whole.x_, -whole.z_, 0);
    pos = cursor_pos;
    ++cursorPressCnt_;
    if (!isMoving()) {
        cursorCnt_ = 0;
    } else if (screen.GetState() == GameScreen::STATE_MAIN) {
        cursorCnt_ = CURSOR_MAX;
    }
}

Vector3D Camera::WithinLimits(Vector3D position) {
    if (MyConfig::DEBUG_CAMERA_NOTLIMIT) return position;
    constexpr int kMargin = 120;
    Confine(position.x_, CAMERA_RECT.left + kMargin, CAMERA_RECT.right - kMargin);
    Confine(position.y_, CAMERA_RECT.bottom + kMargin, CAMERA_RECT.top - kMargin);
    return position;
}

void Camera::SetCameraRect() {
    if (MyConfig::DEBUG_CAMERA_NOTLIMIT) return;
    pos = WithinLimits(pos);

    const SurfaceBase& view = GetGameSurface();
    const int scale = GameScreen::Get().GetScale();
    const int halfWidth = Div(view.GetGameWidth() / 2 * kPercent, scale);
    const int halfHeight = Div(view.GetGameHeight() / 2 * kPercent, scale);
    Confine(cursor_pos.x_, pos.x_ - halfWidth, pos.x_ + halfWidth);
    Confine(cursor_pos.y_, pos.y_ - halfHeight, pos.y_ + halfHeight);
}

// The cursor is kept inside the view, but only its point: where the view is held at the floor's edge it can stand at
// the view's very edge, its tile half or wholly out of sight. Placing starts on that tile, so it is first brought to
// the view's middle, whose tile is always in sight; a cursor whose tile shows stays where it is.
void Camera::BringCursorTileIntoView(int clearBelow, const std::vector<Rect>& covers) {
    const Point tile = ConvertScreenToAddress(Truncate(cursor_pos));
    const Point centre = ConvertGlobalToCamera(Map::GetGlobalPosFromAddressCenter(tile));
    constexpr int kHalfWidth = MAP_STEP_SW / 2;
    constexpr int kHalfHeight = MAP_STEP_SH / 2;
    const Rect box(centre.X - kHalfWidth, centre.Y - kHalfHeight, MAP_STEP_SW, MAP_STEP_SH);
    const bool covered = std::ranges::any_of(covers, [&](const Rect& cover) {
        return cover.X < box.Right() && box.X < cover.Right() && cover.Y < box.Bottom() && box.Y < cover.Bottom();
    });
    if (!covered && box.X >= 0 && box.Right() <= GameScreen::GAME_VIEW_W && box.Y >= 0 &&
        box.Bottom() <= std::min(clearBelow, GameScreen::GAME_VIEW_H)) {
        return;
    }
    cursor_pos = pos;
}

void Camera::UpdateCameraRect() {
    const Point back = GameScreen::inStoreLeftTopAddress;
    const int lastColumn = Map::MAPCHIP_WNUM - 1;
    CAMERA_RECT = {.left = Map::GetScreenPos({back.X, 0}).X + 250,
                   .top = Map::GetScreenPos(back).Y + 100,
                   .right = Map::GetScreenPos({lastColumn, back.Y}).X - 170,
                   .bottom = Map::GetScreenPos({lastColumn, 0}).Y + 220};
}

// The hit test takes what the player sees under the point. A machine's picture stands above its tile and over the
// tiles behind it: a click on a cabinet's top or side picks that cabinet, though the tile under the point is another's
// or bare. Where a person's body and a cabinet's picture both lie under the point, the one drawn in front is picked: a
// guest before the machine they play, the cabinet before a clerk behind it. Where no picture shows, a person under the
// point is picked, else the machine whose tile it is. While the cursor has faded, or another form is up, nothing is
// picked: opening a window drops the pick.
void Camera::Collision(int sx, int sy) {
    DropSelection();
    if (cursorCnt_ >= CURSOR_MAX || !IsGameScreen(FormManager::GetInstance().GetCurrentForm())) return;
    if (GameScreen::Get().GetState() != GameScreen::STATE_MAIN) return;
    // The level-up mark is drawn over the people walking behind it, so it takes the point before them: a tap on the
    // mark levels its machine up and does not follow a guest hidden under it.
    store::Proc_updateTouchLvUpTenant(sx, sy, subGameMachine_);
    if (subGameMachine_) return;
    const Ref<Human> person = FindPersonAt({sx, sy});
    int drawnDepth = 0;
    const Ref<GameMachine> drawn = Map::FindMachineDrawnAt(ConvertScreenToCamera(sx, sy), &drawnDepth);
    if (person && (!drawn || person->GetBodyDepth() > drawnDepth)) {
        subPlayer_ = person;
    } else {
        subGameMachine_ = drawn ? drawn : Map::GetMachineAt(ConvertScreenToAddress({sx, sy}));
    }
}

void Camera::SetDrawCenter(int viewX, int viewY, int viewW, int viewH) {
    DRAW_VIEW_X = viewX;
    DRAW_VIEW_Y = viewY;
    DRAW_VIEW_W = viewW;
    DRAW_VIEW_H = viewH;
    DRAW_CENTER_X = (viewX + viewW) / 2;
    DRAW_CENTER_Y = (viewY + viewH) / 2;
}

// While building, the cannot-place mark and its reason in the help line stay as long as the cursor rests on a tile
// that takes nothing, after the pointer itself has faded; but not on the machine just placed there.
void Camera::Draw_cameraPos(Graphics& g) const {
    GameScreen& screen = GameScreen::Get();
    const bool building = screen.GetState() == GameScreen::STATE_BUILD;
    if (!flg_disp || (!IsCursorShown() && !building) || state_ != STATE_NORMAL) return;
    if (!screen.IsTopFormMain() || !IsGameScreen(FormManager::FindTopForm())) return;
    const Point unscaled = ConvertScreenToCamera_staticRender(Truncate(cursor_pos - pos));
    const int x = unscaled.X * screen.GetScale() / kPercent;
    const int y = unscaled.Y * screen.GetScale() / kPercent;
    if (building && !screen.IsJustBuilt(camera_address) && !screen.ChBuild(camera_address.X, camera_address.Y)) {
        constexpr int kCrossRadius = 10;
        DrawCommonImage(g, x - kCrossRadius, y - kCrossRadius, RESCOM_IMG_CURSOR_NO2);
    }
    if (IsCursorShown()) DrawCommonImage(g, x, y, RESCOM_IMG_CURSOR);
}

void Camera::Serialize(OutputStream& out) const {
    for (const Vector3D& position : {pos, old_pos, cursor_pos}) StreamUtil::WriteVector3D(out, position);
}

// A loaded game's cursor stands where it rested when the game was saved, and on the floor's first frames it shows
// there for its while, as after an arrow key, naming what lies under it at the foot of the view: the save keeps the
// cursor's place but not the counter that hides it, which stands at nought as the program starts. The pointer has no
// part in it, and what the cursor names is no pick of the player's: a first click on it picks it as on any other
// machine, and opens nothing. The cursor mostly stands in the view's middle, under the month's report that a month's
// autosave opens on: the machine then named is the one hidden under the report, whatever the click that loaded the
// game pointed at.
void Camera::Deserialize(InputStream& in) {
    for (Vector3D* position : {&pos, &old_pos, &cursor_pos}) *position = StreamUtil::ReadVector3D(in);
    cursorRestored_ = true;
    named_ = nullptr;
    posBeforeFrameNumber_ = -1;
}

}  // namespace brix::game

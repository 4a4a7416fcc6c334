#include <cstdlib>

#include "engine/input.h"
#include "framework/base/arithmetic.h"
#include "framework/base/j_system.h"
#include "framework/forms/touch_event.h"
#include "framework/forms/touch_option.h"
#include "framework/platform/log.h"
#include "game/app/clamp.h"
#include "game/data/game_data.h"
#include "game/screens/game_form.h"
#include "game/screens/game_form_support.h"
#include "game/screens/game_view.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"

namespace brix::game {

using namespace screen;

namespace {

constexpr int kNarrowViewWidth = 240;
constexpr int kWideScaleMin = 75;
constexpr int kScaleMax = 200;
// A pinch rests at 100 % for this much of its travel.
constexpr int PINCH_SACLE_PADDING = 40;
// A drag goes on over everything else, and beyond the edges of the screen.
constexpr Rect kEverywhere(-1000, -1000, 2000, 2000);

bool SwitchedPerson(const Camera& camera) {
    return camera.old_subPlayer_ && camera.subPlayer_ && camera.old_subPlayer_ != camera.subPlayer_;
}

// The point picks as the cursor's hit test does, and that is kept: a person standing in front before the machine
// behind, and nothing is left picked once the cursor has faded (40 steps, 2 s from the click's release, the slide's
// steps among them; the strip at the foot of the view goes with the pick). A second click on the machine still
// picked opens it. One that comes once the pick has faded opens it too, where no other click, drag or arrow key came
// between: the player read its name on the strip and clicks it again, and on a desktop the pointer is a cursor that
// does not fade; else every slow second click would only pick it again and slide the view, and the machine would
// open only to a quick double click. Enter after a faded cursor's return keeps to the same rule.
//
// The second press of a double click after the press at `first`, which went down at `firstSince`: within a tap's
// slack of that press, and either counted a double click by the system (its own time and spot) or going down within
// SECOND_CLICK_MILLIS of it (at `since`), for a hand's double click is at times slower than the system counts one.
bool SecondOfADoubleClickAt(Point first, std::int64_t firstSince, const TouchEvent& e, std::int64_t since) {
    if (!GameForm::WithinTapSlack(first, e.x, e.y)) return false;
    return engine::Input::Get().GetMouseClicks() > 1 ||
           (firstSince != 0 && since - firstSince < GameForm::SECOND_CLICK_MILLIS);
}

// Such a second press after the press that picked the machine still picked is a click on that machine, wherever the
// view has glided it meanwhile: on a desktop a double click is the way to open, and the first click's glide would
// else carry the machine from under the pointer and hand the second, quick or slow, to whatever slid there. A later
// second click is read where it goes down, against the view the player saw.
bool SecondOfADoubleClickOnThePick(const Camera& camera, const TouchEvent& e, std::int64_t since) {
    return camera.old_subGameMachine_ && camera.old_subGameMachine_ == camera.pressPicked_ &&
           SecondOfADoubleClickAt(camera.pressPickedAt_, camera.pressPickedSince_, e, since);
}

void SelectAt(Point at, const TouchEvent& e, std::int64_t since) {
    Camera& camera = TheCamera();
    const Vector3D rested = Camera::cursor_pos;
    camera.old_subPlayer_ = camera.subPlayer_;
    camera.old_subGameMachine_ = camera.cursorRestored_ ? nullptr : camera.subGameMachine_;
    camera.cursorRestored_ = false;
    if (SecondOfADoubleClickOnThePick(camera, e, since)) {
        camera.subPlayer_ = nullptr;
    } else {
        GameForm::SetCursorPosition(at.X, at.Y);
        camera.Collision(at.X, at.Y);
    }
    camera.pressPicked_ = camera.subGameMachine_;
    camera.pressPickedAt_ = {e.x, e.y};
    camera.pressPickedSince_ = since;
    const bool stillPicked = camera.old_subGameMachine_ && camera.subGameMachine_ &&
                             camera.old_subGameMachine_->uid_ == camera.subGameMachine_->uid_;
    const bool askedAgain = camera.PicksAgain(rested);
    camera.subTenant_touchOk_ = stillPicked || askedAgain;
    if (SwitchedPerson(camera)) camera.state_ = Camera::STATE_NORMAL;
    if (camera.subPlayer_) {
        GameView::GetInstance().AddEffect(TouchEffect::ID_HUMAN, 0, 0, GameView::TEX_NONE, e.component)->arg_ =
            camera.subPlayer_;
    }
}

void StartGlide(Point goal) {
    TheCamera().state_ = Camera::STATE_MOVE;
    Camera::camera_gopos = goal;
    Camera::camera_movePos = Camera::pos;
    Camera::cursor_pos = Vector3D(static_cast<float>(goal.X), static_cast<float>(goal.Y), 0);
}

}  // namespace

void GameForm::SetCursorPosition(int x, int y) {
    Camera::cursor_pos.x_ = static_cast<float>(x);
    Camera::cursor_pos.y_ = static_cast<float>(y);
}

void GameForm::SetCameraPosition(int x, int y) {
    SetCursorPosition(x, y);
    Camera::pos = Camera::cursor_pos;
}

int GameForm::GetScaleMin() const {
    return GameView::GetInstance().GetGameWidth() <= kNarrowViewWidth ? kSmallestScale : kWideScaleMin;
}

int GameForm::GetScaleMax() const {
    return kScaleMax;
}

void GameForm::SetScale(int scale) {
    const auto [least, most] = GetScaleRange();
    scale = Clamp(scale, least, most);
    if (scale == scale_) return;
    scale_ = scale;
    RefreshGameView();
    SetAllDraw();
}

int GameForm::GetGameWidth() const {
    return Div(GameView::GetInstance().GetGameWidth() * kPercent, scale_);
}

int GameForm::GetGameHeight() const {
    return Div(GameView::GetInstance().GetGameHeight() * kPercent, scale_);
}

void GameForm::RefreshGameView() {
    GAME_VIEW_W = GetGameWidth();
    GAME_VIEW_H = GetGameHeight();
}

// In building the floor takes no touch while the view glides to the last tile clicked, as the screen's rule sets: the
// glide moves the map under the pointer and the cursor with it, so a press then would start from a cell that is still
// moving. The glide is short (about half a second from the view's edge), and the README says so.
// Nor does it while the view glides to a guest to follow, which the same rule sets; the glide ends on reaching them.
void GameForm::AddCameraTouch(Graphics& g) {
    const bool gliding = state_ == STATE_BUILD && TheCamera().state_ == Camera::STATE_MOVE;
    if (gliding || state_ == STATE_CHASE_CHARA || state_ == STATE_EXTENSION) return;

    const bool dragging = view_->CheckFirstTouch(ID_CAMERA);
    const Rect area = dragging ? kEverywhere : Rect(0, 0, VIEW_W, VIEW_H);
    const int flags = dragging ? TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT
                               : TouchOption::FLAG_MIN_PRIORITY;
    view_->AddTouch(g, ID_CAMERA, area.X, area.Y, area.Width, area.Height, 0, TouchOption::Drag(1, 1, flags));
}

void GameForm::OnTouchCamera(const TouchEvent& e) {
    switch (e.type) {
        case TouchEvent::TYPE_DOWN: OnCameraDown(e); break;
        case TouchEvent::TYPE_GRID_DRAG: OnCameraDrag(e); break;
        case TouchEvent::TYPE_UP: OnCameraUp(e); break;
        case TouchEvent::TYPE_CLICK: OnCameraClick(e); break;
        case TouchEvent::TYPE_PINCH: OnCameraPinch(e); break;
        default: break;
    }
}

Point GameForm::ToMapUnits(int x, int y) const {
    return {x * kPercent / scale_, y * kPercent / scale_};
}

// The point of the map under the pointer in the picture that the player pressed on: while the view glides or follows
// a guest it has moved on a step by the time the touch arrives, and a click on a cabinet's edge would miss it.
Point GameForm::TouchedMapPoint(const TouchEvent& e) const {
    const Point fromCentre = ToMapUnits(e.x - view_->GetGameWidth() / 2, e.y - view_->GetGameHeight() / 2);
    const Vector3D seen = Camera::GetViewSeenByTheTouch();
    return {ToInt(seen.x_ + static_cast<float>(fromCentre.X)), ToInt(seen.y_ - static_cast<float>(fromCentre.Y))};
}

void GameForm::OnCameraDown(const TouchEvent& e) {
    touchCameraPoint_.reset();
    touchCameraSpeed_ = {};
    buildDown_ = {e.x, e.y};
    buildLock_ = true;
    touchBuildDragFrame_ = 0;
    touch_startDragPos = ToMapUnits(e.x, e.y);
    touch_startDragSPosCenter = Camera::Truncate(Camera::pos);

    const Point at = TouchedMapPoint(e);
    touchBuildDrag_ = state_ == STATE_BUILD && Camera::ConvertScreenToAddress(at) == Camera::camera_address;
    touchDragCamera_ = !touchBuildDrag_;
    buildDownSince_ = JSystem::CurrentTimeMillis();
    buildPressIsSecond_ = state_ == STATE_BUILD && SecondOfTheClickThatSlid(e);
    if (!buildPressIsSecond_) buildSlideClick_.reset();
    if (state_ == STATE_MAIN) {
        // A finger puts the cursor where it lands, so the cursor is fresh again and the hit test runs.
        TheCamera().cursorCnt_ = 0;
        SelectAt(at, e, buildDownSince_);
    }
    TheCamera().flg_disp = false;
}

void GameForm::OnCameraDrag(const TouchEvent& e) {
    if (engine::Input::Get().GetTouches().size() > 1) return;
    if (buildLock_ && WithinTapSlack(buildDown_, e.x, e.y)) return;
    buildLock_ = false;
    TheCamera().subPlayer_ = nullptr;
    TheCamera().subGameMachine_ = nullptr;

    if (touchDragCamera_) {
        const Point now = ToMapUnits(e.x, e.y);
        SetCameraPosition(touch_startDragSPosCenter.X + touch_startDragPos.X - now.X,
                          touch_startDragSPosCenter.Y + now.Y - touch_startDragPos.Y);
    }
    if (touchBuildDrag_) {
        const Point at = TouchedMapPoint(e);
        SetCursorPosition(at.X, at.Y);
    }
    touchCameraPoint_ = ToMapUnits(e.dx, e.dy);
}

// A drag picks nothing and its release is no click: the drag drops the pick, and the release only shows the cursor
// again, as the touch rules set, where the drag left it, in the middle of the view. The cursor's hit test, which runs
// each step while it shows, then names what stands there on the strip at the foot of the view, as after the arrow
// keys, though the pointer rests elsewhere; a click on the machine so named opens it, as Enter does (README).
void GameForm::OnCameraUp(const TouchEvent& e) {
    TheCamera().flg_disp = true;
    TheCamera().cursorCnt_ = 0;
    if (!touchCameraPoint_ || !touchDragCamera_) return;
    const Point step = ToMapUnits(e.dx, e.dy);
    touchCameraSpeed_ = {static_cast<float>(step.X - touchCameraPoint_->X), 0,
                         static_cast<float>(step.Y - touchCameraPoint_->Y)};
    touchCameraDecimal_ = {};
}

void GameForm::OnCameraClick(const TouchEvent& e) {
    Camera& camera = TheCamera();
    camera.flg_disp = true;
    if (touchCameraPoint_ || !Map::IsInMap(Camera::camera_address.X, Camera::camera_address.Y)) return;

    // A click between Rotate and OK missed them both: it neither places there nor moves the view to the tile
    // under the buttons, where a second click would be OK itself.
    if (state_ == STATE_BUILD && buildButtonsGap_.Contains(e.x, e.y)) return;

    if (state_ == STATE_BUILD && buildPressIsSecond_) return;

    const Point at = TouchedMapPoint(e);
    bool select = camera.subPlayer_ || camera.subGameMachine_;
    if (state_ == STATE_CHASE_CHARA && SwitchedPerson(camera)) select = false;
    if (state_ == STATE_BUILD) {
        // While placing, a click on the tile under the cursor is OK itself: the machine goes down there at once.
        // A click on another tile slides the view to centre it, as the touch rules set.
        if (Camera::ConvertScreenToAddress(at) == Camera::camera_address) {
            select = true;
        } else {
            StartGlide(at);
            buildSlideClick_ = SlideClick{buildDown_, buildDownSince_};
        }
    }

    if (camera.old_subPlayer_ && camera.subPlayer_) {
        if (SwitchedPerson(camera)) camera.state_ = Camera::STATE_NORMAL;
    } else if (camera.subGameMachine_) {
        select = camera.subGameMachine_->Get_gameData()->Is_lvUpAble() || camera.subTenant_touchOk_;
        // The first click on a machine glides the view to the point clicked, as the touch rules set, so the machine
        // leaves the pointer: the click that opens it goes down where the machine then stands (or Enter opens it).
        if (!select) {
            Log::Info("■GameForm.cs OnTouchCamera() ch1 クリック, カメラを移動させます");
            StartGlide(at);
        }
    }
    if (select) canvas_->KeyClick(Canvas::KEY_SELECT);
}

// The first click of a double click on a tile in placement slid the view to centre that tile, so the second at the
// first's spot goes down on whatever tile slid under the pointer: it would move the machine on to a tile the player
// never chose, and a third or fourth click carries it off the floor. Such a press belongs to the first and leaves the
// machine where that put it; nor does it place there, for OK pays, and the player has not yet seen the machine on its
// tile. That holds at the floor's edge too, where the view cannot slide and the second would land on the machine's new
// tile and pay: a double click that moves the machine does not place it (README).
// A hand's double click is slower at times than the system counts one, and its second press then comes after the
// short slide, when the floor takes clicks again; it is read as the picked machine's is. A click there later goes to
// the tile now under it, as one elsewhere does at once; any such press lets the spot go.
bool GameForm::SecondOfTheClickThatSlid(const TouchEvent& e) const {
    return buildSlideClick_ &&
           SecondOfADoubleClickAt(buildSlideClick_->at, buildSlideClick_->since, e, buildDownSince_);
}

bool GameForm::WithinTapSlack(Point from, int x, int y) {
    return std::abs(x - from.X) <= TAP_SLACK && std::abs(y - from.Y) <= TAP_SLACK;
}

void GameForm::OnCameraPinch(const TouchEvent& e) {
    touchBuildDrag_ = false;
    touchDragCamera_ = false;
    pinchScaleValue_ = Clamp(pinchScaleValue_ + e.pinch, GetScaleMin(), kScaleMax + PINCH_SACLE_PADDING);
    SetScale(pinchScaleValue_ <= kPercent ? pinchScaleValue_ : Max(pinchScaleValue_ - PINCH_SACLE_PADDING, kPercent));
}

}  // namespace brix::game

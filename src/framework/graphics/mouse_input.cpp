#include "framework/graphics/mouse_input.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input.h"
#include "engine/screen.h"
#include "engine/system_info.h"
#include "framework/app/action_replay.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/k_input.h"
#include "framework/app/key_event.h"
#include "framework/base/arithmetic.h"
#include "framework/base/j_system.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/motion_event.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/forms/touch_component.h"
#include "framework/forms/touch_option.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/key_mapper.h"

namespace brix {
namespace {

namespace key = engine::key;

constexpr int RIGHT_BUTTON_KEY = key::KEYPAD_0 + 4;

// In pixels; the keys' values are for a screen of the reference width and are scaled to the real one.
constexpr int PINCH_SPAN = 500;
constexpr int REFERENCE_WIDTH = 1920;
constexpr float KEY_PINCH_STEP = 20;
constexpr int WHEEL_PINCH_STEP = 200;

constexpr float ZOOM_IN = -1;
constexpr float ZOOM_OUT = 1;
constexpr float ZOOM_THRESHOLD = 0.5F;
constexpr float PHONE_WHEEL_TO_ZOOM = -10;

bool EitherHeld(int first, int second) {
    return KInput::GetKey(first) || KInput::GetKey(second);
}

bool IsPaintingInEditor() {
    return !Config::JOYSTICK_ENABLE && IApplication::IsPaintModeEnable() &&
           EitherHeld(key::LEFT_SHIFT, key::RIGHT_SHIFT);
}

struct Zoom {
    float amount = 0;
    bool byKey = false;  // A zoom key is held, rather than the stick or a phone's wheel.
};

Zoom ReadZoom() {
    float zoom = Config::JOYSTICK_ENABLE ? Canvas::GetJoystickAxis(Canvas::JOYSTICK_INDEX_StickRUp) : 0;
    if (zoom == 0 && !MouseInput::IsAvailable()) zoom = engine::Input::Get().GetWheel() * PHONE_WHEEL_TO_ZOOM;
    if (KeyMapper::IsBuiltInGuiOpen()) return {zoom};
    if (EitherHeld('-', key::KEYPAD_MINUS)) return {ZOOM_OUT, true};
    if (EitherHeld('+', key::KEYPAD_PLUS)) return {ZOOM_IN, true};
    if (zoom != 0) return {zoom};
    // Most layouts type the plus sign with shift, on one of these keys.
    const bool plusSign = Config::ENGINE_EDITOR ? EitherHeld('=', '^')
                                                : engine::PLATFORM == engine::Platform::Android && EitherHeld(':', '=');
    return plusSign ? Zoom{ZOOM_IN, true} : Zoom{};
}

}  // namespace

bool MouseInput::IsAvailable() {
    return engine::PLATFORM != engine::Platform::Android && engine::PLATFORM != engine::Platform::IPhone;
}

void MouseInput::Update() {
    if (IsPaintingInEditor()) return;
    const Frame frame = ReadFrame();
    if (frame.left || frame.right) {
        canvas_.NotePointerAt(InputDevices::Mouse, frame.position.x, frame.position.y);
        if (onMousePinch_) AbandonPinch();
    }
    MovePointer(frame);
    ReportRightButton(frame.right);
    if (!frame.right && !pointerDown_) ZoomByWheel(frame.wheel);
}

MouseInput::Frame MouseInput::ReadFrame() const {
    Frame frame{KInput::GetKey(key::MOUSE_LEFT), KInput::GetKey(key::MOUSE_RIGHT),
                engine::Input::Get().GetMousePosition(), KInput::GetMouseWheel()};
    if (const auto& replayed = ActionReplay::CurrentFrame()) {
        frame = {replayed->button_[0],
                 replayed->button_[1],
                 {replayed->position_[0], replayed->position_[1]},
                 replayed->wheel_};
    }
    frame.position.y = static_cast<float>(engine::screen::Height()) - frame.position.y;
    if (canvas_.GetMouseWheelMode() != Canvas::WHEEL_MODE_ZOOM) frame.wheel = 0;
    return frame;
}

void MouseInput::MovePointer(const Frame& frame) {
    const auto [x, y] = frame.position;
    const SurfaceManagerBase* surfaces = canvas_.GetSurfaceManager();
    const bool rightClick = frame.right && surfaces && surfaces->CheckTouchRightComponent(ToInt(x), ToInt(y));
    const bool down = frame.left || rightClick;
    const bool moved = ToInt(x - onMousePosition_.x) != 0 || ToInt(y - onMousePosition_.y) != 0;
    if (down == pointerDown_ && !(down && moved)) return;

    const int action = !down          ? MotionEvent::ACTION_UP
                       : pointerDown_ ? MotionEvent::ACTION_MOVE
                                      : MotionEvent::ACTION_DOWN;
    pointerDown_ = down;
    onMousePosition_ = frame.position;
    if (action == MotionEvent::ACTION_DOWN) clickAimedBefore_ = IsSecondClickOfAChange() && !IsOnAKeyThatShowsIt(x, y);
    if (clickAimedBefore_) {
        // It is still a click of the player's, who goes on clicking: what holds quick clicks holds on past it.
        if (action == MotionEvent::ACTION_DOWN) canvas_.OnPressReachingNothing();
        clickAimedBefore_ = down;
        return;
    }
    if (action == MotionEvent::ACTION_DOWN) canvas_.AddTouchEffect(x, y);

    MotionEvent event(action, {{0, x, y}}, true);
    event.isRightClick = rightClick;
    canvas_.OnTouchEvent(event);
}

// A player used to rows that take two clicks double-clicks. When the first click changed the screen, the second was
// aimed at what the first clicked, not at what came up: it and its release reach nothing. That holds for the system's
// usual double-click time; a slower hand's second click, counted so at a longer setting, comes once the player has
// had the time to see what came up, and takes what they saw there.
bool MouseInput::IsSecondClickOfAChange() {
    const bool repeated = engine::Input::Get().GetMouseClicks() > 1 && HoldsASecondClick();
    clickFormChanges_ = FormManagerBase::FindFormChanges();
    clickDownAt_ = JSystem::CurrentTimeMillis();
    return repeated;
}

bool MouseInput::HoldsASecondClick() const {
    const std::int64_t since = JSystem::CurrentTimeMillis() - clickDownAt_;
    return since >= 0 && since < SECOND_CLICK_MS && FormManagerBase::FindFormChanges() != clickFormChanges_;
}

// A key drawn with what it does, such as Menu in its corner just after the same corner's Back closed the menu, is what
// the second click was aimed at: the player saw it there.
bool MouseInput::IsOnAKeyThatShowsIt(float x, float y) const {
    const SurfaceManagerBase* surfaces = canvas_.GetSurfaceManager();
    const Ref<TouchComponent> area = surfaces ? surfaces->FindComponentAt(ToInt(x), ToInt(y)) : nullptr;
    return area && area->Check(TouchOption::FLAG_TAKES_A_SECOND_CLICK);
}

void MouseInput::ReportRightButton(bool held) {
    if (Config::JOYSTICK_ENABLE && held && !onMouseRight_) {
        canvas_.OnKeyDown(RIGHT_BUTTON_KEY, KeyEvent(KeyEvent::ACTION_DOWN, RIGHT_BUTTON_KEY));
    } else if (Config::JOYSTICK_ENABLE && !held && onMouseRight_) {
        canvas_.OnKeyUp(RIGHT_BUTTON_KEY, KeyEvent(KeyEvent::ACTION_UP, RIGHT_BUTTON_KEY));
    }
    onMouseRight_ = held;
}

void MouseInput::ZoomByWheel(float wheel) {
    if (wheel == 0) return EndPinchAfterPause();
    if (!onMousePinch_) {
        const int width = engine::screen::Width();
        // The first finger keeps clear of the edges, where it would press a button instead.
        BeginPinch(width / 4, std::min(width / 4 + PINCH_SPAN, width - 1));
    }
    SpreadPinch(wheel * WHEEL_PINCH_STEP);
}

void MouseInput::ZoomByKeys() {
    const auto [zoom, byKey] = ReadZoom();
    if (std::abs(zoom) < ZOOM_THRESHOLD || canvas_.GetMouseWheelMode() != Canvas::WHEEL_MODE_ZOOM) {
        EndZoomKeyPress();
        return EndPinchAfterPause();
    }
    // A pinch begun under a held button would be abandoned at once, taking the button's touch with it.
    if (pointerDown_) return;
    const int width = engine::screen::Width();
    const float step = zoom * -KEY_PINCH_STEP * static_cast<float>(width) / REFERENCE_WIDTH;
    const int span = width * PINCH_SPAN / REFERENCE_WIDTH;
    if (!onMousePinch_) BeginPinch(width / 2 - (step < 0 ? span : 0), width / 2 + span);
    SpreadPinch(step);
    if (byKey) zoomKeySpread_ += step;
}

// A held zoom key spreads the pinch a little in each frame. A tap, though short, is held for one frame, and that
// frame's spread stays inside the hold that a zooming view keeps at full size, so the tap would zoom nothing: a press
// that ends short of a notch of the wheel is made up to one as it ends. A longer hold is left as it went.
void MouseInput::EndZoomKeyPress() {
    const float spread = std::exchange(zoomKeySpread_, 0.0f);
    const float notch = engine::Input::WHEEL_PER_NOTCH * WHEEL_PINCH_STEP;
    if (!onMousePinch_ || spread == 0 || std::abs(spread) >= notch) return;
    // A view that has stopped zooming meanwhile, under a window that came up, is pinched no further.
    if (canvas_.GetMouseWheelMode() == Canvas::WHEEL_MODE_ZOOM) SpreadPinch(std::copysign(notch, spread) - spread);
}

void MouseInput::BeginPinch(int leftX, int rightX) {
    const auto y = static_cast<float>(engine::screen::Height() / 2);
    pinchLeft_ = {static_cast<float>(leftX), y};
    pinchRight_ = {static_cast<float>(rightX), y};
    onMousePinch_ = true;
    canvas_.OnTouchEvent(MotionEvent(MotionEvent::ACTION_DOWN, {{0, pinchLeft_.x, y}}, true));
    SendPinch(MotionEvent::ACTION_POINTER_2_DOWN);
}

void MouseInput::SpreadPinch(float by) {
    pinchRight_.x = std::max(pinchRight_.x + by, pinchLeft_.x);
    SendPinch(MotionEvent::ACTION_MOVE);
    onMousePinchTime_ = JSystem::CurrentTimeMillis();
}

// Both fingers lift. The first one's lift is a cancel, which ends its press without a tap on what lies under it: left
// down, the surfaces would hold a press until the next click, and every window that waits for the presses to rest
// would go on waiting.
void MouseInput::EndPinchAfterPause() {
    if (!onMousePinch_ || JSystem::MillisSince(onMousePinchTime_) < WHEEL_PAUSE_MS) return;
    SendPinch(MotionEvent::ACTION_POINTER_2_UP);
    CancelFirstFinger();
    onMousePinch_ = false;
}

// A button pressed during a pinch stops it. The first finger is cancelled here too: the secondary button over nothing
// that takes it, or a second click that reaches nothing, sends no press of its own that would end the pinch's.
void MouseInput::AbandonPinch() {
    onMousePinch_ = false;
    CancelFirstFinger();
    const SurfaceManagerBase* surfaces = canvas_.GetSurfaceManager();
    if (!surfaces) return;
    for (const Ref<SurfaceBase>& surface : surfaces->GetSurfaceList()) {
        surface->startTouchList_.clear();
        surface->lastTouchList_.clear();
    }
}

void MouseInput::CancelFirstFinger() {
    canvas_.OnTouchEvent(MotionEvent(MotionEvent::ACTION_CANCEL, {{0, pinchLeft_.x, pinchLeft_.y}}, true));
}

void MouseInput::SendPinch(int action) {
    canvas_.OnTouchEvent(
        MotionEvent(action, {{0, pinchLeft_.x, pinchLeft_.y}, {1, pinchRight_.x, pinchRight_.y}}, true));
}

}  // namespace brix

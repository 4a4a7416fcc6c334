/*
 * Sorts the touches of a frame by phase and sends them to the canvas as motion events, in the
 * order down, move, cancel, up. Track corrects each position and remembers it per finger from the
 * beginning of a touch to its end. Two flags hold Update back: one set by Clear, the other by the
 * debug cancel gesture. Each stays set until its own release method finds the touches gone.
 */
#include "framework/graphics/finger_input.h"

#include <optional>

#include "engine/input.h"
#include "engine/screen.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/graphics/canvas.h"
#include "framework/platform/display_metrics.h"
#include "framework/platform/velto_plugin.h"

namespace brix {
namespace {

using engine::TouchPhase;

constexpr int FIRST_TOUCH_FRAME = 11;
constexpr std::size_t DEBUG_CANCEL_FINGERS = 3;
constexpr int FIRST_FINGER_BIT = 8;
// Bits 8 to 31 of an action are left for fingers, which gives room for the 24 ids from 0 to 23.
constexpr int FINGERS_WITH_A_BIT = 32 - FIRST_FINGER_BIT;
constexpr float STATUS_BAR_DP = 25;

const std::vector<engine::Touch>& GetTouches() {
    return engine::Input::Get().GetTouches();
}

bool TouchesIncludeStatusBar() {
    constexpr int FIRST_ENGINE_VERSION = 540;
    constexpr int LAST_API_LEVEL = 25;
    return Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && VeltoPlugin::GetSDK() <= LAST_API_LEVEL &&
           VeltoPlugin::GetEngineVersion() >= FIRST_ENGINE_VERSION && !Canvas::IsFullscreen() &&
           Canvas::GetStatusBarPosition() == 0 && engine::screen::Width() < engine::screen::Height() &&
           !IApplication::GetInstance().IsIllegalHiddenStatusBar;
}

// Engine positions count up from the bottom, while events count down from the top: on a screen
// 1920 high, a y of 1900 becomes 20.
MotionEvent::Pointer ToPointer(const engine::Touch& touch, engine::Vec2 position) {
    return {touch.fingerId,
            static_cast<float>(ToInt(position.x)),
            static_cast<float>(ToInt(static_cast<float>(engine::screen::Height()) - position.y)),
            touch.delta.x,
            touch.delta.y,
            touch.deltaTime};
}

std::optional<MotionEvent::Pointer> TakeFirst(std::vector<MotionEvent::Pointer>& pointers) {
    if (pointers.empty()) return std::nullopt;
    const MotionEvent::Pointer first = pointers.front();
    pointers.erase(pointers.begin());
    return first;
}

}  // namespace

engine::Vec2 FingerInput::GetCorrectedPosition(const engine::Touch& touch) {
    engine::Vec2 position = touch.position;
    // The bar's height is given in density-independent units, so a density of 2 takes off 50
    // pixels.
    if (TouchesIncludeStatusBar()) position.y -= STATUS_BAR_DP * DisplayMetrics::Density();
    return position;
}

void FingerInput::Update() {
    if (invalidTouch_ || touchCancel_ || IApplication::TotalFrames() < FIRST_TOUCH_FRAME) return;
    std::map<TouchPhase, Pointers> byPhase;
    // Every touch is tracked before the cancel gesture is checked, so the remembered positions are
    // up to date whichever way the frame ends.
    for (const engine::Touch& touch : GetTouches()) byPhase[touch.phase].push_back(Track(touch));
    if (Config::DEBUG && GetTouches().size() >= DEBUG_CANCEL_FINGERS) return CancelAll();
    Pointers& began = byPhase[TouchPhase::Began];
    Pointers& ended = byPhase[TouchPhase::Ended];

    // A finger counts as the first down or the last up only while no other one moves.
    const bool still = byPhase[TouchPhase::Moved].empty();
    // Taking the first finger out of the list keeps it from being sent again as a pointer down.
    // While another finger moves, nothing is taken and all new fingers go out as pointer downs.
    if (const auto first = still ? TakeFirst(began) : std::nullopt) {
        Send(MotionEvent::ACTION_DOWN, {*first});
        canvas_.AddTouchEffect(first->x, first->y);
    }
    SendWithFingerBits(MotionEvent::ACTION_POINTER_DOWN, began);
    Send(MotionEvent::ACTION_MOVE, byPhase[TouchPhase::Moved]);
    Send(MotionEvent::ACTION_CANCEL, byPhase[TouchPhase::Canceled]);
    // The last finger is set aside before the other releases are sent, so that ACTION_UP closes
    // the gesture after them.
    const auto last = still ? TakeFirst(ended) : std::nullopt;
    SendWithFingerBits(MotionEvent::ACTION_POINTER_UP, ended);
    if (last) Send(MotionEvent::ACTION_UP, {*last});
}

MotionEvent::Pointer FingerInput::Track(const engine::Touch& touch) {
    const engine::Vec2 position = GetCorrectedPosition(touch);
    MotionEvent::Pointer pointer = ToPointer(touch, position);
    if (touch.phase == TouchPhase::Began) onTouchPointer_[touch.fingerId] = {};

    const auto record = onTouchPointer_.find(touch.fingerId);
    // A finger without a record, such as one dropped by CancelAll, passes through with the
    // engine's own deltas.
    if (record == onTouchPointer_.end()) return pointer;
    engine::Vec2& last = record->second;
    if (touch.delta.x * touch.delta.x + touch.delta.y * touch.delta.y < 1) {
        pointer.deltaX = (position.x - last.x) * touch.deltaTime;
        pointer.deltaY = (position.y - last.y) * touch.deltaTime;
    }
    last = position;
    // The record goes only after its final use, because the reference to the last position points
    // into it.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) onTouchPointer_.erase(record);
    return pointer;
}

void FingerInput::CancelAll() {
    touchCancel_ = true;
    Pointers cancelled;
    for (const engine::Touch& touch : GetTouches()) {
        // A touch that began in this frame has not been sent as a down, so there is nothing to
        // cancel for it.
        if (touch.phase == TouchPhase::Began) continue;
        cancelled.push_back(ToPointer(touch, touch.position));
        onTouchPointer_.erase(touch.fingerId);
    }
    Send(MotionEvent::ACTION_CANCEL, std::move(cancelled));
}

void FingerInput::Clear() {
    invalidTouch_ = true;
    Pointers cancelled;
    for (const engine::Touch& touch : GetTouches()) {
        if (touch.phase != TouchPhase::Canceled) continue;
        const MotionEvent::Pointer at = ToPointer(touch, touch.position);
        cancelled.push_back({at.id, at.x, at.y});
        onTouchPointer_.erase(touch.fingerId);
    }
    Send(MotionEvent::ACTION_CANCEL, std::move(cancelled));
}

void FingerInput::AcceptOnceReleased() {
    // The left mouse button has to be up as well, so a held click keeps touches ignored even when
    // the touch list is empty.
    if (GetTouches().empty() && !engine::Input::Get().GetKey(engine::key::MOUSE_LEFT)) invalidTouch_ = false;
}

void FingerInput::EndCancelOnceReleased() {
    if (GetTouches().empty()) touchCancel_ = false;
}

void FingerInput::Send(int action, Pointers pointers) {
    // An empty group sends nothing, which lets Update pass on every phase without checking it.
    if (!pointers.empty()) canvas_.OnTouchEvent(MotionEvent(action, std::move(pointers), false));
}

void FingerInput::SendWithFingerBits(int action, Pointers pointers) {
    for (const MotionEvent::Pointer& pointer : pointers) {
        // Fingers 0 and 2 add bits 8 and 10, or 0x500, to the action. An id outside the range gets
        // no bit, but its pointer is still sent.
        if (pointer.id >= 0 && pointer.id < FINGERS_WITH_A_BIT) action |= 1 << (FIRST_FINGER_BIT + pointer.id);
    }
    Send(action, std::move(pointers));
}

}  // namespace brix

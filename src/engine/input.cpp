/*
 * Queues input events and turns them into a state that holds still for a frame. BeginFrame first
 * clears what belonged to the last frame, then hands queued events to the Apply overloads until
 * one answers false. That event stays at the front with everything behind it, so order is kept
 * across frames. The getters read the result.
 */
#include "engine/input.h"

#include <algorithm>
#include <cmath>

namespace brix::engine {
namespace {

// Past this an axis counts as a pressed button.
constexpr float AXIS_PRESSED = 0.5f;

// Guards the bitsets, whose operator[] does not check its range.
bool IsKnown(int code) {
    return code > key::NONE && code < key::COUNT;
}

bool IsMouseButton(int code) {
    return code >= key::MOUSE_LEFT && code <= key::MOUSE_MIDDLE;
}

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

bool Input::GetKey(int code) const {
    return IsKnown(code) && held_[code];
}

bool Input::GetKeyDown(int code) const {
    return GetKey(code) && changed_[code];
}

bool Input::GetKeyUp(int code) const {
    return IsKnown(code) && !held_[code] && changed_[code];
}

void Input::Post(InputEvent event) {
    pending_.push_back(std::move(event));
}

// Both go in at once; Apply puts the release off to the frame after the press.
void Input::PostKeyPress(int code) {
    Post(KeyInput{code, true});
    Post(KeyInput{code, false});
}

void Input::PostClick(Vec2 position, int button) {
    Post(MouseMoveInput{position});
    PostKeyPress(button);
}

void Input::BeginFrame(int screenHeight, float secondsSinceLastFrame) {
    screenHeight_ = screenHeight;
    frameSeconds_ = secondsSinceLastFrame;
    changed_.reset();
    axesPushed_.reset();
    mouseButtonChanged_ = mouseDragged_ = false;
    wheel_ = 0;
    typed_.clear();
    // A finger that ended or was canceled has been shown for one frame by now. This must precede
    // the loop, which overwrites the phases.
    std::erase_if(touches_, IsOver);
    for (Touch& touch : touches_) {
        const TouchPhase phase = cancelTouches_ ? TouchPhase::Canceled : TouchPhase::Stationary;
        touch = {touch.fingerId, phase, touch.position, {}, frameSeconds_};
    }
    cancelTouches_ = false;

    // With A down, A up and B down queued, one frame takes A down and the next takes the other
    // two.
    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!pending_.empty() && std::visit(apply, pending_.front())) pending_.pop_front();
}

// The queue must not be empty. Keys and fingers stay untouched, but the pointer still follows, so
// that it is right when the game takes over again.
InputEvent Input::TakePendingEvent() {
    InputEvent event = std::move(pending_.front());
    pending_.pop_front();
    if (const auto* move = std::get_if<MouseMoveInput>(&event)) mouse_ = move->position;
    return event;
}

// Clearing `changed_` too means that no key reports going up. Fingers stay listed until the next
// BeginFrame shows them as Canceled. Queued events remain.
void Input::ReleaseAll() {
    held_.reset();
    changed_.reset();
    axes_.fill(0);
    composition_.clear();
    cancelTouches_ = true;
}

bool Input::Apply(const KeyInput& event) {
    // Events without effect count as taken; answering false would block the queue.
    if (!IsKnown(event.code) || event.repeat || held_[event.code] == event.down) return true;
    if (changed_[event.code]) return false;
    if (IsMouseButton(event.code)) {
        // A drag must be seen before its release, or it would pass for a click at its end.
        if (mouseDragged_) return false;
        mouseButtonChanged_ = true;
        if (event.down) mouseClicks_ = event.clicks;
    }
    held_[event.code] = event.down;
    changed_[event.code] = true;
    return true;
}

bool Input::Apply(const MouseMoveInput& event) {
    if (event.position == mouse_) return true;
    // The frame that shows a press or release must also show the pointer where it happened.
    if (mouseButtonChanged_) return false;
    mouse_ = event.position;
    mouseDragged_ = held_[key::MOUSE_LEFT] || held_[key::MOUSE_RIGHT];
    return true;
}

bool Input::Apply(const WheelInput& event) {
    wheel_ += event.notches * WHEEL_PER_NOTCH;
    return true;
}

bool Input::Apply(const TouchInput& event) {
    const Vec2 position = FlipY(event.position);
    const auto touch = std::ranges::find(touches_, event.fingerId, &Touch::fingerId);
    if (touch == touches_.end()) {
        // A finger refused here stays unknown, so its later moves and its end are dropped as well.
        if (event.phase == TouchPhase::Began && (multiTouch_ || touches_.empty())) {
            touches_.push_back({event.fingerId, TouchPhase::Began, position, {}, frameSeconds_});
            // A finger's press is the latest press, and no click of a double click.
            mouseClicks_ = 0;
        }
        return true;
    }
    // A finger shows one phase in a frame.
    const bool goesOnMoving = touch->phase == TouchPhase::Moved && event.phase == TouchPhase::Moved;
    // Moves within a frame merge, their deltas adding up: from x 10 to 14 to 20 gives 10. Another
    // change of phase waits.
    if (touch->phase != TouchPhase::Stationary && !goesOnMoving) return false;
    touch->phase = event.phase;
    touch->delta.x += position.x - touch->position.x;
    touch->delta.y += position.y - touch->position.y;
    touch->position = position;
    return true;
}

bool Input::Apply(const AxisInput& event) {
    const auto axis = static_cast<std::size_t>(event.axis);
    const bool wasPressed = std::abs(axes_.at(axis)) > AXIS_PRESSED;
    const bool pressed = std::abs(event.value) > AXIS_PRESSED;
    // A quick flick from 0 to 1 and back keeps its push for a frame, as a short key press does.
    if (axesPushed_[axis] && !pressed) return false;
    if (pressed && !wasPressed) axesPushed_[axis] = true;
    axes_[axis] = event.value;
    return true;
}

bool Input::Apply(const TextInput& event) {
    // Finished text ends the composition it came from.
    composition_ = event.composing ? event.text : "";
    if (!event.composing) typed_ += event.text;
    return true;
}

}  // namespace brix::engine

// The state of keyboard, mouse, fingers and controller for the current frame. Events wait in a queue, and a frame
// takes only as many as it can show: a press shorter than a frame is held for one, exactly where it was made.
// Positions answered here count UP from the bottom left of the screen. Main thread only.
#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <string>
#include <vector>

#include "engine/input_event.h"
#include "engine/keys.h"

namespace brix::engine {

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
    float deltaTime = 0;  // Seconds.
};

class Input {
public:
    // The wheel's zoom spreads a pinch by 200 screen pixels per unit, so that a notch leaves full size, where a
    // pinch holds for a while, on windows up to twice the reference width.
    static constexpr float WHEEL_PER_NOTCH = 0.6f;

    static Input& Get();

    // Held, went down this frame, went up this frame. Mouse buttons are keys too. An unknown code is never held.
    bool GetKey(int code) const;
    bool GetKeyDown(int code) const;
    bool GetKeyUp(int code) const;
    bool AnyKey() const { return held_.any(); }

    Vec2 GetMousePosition() const { return FlipY(mouse_); }
    // Of the latest press of a mouse button: 2 for the second click of a double click; 0 once a finger went down.
    int GetMouseClicks() const { return mouseClicks_; }
    // This frame's turn of the wheel, positive away from the player.
    float GetWheel() const { return wheel_; }
    const std::vector<Touch>& GetTouches() const { return touches_; }
    float GetAxis(Axis axis) const { return axes_.at(static_cast<std::size_t>(axis)); }

    // What was typed this frame and what the input method is composing, in UTF-8, while the window takes text.
    const std::string& GetTypedText() const { return typed_; }
    const std::string& GetComposition() const { return composition_; }

    // While off, only the first finger counts.
    bool IsMultiTouchEnabled() const { return multiTouch_; }
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

    // The way in for the window and for drivers alike.
    void Post(InputEvent event);
    void PostKeyPress(int code);
    void PostClick(Vec2 position, int button = key::MOUSE_LEFT);
    bool HasPendingEvents() const { return !pending_.empty(); }

    // The pointer as events give it, counted down from the top.
    Vec2 GetPointer() const { return mouse_; }

    // For the frame loop.
    void BeginFrame(int screenHeight, float secondsSinceLastFrame);
    // Takes the next event away from the game, for a dialog that covers it.
    InputEvent TakePendingEvent();
    // Lets go of every key, button and finger.
    void ReleaseAll();

private:
    // Each answers false when the event has to wait for the next frame.
    bool Apply(const KeyInput& event);
    bool Apply(const MouseMoveInput& event);
    bool Apply(const WheelInput& event);
    bool Apply(const TouchInput& event);
    bool Apply(const AxisInput& event);
    bool Apply(const TextInput& event);

    Vec2 FlipY(Vec2 position) const { return {position.x, static_cast<float>(screenHeight_) - position.y}; }

    std::deque<InputEvent> pending_;
    std::bitset<key::COUNT> held_;
    std::bitset<key::COUNT> changed_;
    Vec2 mouse_;
    bool mouseButtonChanged_ = false;
    int mouseClicks_ = 0;
    bool mouseDragged_ = false;
    float wheel_ = 0;
    std::vector<Touch> touches_;
    bool cancelTouches_ = false;
    std::array<float, static_cast<std::size_t>(Axis::Count)> axes_{};
    std::bitset<static_cast<std::size_t>(Axis::Count)> axesPushed_;
    std::string typed_;
    std::string composition_;
    bool multiTouch_ = true;
    int screenHeight_ = 0;
    float frameSeconds_ = 0;
};

}  // namespace brix::engine

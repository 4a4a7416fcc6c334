// One thing that the player did, as the window reports it or a driver injects it.
// Positions are screen pixels counted down from the top left, as in a screenshot.
#pragma once

#include <string>
#include <variant>

#include "engine/geometry.h"

namespace brix::engine {

// -1 to 1 with right and down positive; triggers 0 to 1.
enum class Axis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, DpadX, DpadY, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A keyboard key, a controller button, or a mouse button at the pointer's last position.
struct KeyInput {
    int code = 0;
    bool down = false;
    bool repeat = false;
    // For a mouse button going down: how many quick clicks on one spot it ends, itself counted, as the system
    // counts them; 2 for the second click of a double click.
    int clicks = 1;
};

struct MouseMoveInput {
    Vec2 position;
};

struct WheelInput {
    float notches = 0;  // Positive away from the player.
};

struct TouchInput {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

struct AxisInput {
    Axis axis = Axis::LeftX;
    float value = 0;
};

// Typed text, or with `composing` the input method's unfinished text, which replaces the previous one.
struct TextInput {
    std::string text;
    bool composing = false;
};

using InputEvent = std::variant<KeyInput, MouseMoveInput, WheelInput, TouchInput, AxisInput, TextInput>;

}  // namespace brix::engine

/*
 * Turns SDL events into the engine's own input events. TranslateEvent switches on the event's
 * type, lets a helper build a key, axis or touch input where one is needed, and posts the result
 * to the Input it was given; nothing is kept between calls. Key and button numbers reach the
 * engine's codes by table or by arithmetic, and one without a mapping is still posted, as
 * key::NONE. Mouse positions are scaled by pixelsPerPoint, finger positions by the screen's size.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/input.h"
#include "engine/window.h"

namespace brix::engine {
namespace {

constexpr float STICK_DEAD_ZONE = 0.2f;

struct Mapping {
    int sdl;
    int code;
};

constexpr Mapping NAMED_KEYS[] = {
    {SDLK_KP_0, key::KEYPAD_0},
    {SDLK_KP_PERIOD, key::KEYPAD_PERIOD},
    {SDLK_KP_DIVIDE, key::KEYPAD_DIVIDE},
    {SDLK_KP_MULTIPLY, key::KEYPAD_MULTIPLY},
    {SDLK_KP_MINUS, key::KEYPAD_MINUS},
    {SDLK_KP_PLUS, key::KEYPAD_PLUS},
    {SDLK_KP_ENTER, key::KEYPAD_ENTER},
    {SDLK_UP, key::UP},
    {SDLK_DOWN, key::DOWN},
    {SDLK_RIGHT, key::RIGHT},
    {SDLK_LEFT, key::LEFT},
    {SDLK_INSERT, key::INSERT},
    {SDLK_HOME, key::HOME},
    {SDLK_END, key::END},
    {SDLK_PAGEUP, key::PAGE_UP},
    {SDLK_PAGEDOWN, key::PAGE_DOWN},
    {SDLK_RSHIFT, key::RIGHT_SHIFT},
    {SDLK_LSHIFT, key::LEFT_SHIFT},
    {SDLK_RCTRL, key::RIGHT_CONTROL},
    {SDLK_LCTRL, key::LEFT_CONTROL},
    {SDLK_RALT, key::RIGHT_ALT},
    {SDLK_LALT, key::LEFT_ALT},
    {SDLK_APPLICATION, key::MENU},
};

constexpr Mapping MOUSE_BUTTONS[] = {
    {SDL_BUTTON_LEFT, key::MOUSE_LEFT},
    {SDL_BUTTON_RIGHT, key::MOUSE_RIGHT},
    {SDL_BUTTON_MIDDLE, key::MOUSE_MIDDLE},
};

// The D-pad is absent because FromControllerButton turns it into axis values before it looks here.
constexpr Mapping CONTROLLER_BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_A, key::JOYSTICK_BUTTON_0},
    {SDL_CONTROLLER_BUTTON_B, key::JOYSTICK_BUTTON_0 + 1},
    {SDL_CONTROLLER_BUTTON_X, key::JOYSTICK_BUTTON_0 + 2},
    {SDL_CONTROLLER_BUTTON_Y, key::JOYSTICK_BUTTON_0 + 3},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, key::JOYSTICK_BUTTON_0 + 4},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, key::JOYSTICK_BUTTON_0 + 5},
    {SDL_CONTROLLER_BUTTON_BACK, key::JOYSTICK_BUTTON_0 + 6},
    {SDL_CONTROLLER_BUTTON_START, key::JOYSTICK_BUTTON_0 + 7},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, key::JOYSTICK_BUTTON_0 + 8},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, key::JOYSTICK_BUTTON_0 + 9},
};

// Searches from the front and gives key::NONE for a number that the table lacks, so callers need
// no check of their own.
int Find(std::span<const Mapping> mappings, int sdl) {
    const auto found = std::ranges::find(mappings, sdl, &Mapping::sdl);
    return found == mappings.end() ? key::NONE : found->code;
}

int KeyCodeOf(SDL_Keycode symbol) {
    // Up to Delete, 127, SDL's key codes are the characters themselves: the A key passes through
    // as 97, a lower-case 'a'.
    if (symbol <= SDLK_DELETE) return symbol;
    // SDL numbers keypad 1 to 9 in a row and puts 0 after the 9, so 0 has its own entry in
    // NAMED_KEYS. Keypad 3 gives KEYPAD_0 + 1 + 2.
    if (symbol >= SDLK_KP_1 && symbol <= SDLK_KP_9) return key::KEYPAD_0 + 1 + (symbol - SDLK_KP_1);
    // F5 gives F1 + 4. SDL does not number F13 next to F12, so the keys from there on go to the
    // table and come out as NONE.
    if (symbol >= SDLK_F1 && symbol <= SDLK_F12) return key::F1 + (symbol - SDLK_F1);
    return Find(NAMED_KEYS, symbol);
}

// Each pair of opposite D-pad buttons shares one axis: left and up push it to -1, right and down
// to 1, and a release posts zero.
InputEvent FromControllerButton(const SDL_ControllerButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    const float push = down ? 1 : 0;
    switch (event.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return AxisInput{Axis::DpadX, -push};
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return AxisInput{Axis::DpadX, push};
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return AxisInput{Axis::DpadY, -push};
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return AxisInput{Axis::DpadY, push};
        default: return KeyInput{Find(CONTROLLER_BUTTONS, event.button), down};
    }
}

AxisInput FromControllerAxis(const SDL_ControllerAxisEvent& event) {
    // The cast below takes SDL's axis number unchanged, so the enumerators must keep SDL's
    // numbering, or a stick would move the wrong axis.
    static_assert(static_cast<int>(Axis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "same order as SDL's");
    // SDL's range is lopsided: -32768 / 32767 falls just below -1 and is clamped, while the
    // largest value gives exactly 1.
    const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    // A raw 6000 is about 0.18 and becomes 0; a raw 8000 is about 0.24 and passes as it is, not
    // stretched to start from 0 at the zone's edge. Triggers go through the same test.
    return {static_cast<Axis>(event.axis), std::abs(value) < STICK_DEAD_ZONE ? 0 : value};
}

TouchInput FromFinger(const SDL_TouchFingerEvent& event, PixelSize screen) {
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // SDL gives finger positions as fractions of the window, so x = 0.5 on a screen 1920 wide
    // becomes 960.
    return {static_cast<int>(event.fingerId),
            phase,
            {event.x * static_cast<float>(screen.width), event.y * static_cast<float>(screen.height)}};
}

}  // namespace

void TranslateEvent(const SDL_Event& event, PixelSize screen, Vec2 pixelsPerPoint, Input& input) {
    // SDL counts the mouse in window points, which may be larger than pixels: with 2 pixels per
    // point, x = 100 is posted as 200.
    const auto moveTo = [&](int x, int y) {
        input.Post(
            MouseMoveInput{{static_cast<float>(x) * pixelsPerPoint.x, static_cast<float>(y) * pixelsPerPoint.y}});
    };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            input.Post(KeyInput{KeyCodeOf(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat != 0});
            break;
        case SDL_MOUSEMOTION: moveTo(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so that the press or release is handled where it happened
            // even if no motion event came before it.
            moveTo(event.button.x, event.button.y);
            input.Post(KeyInput{Find(MOUSE_BUTTONS, event.button.button), event.type == SDL_MOUSEBUTTONDOWN, false,
                                event.button.clicks});
            break;
        case SDL_MOUSEWHEEL: input.Post(WheelInput{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A touchpad's fingers move the mouse and are nowhere on the screen.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
                input.Post(FromFinger(event.tfinger, screen));
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: input.Post(FromControllerButton(event.cbutton)); break;
        case SDL_CONTROLLERAXISMOTION: input.Post(FromControllerAxis(event.caxis)); break;
        case SDL_TEXTINPUT: input.Post(TextInput{event.text.text}); break;
        // The flag marks text that an input method is still composing, which later events may
        // replace; SDL_TEXTINPUT brings the finished text.
        case SDL_TEXTEDITING: input.Post(TextInput{event.edit.text, true}); break;
        case SDL_TEXTEDITING_EXT: input.Post(TextInput{event.editExt.text, true}); break;
        default: break;
    }
}

}  // namespace brix::engine

/*
 * Takes a reading of the engine's input on each Update into KInput's static fields, and tells the
 * canvas when a controller or a finger is in use. The fields hold their values until the next
 * Update, while the three key queries ask the engine directly and do not depend on it.
 */
#include "framework/app/k_input.h"

#include <algorithm>
#include <array>

#include "engine/input.h"
#include "engine/screen.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/finger_input.h"

namespace brix {
namespace {

bool IsControllerInUse() {
    // The pad, the face buttons, the shoulders and triggers, plus and minus; the stick clicks do not count.
    constexpr std::array BUTTONS = {
        Canvas::JOYSTICK_INDEX_Up,   Canvas::JOYSTICK_INDEX_Right, Canvas::JOYSTICK_INDEX_Down,
        Canvas::JOYSTICK_INDEX_Left, Canvas::JOYSTICK_INDEX_A,     Canvas::JOYSTICK_INDEX_B,
        Canvas::JOYSTICK_INDEX_X,    Canvas::JOYSTICK_INDEX_Y,     Canvas::JOYSTICK_INDEX_L,
        Canvas::JOYSTICK_INDEX_R,    Canvas::JOYSTICK_INDEX_ZL,    Canvas::JOYSTICK_INDEX_ZR,
        Canvas::JOYSTICK_INDEX_Plus, Canvas::JOYSTICK_INDEX_Minus};
    if (std::ranges::any_of(BUTTONS, [](int index) { return Canvas::GetJoystickButton(index, true); })) return true;
    constexpr std::array STICK_AXES = {Canvas::JOYSTICK_INDEX_StickLLeft, Canvas::JOYSTICK_INDEX_StickLUp,
                                       Canvas::JOYSTICK_INDEX_StickRLeft, Canvas::JOYSTICK_INDEX_StickRUp};
    // Either sign counts as use, so the test is against 0 and not for a positive value.
    return std::ranges::any_of(STICK_AXES, [](int index) { return Canvas::GetJoystickAxis(index) != 0; });
}

}  // namespace

void KInput::Update() {
    const engine::Input& input = engine::Input::Get();
    anyKey = input.AnyKey();
    anyKeyboard = false;
    anyJoystick = IsControllerInUse();
    wheel_ = input.GetWheel();

    Canvas& canvas = Canvas::GetInstance();
    // An idle controller reports nothing here, so the device that was noted last is left as it is.
    if (anyJoystick) canvas.SetCurrentInputDevice(InputDevices::Joystick);
    if (canvas.IsFingerTouch() && !input.GetTouches().empty()) {
        const engine::Vec2 finger = FingerInput::GetCorrectedPosition(input.GetTouches().front());
        // Turns the y axis over: on a screen 720 high, a finger at y 700 is noted at 20.
        canvas.NotePointerAt(InputDevices::Touch, finger.x, static_cast<float>(engine::screen::Height()) - finger.y);
    }
}

bool KInput::GetKey(int code) {
    return engine::Input::Get().GetKey(code);
}

bool KInput::GetKeyDown(int code) {
    return engine::Input::Get().GetKeyDown(code);
}

bool KInput::GetKeyUp(int code) {
    return engine::Input::Get().GetKeyUp(code);
}

}  // namespace brix

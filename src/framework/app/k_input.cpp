#include "framework/app/k_input.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/screen.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/finger_input.h"

namespace brix {
namespace {

bool IsControllerInUse() {
    for (int index = 0; index < Canvas::JOYSTICK_INDEX_StickLLeft; ++index) {
        if (Canvas::GetJoystickButton(index, true)) return true;
    }
    constexpr std::array STICK_AXES = {Canvas::JOYSTICK_INDEX_StickLLeft, Canvas::JOYSTICK_INDEX_StickLUp,
                                       Canvas::JOYSTICK_INDEX_StickRLeft, Canvas::JOYSTICK_INDEX_StickRUp};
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
    if (anyJoystick) canvas.SetCurrentInputDevice(InputDevices::Joystick);
    if (canvas.IsFingerTouch() && !input.GetTouches().empty()) {
        const engine::Vec2 finger = FingerInput::GetCorrectedPosition(input.GetTouches().front());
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

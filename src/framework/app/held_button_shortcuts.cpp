/*
 * Turns long holds of shoulder buttons into actions, looking at the buttons anew in each call of
 * Update. All gestures share one start time: HeldLongerThan sets it when first asked, and Update
 * clears it once nothing is held. Passing from one gesture to another without a free frame
 * therefore keeps the time already counted.
 */
#include "framework/app/held_button_shortcuts.h"

#include "engine/keys.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/j_system.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/services/service_hooks.h"

namespace brix {
namespace {

constexpr std::int64_t SUPPORT_HOLD_MS = 4000;
constexpr std::int64_t DEBUG_HOLD_MS = 400;

bool IsSupportGestureHeld() {
    return (Canvas::GetJoystickButton(Canvas::JOYSTICK_INDEX_L) ||
            Canvas::GetJoystickButton(Canvas::JOYSTICK_INDEX_ZL)) &&
           Canvas::GetInstance().GetSoftLabelL() == "ｻｲﾄ";
}

bool IsUnassignedTriggerHeld(int index) {
    // A trigger that has a key assigned is left to that key.
    return Canvas::GetInstance().GetJoystick2Keycode(index) == engine::key::NONE && Canvas::GetJoystickButton(index);
}

}  // namespace

bool HeldButtonShortcuts::Update() {
    FormManagerBase* forms = FormManagerBase::GetInstance();
    const Ref<FormBase> top = FormManagerBase::FindTopForm();
    const auto onTitle = [&top] { return top->GetTypeName().Contains("Title"); };

    // `top` is tested first because onTitle dereferences it.
    bool held = top && IsSupportGestureHeld() && onTitle();
    if (held && HeldLongerThan(SUPPORT_HOLD_MS)) {
        // Without a support form the hold has no effect, and the update goes on.
        if (const Ref<FormBase> support = ServiceHooks::GetInstance().CreateSupportForm()) return forms->Push(support);
    }
    if (top && Config::DEBUG) held |= UpdateDebugButtons(!onTitle() && forms->GetFormsNum() == 1);
    if (!held) beginJoystickTime_.reset();
    return false;
}

bool HeldButtonShortcuts::HeldLongerThan(std::int64_t ms) {
    if (!beginJoystickTime_) beginJoystickTime_ = JSystem::CurrentTimeMillis();
    // Exactly 400 ms is not yet enough for a limit of 400.
    return JSystem::MillisSince(*beginJoystickTime_) > ms;
}

// Answers whether one of the gestures is under way.
bool HeldButtonShortcuts::UpdateDebugButtons(bool inGame) {
    Canvas& canvas = Canvas::GetInstance();
    const bool menuHeld = inGame && IsUnassignedTriggerHeld(Canvas::JOYSTICK_INDEX_ZL);
    if (menuHeld && HeldLongerThan(DEBUG_HOLD_MS)) {
        canvas.KeyClick(Canvas::KEY_0);
        canvas.SetInputGuardJoystick();
        // Starts the count again, so a continued hold does not click on every frame.
        beginJoystickTime_.reset();
    }
    const bool skipHeld = IsUnassignedTriggerHeld(Canvas::JOYSTICK_INDEX_ZR);
    if (skipHeld && HeldLongerThan(DEBUG_HOLD_MS)) canvas.joystickSkip_ = true;
    // The exchange makes this run once, on the first update after a skip ends.
    if (!skipHeld && std::exchange(canvas.joystickSkip_, false)) {
        canvas.inputGuardJoystickAppFrame_ = IApplication::TotalFrames();
    }
    return menuHeld || skipHeld;
}

}  // namespace brix

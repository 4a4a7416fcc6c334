/*
 * Turns the engine's raw controller keys and axes into press counts, stick positions and a screen
 * cursor. AdvanceButtons samples each button into buttons_, and the press, down, up and hold
 * queries read that stored state, so they change only when it runs. Those queries also go through
 * AcceptsInput, which silences them while a guard is active; GetJoystickButton, GetJoystickAxis
 * and GetJoystickPressCount don't. The stick pointer and the cursor are set from outside and kept
 * apart from the buttons. Changing the controller type resets the stick pointer but leaves the
 * cursor where it is.
 */
#include "framework/graphics/controller.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/k_input.h"
#include "framework/forms/form_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

namespace key = engine::key;
using engine::Axis;

// controllerIndex_ is a position in this table, not a type value, and ChangeControllerType steps
// through the table in this order.
constexpr std::array CONTROLLER_TABLE = {Controller::CONTROLLER_TYPE_JOYSTICK,
                                         Controller::CONTROLLER_TYPE_SCREENCURSOR};
constexpr float DEFAULT_POINTER_ASOBI = 0.1F;
constexpr int GUARD_FRAMES_AFTER_RELEASE = 2;

// The other indices are read from axes, or are never pressed.
constexpr std::array<int, Controller::JOYSTICK_INDEX_MAX> JOYSTICK_CODE = {key::JOYSTICK_BUTTON_0,
                                                                           key::JOYSTICK_BUTTON_0 + 1,
                                                                           key::JOYSTICK_BUTTON_0 + 3,
                                                                           key::JOYSTICK_BUTTON_0 + 2,
                                                                           key::NONE,
                                                                           key::NONE,
                                                                           key::JOYSTICK_BUTTON_0 + 4,
                                                                           key::JOYSTICK_BUTTON_0 + 5};

// The sign makes a direction read positive when it is pushed. With DpadY at -1, Up reads 1 and
// Down reads -1.
struct AxisSource {
    int index;
    Axis axis;
    float sign;
};

constexpr std::array<AxisSource, 10> AXIS_SOURCES = {{
    {Controller::JOYSTICK_INDEX_ZL, Axis::LeftTrigger, 1},
    {Controller::JOYSTICK_INDEX_ZR, Axis::RightTrigger, 1},
    {Controller::JOYSTICK_INDEX_Left, Axis::DpadX, -1},
    {Controller::JOYSTICK_INDEX_Up, Axis::DpadY, -1},
    {Controller::JOYSTICK_INDEX_Right, Axis::DpadX, 1},
    {Controller::JOYSTICK_INDEX_Down, Axis::DpadY, 1},
    {Controller::JOYSTICK_INDEX_StickLLeft, Axis::LeftX, 1},
    {Controller::JOYSTICK_INDEX_StickLUp, Axis::LeftY, 1},
    {Controller::JOYSTICK_INDEX_StickRLeft, Axis::RightX, 1},
    {Controller::JOYSTICK_INDEX_StickRUp, Axis::RightY, 1},
}};

// Indices past the end wrap around to the start. A negative remainder becomes a huge slot, which
// the at() calls reject with an exception.
std::size_t ToSlot(int index) {
    return static_cast<std::size_t>(index % Controller::JOYSTICK_INDEX_MAX);
}

// In the form editor, the z and c keys stand in for ZL and ZR.
bool IsHeldOnFormEditorKeyboard(int index) {
    return Config::USE_FORMEDITOR && ((index == Controller::JOYSTICK_INDEX_ZL && KInput::GetKey('z')) ||
                                      (index == Controller::JOYSTICK_INDEX_ZR && KInput::GetKey('c')));
}

// With a limit of 10 and an extent of 100, 3 becomes 10 and 97 becomes 90. If the extent is too
// small for both margins, the upper bound wins.
float ClampToBand(float position, int extent) {
    return std::min(std::max<float>(position, Controller::SIDE_LIMIT),
                    static_cast<float>(extent - Controller::SIDE_LIMIT));
}

}  // namespace

Controller::Controller() : assignedKeyCodeZL_(key::KEYPAD_0), assignedKeyCodeZR_(key::KEYPAD_0 + 4) {}

// Button states, the controller type and the screen cursor are left untouched; InitScreenCursor
// resets the cursor.
void Controller::InitJoystick() {
    joystickPointerAsobi_ = DEFAULT_POINTER_ASOBI;
    joystickPointer_ = {};
    joystickButtonDraw_.reset();
    // joystickButtonDraw_ stays empty on other platforms, so it has to be tested before use.
    if (Config::IsConsole() || Language::IsJoystickEmulation()) joystickButtonDraw_.emplace();
    joystickKeyReverse_ = false;
    joystickButtonType_ = JOYSTICK_BUTTON_SWITCH;
    hasJoystick_ = false;
}

bool Controller::IsJoystickEnable() {
    return Config::JOYSTICK_ENABLE;
}

bool Controller::GetJoystickButton(int index, bool /*ignoreKeyCode*/) {
    const int code = JOYSTICK_CODE.at(ToSlot(index));
    if (code != key::NONE) return KInput::GetKey(code);
    // A button without a key code is read from its axis and counts as pressed only above the
    // threshold, so the opposite D-pad direction, which reads negative, doesn't. Stick indices are
    // ruled out by their number, which relies on them following all the buttons.
    return index % JOYSTICK_INDEX_MAX < JOYSTICK_INDEX_StickLLeft && GetJoystickAxis(index) > JOYSTICK_AXIS_ASOBI;
}

float Controller::GetJoystickAxis(int index) {
    const auto source = std::ranges::find(AXIS_SOURCES, index % JOYSTICK_INDEX_MAX, &AxisSource::index);
    // An index without an axis, such as that of button A, reads as 0.
    if (source == AXIS_SOURCES.end()) return 0;
    const float value = engine::Input::Get().GetAxis(source->axis) * source->sign;
    if (value != 0 && source->axis == Axis::DpadY && !Config::ENGINE_EDITOR) {
        Log::Info(String("dpad1_horizontal ") + value);
    }
    return value;
}

float Controller::GetJoystickAnalog(int index, bool asobi) {
    const float value = Config::JOYSTICK_ENABLE ? GetJoystickAxis(index) : 0;
    // Values inside the dead zone become 0, and those outside are passed on unscaled, so the
    // result jumps from 0 straight to the threshold.
    return asobi && std::abs(value) < JOYSTICK_AXIS_ASOBI ? 0 : value;
}

void Controller::AdvanceButtons(int repeatInterval) {
    for (int index = 0; index < JOYSTICK_INDEX_MAX; ++index) {
        ButtonState& button = buttons_.at(ToSlot(index));
        if (!GetJoystickButton(index) && !IsHeldOnFormEditorKeyboard(index)) {
            // A release sets up for a single call: the next one finds press at 0 and clears it.
            button = {.up = button.press > 0};
            continue;
        }
        // The form on top when X or Y goes down is remembered. This must happen before press is
        // raised below, since 0 is what marks the first call of a press.
        if (button.press == 0 && index == JOYSTICK_INDEX_X) pressedXButtonForm_ = FormManagerBase::FindTopForm();
        if (button.press == 0 && index == JOYSTICK_INDEX_Y) pressedYButtonForm_ = FormManagerBase::FindTopForm();
        // Both fields are worked out from the old count. With a repeatInterval of 3, down is true
        // on the first call, false on the second and third, and true on each call from the fourth
        // while the button is held.
        button = {.press = button.press + 1, .down = button.press == 0 || button.press >= repeatInterval};
        // Once set, this stays true after the button is released, until InitJoystick.
        hasJoystick_ = true;
    }
}

const Controller::ButtonState& Controller::GetButton(int index) const {
    return buttons_.at(ToSlot(index));
}

bool Controller::AcceptsInput() {
    // CheckJoystickGuard changes the guard's state, and as the last condition it runs only when
    // the others have passed.
    return Config::JOYSTICK_ENABLE && !InvalidJoystick && !Canvas::GetInstance().CheckInputGuard() &&
           !CheckJoystickGuard();
}

bool Controller::GetJoystickPress(int index) {
    return AcceptsInput() && GetButton(index).press > 0;
}

bool Controller::GetJoystickDown(int index) {
    return AcceptsInput() && GetButton(index).down;
}

bool Controller::GetJoystickUp(int index) {
    return AcceptsInput() && GetButton(index).up;
}

bool Controller::GetJoystickHoldDown(int index, int frames) {
    if (!AcceptsInput()) return false;
    const int count = GetButton(index).press;
    if (Config::PRINT && count != 0) Log::Info(String("GetJoystickHoldDown(") + index + ")    " + count + "/" + frames);
    // This stays true for as long as the button is held past the limit, unlike GetJoystickDown,
    // which can be false between the first press and the repeats.
    return count >= frames;
}

bool Controller::GetJoystickAnalogPress(int index, bool asobi) {
    return AcceptsInput() && GetJoystickAnalog(index, asobi) != 0;
}

int Controller::GetJoystickPressCount(int index) const {
    // The guards are not consulted, so a count can be seen here while GetJoystickPress answers
    // false.
    return Config::JOYSTICK_ENABLE ? GetButton(index).press : 0;
}

void Controller::SetStick(float x, float y) {
    // The length is kept with the direction so that the dead zone can be tested on the whole tilt:
    // 0.3 and 0.4 give 0.5.
    joystickPointer_ = {x, y, std::sqrt(x * x + y * y)};
}

std::optional<Controller::Stick> Controller::GetJoystickPointer(bool enableAsobi) const {
    // With the default dead zone of 0.1, a tilt of 0.06 on both axes has a length of about 0.085
    // and gives nothing.
    if (enableAsobi && joystickPointer_.length < joystickPointerAsobi_) return std::nullopt;
    return joystickPointer_;
}

// The button is returned only if the top form maps it to the expected key, so a form that remaps
// it, or having no form at all, gives nothing.
std::optional<int> Controller::GetMappedButton(int button, int code) {
    const Ref<FormBase> top = FormManagerBase::FindTopForm();
    return top && top->GetJoystickKeycode(button) == code ? std::optional(button) : std::nullopt;
}

std::optional<int> Controller::GetConfirmButton() const {
    // Reversing swaps the buttons, but each keeps its own key: B is still checked against
    // BACKSPACE when it confirms.
    return joystickKeyReverse_ ? GetMappedButton(JOYSTICK_INDEX_B, key::BACKSPACE)
                               : GetMappedButton(JOYSTICK_INDEX_A, key::KEYPAD_ENTER);
}

std::optional<int> Controller::GetBackButton() const {
    return joystickKeyReverse_ ? GetMappedButton(JOYSTICK_INDEX_A, key::KEYPAD_ENTER)
                               : GetMappedButton(JOYSTICK_INDEX_B, key::BACKSPACE);
}

void Controller::SetJoystickKeyCode(int ZL, int ZR) {
    assignedKeyCodeZL_ = ZL;
    assignedKeyCodeZR_ = ZR;
}

// Only ZL and ZR have assignable keys. The index is compared as given, without the wrapping that
// ToSlot does.
int Controller::GetJoystick2Keycode(int index) const {
    if (index == JOYSTICK_INDEX_ZL) return assignedKeyCodeZL_;
    return index == JOYSTICK_INDEX_ZR ? assignedKeyCodeZR_ : key::NONE;
}

bool Controller::CheckJoystickGuard() {
    if (inputGuardJoystick_) {
        // The guard holds until all joystick input is let go, so a button held since before it was
        // set can't act on what comes next.
        if (KInput::anyJoystick) return true;
        inputGuardJoystick_ = false;
        inputGuardJoystickAppFrame_ = IApplication::TotalFrames();
    }
    // If the release is seen at frame 100, frames 100 and 101 are still blocked and 102 is
    // accepted.
    return IApplication::TotalFrames() - inputGuardJoystickAppFrame_ < GUARD_FRAMES_AFTER_RELEASE;
}

int Controller::GetControllerType() const {
    return CONTROLLER_TABLE.at(static_cast<std::size_t>(controllerIndex_));
}

void Controller::ChangeControllerType() {
    controllerIndex_ = (controllerIndex_ + 1) % static_cast<int>(CONTROLLER_TABLE.size());
    // The tilt is dropped so that it doesn't carry over to the new type.
    joystickPointer_ = {};
}

void Controller::SetControllerType(int type) {
    const auto found = std::ranges::find(CONTROLLER_TABLE, type);
    // An unknown type changes nothing, and the stick pointer is kept too.
    if (found == CONTROLLER_TABLE.end()) return;
    controllerIndex_ = static_cast<int>(found - CONTROLLER_TABLE.begin());
    joystickPointer_ = {};
}

void Controller::InitScreenCursor() {
    screenPointer_ = screenCursor_ = {};
    screenCursorResumptionFrame_ = screenCursorDrawFrame_ = 0;
}

void Controller::SetScreenPointer(float x, float y) {
    // The pointer keeps the position as given, while the cursor is held inside the margins, so the
    // two can differ near an edge.
    screenPointer_ = {x, y};
    SetScreenCursor(x, y);
}

void Controller::SetScreenCursor(float x, float y) {
    const Canvas& canvas = Canvas::GetInstance();
    screenCursor_ = {ClampToBand(x, canvas.GetWidth()), ClampToBand(y, canvas.GetHeight())};
}

void Controller::JumpScreenCursor(float x, float y) {
    // Only the cursor jumps; screenPointer_ keeps its earlier position.
    SetScreenCursor(x, y);
    screenCursorResumptionFrame_ = SCREENCURSOR_RESUME_MAX;
}

std::optional<Controller::Cursor> Controller::GetScreenCursor() const {
    if (IsJoystick()) return std::nullopt;
    return screenCursor_;
}

}  // namespace brix

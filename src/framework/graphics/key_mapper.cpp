#include "framework/graphics/key_mapper.h"

#include <algorithm>

#include "engine/keys.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/k_input.h"
#include "framework/app/key_event.h"
#include "framework/base/j_system.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_base.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/mouse_input.h"

namespace brix {
namespace {

namespace key = engine::key;

constexpr int CYCLE_GLYPH_STYLE_KEY = key::F1 + 5;
constexpr int WHEEL_ORIENTATION_AUTO = 0;
constexpr int WHEEL_ORIENTATION_VERTICAL = 1;

bool IsArrow(int code) {
    return code == key::UP || code == key::DOWN || code == key::RIGHT || code == key::LEFT;
}

bool IsShiftWithControl(int code) {
    const int control = code == key::LEFT_SHIFT ? key::LEFT_CONTROL : key::RIGHT_CONTROL;
    return (code == key::LEFT_SHIFT || code == key::RIGHT_SHIFT) && KInput::GetKey(code) && KInput::GetKey(control);
}

bool TopFormMaps(int button, int code) {
    const Ref<FormBase> top = FormManagerBase::FindTopForm();
    return top && top->GetJoystickKeycode(button) == code;
}

}  // namespace

KeyMapper::KeyMapper(Canvas& canvas)
    : canvas_(canvas), VALID_KEYS(MakeValidKeys()), onValidKeys_(VALID_KEYS.size()), BOOT_FIRST_DEBUG(Config::DEBUG) {
    if (Config::ENGINE_EDITOR) editorPad_.Load();
}

bool KeyMapper::ControlIsSoftKey() {
    return !Config::JOYSTICK_ENABLE && IApplication::IsPaintModeEnable() && IApplication::IsMetaKeyEnable();
}

bool KeyMapper::IsBuiltInGuiOpen() {
    const IApplication* app = IApplication::GetCurrentApp();
    return app && app->GetGUI_Mode() != IApplication::GUI_MODE_NONE;
}

// Page Up, Page Down and End have no row: the keypad has no key to page with, and no list moves by a page at a time (a
// swipe glides, and a tap on a scroll bar's track takes the row under it), so the arrows and the wheel scroll every
// list. Home has a row of its own, as the key set has it, but stands for none of the game's keys, so it moves no list
// to its top either.
std::vector<KeyMapper::ValidKey> KeyMapper::MakeValidKeys() {
    std::vector<ValidKey> rows;
    const auto add = [&rows](std::initializer_list<ValidKey> more) { rows.insert(rows.end(), more); };
    for (int digit = 0; digit <= 9; ++digit) add({{key::KEYPAD_0 + digit, '0' + digit}});
    add({{'*'}, {'#'}, {key::KEYPAD_MULTIPLY}, {key::KEYPAD_DIVIDE}});
    add({{key::UP, 'w'}, {key::RIGHT, 'd'}, {key::DOWN, 's'}, {key::LEFT, 'a'}});
    add({{key::ESCAPE}, {key::HOME}, {key::BACKSPACE}, {'m'}, {key::F11, 'z'}, {key::F12, 'c'}});

    const ValidKey select = {key::KEYPAD_ENTER, key::SPACE, 'z', key::RETURN};
    if (ControlIsSoftKey()) {
        add({{key::LEFT_CONTROL}, {key::RIGHT_CONTROL}, select});
    } else if (Config::JOYSTICK_ENABLE || IApplication::IsMetaKeyEnable()) {
        add({{key::LEFT_SHIFT}, {key::RIGHT_SHIFT}, select});
    } else {
        add({{'z'}, {'x'}, {key::KEYPAD_ENTER, key::SPACE, key::RETURN}});
    }
    return rows;
}

void KeyMapper::ReportKeys(Keypad& keypad) {
    ReleaseWheelLock();
    CancelGuiOnEscape();
    for (std::size_t row = 0; row < VALID_KEYS.size(); ++row) {
        const bool pressed = IsPressed(VALID_KEYS[row]);
        if (pressed == onValidKeys_[row]) continue;
        onValidKeys_[row] = pressed;
        const int code = VALID_KEYS[row].front();
        if (pressed && code == key::KEYPAD_ENTER) canvas_.hasKeyboard_ = true;
        ReportEdge(code, pressed, keypad);
    }
    if (Config::ENGINE_EDITOR && KInput::GetKeyUp(CYCLE_GLYPH_STYLE_KEY)) canvas_.ChangeJoystickButtonType();
    if (Config::JOYSTICK_ENABLE && canvas_.IsJoystick()) {
        canvas_.SetStick(Canvas::GetJoystickAxis(Canvas::JOYSTICK_INDEX_StickLLeft),
                         Canvas::GetJoystickAxis(Canvas::JOYSTICK_INDEX_StickLUp));
    }
}

void KeyMapper::ReportControllerExtras(Keypad& keypad) {
    if (canvas_.GetJoystickUp(Canvas::JOYSTICK_INDEX_Minus)) {
        if (BOOT_FIRST_DEBUG) Config::SHOW_FPS = Config::DEBUG = !Config::DEBUG;
        if (Config::DEBUG) canvas_.RaiseJoystickButtonDraw();
    }
    // The edges themselves, past the guards: the keys' own queries are guarded.
    for (int index = 0; index < Canvas::JOYSTICK_INDEX_MAX; ++index) {
        const int code = canvas_.GetJoystick2Keycode(index);
        if (code != key::NONE && canvas_.GetButton(index).down) ReportEdge(code, true, keypad);
        if (!canvas_.GetButton(index).up) continue;
        if (code != key::NONE) ReportEdge(code, false, keypad);
        canvas_.FadeGlyphs(index);
    }
}

// The lock also goes once the wheel has rested as long as it takes to end a turn of it. It keeps a spin that turns a
// window's pages from scrolling, mid-spin, a list that one of them shows; the next turn of the wheel scrolls the list.
// With only a key or another form to end it, a player who turned the pages by the wheel could not scroll that list by
// it at all.
void KeyMapper::ReleaseWheelLock() {
    if (!verticalWheelScrollLock_) return;
    const bool rested = JSystem::MillisSince(verticalWheelScrollTime_) >= MouseInput::WHEEL_PAUSE_MS;
    if (KInput::GetMouseWheel() != 0) verticalWheelScrollTime_ = JSystem::CurrentTimeMillis();
    if (KInput::anyKey || KInput::anyJoystick || rested ||
        verticalWheelScrollDialog_.Lock() != FormManagerBase::FindTopForm()) {
        verticalWheelScrollLock_ = false;
    }
}

void KeyMapper::CancelGuiOnEscape() {
    if (!IsBuiltInGuiOpen() || !KInput::GetKey(key::ESCAPE)) return;
    IApplication::GetInstance().CancelGUI_Dialog();
    canvas_.SetInputGuardKey();
}

bool KeyMapper::IsPressed(const ValidKey& row) {
    const int reported = row.front();
    const bool byKey = std::ranges::any_of(
        row, [this](int code) { return IsConsidered(code) && (IsHeldOnKeyboard(code) || IsPressedByWheel(code)); });
    if (byKey || (Config::ENGINE_EDITOR && editorPad_.IsHeldFor(reported))) {
        ++pressKeyboardCount_;
        return true;
    }
    return Config::JOYSTICK_ENABLE && IsPressedOnController(reported);
}

// While the built-in box is open only the keys that answer it count: the rest are typing. Backspace is the back key
// of its question, as it is of every other question, and only in its text input does it erase.
bool KeyMapper::IsConsidered(int code) const {
    const bool navigates = IsArrow(code) || code == key::RETURN;
    const IApplication* app = IApplication::GetCurrentApp();
    const bool asksAQuestion = app && app->GetGUI_Mode() == IApplication::GUI_MODE_DIALOG;
    if (IsBuiltInGuiOpen() && !navigates && !(asksAQuestion && code == key::BACKSPACE)) return false;
    const bool movesCursor =
        navigates || code == key::KEYPAD_ENTER || code == 'a' || code == 'd' || code == 's' || code == 'w';
    return !(canvas_.IsScreenCursor() && movesCursor);
}

bool KeyMapper::IsHeldOnKeyboard(int code) {
    if (!KInput::GetKey(code)) return false;
    KInput::anyKeyboard = true;
    canvas_.SetCurrentInputDevice(InputDevices::Keyboard);
    return !IsShiftWithControl(code);
}

bool KeyMapper::IsPressedByWheel(int code) {
    const float wheel = KInput::GetMouseWheel();
    if (wheel == 0 || !IsArrow(code) || canvas_.GetMouseWheelMode() != Canvas::WHEEL_MODE_SCROLL) return false;

    const Ref<SurfaceBase> surface = canvas_.GetFirstSurface();
    const int orientation = surface ? surface->GetMouseWheelOrientation() : WHEEL_ORIENTATION_AUTO;
    const bool sideways = IsShiftWithControl(key::LEFT_SHIFT) || IsShiftWithControl(key::RIGHT_SHIFT);
    const bool vertical = orientation == WHEEL_ORIENTATION_AUTO
                              ? canvas_.checkUpDownKeyCount_ > 0 && !sideways && !verticalWheelScrollLock_
                              : orientation == WHEEL_ORIENTATION_VERTICAL;
    const int backward = vertical ? key::UP : key::LEFT;
    const int forward = vertical ? key::DOWN : key::RIGHT;
    if (code != (wheel < 0 ? forward : backward)) return false;

    // Only a form that asked for left or right without asking for up or down shows that it moves sideways. One that
    // asked for neither, as a talk that waits for confirm or a list in the frames before it takes its keys, gets the
    // sideways keys for that frame but no lock: a lock would outlast the frame and leave the list that it goes on to
    // show deaf to the rest of that turn of the wheel.
    if (!vertical && !sideways && canvas_.checkSideKeyCount_ > 0) {
        verticalWheelScrollLock_ = true;
        verticalWheelScrollDialog_ = FormManagerBase::FindTopForm();
        verticalWheelScrollTime_ = JSystem::CurrentTimeMillis();
    }
    Keypad::InvalidKeyRepeat = true;
    return true;
}

bool KeyMapper::IsPressedOnController(int code) {
    const auto pushed = [this](int axis, float sign, int padButton) {
        return canvas_.IsJoystick() && (Canvas::GetJoystickAxis(axis) * sign > Canvas::JOYSTICK_AXIS_ASOBI ||
                                        Canvas::GetJoystickButton(padButton));
    };
    const auto releases = [this](std::optional<int> button) { return button && canvas_.GetJoystickUp(*button); };
    switch (code) {
        case key::BACKSPACE: return releases(canvas_.GetBackButton());
        case 'm':
            return !canvas_.IsRemocon() && WasClickedOn(Canvas::JOYSTICK_INDEX_X, code, canvas_.pressedXButtonForm_);
        case key::KEYPAD_ENTER:
            return canvas_.IsJoystick() && (releases(canvas_.GetConfirmButton()) ||
                                            WasClickedOn(Canvas::JOYSTICK_INDEX_Y, code, canvas_.pressedYButtonForm_));
        case key::UP: return pushed(Canvas::JOYSTICK_INDEX_StickLUp, -1, Canvas::JOYSTICK_INDEX_Up);
        case key::DOWN: return pushed(Canvas::JOYSTICK_INDEX_StickLUp, 1, Canvas::JOYSTICK_INDEX_Down);
        case key::RIGHT: return pushed(Canvas::JOYSTICK_INDEX_StickLLeft, 1, Canvas::JOYSTICK_INDEX_Right);
        case key::LEFT: return pushed(Canvas::JOYSTICK_INDEX_StickLLeft, -1, Canvas::JOYSTICK_INDEX_Left);
        case key::F11: return canvas_.GetJoystickUp(Canvas::JOYSTICK_INDEX_ZL);
        case key::F12: return canvas_.GetJoystickUp(Canvas::JOYSTICK_INDEX_ZR);
        case key::LEFT_SHIFT: return canvas_.GetJoystickUp(Canvas::JOYSTICK_INDEX_L);
        case key::RIGHT_SHIFT: return canvas_.GetJoystickUp(Canvas::JOYSTICK_INDEX_R);
        default: return false;
    }
}

// Whether a face button that went down on the top form has now been released on it.
bool KeyMapper::WasClickedOn(int index, int code, const WeakRef<FormBase>& pressedOn) {
    return canvas_.GetJoystickUp(index) && TopFormMaps(index, code) &&
           pressedOn.Lock() == FormManagerBase::FindTopForm();
}

// A key that goes down as the window that the player saw closes was meant for that window, such as a second Enter for
// a talk that the first has closed: what lies under it is not the player's to act on until it has been seen. A key
// that the window had no use for goes on to what lies under it (`FormManagerBase::IsKeyMeantForTheTopGone`).
void KeyMapper::ReportEdge(int code, bool down, Keypad& keypad) {
    if (down) FormManagerBase::NoteInput();
    if (down && FormManagerBase::IsKeyMeantForTheTopGone(code)) return;
    canvas_.BeginPhysicalInput();
    const ScopeExit end([this] { canvas_.EndPhysicalInput(); });
    if (down) {
        canvas_.OnKeyDown(code, KeyEvent(KeyEvent::ACTION_DOWN, code), &keypad);
    } else {
        canvas_.OnKeyUp(code, KeyEvent(KeyEvent::ACTION_UP, code), &keypad);
    }
}

}  // namespace brix

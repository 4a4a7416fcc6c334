// The canvas's keys: the frame's decision, the routing of key edges, the queries, the guards and the soft labels.
#include <algorithm>
#include <climits>
#include <utility>

#include "engine/keys.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/app/k_input.h"
#include "framework/app/key_event.h"
#include "framework/base/j_system.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/forms/ui_component.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/finger_input.h"
#include "framework/graphics/key_mapper.h"
#include "framework/graphics/mouse_input.h"

namespace brix {
namespace {

namespace key = engine::key;

// Gathers key presses in the pending fields of a keypad, latches them at the frame's key decision
// and answers the forms' queries from the latched state. Physical edges come in through OnKeyDown
// and OnKeyUp, program presses through KeyDown, KeyUp and KeyClick; KeyClickImmediate alone writes
// straight to the latched pulse. Pulse, repeat and double queries pass AdmitQuery, which counts
// the direction keys for the wheel and applies the guards, and then reach the keypad or, for some,
// the controller. Presses may be made for the focus keypad, while queries read the current one.
// The soft labels decide which soft key the back and menu keys stand for.
constexpr int NO_KEY_ID = -1;
constexpr int FLOAT_LAYER_BONUS = 1000;
// A time guard found with more than this left is dropped by CheckInputGuard, so that a clock set
// back cannot lock the input for long.
constexpr std::int64_t LONGEST_GUARD_MS = 10000;

// A key's position here is its controller index; the stick buttons have no key.
constexpr std::array<int, Canvas::JOYSTICK_INDEX_MAX> KEY_TO_JOYSTICK = {Canvas::KEY_A,
                                                                         Canvas::KEY_B,
                                                                         Canvas::KEY_X,
                                                                         Canvas::KEY_Y,
                                                                         Keys::None,
                                                                         Keys::None,
                                                                         Canvas::KEY_L,
                                                                         Canvas::KEY_R,
                                                                         Canvas::KEY_ZL,
                                                                         Canvas::KEY_ZR,
                                                                         Canvas::KEY_PLUS,
                                                                         Canvas::KEY_MINUS,
                                                                         Canvas::KEY_LEFT,
                                                                         Canvas::KEY_UP,
                                                                         Canvas::KEY_RIGHT,
                                                                         Canvas::KEY_DOWN,
                                                                         Canvas::KEY_LSTICK_LEFT,
                                                                         Canvas::KEY_LSTICK_UP,
                                                                         Canvas::KEY_LSTICK_RIGHT,
                                                                         Canvas::KEY_LSTICK_DOWN,
                                                                         Canvas::KEY_RSTICK_LEFT,
                                                                         Canvas::KEY_RSTICK_UP,
                                                                         Canvas::KEY_RSTICK_RIGHT,
                                                                         Canvas::KEY_RSTICK_DOWN};

std::optional<int> GetJoystickIndex(int key) {
    // A key without gamepad bits gets no index, and Ask then puts it to the keypad.
    if ((key & Canvas::KEY_GAMEPAD) == 0) return std::nullopt;
    const auto found = std::ranges::find_if(KEY_TO_JOYSTICK, [key](int bits) { return (key & bits) == bits; });
    if (found == KEY_TO_JOYSTICK.end()) return std::nullopt;
    return static_cast<int>(found - KEY_TO_JOYSTICK.begin());
}

// Puts a query to whichever of keypad and controller knows the key. ZL and ZR arrive as soft keys 3 and 4.
template <class AskKeypad, class AskController>
bool Ask(int key, AskKeypad askKeypad, AskController askController) {
    // Soft key 3 is asked first, and a hit ends the question there: in a pulse query the ZL bit is
    // then neither asked nor consumed.
    if (key == Canvas::KEY_ZL) return askKeypad(Canvas::KEY_SOFT3) || askKeypad(key);
    if (key == Canvas::KEY_ZR) return askKeypad(Canvas::KEY_SOFT4) || askKeypad(key);
    const std::optional<int> index = GetJoystickIndex(key);
    return index ? askController(*index) : askKeypad(key);
}

bool IsKeypadDigit(int code) {
    return code >= key::KEYPAD_0 && code <= key::KEYPAD_0 + 9;
}

bool IsPhoneKey(int code) {
    return (code >= '0' && code <= '9') || code == '#' || code == '*' || IsKeypadDigit(code) ||
           code == key::KEYPAD_DIVIDE || code == key::KEYPAD_MULTIPLY;
}

// Whether the top form came up by itself unseen, and the keys are meant for the one under it.
bool KeysArePassedOn() {
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    return forms && forms->PassesKeysOn();
}

// New labels go to the end, so the order of registration is the order in which FindSoftKey tries
// them.
void AddOnce(std::vector<String>& labels, const String& label) {
    if (std::ranges::find(labels, label) == labels.end()) labels.push_back(label);
}

}  // namespace

void Canvas::DecideKeyState() {
    MainThread::RunOnUiThread([this] {
        if (Config::JOYSTICK_ENABLE) AdvanceButtons(defaultKeyRepeatInterval_);
        // Latched before the keys are read, so a device noted during the decision below becomes
        // current only at the following one.
        lastInputDevice_ = lastInputDeviceWork_;
        DecideKeysOnMainThread();
        // The counts are zeroed after the decision, so that while it runs they still hold the
        // queries made since the one before.
        checkUpDownKeyCount_ = 0;
        checkSideKeyCount_ = 0;
    });
}

// A form that comes up by itself decides the keys once more as it starts, and its start clears them, before the
// frame's updates. The presses that the frame's first decision read were made before it could be seen, and stay
// for the form under it to answer.
void Canvas::DecideKeysOnMainThread() {
    Keypad::InvalidKeyRepeat = false;
    const int frame = IApplication::TotalFrames();
    // The exchange stands first so that the frame is noted whatever the second test says. With 119
    // stored, the first decision of frame 120 keeps nothing; a second one in frame 120 finds 120
    // and keeps the presses if the keys are passed on.
    const bool keepPresses = std::exchange(lastDecisionFrame_, frame) == frame && KeysArePassedOn();
    // Read before anything below changes the keypad. The saved pulses are joined in because a
    // clearing between the two decisions has already taken them out of keyPulse_.
    const int keptPulses = keepPresses ? CurrentKeypad().keyPulse_ | clearedPulses_ : 0;
    clearedPulses_ = 0;
    // A decision that keeps the presses keeps this flag too, so that the form underneath can still
    // take the menu key.
    if (!keepPresses) unlabelledMenuKey_ = false;
    fingerInput_->AcceptOnceReleased();
    // Devices report to the focus keypad, while the latch below works on the current one;
    // SetCurrentKeypad can make these two different keypads.
    Keypad& focus = GetFocusKeypad();
    keyMapper_->ReportKeys(focus);
    mouseInput_->ZoomByKeys();
    if (Config::JOYSTICK_ENABLE) keyMapper_->ReportControllerExtras(focus);
    if (MouseInput::IsAvailable()) {
        TakeRequestedCapture();
        mouseInput_->Update();
    }
    CurrentKeypad().DecideKeyState();
    // Added after the latch, so that the pulses it works out cannot replace the kept ones.
    CurrentKeypad().keyPulse_ |= keptPulses;
    if (KInput::anyKeyboard || KInput::anyJoystick || IsFingerTouch()) IApplication::SetMouseCursor(Point::Null);
}

int Canvas::GetKeyID(int code) {
    // Relies on the ten keypad codes and the ten digit ids each running in sequence: KEYPAD_0 + 5
    // becomes KEYID_0 + 5.
    if (IsKeypadDigit(code)) return KEYID_0 + code - key::KEYPAD_0;
    const auto shiftIsSoftKey = [] { return Config::JOYSTICK_ENABLE || IApplication::IsMetaKeyEnable(); };
    switch (code) {
        case key::RETURN:
        case key::SPACE:
        case key::KEYPAD_ENTER: return KEYID_SELECT;
        case '#':
        case key::KEYPAD_DIVIDE: return KEYID_POUND;
        case '*':
        case key::KEYPAD_MULTIPLY: return KEYID_ASTERISK;
        case 'z':
        case key::F11: return KEYID_SOFT3;
        case 'c':
        case key::F12: return KEYID_SOFT4;
        case key::UP: return KEYID_UP;
        case key::DOWN: return KEYID_DOWN;
        case key::RIGHT: return KEYID_RIGHT;
        case key::LEFT: return KEYID_LEFT;
        // With the form editor in use backspace sets no key bit, but OnKeyDown still runs
        // PressBack for it.
        case key::BACKSPACE: return Config::USE_FORMEDITOR ? NO_KEY_ID : KEYID_B_BACK;
        case key::LEFT_SHIFT: return shiftIsSoftKey() ? KEYID_SOFT1 : NO_KEY_ID;
        case key::RIGHT_SHIFT: return shiftIsSoftKey() ? KEYID_SOFT2 : NO_KEY_ID;
        case key::LEFT_CONTROL: return KeyMapper::ControlIsSoftKey() ? KEYID_SOFT1 : NO_KEY_ID;
        case key::RIGHT_CONTROL: return KeyMapper::ControlIsSoftKey() ? KEYID_SOFT2 : NO_KEY_ID;
        default: return NO_KEY_ID;
    }
}

// Walks the components of the forms from the bottom up. A plain component counts only in the last
// form, a floating one in any form. Without a visible, enabled component that has a keypad, the
// canvas's own is the answer.
Keypad& Canvas::GetFocusKeypad() {
    Keypad* best = &keypad_;
    int bestLayer = INT_MIN;
    const FormManagerBase* forms = FormManagerBase::GetInstance();
    const int count = forms ? forms->GetFormsNum() : 0;
    for (int i = 0; i < count; ++i) {
        for (const Ref<UIComponent>& component : forms->GetForm(i)->Components) {
            Keypad* keypad = component->GetKeypad();
            const bool floats = component->DisplayMode == DisplayModes::Float;
            if (!keypad || !component->IsVisible() || !component->Enable || (!floats && i < count - 1)) continue;
            // The bonus lifts floating components over plain ones: a float on layer 2 counts as
            // 1002 and beats a plain component on layer 50.
            const int layer = component->Layer + (floats ? FLOAT_LAYER_BONUS : 0);
            // On equal layers the later component wins, which is the one in the higher form or
            // further on in its form's list.
            if (layer >= bestLayer) {
                best = keypad;
                bestLayer = layer;
            }
        }
    }
    return *best;
}

// The answer for a key that is dropped, or nothing for one that goes on.
std::optional<bool> Canvas::FilterKey(int code) const {
    if (Config::ENGINE_EDITOR) return std::nullopt;
    if (IsPhoneKey(code)) {
        const Ref<FormBase> top = FormManagerBase::FindTopForm();
        // The key is swallowed: true tells the caller that it was dealt with, though neither the
        // surfaces nor a keypad hear of it.
        if (top && top->IsSubFormEx()) return true;
    }
    const bool needsKeyboard = code == 'e' || code == 'q' || code == key::F11 || code == key::F12;
    // On Android these four codes count only once a keyboard or a controller has been seen; until
    // then false reports them as not taken.
    if (needsKeyboard && Config::APPLI_TYPE == Config::APPLITYPE_ANDROID && !hasKeyboard_ && !hasJoystick_)
        return false;
    return std::nullopt;
}

int Canvas::GetEnabledKeyBit(int code) const {
    const int id = GetKeyID(code);
    // The id is tested before the shift, since shifting by -1 is undefined. Id 5 gives bit 32, or
    // 0 when 32 is among the disabled bits, so callers treat a disabled key like a code that is no
    // logical key.
    return id == NO_KEY_ID ? 0 : (1 << id) & ~disableKeyBits_;
}

bool Canvas::OnKeyDown(int code, const KeyEvent& evt, Keypad* keypad) {
    if (const std::optional<bool> dropped = FilterKey(code)) return *dropped;
    // The surfaces get the raw code ahead of the tests below, so they also see auto-repeats and
    // keys whose bits are disabled.
    if (surfaceManager_) surfaceManager_->OnKeyDown(code, evt);
    // Only the first edge of a held key goes further; otherwise each auto-repeat would run the
    // back or menu handling again.
    if (evt.GetRepeatCount() != 0) return true;
    if (const int bit = GetEnabledKeyBit(code)) {
        Keypad& target = keypad ? *keypad : keypad_;
        target.keyStateWork_ |= bit;
        target.physicalInputWork_ = beginPhysicalInput_;
        if (surfaceManager_) surfaceManager_->OnKeyDown(bit);
    }
    const IApplication* app = IApplication::GetCurrentApp();
    // An application that is terminating still has its key bits set above, but back and menu no
    // longer act.
    if (app && app->IsTermination()) return true;
    // Only escape passes true, so backspace can go back but does not ask for the game's end.
    if (code == key::BACKSPACE || code == key::ESCAPE) PressBack(code == key::ESCAPE);
    if (code == 'm') {
        const int softKey = FindShownSoftKey(menuSoftLabels_);
        PressSoftKey(softKey);
        // Also set when the keys are passed on, since FindShownSoftKey then answers None.
        // PressSoftKey does nothing with None, because KeyDown returns at once.
        unlabelledMenuKey_ = softKey == Keys::None;
    }
    return true;
}

bool Canvas::OnKeyUp(int code, const KeyEvent& evt, Keypad* keypad) {
    if (const std::optional<bool> dropped = FilterKey(code)) return *dropped;
    if (evt.GetRepeatCount() != 0) return true;
    // The release must name the same keypad as the press, because nothing here clears the bit in
    // another one.
    if (const int bit = GetEnabledKeyBit(code)) {
        (keypad ? *keypad : keypad_).keyStateWork_ &= ~bit;
        if (surfaceManager_) surfaceManager_->OnKeyUp(bit);
    }
    return true;
}

// A soft key that shows a back label takes precedence, and only without one does the form manager
// process the key. The guard is tested here for the manager alone: a soft key is pressed
// regardless, as the queries that read it apply the guard themselves.
void Canvas::PressBack(bool mayEndGame) {
    GetFocusKeypad().keyBackWork_ = true;
    const int softKey = FindShownSoftKey(backSoftLabels_);
    FormManagerBase* forms = FormManagerBase::GetInstance();
    if (softKey != Keys::None) {
        PressSoftKey(softKey);
    } else if (forms && !CheckInputGuard()) {
        forms->ProcessBackKey(mayEndGame);
    }
}

// No release follows, and the latch lets go of soft keys 1 and 2 only, so the other two are clicked.
void Canvas::PressSoftKey(int softKey) {
    if (softKey == KEY_SOFT3 || softKey == KEY_SOFT4) {
        KeyClick(softKey);
    } else {
        KeyDown(softKey);
    }
}

void Canvas::KeyDown(int key, bool pulse) {
    if (key == Keys::None) return;
    Keypad& keypad = GetFocusKeypad();
    keypad.keyStateWork_ |= key;
    // KeyUp clears the held bit but not this one, so a press and release that both fall between
    // two decisions still leave a trace for the next.
    keypad.keyEventState_ |= key;
    // Without a pulse the bit is marked as invalid for pulses; a later call with a pulse removes
    // the mark, while KeyUp leaves it alone.
    keypad.keyPulseInvalid_ = pulse ? keypad.keyPulseInvalid_ & ~key : keypad.keyPulseInvalid_ | key;
    keypad.physicalInputWork_ = beginPhysicalInput_;
    if (surfaceManager_) surfaceManager_->OnKeyDown(key);
}

void Canvas::KeyUp(int key) {
    if (key == Keys::None) return;
    Keypad& keypad = GetFocusKeypad();
    keypad.keyStateWork_ &= ~key;
    keypad.physicalInputWork_ = beginPhysicalInput_;
    if (surfaceManager_) surfaceManager_->OnKeyUp(key);
}

// Sets no held bit in keyStateWork_, so no KeyUp has to follow.
void Canvas::KeyClick(int key) {
    if (key == Keys::None) return;
    Keypad& keypad = GetFocusKeypad();
    keypad.keyEventState_ |= key;
    keypad.physicalInputWork_ = beginPhysicalInput_;
    AnnounceClick(key);
}

void Canvas::KeyClickImmediate(int key) {
    if (key == Keys::None) return;
    Keypad& keypad = GetFocusKeypad();
    // Goes into the latched pulse and not the pending fields, so a query can see it without
    // another key decision.
    keypad.keyPulse_ |= key;
    keypad.physicalInput_ = beginPhysicalInput_;
    AnnounceClick(key);
}

// Surfaces receive the press and the release back to back, so a click leaves no key down for them.
void Canvas::AnnounceClick(int key) {
    if (!surfaceManager_) return;
    surfaceManager_->OnKeyDown(key);
    surfaceManager_->OnKeyUp(key);
}

bool Canvas::CheckKeyState(int key) {
    if (key == KEY_LEFT || key == KEY_RIGHT) ++checkSideKeyCount_;
    if (CheckInputGuard() || IsConfirmGuarded(key)) return false;
    // With the flag set, the controller's confirm button also counts as select being held; if it
    // is not down, the keypad is still asked.
    if (key == KEY_SELECT && keyStateSelectToAButton_ && GetJoystickPress(GetJoystickKeyOK())) return true;
    return Ask(
        key, [this](int bits) { return CurrentKeypad().CheckKeyState(bits); },
        [this](int index) { return GetJoystickPress(index); });
}

// The guards are asked before the keypad, so a refused query does not consume the press.
bool Canvas::CheckKeyPulse(int key) {
    // A controller's button pulses when it is released.
    return AdmitQuery(key) && Ask(
                                  key, [this](int bits) { return CurrentKeypad().CheckKeyPulse(bits); },
                                  [this](int index) { return GetJoystickUp(index); });
}

// The interval applies to the keypad only. Controller buttons are advanced in DecideKeyState with
// the default interval, whatever is passed here.
bool Canvas::CheckKeyRepeat(int key, int interval) {
    if (!AdmitQuery(key)) return false;
    return Ask(
        key, [this, interval](int bits) { return CurrentKeypad().CheckKeyRepeat(bits, interval); },
        [this](int index) { return GetJoystickDown(index); });
}

// Goes past Ask, so controller buttons are not looked up by index and ZL does not stand in for
// soft key 3.
bool Canvas::GetKeyPulse(int key) {
    return AdmitQuery(key) && CurrentKeypad().GetKeyPulse(key);
}

bool Canvas::CheckKeyDouble(int key, int interval) {
    return AdmitQuery(key) && CurrentKeypad().CheckKeyDouble(key, interval);
}

// A form that asks about up or down is taken to scroll vertically, and the wheel follows suit.
bool Canvas::AdmitQuery(int key) {
    // The key is compared whole: a query for KEY_UP | KEY_DOWN in one call is not counted.
    // Counting comes before the guards, so a guarded form still steers the wheel.
    if (key == KEY_UP || key == KEY_DOWN) ++checkUpDownKeyCount_;
    if (key == KEY_LEFT || key == KEY_RIGHT) ++checkSideKeyCount_;
    return !CheckInputGuard() && !IsConfirmGuarded(key);
}

bool Canvas::HasKeyboard() const {
    return keyMapper_->HasKeyboard();
}

void Canvas::SetInputGuard(std::int64_t ms) {
    // Stores a deadline that replaces any earlier one, even a later deadline. At time 50000 a
    // guard of 300 ms ends at 50300; with zero or less the next check finds nothing left.
    inputGuardTime_ = JSystem::CurrentTimeMillis() + ms;
}

void Canvas::SetInputGuard(const Ref<FormBase>& form, bool guard) {
    // Erasing first leaves at most one entry per form however often the guard is set, and makes a
    // false `guard` simply remove it. The entries are weak, so a guard does not keep its form
    // alive.
    std::erase_if(inputGuardForms_, [&](const WeakRef<FormBase>& entry) { return entry.Lock() == form; });
    if (guard) inputGuardForms_.emplace_back(form);
}

void Canvas::SetConfirmGuard(const Ref<FormBase>& form, bool guard) {
    std::erase_if(confirmGuardForms_, [&](const WeakRef<FormBase>& entry) { return entry.Lock() == form; });
    if (guard) confirmGuardForms_.emplace_back(form);
}

void Canvas::SetClickConfirmGuard(const Ref<FormBase>& form, bool guard) {
    std::erase_if(clickConfirmGuardForms_, [&](const WeakRef<FormBase>& entry) { return entry.Lock() == form; });
    if (guard) clickConfirmGuardForms_.emplace_back(form);
}

bool Canvas::IsConfirmGuarded(int key) {
    // One select bit is enough: a combined query for select and another key is refused as a whole
    // while the guard holds.
    if ((key & KEY_SELECT) == 0) return false;
    const bool physical = CheckPhysicalKey();
    // The latched source of the input picks the list, so one form can refuse the select key from
    // keys and still take it from clicks, or the reverse.
    std::vector<WeakRef<FormBase>>& forms = physical ? confirmGuardForms_ : clickConfirmGuardForms_;
    // With dead entries gone, an empty reference cannot match when there is no top form.
    std::erase_if(forms, [](const WeakRef<FormBase>& entry) { return !entry.Lock(); });
    const bool guarded = std::ranges::any_of(
        forms, [](const WeakRef<FormBase>& entry) { return entry.Lock() == FormManagerBase::FindTopForm(); });
    // Noted only when a select pulse is really latched, because forms ask for the key in frames
    // without a click as well.
    if (guarded && !physical && (CurrentKeypad().keyPulse_ & KEY_SELECT) != 0) clickConfirmRefused_ = true;
    return guarded;
}

void Canvas::ForgetInputGuards() {
    inputGuardTime_ = 0;
    inputGuardAnyKey_ = false;
    inputGuardForms_.clear();
    confirmGuardForms_.clear();
    clickConfirmGuardForms_.clear();
    // Otherwise a click refused in the earlier run would be reported to the next one.
    clickConfirmRefused_ = false;
    ForgetInputGuardJoystick();
}

bool Canvas::CheckInputGuard() {
    // Ends at the first check that finds no key held; a key pressed after that is not blocked by
    // it.
    if (inputGuardAnyKey_ && KInput::anyKey) return true;
    inputGuardAnyKey_ = false;

    if (inputGuardTime_ != 0) {
        const std::int64_t left = inputGuardTime_ - JSystem::CurrentTimeMillis();
        // With a deadline of 50300, a check at 50000 has 300 left and refuses; at 50300 nothing is
        // left and the guard is cleared. If the clock falls back by an hour, 3600300 is left,
        // which is over the limit, and the guard is dropped.
        if (left > 0 && left <= LONGEST_GUARD_MS) return true;
        inputGuardTime_ = 0;
    }

    std::erase_if(inputGuardForms_, [](const WeakRef<FormBase>& entry) {
        const Ref<FormBase> form = entry.Lock();
        // A form that is finishing loses its guard even while it still exists; the two select-key
        // lists drop only forms that are gone.
        return !form || form->GetProcessMode() == MODE_FINISH;
    });
    return std::ranges::any_of(inputGuardForms_, [](const WeakRef<FormBase>& entry) {
        return entry.Lock() == FormManagerBase::FindTopForm();
    });
}

void Canvas::SetSoftLabel(const String& sk1, const String& sk2, const String& sk3, const String& sk4) {
    softLabel_ = {sk1, sk2, sk3, sk4};
}

void Canvas::SetSoftLabel(int type, const String& label) {
    // The type is a position from 0 to 3; at() throws for anything else, a negative value
    // included, since the cast makes it huge.
    softLabel_.at(static_cast<std::size_t>(type)) = label;
    // Copies all four labels, so those still waiting from the four-label call appear now too.
    UpdateSoftLabel();
}

String Canvas::GetSoftLabel(int id) const {
    return showSoftLabel_.at(static_cast<std::size_t>(id));
}

void Canvas::RegistBackSoftLabel(const String& label) {
    // Stored in lower case, as FindSoftKey lowers the shown label before comparing; "Back" and
    // "BACK" are one entry.
    AddOnce(backSoftLabels_, label.ToLower());
}

void Canvas::RegistMenuSoftLabel(const String& label) {
    AddOnce(menuSoftLabels_, label.ToLower());
}

void Canvas::UnregistBackSoftLabel(const String& label) {
    // One call is enough after repeated registrations, because AddOnce kept a single entry.
    std::erase(backSoftLabels_, label.ToLower());
}

void Canvas::UnregistMenuSoftLabel(const String& label) {
    std::erase(menuSoftLabels_, label.ToLower());
}

int Canvas::GetShowBackSoftKey() const {
    // Looks at the first two soft keys only, whereas the key presses themselves search all four
    // through FindShownSoftKey.
    return FindSoftKey(backSoftLabels_, SOFT_KEY_2);
}

int Canvas::GetShowMenuSoftKey() const {
    return FindSoftKey(menuSoftLabels_, SOFT_KEY_2);
}

// A form's start clears the keys, so that it starts from none; the presses meant for the form under it are kept
// until the frame's decision.
void Canvas::KeepPulsesOverClearing() {
    if (lastDecisionFrame_ == IApplication::TotalFrames() && KeysArePassedOn()) {
        // Must run before the keys are cleared. The pulses are added to those already saved, so
        // several clearings in one frame lose none.
        clearedPulses_ |= CurrentKeypad().keyPulse_;
    }
}

// The labels of a form that came up by itself are not yet those that the player saw: the key means what it meant
// under the form below, which answers it.
int Canvas::FindShownSoftKey(const std::vector<String>& labels) const {
    // With None, PressBack turns to the form manager and the menu key is flagged as unlabelled.
    return KeysArePassedOn() ? Keys::None : FindSoftKey(labels, SOFT_KEY_4);
}

int Canvas::FindSoftKey(const std::vector<String>& labels, int lastSoftKey) const {
    // The order of registration outranks position: with "back" registered before "cancel", soft
    // key 1 showing "Cancel" and soft key 2 showing "Back", the answer is soft key 2.
    for (const String& label : labels) {
        for (int position = SOFT_KEY_1; position <= lastSoftKey; ++position) {
            const String shown = GetSoftLabel(position);
            // Labels 3 and 4 start as null and are skipped. The shift needs the four soft-key bits
            // to lie side by side in order: position 1 gives the bit just above KEY_SOFT1.
            if (!shown.IsNull() && shown.ToLower() == label) return KEY_SOFT1 << position;
        }
    }
    return Keys::None;
}

}  // namespace brix

/*
 * Latches the key words that events fill into one state per frame, and answers presses, repeats
 * and double presses from it. DecideKeyState also writes each state to a ring of 60 frames, which
 * the repeat and double queries look back through, so their intervals count latches and not time.
 */
#include "framework/app/keypad.h"

#include <utility>

#include "framework/forms/form_base.h"
#include "framework/forms/ui_component.h"
#include "framework/graphics/canvas.h"

namespace brix {

void Keypad::DecideKeyState() {
    const int state = keyStateWork_ | std::exchange(keyEventState_, 0);
    // Has to precede the update of keyState_, as a pulse is a bit that the previous state lacked.
    // A key in keyPulseInvalid_ still enters keyState_, so holding it makes no late pulse.
    keyPulse_ = state & ~keyState_ & ~std::exchange(keyPulseInvalid_, 0);
    keyState_ = state;
    // The first two soft keys are held for one frame per press.
    keyStateWork_ &= ~(Keys::Soft1 | Keys::Soft2);
    keyBack_ = std::exchange(keyBackWork_, false);
    physicalInput_ = std::exchange(physicalInputWork_, false);
    keyBuffer_[keyBufIndex_] = state;
    keyBufIndex_ = (keyBufIndex_ + 1) % KEYBUFFER_SIZE;
}

void Keypad::ClearKeyBuffer() {
    keyBuffer_.fill(0);
    keyBufIndex_ = keyPulse_ = keyEventState_ = keyStateWork_ = keyState_ = 0;
}

bool Keypad::CheckKeyPulse(int key) {
    const bool pressed = GetKeyPulse(key);
    // Back is 0x8001, so clearing its bits would also wipe a press of Num0, which is bit 0.
    if (key != Keys::Back) keyPulse_ &= ~key;
    return pressed;
}

bool Keypad::GetKeyPulse(int key) {
    return key == Keys::Back ? std::exchange(keyBack_, false) : (keyPulse_ & key) != 0;
}

bool Keypad::CheckKeyRepeat(int key, int interval) const {
    if (InvalidKeyRepeat) return CheckKeyState(key);
    if ((GetPastState(0) & key) == 0) return false;
    if ((GetPastState(1) & key) == 0) return true;
    // With an interval of 3, a key pressed in frame 0 answers true in frames 0, 3, 4 and so on
    // while it is held alone.
    for (int age = 2; age <= interval; ++age) {
        const int state = GetPastState(age);
        if ((state & key) == 0 || (state & ~key) != 0) return false;
    }
    return true;
}

bool Keypad::CheckKeyDouble(int key, int interval) const {
    if ((GetPastState(0) & key) == 0 || (GetPastState(1) & key) != 0) return false;
    // The latest frame with any key down decides, so another key pressed in between spoils the
    // double press.
    for (int age = 2; age <= interval + 1; ++age) {
        const int state = GetPastState(age);
        if (state != 0) return (state & ~key) == 0;
    }
    return false;
}

int Keypad::GetPastState(int age) const {
    // keyBufIndex_ is the slot to be written next: when it is 0, age 0 reads slot 59.
    return keyBuffer_[(keyBufIndex_ + KEYBUFFER_SIZE - 1 - age % KEYBUFFER_SIZE) % KEYBUFFER_SIZE];
}

bool Keypad::GetJoystickPress(int index) const {
    return Canvas::GetInstance().GetJoystickPress(index);
}

bool Keypad::GetJoystickDown(int index) const {
    return Canvas::GetInstance().GetJoystickDown(index);
}

String Keypad::ToString() const {
    const String owner = form_ ? form_->ToString() : component_ ? component_->ToString() : "default";
    return Concat("[", owner, "] ", keyPulse_);
}

}  // namespace brix

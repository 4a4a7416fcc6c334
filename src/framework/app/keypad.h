// The key words of one owner (the canvas or a modal component). Events change the work words at any
// time; once a frame they are latched, and every query reads what was latched.
#pragma once

#include <array>

#include "framework/base/string.h"

namespace brix {

class FormBase;
class UIComponent;

class Keypad {
public:
    static constexpr int KEYBUFFER_SIZE = 60;

    // While set, a repeat query answers whether the key is held, so that every wheel step counts.
    static inline bool InvalidKeyRepeat = false;

    Keypad() = default;
    // The owner only names the keypad in ToString, and must outlive it.
    explicit Keypad(const FormBase* form) : form_(form) {}
    explicit Keypad(const UIComponent* component) : component_(component) {}

    void DecideKeyState();
    void ClearKeyBuffer();
    // Forgets this frame's presses and the back flag; what is held stays held.
    void DropPulses() {
        keyPulse_ = 0;
        keyBack_ = false;
    }

    int GetKeyState() const { return keyState_; }
    int GetKeypadState() const { return keyStateWork_; }
    bool CheckKeyState(int key) const { return (keyState_ & key) != 0; }
    // Consumes the press: a second call in the same frame answers false.
    bool CheckKeyPulse(int key);
    // Leaves the press for others, except that of the back key.
    bool GetKeyPulse(int key);
    // True on the press, and on every frame once the key has been held alone for `interval` frames.
    bool CheckKeyRepeat(int key, int interval) const;
    bool CheckKeyDouble(int key, int interval) const;
    bool GetJoystickPress(int index) const;
    bool GetJoystickDown(int index) const;

    String ToString() const;

    int keyStateWork_ = 0;     // Held now.
    int keyEventState_ = 0;    // Pressed since the last latch, even if released again.
    int keyPulseInvalid_ = 0;  // Pressed since the last latch, but to make no pulse.
    int keyPulse_ = 0;
    bool keyBackWork_ = false;
    bool physicalInputWork_ = false;
    bool physicalInput_ = false;

private:
    // The word latched `age` frames before the latest one.
    int GetPastState(int age) const;

    const FormBase* form_ = nullptr;
    const UIComponent* component_ = nullptr;
    int keyBufIndex_ = 0;
    std::array<int, KEYBUFFER_SIZE> keyBuffer_{};
    int keyState_ = 0;
    bool keyBack_ = false;
};

}  // namespace brix

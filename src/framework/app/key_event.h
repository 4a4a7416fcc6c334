// One edge of a physical key.
#pragma once

namespace brix {

class KeyEvent {
public:
    static constexpr int ACTION_DOWN = 0;
    static constexpr int ACTION_UP = 1;

    static constexpr int KEYCODE_BACK = 27;
    static constexpr int KEYCODE_HOME = 278;
    static constexpr int KEYCODE_FOCUS = 311;

    KeyEvent(int action, int keyCode) : action_(action), keyCode_(keyCode) {}

    int GetAction() const { return action_; }
    int GetKeyCode() const { return keyCode_; }
    // Repeats come from the keypad's history, never from events.
    int GetRepeatCount() const { return 0; }

private:
    int action_;
    int keyCode_;
};

}  // namespace brix

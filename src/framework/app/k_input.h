// What the input devices are doing in this frame, read once at its start.
#pragma once

namespace brix {

class KInput {
public:
    static constexpr int STATE_NONE = 0;
    static constexpr int STATE_DOWN = 1;
    static constexpr int STATE_PRESS = 2;
    static constexpr int STATE_UP = -1;

    static void Update();

    // By engine key code.
    static bool GetKey(int code);
    static bool GetKeyDown(int code);
    static bool GetKeyUp(int code);

    // Positive away from the player.
    static float GetMouseWheel() { return wheel_; }
    static bool IsMouseWheelMove() { return false; }

    static inline bool anyKey = false;
    static inline bool anyJoystick = false;
    static inline bool anyKeyboard = false;

private:
    static inline float wheel_ = 0;
};

}  // namespace brix

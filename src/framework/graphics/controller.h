// The raw state of one game controller, its on-screen cursor, and the button glyphs that forms ask to
// have shown. Canvas inherits all of this. Every index is taken modulo JOYSTICK_INDEX_MAX.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/base/ref.h"
#include "framework/graphics/controller_constants.h"

namespace brix {

class FormBase;
class Graphics;

class Controller : public ControllerConstants {
public:
    struct Stick {
        float x = 0;
        float y = 0;
        float length = 0;
    };

    struct Cursor {
        float x = 0;
        float y = 0;
    };

    void InitJoystick();
    static bool IsJoystickEnable();

    // Straight from the engine, without guards.
    static bool GetJoystickButton(int index, bool ignoreKeyCode = false);
    static float GetJoystickAxis(int index);
    static float GetJoystickAnalog(int index, bool asobi = true);

    // As of the last key decision; false under any guard.
    bool GetJoystickPress(int index);
    bool GetJoystickDown(int index);
    bool GetJoystickUp(int index);
    bool GetJoystickHoldDown(int index, int frames);
    bool GetJoystickAnalogPress(int index, bool asobi = true);

    int GetJoystickPressCount(int index) const;
    std::optional<Stick> GetJoystickPointer(bool enableAsobi = true) const;
    void SetJoystickAsobi(float asobi) { joystickPointerAsobi_ = asobi; }

    void SetJoystickKeyReverse(bool reverse) { joystickKeyReverse_ = reverse; }
    int GetJoystickKeyOK() const { return joystickKeyReverse_ ? JOYSTICK_INDEX_B : JOYSTICK_INDEX_A; }
    int GetJoystickKeyCancel() const { return joystickKeyReverse_ ? JOYSTICK_INDEX_A : JOYSTICK_INDEX_B; }
    // The buttons that confirm and go back on the top form: A while its A code is keypad enter, B while its B code
    // is backspace. Reversed keys swap the two, so B then confirms on its own code.
    std::optional<int> GetConfirmButton() const;
    std::optional<int> GetBackButton() const;
    // The engine key codes that ZL and ZR also press; 0 for none.
    void SetJoystickKeyCode(int ZL, int ZR);
    int GetJoystick2Keycode(int index) const;

    // Holds the controller off until its buttons are released, and for two frames more.
    void SetInputGuardJoystick() { inputGuardJoystick_ = true; }
    bool CheckJoystickGuard();

    // Mode and screen cursor.
    void ChangeControllerType();
    void SetControllerType(int type);
    bool IsJoystick() const { return GetControllerType() == CONTROLLER_TYPE_JOYSTICK; }
    bool IsRemocon() const { return GetControllerType() == CONTROLLER_TYPE_REMOTECONTROLLER; }
    bool IsScreenCursor() const { return GetControllerType() == CONTROLLER_TYPE_SCREENCURSOR; }
    bool IsPointingMode() const { return !IsJoystick(); }
    static bool IsJcMouse() { return false; }
    void InitScreenCursor();
    void SetScreenPointer(float x, float y);
    void SetScreenCursor(float x, float y);
    void JumpScreenCursor(float x, float y);
    std::optional<Cursor> GetScreenCursor() const;
    void DrawScreenCursor(Graphics& g);

    // Glyphs. One is drawn only in the frames that register it.
    void SetJoystickButtonDraw(int button, int x, int y, int registerID, int scale = 100);
    void ResetJoystickButtonDraw();
    void RaiseJoystickButtonDraw();
    void DrawJoystickButtons(Graphics& g) const;
    void ChangeJoystickButtonType();
    int GetJoystickButtonType() const { return joystickButtonType_; }
    void SetSteamOffsetEnable(bool enable) { steamOffsetEnable_ = enable; }
    bool IsSteamOffsetEnable() const { return steamOffsetEnable_; }

    bool InvalidJoystick = false;
    bool joystickKeyReverse_ = false;
    bool joystickSkip_ = false;
    int inputGuardJoystickAppFrame_ = 0;

protected:
    struct ButtonState {
        int press = 0;  // Frames held.
        bool down = false;
        bool up = false;
    };

    Controller();
    // For a run that follows another in the same process, whose frames count from 0 again.
    void ForgetInputGuardJoystick() {
        inputGuardJoystick_ = false;
        inputGuardJoystickAppFrame_ = 0;
    }

    const ButtonState& GetButton(int index) const;
    void AdvanceButtons(int repeatInterval);
    void SetStick(float x, float y);
    void FadeGlyphs(int button);

    WeakRef<FormBase> pressedXButtonForm_;
    WeakRef<FormBase> pressedYButtonForm_;
    bool hasJoystick_ = false;

private:
    struct Glyph {
        int button;
        int registerID;
        bool registered;
        int x;
        int y;
        int life;
        int scale;
    };

    // The form numbers its A, B, X and Y buttons as the controller does.
    static std::optional<int> GetMappedButton(int button, int code);
    int GetControllerType() const;
    bool AcceptsInput();
    bool IsCursorPressed();

    std::array<ButtonState, JOYSTICK_INDEX_MAX> buttons_{};
    bool inputGuardJoystick_ = false;
    int assignedKeyCodeZL_;
    int assignedKeyCodeZR_;
    float joystickPointerAsobi_ = 0;
    Stick joystickPointer_;
    int controllerIndex_ = 0;
    int joystickButtonType_ = JOYSTICK_BUTTON_SWITCH;
    std::optional<std::vector<Glyph>> joystickButtonDraw_;  // Absent while glyphs are off.
    bool steamOffsetEnable_ = true;
    Cursor screenPointer_;
    Cursor screenCursor_;
    int screenCursorResumptionFrame_ = 0;
    int screenCursorDrawFrame_ = 0;
};

}  // namespace brix

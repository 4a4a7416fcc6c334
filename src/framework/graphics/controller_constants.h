// Numbers of a game controller's buttons, modes and glyph styles.
#pragma once

#include <array>

namespace brix {

// Canvas inherits these, so they are written Canvas::JOYSTICK_INDEX_A.
struct ControllerConstants {
    // Numbers below JOYSTICK_INDEX_MAX index the controller's array of button states, running from
    // 0 for A to 23 for StickRDown. A button that needs state must therefore come before
    // JOYSTICK_INDEX_MAX, which sizes that array.
    enum : int {
        JOYSTICK_INDEX_A,
        JOYSTICK_INDEX_B,
        JOYSTICK_INDEX_X,
        JOYSTICK_INDEX_Y,
        JOYSTICK_INDEX_StickL,
        JOYSTICK_INDEX_StickR,
        JOYSTICK_INDEX_L,
        JOYSTICK_INDEX_R,
        JOYSTICK_INDEX_ZL,
        JOYSTICK_INDEX_ZR,
        JOYSTICK_INDEX_Plus,
        JOYSTICK_INDEX_Minus,
        JOYSTICK_INDEX_Left,
        JOYSTICK_INDEX_Up,
        JOYSTICK_INDEX_Right,
        JOYSTICK_INDEX_Down,
        JOYSTICK_INDEX_StickLLeft,
        JOYSTICK_INDEX_StickLUp,
        JOYSTICK_INDEX_StickLRight,
        JOYSTICK_INDEX_StickLDown,
        JOYSTICK_INDEX_StickRLeft,
        JOYSTICK_INDEX_StickRUp,
        JOYSTICK_INDEX_StickRRight,
        JOYSTICK_INDEX_StickRDown,
        JOYSTICK_INDEX_MAX,

        // These have a glyph but no state.
        JOYSTICK_INDEX_LeftSL = JOYSTICK_INDEX_MAX,
        // Counting goes on from JOYSTICK_INDEX_MAX, so this is 25. Reduced modulo 24 it would read
        // as 1, the B button, so glyph-only numbers must stay out of state queries.
        JOYSTICK_INDEX_LeftSR,
        JOYSTICK_INDEX_RightSL,
        JOYSTICK_INDEX_RightSR,
        JOYSTICK_INDEX_Dpad,
        JOYSTICK_INDEX_Lanalog,
        JOYSTICK_INDEX_Ranalog,
        JOYSTICK_INDEX_Home,
        JOYSTICK_INDEX_DpadN,
        JOYSTICK_INDEX_DpadALL,
        JOYSTICK_INDEX_DpadUD,
        JOYSTICK_INDEX_DpadLR,
        JOYSTICK_INDEX_LanalogN,
        JOYSTICK_INDEX_LanalogALL,
        JOYSTICK_INDEX_LanalogUD,
        JOYSTICK_INDEX_LanalogLR,
        JOYSTICK_INDEX_RanalogN,
        JOYSTICK_INDEX_RanalogALL,
        JOYSTICK_INDEX_RanalogUD,
        JOYSTICK_INDEX_RanalogLR,
    };

    static constexpr int CONTROLLER_TYPE_JOYSTICK = 0;
    static constexpr int CONTROLLER_TYPE_REMOTECONTROLLER = 1;
    static constexpr int CONTROLLER_TYPE_SCREENCURSOR = 2;
    static constexpr int CONTROLLER_TYPE_MAX = 3;
    // Listed in the order of the type numbers. Raising CONTROLLER_TYPE_MAX without adding a name
    // would leave a null pointer at the end.
    static constexpr std::array<const char*, CONTROLLER_TYPE_MAX> CONTROLLER_TYPE_NAMES = {
        "JoyStick", "RemoteController", "ScreenCusror"};

    // The styles must stay contiguous from 0, because ChangeJoystickButtonType steps through them
    // modulo JOYSTICK_BUTTON_MAX: after 3 comes 0.
    static constexpr int JOYSTICK_BUTTON_OFF = 0;
    static constexpr int JOYSTICK_BUTTON_SWITCH = 1;
    static constexpr int JOYSTICK_BUTTON_PS4 = 2;
    static constexpr int JOYSTICK_BUTTON_XBOX = 3;
    static constexpr int JOYSTICK_BUTTON_MAX = 4;

    // A new glyph starts with this life and FadeGlyphs takes off one at a time, so four fades hide
    // it.
    static constexpr int JOYSTICK_BUTTON_DRAWLIFE_MAX = 4;
    static constexpr float JOYSTICK_AXIS_ASOBI = 0.5F;  // An axis's dead zone.
    static constexpr int SIDE_LIMIT = 8;                // The screen cursor's margin.
    static constexpr int SCREENCURSOR_RESUME_MAX = 12;
};

}  // namespace brix

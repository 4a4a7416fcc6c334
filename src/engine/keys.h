// Key codes. A key that types an ASCII character has that character's code, letters in lower case.
// The numbers are stored and compared by the framework, so they are fixed.
#pragma once

namespace brix::engine::key {

inline constexpr int NONE = 0;
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int RETURN = 13;
inline constexpr int ESCAPE = 27;
inline constexpr int SPACE = 32;
inline constexpr int DELETE = 127;
inline constexpr int KEYPAD_0 = 256;  // To KEYPAD_0 + 9.
inline constexpr int KEYPAD_PERIOD = 266;
inline constexpr int KEYPAD_DIVIDE = 267;
inline constexpr int KEYPAD_MULTIPLY = 268;
inline constexpr int KEYPAD_MINUS = 269;
inline constexpr int KEYPAD_PLUS = 270;
inline constexpr int KEYPAD_ENTER = 271;
inline constexpr int UP = 273;
inline constexpr int DOWN = 274;
inline constexpr int RIGHT = 275;
inline constexpr int LEFT = 276;
inline constexpr int INSERT = 277;
inline constexpr int HOME = 278;
inline constexpr int END = 279;
inline constexpr int PAGE_UP = 280;
inline constexpr int PAGE_DOWN = 281;
inline constexpr int F1 = 282;  // To F1 + 11.
inline constexpr int F11 = 292;
inline constexpr int F12 = 293;
inline constexpr int RIGHT_SHIFT = 303;
inline constexpr int LEFT_SHIFT = 304;
inline constexpr int RIGHT_CONTROL = 305;
inline constexpr int LEFT_CONTROL = 306;
inline constexpr int RIGHT_ALT = 307;
inline constexpr int LEFT_ALT = 308;
inline constexpr int MENU = 319;
inline constexpr int MOUSE_LEFT = 323;
inline constexpr int MOUSE_RIGHT = 324;
inline constexpr int MOUSE_MIDDLE = 325;
// Controller buttons from 0: lower, right, left and upper face button, left and right shoulder, back, start,
// left and right stick.
inline constexpr int JOYSTICK_BUTTON_0 = 330;
inline constexpr int COUNT = 350;

}  // namespace brix::engine::key

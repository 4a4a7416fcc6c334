// The colours that the whole interface shares.
#pragma once

#include "framework/base/color.h"

namespace brix::game {

// Gives the shared colours as plain compile-time ints, each converted from its red, green and blue
// parts, so they fit wherever an int colour is taken. COLOR_BLACK is really a dark navy, (25, 25,
// 51), and will not match pure black.
inline constexpr int COLOR_SELECT = Color(36, 252, 255);
inline constexpr int COLOR_BLACK = Color(25, 25, 51);
inline constexpr int COLOR_GRAY = Color(143, 143, 143);
inline constexpr int COLOR_BLUE = Color(25, 85, 255);
inline constexpr int COLOR_GREEN = Color(0, 255, 0);
inline constexpr int COLOR_AQUA = Color(0, 128, 255);
inline constexpr int COLOR_RED = Color(255, 81, 81);
inline constexpr int COLOR_WHITE = Color(255, 255, 255);
inline constexpr int COLOR_MAINMENU_SELECT = Color(255, 255, 255);
inline constexpr int COLOR_MAINMENU_SELECT2 = Color(89, 48, 0);
inline constexpr int COLOR_MAINMENU_NOTSELECT = Color(198, 198, 198);
inline constexpr int COLOR_MAINMENU_NOTSELECT2 = Color(64, 56, 47);

}  // namespace brix::game

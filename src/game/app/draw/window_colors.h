// The palette of the windows. SC_WINDOW_BLACK is the body text and SC_WINDOW_SELECT the highlight of a choice.
#pragma once

#include "framework/base/color.h"

namespace brix::game {

inline constexpr int SC_MAINMENU_SELECT = Color(255, 255, 255);
inline constexpr int SC_MAINMENU_NOTSELECT = Color(0, 35, 51);
inline constexpr int SC_BUILD_TAB_SELECT = Color(140, 119, 0);
inline constexpr int SC_BUILD_TAB_NOTSELECT = Color(255, 255, 255);
inline constexpr int SC_BUILD_NAME = Color(33, 36, 51);
inline constexpr int SC_BUILD_PRICE_BRACK = Color(99, 101, 112);
inline constexpr int SC_BUILD_PRICE_RED = Color(210, 0, 0);
inline constexpr int SC_WINDOW_TITLE = Color(0, 0, 0);
inline constexpr int SC_WINDOW_TITLE2 = Color(173, 180, 185);
inline constexpr int SC_WINDOW_BLACK = Color(25, 25, 51);
inline constexpr int SC_WINDOW_BTM_BLACK = Color(68, 58, 21);
inline constexpr int SC_WINDOW_RED = Color(255, 104, 149);
inline constexpr int SC_WINDOW_BLUE = Color(0, 100, 255);
inline constexpr int SC_WINDOW_SELECT = Color(255, 153, 0);
inline constexpr int SC_WINDOW_GRAY = Color(156, 155, 155);
inline constexpr int SC_WINDOW_WHITE = Color(255, 255, 255);
inline constexpr int SC_WINDOW_NEW_BLACK = Color(0, 0, 0);
inline constexpr int SC_WINDOW_NEW_RED = Color(255, 70, 0);
inline constexpr int SC_WINDOW_NEW_BLUE = Color(0, 70, 255);

// An entry not found yet or not to be had is greyed, and that grey all but vanishes into the highlight of a chosen
// row: there it is shaded deeper, still fainter than the body text.
inline constexpr int SC_WINDOW_GRAY_CHOSEN = Color(80, 58, 76);
constexpr int GreyedColor(bool chosen) {
    return chosen ? SC_WINDOW_GRAY_CHOSEN : SC_WINDOW_GRAY;
}

// The red of a count of none, shaded deeper on the highlight of a chosen row, where the list's own red fades into it.
inline constexpr int SC_WINDOW_RED_CHOSEN = Color(180, 0, 60);

// The text of the settings, the manual and small print.
inline constexpr int SC_WINDOW_CHARCOAL = Color(30, 30, 30);

}  // namespace brix::game

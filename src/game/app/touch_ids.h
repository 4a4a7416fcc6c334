// The kinds of touch area that forms register on the game view, and the two things an area's value can be: a value
// type in the upper half with a number for the form in the lower half, or the number of a key.
#pragma once

namespace brix::game {

// The kinds run from 0 to 32 without a gap, and each number stands for one kind only.
inline constexpr int ID_TITLEMENU = 0;
inline constexpr int ID_DLGPAGE = 1;
inline constexpr int ID_DLGCMD = 2;
inline constexpr int ID_DLGSEL = 3;
inline constexpr int ID_KEYCLICK = 4;
inline constexpr int ID_KEYPRESS = 5;
inline constexpr int ID_KEYDOWN = 6;
inline constexpr int ID_KEYUP = 7;
inline constexpr int ID_MAINMENU = 8;
inline constexpr int ID_SUBMENU = 9;
inline constexpr int ID_LIST = 10;
inline constexpr int ID_SLIST = 11;
inline constexpr int ID_VSCROLLBAR = 12;
inline constexpr int ID_VSCROLLBTN = 13;
inline constexpr int ID_VSCROLLBAR2 = 14;
inline constexpr int ID_VSCROLLBAR3 = 15;
inline constexpr int ID_UNMARKER = 16;
inline constexpr int ID_CAMERA = 17;
inline constexpr int ID_ARROW = 18;
inline constexpr int ID_ARROWPRESS_L = 19;
inline constexpr int ID_ARROWPRESS_R = 20;
inline constexpr int ID_ARROWPRESS2 = 21;
inline constexpr int ID_TRACKBAR = 22;
inline constexpr int ID_PLUS = 23;
inline constexpr int ID_MINUS = 24;
inline constexpr int ID_OVER = 25;
inline constexpr int ID_ARROW_UD = 26;
inline constexpr int ID_RECT = 27;
inline constexpr int ID_RECT_CLICK = 28;
inline constexpr int ID_TOUCH_BUTTON = 29;
// The two-line kinds are numbered apart from their namesakes at 11 to 13, so a range test on those
// does not cover them.
inline constexpr int ID_SLIST_2LINE = 30;
inline constexpr int ID_VSCROLLBAR_2LINE = 31;
inline constexpr int ID_VSCROLLBTN_2LINE = 32;

// The types count up in steps of 0x10000, which leaves the lower 16 bits to the form: VALUE_SELECT
// + 5 is 0x20005, and masking with 0xffff gives back 5. The form's number must stay within 0 to
// 0xffff, since VALUE_SELECT + 0x10000 would already read as VALUE_SELMENU. Types start at 1 in
// the upper half, so a bare key number never equals a typed value.
inline constexpr int VALUE_KEY = 0x10000;
inline constexpr int VALUE_SELECT = 0x20000;
inline constexpr int VALUE_SELMENU = 0x30000;
inline constexpr int VALUE_SCROLL = 0x40000;
inline constexpr int VALUE_BUILDCATEGORY = 0x50000;
inline constexpr int VALUE_QUALITY = 0x60000;
inline constexpr int VALUE_GAMESPEED = 0x70000;
inline constexpr int VALUE_BGM_VOLUME = 0x80000;
inline constexpr int VALUE_SE_VOLUME = 0x90000;
inline constexpr int VALUE_CURRENCY = 0xa0000;
inline constexpr int VALUE_ORIENTATION = 0xb0000;
inline constexpr int VALUE_UDARROWCNT = 0xc0000;
inline constexpr int VALUE_VELTOAD = 0xd0000;
inline constexpr int VALUE_PAGE = 0xe0000;
inline constexpr int VALUE_PAGE2 = 0xf0000;
// Follows 0xf0000 directly: the upper half goes from 15 to 16.
inline constexpr int VALUE_TM_BUTTON = 0x100000;
inline constexpr int VALUE_MINIMENU_STATE = 0x110000;
inline constexpr int VALUE_MINIMENU_INDEX = 0x120000;
inline constexpr int VALUE_SELECT2 = 0x130000;
inline constexpr int VALUE_PRESS_FAQ = 0x140000;

// The keypad's bit for a key is 1 << its number.
inline constexpr int KEYID_0 = 0;
// A digit key's number is the digit itself, so KEYID_0 + 7 is KEYID_7, whose bit is 0x80.
inline constexpr int KEYID_1 = 1;
inline constexpr int KEYID_2 = 2;
inline constexpr int KEYID_3 = 3;
inline constexpr int KEYID_4 = 4;
inline constexpr int KEYID_5 = 5;
inline constexpr int KEYID_6 = 6;
inline constexpr int KEYID_7 = 7;
inline constexpr int KEYID_8 = 8;
inline constexpr int KEYID_9 = 9;
inline constexpr int KEYID_ASTERISK = 10;
inline constexpr int KEYID_POUND = 11;
// Numbers 12 to 15 are not used here. The bit of this key, 0x10000, equals VALUE_KEY, so key bits
// and area values must not be mixed.
inline constexpr int KEYID_LEFT = 16;
inline constexpr int KEYID_UP = 17;
inline constexpr int KEYID_RIGHT = 18;
inline constexpr int KEYID_DOWN = 19;
inline constexpr int KEYID_SELECT = 20;
inline constexpr int KEYID_SOFT1 = 21;
inline constexpr int KEYID_SOFT2 = 22;
inline constexpr int KEYID_SOFT3 = 23;
inline constexpr int KEYID_SOFT4 = 24;
inline constexpr int KEYID_USER1 = 25;
inline constexpr int KEYID_USER2 = 26;
inline constexpr int KEYID_USER3 = 27;
inline constexpr int KEYID_USER4 = 28;
inline constexpr int KEYID_USER5 = 29;
// The highest number whose bit still fits a positive 32-bit int; 31 would be the sign bit.
inline constexpr int KEYID_USER6 = 30;

}  // namespace brix::game

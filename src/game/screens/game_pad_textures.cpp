/*
 * Keeps the pad's pictures in a table built at compile time and answers lookups on it. A Texture
 * value picks an entry; the entry names a sheet held by Sheets() and gives the drawing offset, the
 * place in the sheet and the size. GetButtonStyle turns a button's id into touch margins and
 * Texture values for GetTexture to resolve, so the enum, the table and the sheet list must stay in
 * step.
 */
#include "game/screens/game_pad_textures.h"

#include "framework/app/config.h"
#include "framework/base/table.h"
#include "game/screens/game_pad.h"

namespace brix::game::pad {
namespace {

constexpr auto TEXTURES = [] {
    // Entries are found by position, so this list must keep the enum's order up to TEX_PM. The
    // digits, the colon and the battery start zeroed and are filled below.
    Table<SheetTexture, TEX_BATTERY_CHARGE + 1> textures = {{
        {0, 0, 0, 0, 0, 320, 160},      // TEX_BG_SHOW
        {1, 0, 0, 0, 0, 320, 65},       // TEX_BG_HIDE1
        {1, 0, 0, 0, 67, 320, 50},      // TEX_BG_HIDE2_TOP
        {1, 0, 0, 0, 118, 320, 90},     // TEX_BG_HIDE2_BOTTOM
        {0, 0, 0, 1, 161, 73, 37},      // TEX_BUTTON
        {0, -5, -7, 75, 161, 81, 47},   // TEX_BUTTON_L
        {0, -1, 1, 237, 161, 73, 34},   // TEX_BUTTON_H
        {0, 0, 0, 0, 198, 75, 20},      // TEX_SBUTTON
        {0, -5, -2, 320, 230, 82, 22},  // TEX_SBUTTON_L
        {0, -1, 0, 237, 196, 73, 17},   // TEX_SBUTTON_H
        {0, 0, 0, 322, 1, 109, 57},     // TEX_UP_L
        {0, 0, 0, 322, 59, 109, 57},    // TEX_DOWN_L
        {0, 0, 0, 322, 117, 56, 109},   // TEX_LEFT_L
        {0, 0, 0, 379, 117, 56, 109},   // TEX_RIGHT_L
        {0, 0, 0, 157, 161, 78, 78},    // TEX_SELECT_L
        {0, 0, 0, 432, 13, 21, 19},     // TEX_VELTO1
        {0, 0, 0, 454, 13, 20, 19},     // TEX_VELTO2
        {0, 0, 0, 432, 0, 52, 12},      // TEX_COPYLIGHT
        {0, 0, 0, 432, 53, 52, 12},     // TEX_COPYLIGHT_EN
        {0, 0, 0, 432, 65, 20, 12},     // TEX_PAD_ON
        {0, 0, 0, 453, 65, 22, 12},     // TEX_PAD_OFF
        {1, -1, 0, 320, 0, 85, 46},     // TEX_SOFT1_FRAME
        {1, 1, 0, 320, 46, 85, 46},     // TEX_SOFT2_FRAME
        {2, 0, 0, 106, 1, 10, 5},       // TEX_AM
        {2, 0, 0, 106, 7, 10, 5},       // TEX_PM
    }};
    for (int digit = 0; digit <= 9; ++digit) textures[TEX_0 + digit] = {2, 0, 0, 2 + 10 * digit, 1, 8, 10};
    textures[TEX_COLON] = {2, 0, 0, 102, 1, 3, 10};
    // Cells of 21 by 11 stand five to a row, the charging picture last: step 13 lands at 21 * 3 =
    // 63 and 15 + 12 * 2 = 39.
    for (int step = 0; TEX_BATTERY0 + step <= TEX_BATTERY_CHARGE; ++step) {
        textures[TEX_BATTERY0 + step] = {2, 0, 0, 21 * (step % 5), 15 + 12 * (step / 5), 21, 11};
    }
    return textures;
}();

// Debug builds fit seven small buttons in a row: their x offsets and widths from TEX_SBUTTON on.
constexpr Table<Table<int, 2>, 3> kNarrowButtons = {{{0, 41}, {-2, 41}, {2, 37}}};

constexpr ButtonStyle SoftKey(int left, int right) {
    return {{left, right, 10, 10}, TEX_BUTTON, TEX_BUTTON_L, TEX_BUTTON_H};
}

// At rest these are part of the background.
constexpr ButtonStyle PadKey(TouchMargin margin, Texture pressed) {
    return {margin, pressed, pressed, TEX_NONE};
}

constexpr ButtonStyle SmallButton(TouchMargin margin) {
    return {margin, TEX_SBUTTON, TEX_SBUTTON_L, TEX_SBUTTON_H};
}

}  // namespace

TextureSheets& Sheets() {
    // The order matters: the first number of a table entry counts along this list from 0.
    static TextureSheets sheets{{{"keypad01.png", 512}, {"keypad02.png", 512}, {"battery.png", 128}}};
    return sheets;
}

// The value indexes the table directly, so a caller must sort out TEX_NONE, which is -1,
// beforehand.
SheetTexture GetTexture(int tex) {
    SheetTexture texture = TEXTURES[tex];
    if (Config::DEBUG && tex >= TEX_SBUTTON && tex <= TEX_SBUTTON_H) {
        // Only the copy changes, and only in offset and width: the pressed look goes from -5 and
        // 82 to -2 and 41.
        texture.x = kNarrowButtons[tex - TEX_SBUTTON][0];
        texture.w = kNarrowButtons[tex - TEX_SBUTTON][1];
    }
    return texture;
}

// Margins run left, right, top, bottom, and a negative one pulls that edge inward. The soft keys
// use this on their inner sides, and -16 and -15 cut a 78 unit wide select area to 47.
ButtonStyle GetButtonStyle(int id) {
    switch (id) {
        case GamePad::ID_SOFT1:
        case GamePad::ID_SOFT3:
        case GamePad::ID_WEB: return SoftKey(10, -7);
        case GamePad::ID_SOFT2:
        case GamePad::ID_SOFT4: return SoftKey(-6, 10);
        case GamePad::ID_SOFTM: return SoftKey(10, 10);
        case GamePad::ID_UP: return PadKey({25, 29, 0, -9}, TEX_UP_L);
        case GamePad::ID_DOWN: return PadKey({27, 27, -5, 20}, TEX_DOWN_L);
        case GamePad::ID_LEFT: return PadKey({30, -8, 27, 27}, TEX_LEFT_L);
        case GamePad::ID_RIGHT: return PadKey({-7, 30, 25, 26}, TEX_RIGHT_L);
        case GamePad::ID_SELECT: return PadKey({-16, -15, -16, -15}, TEX_SELECT_L);
        case GamePad::ID_PAD_ON:
        case GamePad::ID_PAD_OFF: return SmallButton({10, 10, 10, 10});
        // Every id not named above lands here, with almost no reach beyond the picture.
        default: return SmallButton({1, 1, 0, 0});
    }
}

}  // namespace brix::game::pad

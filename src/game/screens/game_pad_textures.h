// The pad's pictures, and the look and reach of each of its buttons.
#pragma once

#include "framework/forms/touch_option.h"
#include "game/screens/texture_sheets.h"

namespace brix::game::pad {

// Those that end in _L are the pressed looks, those in _H the disabled ones.
enum Texture {
    TEX_NONE = -1,
    TEX_BG_SHOW,
    TEX_BG_HIDE1,
    TEX_BG_HIDE2_TOP,
    TEX_BG_HIDE2_BOTTOM,
    TEX_BUTTON,
    TEX_BUTTON_L,
    TEX_BUTTON_H,
    TEX_SBUTTON,
    TEX_SBUTTON_L,
    TEX_SBUTTON_H,
    TEX_UP_L,
    TEX_DOWN_L,
    TEX_LEFT_L,
    TEX_RIGHT_L,
    TEX_SELECT_L,
    TEX_VELTO1,
    TEX_VELTO2,
    TEX_COPYLIGHT,
    TEX_COPYLIGHT_EN,
    TEX_PAD_ON,
    TEX_PAD_OFF,
    TEX_SOFT1_FRAME,
    TEX_SOFT2_FRAME,
    TEX_AM,
    TEX_PM,
    TEX_0,
    TEX_9 = TEX_0 + 9,
    TEX_COLON,
    TEX_BATTERY0,
    TEX_BATTERY13 = TEX_BATTERY0 + 13,
    TEX_BATTERY_CHARGE,
};

struct ButtonStyle {
    TouchMargin margin;
    Texture normal, pressed, disabled;
};

TextureSheets& Sheets();
SheetTexture GetTexture(int tex);
ButtonStyle GetButtonStyle(int id);

}  // namespace brix::game::pad

// Bars and boxes of any size from slices of a small picture, whose ends are drawn once and whose middle is repeated
// (yoko: horizontally, tate: vertically); also a gradation and the bottom bar's meter.
#pragma once

#include "framework/base/color.h"
#include "framework/base/ref.h"

namespace brix {
class Graphics;
class Image;
}  // namespace brix

namespace brix::game {

// A source rectangle.
struct Slice {
    int sx, sy, sw, sh;
};

// The horizontal forms take their height from the left slice, the vertical forms their width from the top one.
void Draw_extendImg_yoko(Graphics& g, const Ref<Image>& img, int x, int y, int w, int h, Slice left, Slice centre,
                         Slice right);
void Draw_extendImg_tate(Graphics& g, const Ref<Image>& img, int x, int y, int w, int h, Slice top, Slice centre,
                         Slice bottom);
// With every slice scaled.
void Draw_extendImg_yoko2(Graphics& g, const Ref<Image>& img, int x, int y, int w, int h, Slice left, Slice centre,
                          Slice right, float scale);
void Draw_extendImg_tate2(Graphics& g, const Ref<Image>& img, int x, int y, int w, int h, Slice top, Slice centre,
                          Slice bottom, float scale);
// Slices at their own size, with only the steps between them scaled.
void Draw_extendImg_tate_scale(Graphics& g, const Ref<Image>& img, int x, int y, int w, int h, Slice top, Slice centre,
                               Slice bottom, float scale);
// Nine slices: the first three give the columns, the last three the rows.
void Draw_extendImg_tateYoko(Graphics& g, const Ref<Image>& img, int x, int y, int w, int h, Slice left, Slice centre,
                             Slice right, Slice top, Slice middle, Slice bottom);
// One slice tiled.
void Draw_extendImg_tateYoko2(Graphics& g, const Ref<Image>& img, int x, int y, int w, int h, Slice rect);

void Draw_gradation(Graphics& g, int x, int y, int w, int h, Color top, Color bottom);

inline constexpr int METERID_TATE_BTMBARPHISICAL = 0;
// Draws nothing unless the meter's picture is `meterBackH` high.
void DrawMeterTate(Graphics& g, int x, int y, int meterBackH, int meterH, int meterId, bool is2Meter = false);

// Directions count clockwise from up.
constexpr int Get_reverseDirect(int direct) {
    return direct == 0 || direct == 2 ? 2 - direct : 4 - direct;
}

}  // namespace brix::game

// Text in a colour and size, shadowed, outlined or fitted into a width. All leave the font size as they found it.
#pragma once

#include <span>

#include "framework/base/string.h"
#include "framework/graphics/graphics_constants.h"
#include "game/app/draw/window_colors.h"

namespace brix {
class Graphics;
}

namespace brix::game {

// Window texts are laid out for this size, and shrink no further than the other.
inline constexpr int kWindowFontSize = 12;
inline constexpr int kMinFitFontSize = 7;

// For a FontScope: `size` in English, and the current size in other languages.
int EnglishFontSize(const Graphics& g, int size);

// Translates `text` and draws it, with its tags, in the current size.
void DrawLabel(Graphics& g, const String& text, int x, int y, int color = SC_WINDOW_BLACK,
               int anchor = GraphicsConstants::ANCHOR_LEFT);

// The forms with a 2 honour tags.
void DrawString_colorAndFontSize(Graphics& g, const String& str, int ox, int oy, int color, int fontSize, int anchor);
void DrawString2_colorAndFontSize(Graphics& g, const String& str, int ox, int oy, int color, int fontSize, int anchor);
// Tagged text over a copy in `color2`, one pixel lower.
void DrawString_shadow(Graphics& g, const String& str, int ox, int oy, int color1, int color2, int fontSize,
                       int anchor);
inline constexpr auto& DrawString2_shadow = DrawString_shadow;
// Its shadow ignores the colour tags.
void DrawString3_shadow(Graphics& g, const String& str, int ox, int oy, int color1, int color2, int fontSize,
                        int anchor);
// Outlined in `color2`.
void DrawStringBold_colorAndFontSize(Graphics& g, const String& str, int ox, int oy, int color1, int color2,
                                     int fontSize, int anchor);

int Get_strLen(Graphics& g, const String& str, int fontSize);
// Without its tags, but with its pictographs.
int Get_strLen_pic(Graphics& g, const String& text, int fontSize);
// How far a text reaches, rounded up to a whole unit, tagged unless `tags` is false: what is set a gap after it, or
// before it where it ends at its anchor, is set by this. The widths above are cut to the unit below, so that a face two
// units after a name stood a unit nearer it, and on a screen whose zoom is not whole met its last letter.
int Get_strReach(Graphics& g, const String& str, int fontSize, bool tags = true);
// The largest size from `initFontSize` down at which the text is narrower than `termLen`, else minFontSize - 1.
int Get_strFitLen_fontSize(Graphics& g, const String& str, int initFontSize, int termLen, int minFontSize);
int Get_strFitLen_fontSize_pic(Graphics& g, const String& str, int initFontSize, int termLen, int minFontSize);

// Text at `fontSize`, scaled down to fit `width` where it is as wide or wider, as a name too long for its row is at the
// smallest size: the glyphs keep their shape, so it comes out smaller, in the middle of its line. Tagged unless `tags`
// is false, as for a name that the player typed. Answers the width drawn: its reach where it fits.
int DrawStringWithin(Graphics& g, const String& str, int x, int y, int width, int color, int fontSize, int anchor,
                     bool tags = true);
// Tagged text at the size that fits `width`, scaled down further where even the smallest is too wide, kept in the
// middle of a line of the usual size. Answers the width drawn, as above.
int DrawFittedString(Graphics& g, const String& str, int x, int y, int width, int color = SC_WINDOW_BLACK,
                     int anchor = GraphicsConstants::ANCHOR_LEFT, int initFontSize = kWindowFontSize);
// The same from the left, its letters after its last pictograph edged in `edge`: a text that its layout lays over a
// picture keeps clear of the picture's lines.
int DrawFittedStringEdged(Graphics& g, const String& str, int x, int y, int width, int color, int edge,
                          int initFontSize = kWindowFontSize);

// A text of a column and the room that its row leaves it.
struct TextInRoom {
    String text;
    int width;
};
// The size for a whole column of tagged texts: the largest from `initFontSize` down at which each fits its room, so
// that the column reads at one size, the one that its longest text needs, and not a short name a size above a long
// one. Below the smallest size, as DrawFittedString, for a text that fits at none.
int FitColumnFontSize(Graphics& g, std::span<const TextInRoom> texts, int initFontSize = kWindowFontSize);

// A caption that is highlighted while active.
void DrawCommand(Graphics& g, const String& str, int x, int y, bool active);
// A number that ends at `right`, in a field of `fig` digits. In input mode the digit `inputFig` is highlighted.
void DrawInputValue(Graphics& g, int right, int top, int value, bool inputMode, bool active, int color, int fig,
                    int inputFig = 0);
void DrawTextBox(Graphics& g, const String& text, int x, int y, int width, int height, int bgColor, int fontColor);

}  // namespace brix::game

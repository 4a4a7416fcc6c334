// Numbers drawn from a digit set: an animation of the common package (RESCOM_SEB_NUMBER...) whose frames are glyphs.
// Anchors are those of Graphics; only their horizontal part counts.
#pragma once

#include <cstdint>

#include "framework/base/string.h"
#include "framework/graphics/graphics_constants.h"

namespace brix {
class Graphics;
}

namespace brix::game {

// The frames of a digit set after the ten digits.
enum DigitFrame {
    DIGIT_COMMA = 10,
    DIGIT_UNIT = 11,
    DIGIT_CURRENCY = 12,
    DIGIT_PLUS = 14,
    DIGIT_MINUS = 15,
    DIGIT_TIMES = 16,
    DIGIT_PEOPLE = 18,
    DIGIT_ROUNDS = 19,
    DIGIT_PIECES = 21,
};

// The step of the forms that do not ask the set for its glyph width.
inline constexpr int kFixedDigitWidth = 8;
// The column of its own that a comma is given, after the figure before it, in the sums drawn so small that a comma
// laid in the gap between two figures would read as a tick under their outlines or as nothing.
inline constexpr int kCommaColumn = 2;

String CommaSeparate(std::int64_t value);
// The number of decimal digits; 1 for every value below 10.
int GetFig(std::int64_t value);
int GetDigitWidth(int set);
// How wide DrawNumImage draws a value of no sign, its digits `padding` pixels apart.
int GetNumImageWidth(std::int64_t value, int set, int padding = 0);
// The width of the set's currency sign, which is wider than its digits.
int GetCurrencyWidth(int set);
// How far a block of this width starts to the left of its anchor point.
constexpr int AnchorShift(int width, int anchor) {
    if (anchor & GraphicsConstants::ANCHOR_CENTER) return width / 2;
    return anchor & GraphicsConstants::ANCHOR_RIGHT ? width : 0;
}
// The same for the forms that heed the centre or right anchor only when it stands alone.
constexpr int ExactAnchorShift(int width, int anchor) {
    const bool alone = anchor == GraphicsConstants::ANCHOR_CENTER || anchor == GraphicsConstants::ANCHOR_RIGHT;
    return alone ? AnchorShift(width, anchor) : 0;
}

// A character of the two texts stands for the frame (code - '0'); a space leaves its cell empty.
void DrawNumImage(Graphics& g, int set, const String& leading, std::int64_t value, const String& trailing, int x, int y,
                  int padding = 0, int anchor = GraphicsConstants::ANCHOR_LEFT);
void DrawNumImage(Graphics& g, int set, std::int64_t value, int x, int y, int padding = 0,
                  int anchor = GraphicsConstants::ANCHOR_LEFT);
void DrawNumImageComma(Graphics& g, int set, std::int64_t value, int x, int y, int padding, int commaPadding,
                       int anchor);
// How wide DrawNumImageComma draws a value of no sign.
int GetNumImageCommaWidth(std::int64_t value, int set, int padding = 0, int commaPadding = 0);
// The width DrawNumImageComma_mark lays a sum out on, at the fixed step, its currency mark counted one figure wide.
int MoneyWidth(std::int64_t value, int commaPadding = 0);
// Followed by the currency mark.
void DrawNumImageComma_mark(Graphics& g, int set, std::int64_t value, int x, int y, int padding, int commaPadding,
                            int anchor);
// Grouped digits from x at a fixed step. Answers the x after the last one.
int DrawGroupedDigits(Graphics& g, int set, std::int64_t value, int x, int y, int step, int commaPadding = 0);

void DrawMoney(Graphics& g, int x, int y, std::int64_t value, int set, int anchor);
void DrawMedal(Graphics& g, int x, int y, std::int64_t value, int set, int anchor);
// `value` is the amount without its sign.
void Draw_minusValue(Graphics& g, int x, int y, std::int64_t value, int set, int anchor);
// How wide `Draw_plusValue` draws this value: the plus, its padding and the digits.
int GetPlusValueWidth(std::int64_t value, int set, int plusPadding = 2);
// Answers the width drawn.
int Draw_plusValue(Graphics& g, int x, int y, std::int64_t value, int set, int anchor = GraphicsConstants::ANCHOR_LEFT,
                   int plusFrame = DIGIT_PLUS, int plusPadding = 2);

}  // namespace brix::game

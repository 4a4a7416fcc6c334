// The look of dialogs and toasts. Private to the engine.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/screen.h"
#include "engine/text.h"

namespace brix::engine::prompt_style {

inline constexpr Color INK = Color::FromArgb(0xFF2B2147);
inline constexpr Color VEIL = Color::FromArgb(0xA0161229);
inline constexpr Color SHADOW = Color::FromArgb(0x70100C20);
inline constexpr Color PAPER = Color::FromArgb(0xFFFFF6E0);
inline constexpr Color BLUE = Color::FromArgb(0xFF4468D2);
inline constexpr Color ORANGE = Color::FromArgb(0xFFD9772B);
inline constexpr Color RED = Color::FromArgb(0xFFD83F55);
inline constexpr Color GOLD = Color::FromArgb(0xFFFFD24E);
inline constexpr Color GOLD_SHADE = Color::FromArgb(0xFFDB9A35);
inline constexpr Color LILAC = Color::FromArgb(0xFFE6DDF5);
inline constexpr Color LILAC_SHADE = Color::FromArgb(0xFFB3A5D6);
inline constexpr Color SELECTION = Color::FromArgb(0xFFB9D4FF);

// Lengths are given in units, which grow with the window: 2 pixels each when its shorter side has 720.
inline float Pixels(float units) {
    const float unit = static_cast<float>(std::min(screen::Width(), screen::Height())) / 360;
    return std::max(1.0f, std::round(units * unit));
}

inline TextStyle Lettering(float units, FontStyle style = FontStyle::Plain) {
    return {.size = static_cast<int>(Pixels(units)), .style = style};
}

// Breaks at line feeds, and at blanks or between full-width characters where a line would exceed `width`. The last
// line of a paragraph is no stray of a word or a character or two where an earlier break can spare it.
std::vector<std::u16string> BreakLines(std::u16string_view text, const TextStyle& style, float width);

// A rounded box with an ink outline.
void PaintPlate(Box box, float radius, Color fill);
// In the middle of the box, made smaller if it would not fit.
void PaintCentred(Box box, std::u16string_view text, TextStyle style, Color color);

}  // namespace brix::engine::prompt_style

// Sets text as white pixels, in one of the pixel fonts or in the Japanese typeface.
#pragma once

#include "content/art/scope.h"

namespace brix::content {

enum class Alignment { Left, Centre, Right };

struct TextStyle {
    std::string font = "plain";  // "gothic" is the typeface, which Japanese text gets unless the font has its letters.
    int size = 12;               // Of the typeface, in pixels.
    int spacing = 0;             // Added between letters.
    int leading = 2;             // Added between lines.
    bool bold = false;
    Alignment alignment = Alignment::Left;
};

bool IsJapanese(std::u32string_view text);

// The origin is the top of the first line: at its left end, middle or right end, by the alignment.
Picture SetText(const Scope& scope, const std::string& text, const TextStyle& style, const Location& where);

}  // namespace brix::content

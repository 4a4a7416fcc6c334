// The look of a label on the screen: typeface, size, style, where it sits in its box, and its colour. Fonts share
// one style per typeface and measure through it; a drawing context keeps one for the labels that it draws.
#pragma once

#include <string_view>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/text.h"

namespace brix {

class GUIStyle {
public:
    // The nine places of a label in its box, row by row from the upper left.
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    GUIStyle() = default;
    explicit GUIStyle(const engine::FontFace* typeface) : font(typeface) {}

    engine::TextStyle TextStyle() const { return {font, fontSize, fontStyle}; }
    // The width and height of the text drawn in this style.
    engine::Vec2 CalcSize(std::u16string_view text) const;
    // The top left of the text placed in `box` by the alignment. Only the first line is placed: further lines run
    // below it.
    engine::Vec2 Place(const engine::Box& box, std::u16string_view text) const;
    void DrawLabel(const engine::Box& box, std::u16string_view text, const engine::Box& clip) const;

    const engine::FontFace* font = nullptr;  // Null draws with the built-in typeface.
    int fontSize = engine::TextStyle{}.size;
    engine::FontStyle fontStyle = engine::FontStyle::Plain;
    Alignment alignment = Alignment::UpperLeft;
    engine::Color textColor = engine::BLACK;
};

}  // namespace brix

/*
 * Holds a text with its size, colour and style, and draws it, shrunk to a maximum width if one is
 * set. The longer constructors pass through the shorter ones and then call the setters, which
 * clear the default flags, so the flags tell what the caller really gave.
 */
#include "framework/media/text_contents.h"

#include "framework/media/draw_scopes.h"
#include "framework/media/font.h"

namespace brix {
namespace {

constexpr int DEFAULT_SIZE = 12;
// The sizes below this one stand for presets, which are larger.
constexpr int SMALLEST_SIZE = 3;
constexpr int SHADOW_COLOR = 0x40000000;

}  // namespace

TextContents::TextContents(const String& text) : Text(text), fontSize_(DEFAULT_SIZE), color_(Graphics::BLACK) {}

TextContents::TextContents(const String& text, int color) : TextContents(text) {
    SetColor(color);
}

TextContents::TextContents(const String& text, int color, int size) : TextContents(text, color) {
    SetFontSize(size);
}

TextContents::TextContents(const String& text, int color, Styles style, int color2) : TextContents(text, color) {
    SetStyle(style);
    // Must follow SetStyle, which overwrites Color2 with the style's own colour.
    if (color2 != 0) Color2 = color2;
}

TextContents::TextContents(const String& text, int color, Styles style, int color2, int size)
    : TextContents(text, color, style, color2) {
    SetFontSize(size);
}

TextContents::TextContents(const Graphics& g, const String& label)
    : TextContents(label, g.GetColor(), g.GetFont().GetSize()) {}

TextContents::TextContents(const Graphics& g, const String& label, Styles style, int color2)
    : TextContents(label, g.GetColor(), style, color2, g.GetFont().GetSize()) {}

void TextContents::SetFontSize(int size) {
    fontSize_ = size;
    IsSizeDefault = false;
}

void TextContents::SetColor(int color) {
    color_ = color;
    IsColorDefault = false;
}

void TextContents::SetStyle(Styles style) {
    // Cleared before the range check, so a value outside the enum still counts as given but leaves
    // the look unchanged.
    IsStyleDefault = false;
    if (style < Styles::Plain || style > Styles::Shadow) return;
    IsBold = style == Styles::Bold;
    IsShadow = style == Styles::Shadow;
    Color2 = IsBold ? Graphics::BLACK : IsShadow ? SHADOW_COLOR : 0;
}

void TextContents::Draw(Graphics& g, float x, float y, int anchor) const {
    if (Text.IsNull()) return;
    int size = fontSize_;
    const bool hangsFromTop = (anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM)) == 0;
    // A preset shrinks from its height in pixels, one pixel at a time, as any other size does.
    for (Font font = g.GetFont(); WidthMax > 0;) {
        font.SetSize(size);
        if (font.StringWidth(Text) <= WidthMax) break;
        const int pixels = size < std::ssize(Font::HEIGHT) ? Font::HEIGHT[size] : size;
        if (pixels <= SMALLEST_SIZE) break;
        size = pixels - 1;
        // Half a pixel down for each step keeps the middle of a top-anchored text about where it
        // was: three steps move it by 1.5.
        if (hangsFromTop) y += 0.5f;
    }

    const FontScope font(g, size);
    // The shadow goes first so that the text covers it, and the text's colour has to be set
    // afterwards.
    if (IsShadow) {
        g.SetColor(SHADOW_COLOR);
        for (const Point offset : {Point(1, 0), Point(1, 1), Point(0, 1)})
            g.DrawString(Text, x + offset.X, y + offset.Y, anchor);
    }
    g.SetColor(color_);
    if (IsBold) {
        g.DrawStringBold(Text, x, y, Color2, anchor);
    } else {
        g.DrawString(Text, x, y, anchor);
    }
}

}  // namespace brix

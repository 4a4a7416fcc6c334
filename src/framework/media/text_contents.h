// A text with the way to draw it. It is made from a plain string, so an interface can take either; what was not given
// is marked as a default, which the receiver may replace with its own.
#pragma once

#include "framework/base/string.h"

namespace brix {

class Graphics;

class TextContents {
public:
    enum class Styles { Plain, Bold, Shadow };

    TextContents(const String& text);
    TextContents(const char* text) : TextContents(String(text)) {}
    TextContents(const String& text, int color);
    TextContents(const String& text, int color, int size);
    // A `color2` of 0 keeps the style's own.
    TextContents(const String& text, int color, Styles style, int color2);
    TextContents(const String& text, int color, Styles style, int color2, int size);
    // In the context's current colour and size.
    TextContents(const Graphics& g, const String& label);
    TextContents(const Graphics& g, const String& label, Styles style, int color2 = 0);

    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    int Color() const { return color_; }
    void SetColor(int color);
    Styles Style() const { return IsBold ? Styles::Bold : IsShadow ? Styles::Shadow : Styles::Plain; }
    void SetStyle(Styles style);

    bool operator==(const String& text) const { return Text == text; }
    String ToString() const { return Text.IsNull() ? "" : Text; }

    // Leaves the context in the text's colour.
    void Draw(Graphics& g, float x, float y, int anchor) const;

    String Text;
    int Color2 = 0;    // Of the bold style's outline.
    int WidthMax = 0;  // If above 0, the font shrinks until the text fits.
    bool IsBold = false;
    bool IsShadow = false;
    bool IsSizeDefault = true;
    bool IsColorDefault = true;
    bool IsStyleDefault = true;

private:
    int fontSize_;
    int color_;
};

}  // namespace brix

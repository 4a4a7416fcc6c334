// The line at the foot of a window that explains a row: texts and icons, centred as a whole.
#pragma once

#include "framework/base/string.h"
#include "framework/base/vector.h"
#include "game/data/icon_ref.h"

namespace brix {
class Graphics;
}

namespace brix::game {

// Wraps the text in a colour tag.
String Highlight(const String& text, const char* color = "0064FF");
// The same in one of the palette's colours.
String Highlight(const String& text, int color);

class ExplainLine {
public:
    static constexpr int kWindowCenterX = 120;
    // How far icons stand above the top of the text.
    static constexpr int kIconRise = 2;

    // Texts are translated already.
    ExplainLine& Text(const String& text);
    ExplainLine& Icon(IconRef icon);
    ExplainLine& Icon(int sheet, int index) { return Icon({sheet, index}); }
    void Draw(Graphics& g, int centerX, int y) const;

    // A single text, shrunk until it fits the window.
    static void DrawFitted(Graphics& g, const String& text, int centerX, int y);

private:
    struct Part {
        String text;  // null for an icon
        IconRef icon;
    };

    Vector<Part> parts_;
};

}  // namespace brix::game

/*
 * Builds an explanatory line from texts and icons that callers chain together, then measures the
 * parts and draws them as one centred run. Highlight supplies coloured text for it.
 */
#include "game/data/explain_line.h"

#include "framework/base/j_integer.h"
#include "framework/graphics/graphics.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/text_widgets.h"

namespace brix::game {
namespace {

// The room an icon takes in the line, in place of a measured text width.
constexpr int kIconStep = 16;
constexpr int kFittedWidth = 189;

}  // namespace

String Highlight(const String& text, const char* color) {
    return Concat("<co=", color, ">", text, "</co>");
}

String Highlight(const String& text, int color) {
    // The mask leaves at most six digits, so the padding below is never negative: 0x0064FF has
    // four and gets two zeros.
    const String digits = JInteger::ToHexString(color & 0xFFFFFF);
    return Concat("<co=", String(u'0', 6 - digits.Length()), digits, ">", text, "</co>");
}

ExplainLine& ExplainLine::Text(const String& text) {
    parts_.Add({text, {}});
    return *this;
}

ExplainLine& ExplainLine::Icon(IconRef icon) {
    // A null text is what marks a part as an icon when it is measured and drawn.
    parts_.Add({nullptr, icon});
    return *this;
}

void ExplainLine::Draw(Graphics& g, int centerX, int y) const {
    const auto widthOf = [&](const Part& part) {
        return part.text.IsNull() ? kIconStep : g.GetFont().StringWidth2(part.text);
    };
    int width = 0;
    for (const Part& part : parts_) width += widthOf(part);

    // With centre 120, an icon and a text 40 wide make 56: the icon starts at 92, the text at 108.
    int x = centerX - width / 2;
    for (const Part& part : parts_) {
        if (part.text.IsNull()) {
            Draw_icon(g, x, y - kIconRise, part.icon.sheet, part.icon.index);
        } else {
            g.SetColor(SC_WINDOW_BLACK);
            g.DrawString2(part.text, x, y);
        }
        x += widthOf(part);
    }
}

void ExplainLine::DrawFitted(Graphics& g, const String& text, int centerX, int y) {
    DrawFittedString(g, text, centerX, y, kFittedWidth, SC_WINDOW_BLACK, Graphics::ANCHOR_CENTER);
}

}  // namespace brix::game

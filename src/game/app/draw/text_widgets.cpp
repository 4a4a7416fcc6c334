#include "game/app/draw/text_widgets.h"

#include <algorithm>
#include <cmath>

#include "framework/base/arithmetic.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/matrix.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/pictograph.h"
#include "framework/media/seb.h"
#include "framework/media/text_layout.h"
#include "game/app/draw/text_util.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/translate.h"

namespace brix::game {
namespace {

int FitFontSize(int (*measure)(Graphics&, const String&, int), Graphics& g, const String& str, int size, int termLen,
                int minFontSize) {
    while (size >= minFontSize && measure(g, str, size) >= termLen) --size;
    return size;
}

int GetPictographsWidth(const String& text, int fontSize) {
    const String opening = "<pic=";
    int width = 0;
    for (int tag = text.IndexOf(opening); tag >= 0; tag = text.IndexOf(opening, tag + 1)) {
        const int key = tag + opening.Length();
        const int end = text.IndexOf(u'>', key);
        if (end < 0) break;
        if (const Ref<Pictograph> picture = TextLayout::GetPictograph(text.Substring(key, end - key))) {
            width += fontSize * picture->Seb->GetSprite(0, 0).W() / kWindowFontSize;
        }
    }
    return width;
}

}  // namespace

int EnglishFontSize(const Graphics& g, int size) {
    return En() ? size : g.GetFont().GetSize();
}

void DrawLabel(Graphics& g, const String& text, int x, int y, int color, int anchor) {
    g.DrawString2(LT(text), x, y, anchor, color);
}

void DrawString_colorAndFontSize(Graphics& g, const String& str, int ox, int oy, int color, int fontSize, int anchor) {
    const FontScope font(g, fontSize);
    g.SetColor(color);
    g.DrawString(str, ox, oy, anchor);
}

void DrawString2_colorAndFontSize(Graphics& g, const String& str, int ox, int oy, int color, int fontSize, int anchor) {
    const FontScope font(g, fontSize);
    g.SetColor(color);
    g.DrawString2(str, ox, oy, anchor);
}

void DrawString_shadow(Graphics& g, const String& str, int ox, int oy, int color1, int color2, int fontSize,
                       int anchor) {
    DrawString2_colorAndFontSize(g, str, ox, oy + 1, color2, fontSize, anchor);
    DrawString2_colorAndFontSize(g, str, ox, oy, color1, fontSize, anchor);
}

void DrawString3_shadow(Graphics& g, const String& str, int ox, int oy, int color1, int color2, int fontSize,
                        int anchor) {
    DrawString_colorAndFontSize(g, Get_removeColorTagStr(str), ox, oy + 1, color2, fontSize, anchor);
    DrawString2_colorAndFontSize(g, str, ox, oy, color1, fontSize, anchor);
}

void DrawStringBold_colorAndFontSize(Graphics& g, const String& str, int ox, int oy, int color1, int color2,
                                     int fontSize, int anchor) {
    const FontScope font(g, fontSize);
    g.SetColor(color1);
    g.DrawStringBold(str, ox, oy, color2, anchor);
}

int Get_strLen(Graphics& g, const String& str, int fontSize) {
    const FontScope font(g, fontSize);
    return g.GetFont().StringWidth(str);
}

int Get_strLen_pic(Graphics& g, const String& text, int fontSize) {
    return Get_strLen(g, Get_removeTagStr(text), fontSize) + GetPictographsWidth(text, fontSize);
}

namespace {

int StringReach(const Font& font, const String& text) {
    // A hundredth of slack, as the fonts' own measure keeps, for a width that is whole but for the float's error.
    return std::max(font.StringWidth(text), static_cast<int>(std::ceil(TextLayout::StringWidthF(font, text) - 0.01f)));
}

}  // namespace

int Get_strReach(Graphics& g, const String& str, int fontSize, bool tags) {
    const FontScope font(g, fontSize);
    if (!tags) return StringReach(g.GetFont(), str);
    return StringReach(g.GetFont(), Get_removeTagStr(str)) + GetPictographsWidth(str, fontSize);
}

int Get_strFitLen_fontSize(Graphics& g, const String& str, int initFontSize, int termLen, int minFontSize) {
    return FitFontSize(Get_strLen, g, str, initFontSize, termLen, minFontSize);
}

int Get_strFitLen_fontSize_pic(Graphics& g, const String& str, int initFontSize, int termLen, int minFontSize) {
    return FitFontSize(Get_strLen_pic, g, str, initFontSize, termLen, minFontSize);
}

namespace {

struct Narrowing {
    float scale;    // across, for the layout
    float shown;    // of the width, that the glyphs take
    float laidOut;  // of the width, that the layout takes
};

// The scale across at which a line in the font of `fontSize`, laid out at `share` of its width, draws its glyphs no
// wider than that share. The glyphs take the whole pixel size below the scaled size, and that can still be wider than
// the share where the font's own size is shown a fraction of a pixel under its size at the screen's scale. The line
// then takes the largest whole size whose glyphs fit the share, laid out at the glyphs' own share so that it ends
// where they do. Narrowed by the glyphs' excess alone, a size just over the share crept down a hundredth a step and
// ran out of steps: the month's top five at 540x960 answered the width of the step before its last, its faces
// standing letters away from the names, and a share nearer the size still would have kept its glyphs too wide.
Narrowing GlyphsWithin(Graphics& g, int fontSize, float share) {
    constexpr int kTries = 3;
    const FontScope font(g, fontSize);
    const Font text = g.GetFont().ForText(nullptr);
    const float measured = text.MeasuredSize();
    // Never none: a line scaled to nothing has no place to stand.
    const float fitting = std::max(1.f, std::floor(share * measured));
    Narrowing narrowing{share, share, share};
    for (int tries = 1;; ++tries) {
        const MatrixScope narrow(g, Matrix::Scale(narrowing.scale, 1));
        narrowing.shown = g.ShownWidthScale();
        if (narrowing.shown <= share || tries == kTries) break;
        narrowing.scale = fitting / measured;
    }
    // A line is laid out at the size the screen shows, while the glyphs' share is of the larger measured size: at the
    // scale of that share its glyphs run wider than its layout, and a line set by its right end or its middle would
    // end past its anchor. So the layout takes at least the glyphs' own scale.
    const float laidOutSize = static_cast<float>(text.ShownSize());
    if (laidOutSize > 0 && narrowing.scale * laidOutSize < narrowing.shown * measured) {
        narrowing.scale = narrowing.shown * measured / laidOutSize;
        const MatrixScope narrow(g, Matrix::Scale(narrowing.scale, 1));
        narrowing.shown = g.ShownWidthScale();
    }
    narrowing.laidOut = laidOutSize > 0 ? narrowing.scale * laidOutSize / measured : narrowing.scale;
    return narrowing;
}

// The width that a tagged line's pictures take.
struct Pictures {
    float natural = 0;  // by their sprites' width, as its natural width counts them
    float laidOut = 0;  // by their advance, margins and all, as its layout sets them

    // How much wider than its natural width counts them they are laid out, at `scale` of their advance.
    float Excess(float scale) const { return std::max(0.f, laidOut * scale - natural); }
};

Pictures PicturesOf(Graphics& g, const String& str, int fontSize) {
    if (!str.Contains(u'<')) return {};
    const FontScope font(g, fontSize);
    const float laidOut =
        TextLayout::StringWidthF(g.GetFont(), str) - TextLayout::StringWidthF(g.GetFont(), Get_removeTagStr(str));
    return {static_cast<float>(GetPictographsWidth(str, fontSize)), laidOut};
}

// The measured size of the font of `fontSize` over the size the screen shows it at.
float ShownShortfall(Graphics& g, int fontSize) {
    const FontScope font(g, fontSize);
    const Font text = g.GetFont().ForText(nullptr);
    const int shown = text.ShownSize();
    return shown > 0 ? text.MeasuredSize() / static_cast<float>(shown) : 1;
}

// `draw(x, y)` draws the text in the font of `fontSize`, whose width is `natural` (cut to a unit), whose reach is
// `reach` and whose pictures take `pictures`, at `x`, scaled down where it is too wide. Answers the width that it
// takes, rounded up.
template <typename Draw>
int DrawWithin(Graphics& g, int natural, int reach, Pictures pictures, int fontSize, int x, int y, int width,
               Draw draw) {
    if (natural < width || width <= 1) {
        draw(x, y);
        return reach;
    }
    // Scaled about x, where every anchor sets the text, so that it keeps its side or its middle. Glyphs are never
    // squeezed: the text takes the narrower scale on both axes and stands in the middle of its line. By the reach, so
    // that the fraction the cut width drops does not run past the room. Pictures are laid out by their advance and
    // drawn at the layout's own scale, not at the glyphs' whole size below it, so they take their advance at the
    // measured size that the glyphs' share is of: by their sprites alone, a line of three ran past both its ends.
    const int within = width - 1;
    const float length = static_cast<float>(std::max(natural, reach)) + pictures.Excess(ShownShortfall(g, fontSize));
    const Narrowing narrowing = GlyphsWithin(g, fontSize, static_cast<float>(within) / length);
    const MatrixScope narrow(g, Matrix::Scale(narrowing.scale, 1));
    float left = static_cast<float>(x), top = static_cast<float>(y);
    const LocalCoordinateScope local(g, left, top);
    draw(ToInt(left), ToInt(top));
    const float taken = length * std::max(narrowing.laidOut, narrowing.shown);
    return std::min(within, static_cast<int>(std::ceil(taken - 0.01f)));
}

int FittedSize(Graphics& g, const String& str, int width, int initFontSize) {
    // The default font reports its preset, not its height.
    if (initFontSize == Font::SIZE_SMALL) initFontSize = kWindowFontSize;
    return Get_strFitLen_fontSize_pic(g, str, initFontSize, width, kMinFitFontSize);
}

}  // namespace

int DrawStringWithin(Graphics& g, const String& str, int x, int y, int width, int color, int fontSize, int anchor,
                     bool tags) {
    const auto draw = tags ? DrawString2_colorAndFontSize : DrawString_colorAndFontSize;
    const int natural = tags ? Get_strLen_pic(g, str, fontSize) : Get_strLen(g, str, fontSize);
    const Pictures pictures = tags ? PicturesOf(g, str, fontSize) : Pictures{};
    return DrawWithin(g, natural, Get_strReach(g, str, fontSize, tags), pictures, fontSize, x, y, width,
                      [&](int atX, int atY) { draw(g, str, atX, atY, color, fontSize, anchor); });
}

int DrawFittedString(Graphics& g, const String& str, int x, int y, int width, int color, int anchor, int initFontSize) {
    const int size = FittedSize(g, str, width, initFontSize);
    return DrawStringWithin(g, str, x, y + (kWindowFontSize - size) / 2, width, color, size, anchor);
}

int DrawFittedStringEdged(Graphics& g, const String& str, int x, int y, int width, int color, int edge,
                          int initFontSize) {
    const int size = FittedSize(g, str, width, initFontSize);
    const int natural = Get_strLen_pic(g, str, size);
    // An edge drawn about a pictograph would smear it, so the edge starts after the last one.
    const String opening = "<pic=";
    int split = 0;
    for (int tag = str.IndexOf(opening); tag >= 0; tag = str.IndexOf(opening, tag + 1)) {
        const int end = str.IndexOf(u'>', tag);
        if (end < 0) break;
        split = end + 1;
    }
    const String plain = str.Substring(0, split);
    const String edged = str.Substring(split);
    const int reach = Get_strReach(g, str, size);
    const auto draw = [&](int atX, int atY) {
        const FontScope font(g, size);
        g.SetColor(color);
        float edgedX = static_cast<float>(atX);
        if (!plain.IsEmpty()) {
            g.DrawString2(plain, atX, atY, GraphicsConstants::ANCHOR_LEFT);
            edgedX += TextLayout::StringWidthF(g.GetFont(), plain);
        }
        g.DrawStringBold2(edged, edgedX, static_cast<float>(atY), edge, GraphicsConstants::ANCHOR_LEFT);
    };
    return DrawWithin(g, natural, reach, PicturesOf(g, str, size), size, x, y + (kWindowFontSize - size) / 2, width,
                      draw);
}

int FitColumnFontSize(Graphics& g, std::span<const TextInRoom> texts, int initFontSize) {
    int size = initFontSize;
    for (const TextInRoom& text : texts) {
        size = std::min(size, Get_strFitLen_fontSize_pic(g, text.text, size, text.width, kMinFitFontSize));
    }
    return size;
}

void DrawCommand(Graphics& g, const String& str, int x, int y, bool active) {
    DrawCommand(g, str, x, y, 0, active, 1);
}

void DrawInputValue(Graphics& g, int right, int top, int value, bool inputMode, bool active, int color, int fig,
                    int inputFig) {
    constexpr int kCell = 6;
    if (active && inputMode) {
        g.FillRect(right - inputFig * kCell - 7, top, kCell, 12, Color(205, 235, 111));
    } else if (active) {
        g.FillRect(right - fig * kCell - 3, top - 1, fig * kCell + 4, 14, Color(200, 200, 255));
    }
    g.DrawString(Concat(value), right, top, Graphics::ANCHOR_RIGHT, color);
}

void DrawTextBox(Graphics& g, const String& text, int x, int y, int width, int height, int bgColor, int fontColor) {
    constexpr int kLineSpace = 2;
    g.FillRect(x, y, width, height, bgColor);
    TextLayout::Draw(g, text, x, y + 2, width, height - 4, fontColor, kLineSpace,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
}

}  // namespace brix::game

/*
 * Draws one block of a laid-out text and measures it for the typewriter reveal. Draw first turns
 * the visible box into a band relative to the block, then hands over to the pictograph, button or
 * character drawing according to the block's flags. Its result tells the caller how many
 * characters of the reveal the block has used up. StringWidth tests the same flags in the same
 * order, so both count a picture as one character. Fonts, blend modes, matrices and language
 * switches are changed through scope objects, which put them back on leaving.
 */
#include "framework/media/text_block.h"

#include <algorithm>

#include "framework/base/arithmetic.h"
#include "framework/base/j_integer.h"
#include "framework/base/scope_exit.h"
#include "framework/i18n/language.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/pictograph.h"
#include "framework/media/text_layout.h"
#include "framework/media/text_tags.h"
#include "framework/media/veltolib.h"

namespace brix {
namespace {

constexpr float BUTTON_WIDTH = 12;
// The glyphs are drawn four times the size of the authored font.
constexpr float BUTTON_GLYPH_SCALE = 0.25f;

// The block's text has been translated and converted already.
class VerbatimTextScope {
public:
    VerbatimTextScope() { Set(false, false); }
    VerbatimTextScope(const VerbatimTextScope&) = delete;
    VerbatimTextScope& operator=(const VerbatimTextScope&) = delete;
    ~VerbatimTextScope() { Set(translate_, convert_); }

private:
    static void Set(bool translate, bool convert) {
        Language::SetInternalTranslateEnable(translate);
        Language::SetUnicodeToChanakyaEnable(convert);
    }

    // Members are initialised before the constructor's body runs, so these hold the settings from
    // before Set switched both off, and the destructor can put them back.
    const bool translate_ = Language::InternalTranslateEnable();
    const bool convert_ = Language::UnicodeToChanakyaEnable();
};

// The rows that show, counted from the top of the block.
struct Band {
    float top;
    float height;

    // Both edges count as touching: with top 10 and height 20, a block from 30 to 42 is drawn and
    // one from 0 to 9 is not.
    bool Touches(float from, float to) const {
        return height == TextLayout::UNBOUNDED || (to >= top && from <= top + height);
    }
};

bool IsEastAsian() {
    const String code = Language::GetLanguageCode().ToLower();
    return code.StartsWith("ja") || code.StartsWith("ko") || code.StartsWith("zh");
}

// The division drops the fraction, so 12 at 40 percent becomes 4, and the result never falls below
// 1. The false keeps the number from being read as a preset.
Font Scaled(const Font& font, int percent) {
    Font scaled = Font::Like(font);
    scaled.SetSize(std::max(font.usedSize_ * percent / 100, 1), false);
    return scaled;
}

void DrawPictographSprite(Graphics& g, const Pictograph& pictograph, const Sprite& sp, float x, float y, float scale) {
    const SpriteBlendScope blend(g, sp);
    const bool tinted = sp.Blend() == Sprite::SPBLEND_OPAQUE && pictograph.EnableColor;
    if (tinted) g.PushBlendMode(Graphics::BLEND_LIGHT, g.GetColor());
    // Declared after the blend scope, so the pushed mode is popped before that scope ends. The pop
    // has the same condition as the push, which keeps the two in balance.
    const ScopeExit untint([&] {
        if (tinted) g.PopBlendMode();
    });
    const MatrixScope transform(g, pictograph.Transform, !pictograph.Transform.IsIdentity());

    // Scale is a percentage put on the size only, after ToInt: a width of 20 at scale 1.5 is 30,
    // and a Scale of 50 makes it 15. The offsets below do not take it.
    const auto scaled = [&](int size) { return ToInt(scale * size + 0.01f) * pictograph.Scale / 100; };
    g.DrawScaledImage(pictograph.Seb->GetImage(sp.TexId()), x + scale * sp.X(), y + scale * sp.Y(), scaled(sp.W()),
                      scaled(sp.H()), sp.U(), sp.V(), sp.W(), sp.H());
}

void DrawPictograph(Graphics& g, const TextBlock& block, int drawCount, float x, float y, Band band) {
    if (!TextLayout::pictographVisible_) return;
    const std::optional<PictographUse> use = PictographUse::Resolve(block.pictographParam_);
    if (!use) return;

    const Seb& seb = *use->pictograph->Seb;
    const int frame = use->FrameAt(drawCount);
    const float scale = block.font_.usedSize_ / Pictograph::AUTHORED_FONT_SIZE;
    // Latin letters sit a pixel lower in their line.
    const float top = scale * (use->y + (IsEastAsian() ? 0 : 1));
    const Rect box = seb.GetBoundingRect(frame);
    // The band is relative to the block's top, as are top and the box, so y is left out of this
    // test.
    if (!band.Touches(top + scale * box.Top(), top + scale * box.Bottom())) return;

    // Must come before the layers are drawn, because a tinted sprite takes its tint from the
    // context's current colour.
    if (use->pictograph->EnableColor) g.SetColor(block.color_);
    for (int layer = 0; layer < seb.GetLayersNum(); ++layer) {
        const Sprite sp = seb.GetSprite(frame, layer);
        if (sp && sp.IsTextured()) DrawPictographSprite(g, *use->pictograph, sp, x + scale * use->x, y + top, scale);
    }
}

void DrawButton(Graphics& g, const TextBlock& block, float x, float y) {
    const std::vector<String>& parameters = block.pictographParam_;
    // Without a readable first parameter nothing is drawn, though Draw still counts the block as
    // one character. A missing or unreadable second parameter means layer 0.
    const std::optional<int> frame = parameters.empty() ? std::nullopt : JInteger::TryParse(parameters[0]);
    if (!frame || !TextLayout::buttonVisible_) return;
    const int layer = parameters.size() > 1 ? JInteger::TryParse(parameters[1]).value_or(0) : 0;

    const float size = block.font_.usedSize_;
    const float scale = BUTTON_GLYPH_SCALE * size / Pictograph::AUTHORED_FONT_SIZE;
    const MatrixScope centre(g, Matrix::TranslateTemporary(size * 0.5f + 1, size * 0.5f));
    const MatrixScope shrink(g, Matrix::ScaleTemporary(scale, scale));
    // A glyph inside a text must not become the form's cancel button.
    const ScopedValue notCancel(Veltolib::AutoCancelJoystick, false);
    Veltolib::DrawButtons(g, ToInt(x), ToInt(y), *frame, layer, true, true);
}

void DrawEmphasis(Graphics& g, const Font& font, const String& text, float x, float y, int lineSpace) {
    const String dot = u"・";
    const Font dotFont = Scaled(font, TextLayout::GetEmphasisFontScale());
    // The dot is centred in the space between the lines, then moved one pixel towards the text.
    // With lineSpace 8 and a dot of 4 the gap is 1, so the dot is drawn at y - 5. Without line
    // space the gap of -1 lets it reach one pixel into the text's row.
    const float gap = lineSpace == 0 ? -1 : (lineSpace - dotFont.usedSize_) * 0.5f - 1;
    const float dotWidth = dotFont.MeasureAsIs(dot);
    for (const char16_t c : text) {
        const float width = font.MeasureAsIs(String(c, 1));
        dotFont.Draw(g, dot, x + (width - dotWidth) * 0.5f, y - dotFont.usedSize_ - gap);
        x += width;
    }
}

// x and y are the block's; a reading shows once the text has been revealed as far as its left edge.
void DrawRubies(Graphics& g, const TextBlock& block, const String& shown, float x, float y, int lineSpace) {
    const Font font = Scaled(block.font_, TextLayout::GetRubyFontScale());
    const float gap = (lineSpace == 0 ? 0 : (lineSpace - font.usedSize_) * 0.5f) - 0.25f;
    // Once the whole text is out every reading shows, even one whose left edge lies at or beyond
    // the text's width.
    const bool whole = shown.Length() == block.text_.Length();
    const float shownWidth = block.font_.MeasureAsIs(shown);
    for (const TextBlock::TextRuby& ruby : block.textRubies_) {
        // Readings are placed in the layout's coordinates, so the block's position is taken off.
        // With a centre at 50, a block at 40 and a reading 9 wide, left is 50 - 40 - 4 = 6, and
        // the reading appears once more than 6 of the text's width is shown.
        const float left = ruby.x_ - block.x_ - ToInt(font.MeasureAsIs(ruby.text_) + 0.01f) / 2;
        if (whole || left < shownWidth)
            font.Draw(g, ruby.text_, x + left, y + ruby.y_ - block.y_ - font.usedSize_ - gap);
    }
}

void DrawCharacters(Graphics& g, const TextBlock& block, const String& shown, float x, float y, int lineSpace) {
    g.SetColor(block.color_);
    // The outline is drawn only if the colour's top byte is 0xFF; otherwise even bold text is
    // drawn plain. The mask removes the sign bits that shifting a negative colour brings in.
    if (block.isBold_ && (block.color_ >> 24 & 0xFF) == 0xFF) {
        TextBlock::DrawStringBold(g, block.font_, shown, x, y, block.borderColor_);
    } else {
        block.font_.Draw(g, shown, x, y);
    }
    // Emphasis dots take the place of readings in Japanese only; in other languages an emphasised
    // block still shows its readings.
    if (block.isEmphasis_ && Language::Japanese()) {
        DrawEmphasis(g, block.font_, shown, x, y, lineSpace);
    } else if (!block.textRubies_.empty()) {
        DrawRubies(g, block, shown, x, y, lineSpace);
    }
}

String FirstCharacters(const String& text, int count) {
    return count < text.Length() ? text.Substring(0, count) : text;
}

// That of its topmost picture.
float PictographWidth(const TextBlock& block, int drawCount) {
    const std::optional<PictographUse> use = PictographUse::Resolve(block.pictographParam_);
    if (!use || !TextLayout::pictographVisible_) return 0;
    float width = 0;
    for (const Sprite& sp : use->pictograph->Seb->GetSprites(use->FrameAt(drawCount))) {
        // Each textured sprite overwrites the width, so the last one counts; with none it stays 0.
        if (sp && sp.IsTextured()) width = sp.W();
    }
    return width;
}

}  // namespace

int TextBlock::Draw(Graphics& g, const TextLayout& parent, float x, float y, float boxY, float boxH, int len) const {
    if (len <= 0) return 0;
    // With boxY 100, y 90 and y_ 30 the top is -20, so a box 40 high reaches down to 20 within the
    // block.
    const Band band{boxY - y - y_, boxH};
    const OffsetScope offset(g, x, y, x_, y_);
    const VerbatimTextScope verbatim;

    if (isPictograph_) {
        DrawPictograph(g, *this, parent.GetDrawCount(), x, y, band);
    } else if (isButton_) {
        DrawButton(g, *this, x, y);
    } else if ((blink_ < 1 || blinkCnt_ < blink_) && band.Touches(0, font_.usedSize_)) {
        DrawCharacters(g, *this, FirstCharacters(text_, len), x, y, parent.GetLineSpace());
    }
    // Counted even when the block was hidden by its blink or lies outside the band, so the reveal
    // of later blocks does not depend on what is visible. With len 5 a block of 3 characters
    // returns 3.
    return std::min(len, CharacterCount());
}

TextBlock::Extent TextBlock::StringWidth(const TextLayout& parent, int len) const {
    if (len <= 0) return {0, 0};
    // A pictograph that does not resolve or is switched off has no width but still uses up one
    // character.
    if (isPictograph_) return {1, PictographWidth(*this, parent.GetDrawCount())};
    if (isButton_) return {1, BUTTON_WIDTH};
    const String shown = FirstCharacters(text_, len);
    return {shown.Length(), font_.MeasureAsIs(shown)};
}

void TextBlock::DrawStringBold(Graphics& g, const Font& font, const String& text, float x, float y, int color) {
    const FontScope scope(g, font);
    g.DrawStringBold(text, x, y, color);
}

}  // namespace brix

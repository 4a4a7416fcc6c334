// Strings: plain, outlined, shadowed and fitted into a box. On the screen each is a label at the device's own
// resolution; drawn into a picture it is queued there until that picture reaches the screen.
#include <algorithm>
#include <cmath>

#include "engine/gui.h"
#include "engine/screen.h"
#include "framework/app/application.h"
#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/form_hooks.h"
#include "framework/graphics/font_texture.h"
#include "framework/graphics/graphics_internal.h"
#include "framework/graphics/offscreen.h"
#include "framework/i18n/language.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/text_format.h"
#include "framework/media/text_layout.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

constexpr int ANCHORS_BELOW_TOP = Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM;
constexpr int SHRUNK_SIZE_MIN = 3;

// Offsets for one ring of copies: eight neighbours for an outline, and right, down and diagonal
// for a shadow.
constexpr engine::Vec2 OUTLINE_DIRECTIONS[]{{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
constexpr engine::Vec2 SHADOW_DIRECTIONS[]{{1, 0}, {0, 1}, {1, 1}};

String OrNull(const String& text) {
    return text.IsNull() ? "null" : text;
}

// A single '<' is enough to send the text to the tag layout, whether or not it begins a real tag.
bool NeedsTagLayout(const String& text) {
    return Graphics::PeekAutoTextLayout() && text.Contains(u'<');
}

// Applies a call's format, and the smaller size of languages other than Japanese, until the end of the scope.
class FormatScope {
public:
    // A text that shrinks stays centred on its line if it hangs from the top.
    FormatScope(Font& font, const TextFormat* format, float& x, float& y, int& anchor,
                std::optional<int> callerAnchor = {})
        : font_(font) {
        const bool formatHasSize = format && format->font_ != TextFormat::UNSET;
        // In Japanese the format's size, position and anchor are not applied. Otherwise x, y and
        // anchor, being references, change in the caller and stay changed after the scope ends.
        if (format && !Language::Japanese()) {
            if (formatHasSize && format->font_ != font.size_) Resize(format->font_);
            x = format->GetX(x);
            y = format->GetY(y);
            anchor = format->GetAnchor(anchor);
        }
        // A format with its own size rules out the localised reduction, even in Japanese where
        // that size was not applied.
        if (formatHasSize || !font.IsNeedLocalizeScale()) return;
        const int fullSize = font.usedSize_;
        Resize(font.GetLocalizeScale());
        // Going from 24 to 20 moves the text down by 2. The caller's own anchor is tested because
        // BoxAnchor may have added ANCHOR_MIDDLE to the other one, which would hide that the text
        // hangs from the top.
        if (!(callerAnchor.value_or(anchor) & ANCHORS_BELOW_TOP)) y += (fullSize - font.usedSize_) * 0.5f;
        // Held for as long as the reduced size is in force, which includes scopes opened by nested
        // drawing calls.
        Font::LockLocalizeSetting();
        locked_ = true;
    }
    // A copy would unlock and restore the size a second time.
    FormatScope(const FormatScope&) = delete;
    FormatScope& operator=(const FormatScope&) = delete;
    ~FormatScope() {
        if (locked_) Font::UnlockLocalizeSetting();
        if (savedSize_) font_.SetSize(*savedSize_, true);
    }

private:
    void Resize(int size) {
        // Runs at most once per scope, since the constructor returns before the localised resize
        // if the format has a size. A second call would overwrite the original size.
        savedSize_ = font_.size_;
        font_.SetSize(size, true);
    }

    Font& font_;
    std::optional<int> savedSize_;
    bool locked_ = false;
};

// What the transform makes of a line of text. Glyphs cannot be squeezed, so they take the smaller of the two scales.
struct LineScale {
    // Measures a square of the text's size under the current transform, so size must be at least
    // 1. Size 20 stretched by 1 across and 2 down gives scale 1, vertical 2, height 40 and
    // deviceSize 20.
    LineScale(const Graphics& g, int size) {
        const RectangleF box = g.GetTransRect(0, 0, size, size);
        height = box.Height();
        scale = std::min(box.Width(), height) / size;
        vertical = height / size;
        // The small addition lifts a product such as 29.9999 over the whole number it stands for,
        // so rounding error does not cost a pixel of size.
        deviceSize = ToInt(scale * size + 0.001f);
    }

    // How far a line of `size` must move down to stay centred.
    float Centring(int size) const { return (size - scale * size / vertical) * 0.5f; }

    float scale, vertical, height;
    int deviceSize;
};

// Where the glyphs of a line drawn by the screen's font leave their ink across it, as the pictures' ink is known from
// their pixels; the box's own height stands for its rows.
std::optional<RectangleF> TextInk(const Font& font, const String& text, float x, float y, int size,
                                  const LineScale& line) {
    if (font.useFontTexture_ || text.Contains(u'\n')) return std::nullopt;
    const engine::TextStyle style{font.GetFont(), line.deviceSize, font.GetFontStyle()};
    // Measured on the converted text at device size, because that is what gets drawn; dividing by
    // the scale brings it back to logical units. Ink from 3 to 57 pixels at scale 1.5 becomes x +
    // 2 to x + 38.
    const engine::InkSpan ink = engine::MeasureInk(Language::UnicodeToChanakya(text).View(), style);
    if (ink.left >= ink.right) return std::nullopt;
    return RectangleF{x + ink.left / line.scale, y, x + ink.right / line.scale, y + static_cast<float>(size)};
}

template <typename Draw>
void ForEachCopy(std::span<const engine::Vec2> directions, int quality, Draw draw) {
    // Quality counts the extra rings inside the outermost. Quality 1 with an outline width of 2
    // draws rings at 1 and 2, while quality 0 draws just the one at full width.
    const int rings = quality + 1;
    for (int ring = 1; ring <= rings; ++ring) {
        const float distance = Graphics::GetOutlineWidth() * ring / rings;
        for (const engine::Vec2& direction : directions) draw(direction.x * distance, direction.y * distance);
    }
}

// On a dense screen one ring less cannot be seen.
int ReducedOutlineQuality() {
    constexpr float DENSE = 150;
    const int quality = Graphics::GetOutlineQuality();
    // With no extra ring there is nothing to save, and taking one away would lose the outline
    // itself.
    if (quality < 1) return quality;
    const float density = engine::screen::Dpi() * 100 / IApplication::GetInstance().GetScaleRatio();
    // At 400 dpi and a scale ratio of 100 the density is 400; an outline width of 2 gives 200,
    // above the threshold, so one ring is dropped.
    return density / Graphics::GetOutlineWidth() > DENSE ? quality - 1 : quality;
}

// The first size from the font's own downwards at which the text fits.
int ShrinkToFit(Font font, const String& text, float width) {
    // The font is a copy, so the caller's size is untouched. If nothing fits, the result is
    // SHRUNK_SIZE_MIN, and a font already that small keeps its size; the text may then still be
    // too wide.
    int size = font.usedSize_;
    while (size > SHRUNK_SIZE_MIN && font.StringWidth(text) > width) font.SetSize(--size, false);
    return size;
}

// Neither the ordinary nor the ideographic space leaves ink, so a string made of these alone gets
// no diagnostic mark.
bool IsInked(char16_t c) {
    return c != u' ' && c != u'\u3000';
}

// Text without any vertical anchor is centred in its line box. Callers keep the original anchor as
// well, because they still need to know that none was given.
int BoxAnchor(int anchor) {
    return anchor & (Graphics::ANCHOR_TOP | ANCHORS_BELOW_TOP) ? anchor : anchor | Graphics::ANCHOR_MIDDLE;
}

}  // namespace

void Graphics::DrawString(const TextFormat* format, const String& str, float x, float y, int anchor,
                          OptionalColor color) {
    const ScopedValue colorScope(color_, color.value_or(color_));
    // Translation comes before the test for tags, since the translated text may contain some of
    // its own.
    const String text = Language::InternalTranslateEnable() ? Language::TranslateText(OrNull(str), true) : OrNull(str);
    // A line break with custom spacing also needs the layout. The format is handed on unapplied,
    // which is why this branch returns before FormatScope; the colour is already in color_.
    if (NeedsTagLayout(text) || (lineSpacing_ != 0 && text.Contains(u'\n'))) {
        DrawString2(format, text, x, y, anchor);
        return;
    }

    const ProfilerSample sample("DrawString");
    if (Language::English()) MediaDiagnostics::CheckTranslated(text);
    const FormatScope formatScope(font_, format, x, y, anchor);
    // Also protects LineScale, which divides by the size.
    if (font_.usedSize_ < 1) return;
    if (isGUI_) {
        DrawScreenString(text, x, y, anchor);
    } else if (render_) {
        QueueStringOnImage(text, x, y, anchor);
    }
}

void Graphics::DrawScreenString(const String& text, float x, float y, int anchor) {
    const RenderMatrixScope matrixScope(*this, x, y);
    const int size = font_.usedSize_;
    const LineScale line(*this, size);
    if (line.deviceSize < 1) return;

    // ANCHOR_CENTER wins if both bits are set. From here on x is the left edge and y the top.
    if (anchor & (ANCHOR_CENTER | ANCHOR_RIGHT)) x -= StringWidthF(text) * (anchor & ANCHOR_CENTER ? 0.5f : 1);
    if (anchor & ANCHORS_BELOW_TOP) {
        y -= size * (anchor & ANCHOR_MIDDLE ? 0.5f : 1);
    } else if (fontScaleOffsetEnable_) {
        // Moves a scaled font down by half of what it lost: size 16 at a font scale of 80 was 20,
        // so the shift is 2.
        y += (Div(size * 100, font_.fontScale_) - size) / 2;
    }
    y += line.Centring(size);
    // Marked after the anchor and centring shifts, so that the box is where the glyphs really
    // land.
    if (MediaDiagnostics::KeepsMarks() && std::ranges::any_of(text.View(), IsInked)) {
        AddMark(static_cast<int>(MediaDiagnostics::Mark::Kind::Text), x, y, StringWidthF(text), size, text,
                TextInk(font_, text, x, y, size, line));
    }

    ColorF color = ArgbToColor(color_);
    // A label takes a colour and no blend mode, so the mode is folded into the colour: OP_ADD
    // fades the alpha and OP_REPL darkens the channels.
    const float ratio = std::min(renderMode_.srcRatio, 255) / 255.f;
    if (renderMode_.op == OP_ADD) color.a *= ratio;
    if (renderMode_.op == OP_REPL) color = {color.r * ratio, color.g * ratio, color.b * ratio, color.a};

    const String shown = Language::UnicodeToChanakya(text);
    if (font_.useFontTexture_) {
        DrawFontTexture(shown, x, y, line.scale, line.deviceSize, color);
    } else {
        // The box is twice the line high; centred in it, a label would drop by half a line, so the box starts half a
        // line higher.
        const PointF position = GetTransPointGUI(x, y);
        // Alignments 3 to 5 are the middle row. With position.Y 100 and height 30 the box runs
        // from 85 to 145, and its centre, 115, is the middle of the line.
        const bool centred = static_cast<int>(guiStyle_.alignment) / 3 == 1;
        const float top = centred ? position.Y - line.height / 2 : position.Y;
        guiStyle_.font = font_.GetFont();
        guiStyle_.fontSize = line.deviceSize;
        guiStyle_.fontStyle = font_.GetFontStyle();
        GLText label{{position.X, top, 1, 2 * line.height}, shown, guiStyle_, clipRegion_, Log::IsLoggingDrawCall};
        label.Style.textColor = color.ToBytes();
        // During a GL render labels wait in drawing order for DrawQueuedLabels. That is why each
        // one carries its clip and logging flag: both may have changed by then.
        glRender_ ? glTextList_.push_back(std::move(label)) : DrawLabel(label);
    }
    if (Config::COUNT_ENABLE) ++Config::drawStringCount;
}

void Graphics::DrawLabel(const GLText& label) {
    // The label's own clip stands in while it is drawn, so UpdateGUIGroup has to come after this
    // line. The position counts from that clip's corner, which is added back below.
    const ScopedValue clipScope(clipRegion_, label.Clip);
    UpdateGUIGroup();
    const engine::Box& box = label.Position;
    label.Style.DrawLabel({label.Clip.left + box.x, label.Clip.top + box.y, box.width, box.height}, label.Text.View(),
                          BoxOf(guiGroupRect_.value_or(label.Clip)));
    if (label.Log) Log::AddLogDrawCall("* DrawString", 1);
}

void Graphics::DrawQueuedLabels() {
    for (const GLText& label : glTextList_) DrawLabel(label);
    glTextList_.clear();
    // The last label may have left the group set for its own clip; this matches it to the current
    // clip again.
    UpdateGUIGroup();
}

void Graphics::DrawFontTexture(const String& text, float x, float y, float scale, int size, const ColorF& color) {
    const int rgb = ColorToRgb(color);
    const Ref<Image> texture =
        FontTextureBold_
            ? FontTexture::GetFontTextureBold(text, size, rgb, ToInt(outlineWidth_ * scale_ / 100), outlineQuality_)
            : FontTexture::GetFontTexture(text, size, rgb);
    if (!texture) return;

    const StateScope state(*this);
    const ScopedValue textScope(drawingText_, true);
    // The texture is requested by RGB alone, so transparency is added here as a blend. StateScope
    // takes the pushed mode off again.
    if (const int alpha = ToInt(color.a * 255); alpha < 255) PushRenderMode(OP_ADD, alpha, 255 - alpha);
    // A bold texture has its outline around the glyphs, so it starts that much further up and left
    // to keep the glyphs in place.
    const float margin = FontTextureBold_ ? outlineWidth_ : 0;
    const int width = texture->GetWidth(), height = texture->GetHeight();
    // The texture is made in device pixels and drawn in logical units: 60 pixels at scale 1.5
    // cover 40 units, which the transform turns back into 60.
    DrawScaledImage(texture, x - margin, y - margin, width / scale, height / scale, 0, 0, width, height);
}

void Graphics::QueueStringOnImage(const String& text, float x, float y, int anchor) {
    const LineScale line(*this, font_.usedSize_);
    // The picture's queue keeps the size whole without rounding it up.
    const int size = ToInt(line.scale * font_.usedSize_);
    if (size < 1) return;
    Font font = font_;
    font.SetSize(size, false);
    y += line.Centring(font.usedSize_);
    const int density = offscreen_ ? offscreen_->useDensity_ : 1;
    // The anchor travels with the task unresolved, unlike on the screen, where it has already been
    // worked into x and y. Position is multiplied by the picture's density, or by 1 without an
    // offscreen.
    render_->AddTextRenderTask({text, density * x, density * y, anchor, color_, font});
}

void Graphics::DrawString(const String& str, float x, float y, int anchor, OptionalColor color) {
    DrawString(nullptr, str, x, y, anchor, color);
}

void Graphics::DrawString(const TextFormat* format, std::int64_t v, float x, float y, int anchor) {
    DrawString(format, std::to_string(v), x, y, anchor);
}

void Graphics::DrawString(std::int64_t v, float x, float y, int anchor) {
    DrawString(nullptr, v, x, y, anchor);
}

void Graphics::DrawChars(std::span<const char16_t> chars, float x, float y, int off, int len) {
    DrawString(String(std::u16string_view(chars.data(), chars.size())).Substring(off, len), x, y);
}

// Goes straight to the tag layout and does no translation of its own.
void Graphics::DrawString2(const TextFormat* format, const String& str, float x, float y, int anchor,
                           OptionalColor color) {
    const ScopedValue colorScope(color_, color.value_or(color_));
    TextLayout::Draw(format, *this, OrNull(str), x, y, color_, anchor, false);
}

void Graphics::DrawString2(const String& str, float x, float y, int anchor, OptionalColor color) {
    DrawString2(nullptr, str, x, y, anchor, color);
}

void Graphics::DrawDecoratedString(Decoration decoration, bool tagged, const TextFormat* format, const String& str,
                                   float x, float y, int color, int anchor) {
    // Tagged text is taken as it comes. Plain text is translated first and switches to the tag
    // layout if the result needs it.
    const String text = tagged ? OrNull(str) : Language::TranslateText(OrNull(str), true);
    tagged = tagged || NeedsTagLayout(text);
    // The format is applied once for all copies; the draws below pass none, or each would shift
    // the position again.
    const FormatScope formatScope(font_, format, x, y, anchor);
    auto draw = [&](const String& copy, float dx, float dy, OptionalColor copyColor) {
        tagged ? DrawString2(copy, x + dx, y + dy, anchor, copyColor)
               : DrawString(copy, x + dx, y + dy, anchor, copyColor);
    };

    // Copies behind must be in one colour, and a colour tag in the text would override it.
    const String behind = tagged ? TextLayout::RemoveColorTag(text) : text;
    auto drawBehind = [&](float dx, float dy) { draw(behind, dx, dy, color); };
    if (decoration == Decoration::Outline && font_.useFontTexture_) {
        // The bold texture already contains the outline, so a single copy without offset replaces
        // the rings.
        const ScopedValue bold(FontTextureBold_, true);
        drawBehind(0, 0);
    } else {
        // Buttons inside the text would otherwise be repeated with every copy; they appear once,
        // with the front text.
        const ScopedValue hideButtons(TextLayout::buttonVisible_, false);
        if (decoration == Decoration::Outline) {
            ForEachCopy(OUTLINE_DIRECTIONS, tagged ? outlineQuality_ : ReducedOutlineQuality(), drawBehind);
        } else {
            ForEachCopy(SHADOW_DIRECTIONS, outlineQuality_, drawBehind);
        }
    }
    // Drawn last so that it covers the copies, in color_ and with its colour tags intact.
    draw(text, 0, 0, {});
}

void Graphics::DrawStringBold(const TextFormat* format, const String& str, float x, float y, int color, int anchor) {
    DrawDecoratedString(Decoration::Outline, false, format, str, x, y, color, anchor);
}

void Graphics::DrawStringBold(const String& str, float x, float y, int color, int anchor) {
    DrawStringBold(nullptr, str, x, y, color, anchor);
}

void Graphics::DrawStringBold2(const TextFormat* format, const String& str, float x, float y, int color, int anchor) {
    DrawDecoratedString(Decoration::Outline, true, format, str, x, y, color, anchor);
}

void Graphics::DrawStringBold2(const String& str, float x, float y, int color, int anchor) {
    DrawStringBold2(nullptr, str, x, y, color, anchor);
}

void Graphics::DrawStringShadow(const TextFormat* format, const String& str, float x, float y, int color, int anchor) {
    DrawDecoratedString(Decoration::Shadow, false, format, str, x, y, color, anchor);
}

void Graphics::DrawStringShadow(const String& str, float x, float y, int color, int anchor) {
    DrawStringShadow(nullptr, str, x, y, color, anchor);
}

void Graphics::DrawStringShadow2(const TextFormat* format, const String& str, float x, float y, int color, int anchor) {
    DrawDecoratedString(Decoration::Shadow, true, format, str, x, y, color, anchor);
}

void Graphics::DrawStringShadow2(const String& str, float x, float y, int color, int anchor) {
    DrawStringShadow2(nullptr, str, x, y, color, anchor);
}

float Graphics::DrawText(const TextFormat* format, const String& str, float x, float y, float width, int anchor) {
    const String text = OrNull(str);
    // A negative width means a box that extends to the left of x: x 100 with width -40 becomes
    // left 60, width 40.
    float left = x + std::min(width, 0.f);
    width = std::abs(width);
    int boxAnchor = BoxAnchor(anchor);
    const FormatScope formatScope(font_, format, left, y, boxAnchor, anchor);

    // Text that hangs from the top keeps its size; text anchored at the middle or bottom is shrunk
    // until it fits on the width.
    const int size = anchor & ANCHORS_BELOW_TOP ? ShrinkToFit(font_, text, width) : font_.usedSize_;
    // The vertical anchor is worked into y here and its bit removed, so the layout does not apply
    // it a second time. The shrunk size is used: at size 20 a middle anchor moves y up by 10.
    if (anchor & ANCHOR_MIDDLE) {
        y -= size / 2.f;
        boxAnchor &= ~ANCHOR_MIDDLE;
    } else if (anchor & ANCHOR_BOTTOM) {
        y -= size;
        boxAnchor &= ~ANCHOR_BOTTOM;
    }
    return TextLayout::Draw(*this, text, left, y, width, size, color_, lineSpacing_, boxAnchor).Width;
}

float Graphics::DrawText(const String& str, float x, float y, float width, int anchor) {
    return DrawText(nullptr, str, x, y, width, anchor);
}

float Graphics::DrawDecoratedText(Decoration decoration, const TextFormat* format, const String& str, float x, float y,
                                  float width, int color, int anchor) {
    int boxAnchor = BoxAnchor(anchor);
    const FormatScope formatScope(font_, format, x, y, boxAnchor, anchor);
    const int size = font_.usedSize_;
    // Whole-number halving: size 15 moves up by 7, where DrawText would move it by 7.5.
    y -= anchor & ANCHOR_MIDDLE ? size / 2 : anchor & ANCHOR_BOTTOM ? size : 0;

    const String text = OrNull(str);
    const int textColor = color_;
    auto draw = [&](float dx, float dy, int copyColor) {
        return TextLayout::Draw(*this, text, x + dx, y + dy, width, size, copyColor, lineSpacing_, boxAnchor).Width;
    };
    {
        // Pictographs are left out of the copies behind and come back for the front draw, after
        // this scope ends.
        const ScopedValue hidePictographs(TextLayout::pictographVisible_, false);
        using Directions = std::span<const engine::Vec2>;
        ForEachCopy(decoration == Decoration::Outline ? Directions(OUTLINE_DIRECTIONS) : Directions(SHADOW_DIRECTIONS),
                    outlineQuality_, [&](float dx, float dy) { draw(dx, dy, color); });
    }
    // The width returned is that of the front text, pictographs included.
    return draw(0, 0, textColor);
}

float Graphics::DrawTextBold(const TextFormat* format, const String& str, float x, float y, float width, int color,
                             int anchor) {
    return DrawDecoratedText(Decoration::Outline, format, str, x, y, width, color, anchor);
}

float Graphics::DrawTextBold(const String& str, float x, float y, float width, int color, int anchor) {
    return DrawTextBold(nullptr, str, x, y, width, color, anchor);
}

float Graphics::DrawTextShadow(const TextFormat* format, const String& str, float x, float y, float width, int color,
                               int anchor) {
    // Turns a negative width into a box to the left of x, as DrawText does.
    return DrawDecoratedText(Decoration::Shadow, format, str, x + std::min(width, 0.f), y, std::abs(width), color,
                             anchor);
}

float Graphics::DrawTextShadow(const String& str, float x, float y, float width, int color, int anchor) {
    return DrawTextShadow(nullptr, str, x, y, width, color, anchor);
}

float Graphics::TextWidth(const TextFormat* format, const String& str, float width) {
    // FormatScope adjusts a position and anchor through references; these are throwaways, as only
    // its effect on the font matters.
    float x = 0, y = 0;
    int anchor = ANCHOR_DEFAULT;
    const FormatScope formatScope(font_, format, x, y, anchor);
    const String text = OrNull(str);
    const float fullWidth = StringWidthF(text);
    // Text that fits needs no shrinking, and a font already at the minimum cannot shrink, so its
    // full width is returned even if that is more than asked for.
    if (fullWidth <= std::abs(width) || font_.usedSize_ <= SHRUNK_SIZE_MIN) return fullWidth;

    Font font = font_;
    // Never measures below size 4, one above where ShrinkToFit stops, so the result can still
    // exceed the width given.
    const int size = std::max(ShrinkToFit(font, text, std::abs(width)), SHRUNK_SIZE_MIN + 1);
    if (size != font.usedSize_) font.SetSize(size, false);
    return font.StringWidth(text);
}

// Ratio of the size a label is really drawn at to the size its width was measured at: 30 device
// pixels against a measured 20 gives 1.5. A font without a usable measured size gives 1 and avoids
// dividing by zero.
float Graphics::ShownWidthScale() {
    const Font font = font_.ForText(nullptr);
    const float measured = font.MeasuredSize();
    if (measured <= 0) return 1;
    float x = 0, y = 0;
    const RenderMatrixScope matrixScope(*this, x, y);
    return static_cast<float>(LineScale(*this, font.usedSize_).deviceSize) / measured;
}

}  // namespace brix

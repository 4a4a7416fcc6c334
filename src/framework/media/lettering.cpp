/*
 * Cuts a text out of a screenshot, evens its jagged edges and paints it in the colours of a font
 * description. The constructor copies the text's pixels, still in key colours, into a buffer that
 * the later steps share. Smooth changes that buffer, so it has to run before Convert to have an
 * effect. Convert works on a copy, reads each pixel as a blend of keys, lays the result over a
 * shadow and trims it into a new image. The same lettering can therefore be converted again with
 * another description.
 */
#include "framework/media/lettering.h"

#include <algorithm>
#include <cmath>

#include "framework/base/array_util.h"
#include "framework/base/graph.h"
#include "framework/graphics/graphics.h"
#include "framework/media/image.h"

namespace brix {
namespace {

constexpr ColorF KEY_BACKGROUND{0, 0, 1, 1};
constexpr ColorF KEY_BODY{1, 0, 0, 1};
constexpr ColorF BLACK_F{0, 0, 0, 1};
constexpr int SMOOTHING_PASSES = 2;
// Both tolerances are in steps of 1/255, as CheckPixel takes them.
constexpr int NEIGHBOUR_TOLERANCE = 50;
constexpr int PERIOD_TOLERANCE = 100;
constexpr int SHORTEST_PERIOD = 2;
constexpr int LONGEST_PERIOD = 4;
constexpr int SHADOW_DROP = 2;

ColorF WithAlpha(ColorF color, float alpha) {
    color.a = alpha;
    return color;
}

// `share` of the second colour.
ColorF Mix(const ColorF& a, const ColorF& b, float share) {
    return {std::lerp(a.r, b.r, share), std::lerp(a.g, b.g, share), std::lerp(a.b, b.b, share),
            std::lerp(a.a, b.a, share)};
}

// The colours mix by the top's alpha and the two alphas add up, capped at 1: a top of 0.5 over a
// shadow of 0.7 gives an even mix with alpha 1.
ColorF Over(const ColorF& top, const ColorF& shadow) {
    if (top.a >= 1 || shadow.a <= 0) return top;
    return WithAlpha(Mix(shadow, top, top.a), std::min(top.a + shadow.a, 1.0f));
}

// The colour of the body's row `row` of `rows`.
ColorF BodyColor(const GraphicsFont::Data& entry, int row, int rows) {
    const std::vector<ColorF>& colors = entry.FontColors;
    if (colors.size() < 2) return colors.empty() ? BLACK_F : colors.front();
    // Two colours make one gradient over the full height. With three, the first half runs from
    // colour 0 to 1 and the second from 1 to 2: of 20 rows, row 15 is position 5 of 10 in the
    // second half. Colours after the third are not used.
    const bool halves = colors.size() > 2;
    const std::size_t part = halves && row >= rows / 2 ? 1 : 0;
    const float length = std::max(halves ? rows / 2 : rows, 1);
    // Outline rows above or below the body give positions outside the gradient, which take its end
    // colours.
    const float position = std::clamp<float>(part == 1 ? row - rows / 2 : row, 0, length);
    const std::vector<int>& easings = entry.FontColorEasing;
    // A single easing serves both halves.
    const float easing = easings.empty() ? 0 : easings[std::min(part, easings.size() - 1)];
    return Mix(colors[part], colors[part + 1], Graph::Easing(0.0f, 1.0f, length, position, easing));
}

// Nothing for a pixel that is no blend of the keys.
std::optional<ColorF> Recolor(const GraphicsFont::Data& entry, const ColorF& key, const ColorF& body) {
    const std::vector<ColorF>& outlines = entry.OutlineColors;
    const bool hasInner = outlines.size() > 1;
    // Red towards white is body meeting the inner outline, so green gives the outline's share: (1,
    // 0.25, 0.25) is a quarter outline. With a single outline red fades towards black, and red
    // itself is the body's share.
    if (key.a >= 1 && key.r > key.g && (key.r > key.b || outlines.empty())) {
        if (outlines.empty()) return body;
        return hasInner ? Mix(body, outlines[1], key.g) : Mix(outlines[0], body, key.r);
    }
    if (outlines.empty() || key.a <= 0) return std::nullopt;
    // Greys run from the outer outline's black to the inner one's white, so red serves as the
    // inner share. The alpha carries the fade into the background that Convert has worked out.
    if (std::abs(key.r - key.g) < 0.5f && std::abs(key.r - key.b) < 0.5f) {
        return WithAlpha(hasInner ? Mix(outlines[0], outlines[1], key.r) : outlines[0], key.a);
    }
    // White fading into blue keeps blue high while red and green fall together, so green is the
    // inner outline's coverage.
    if (key.r == key.g && key.g < key.b)
        return hasInner ? WithAlpha(outlines[1], key.g) : WithAlpha(outlines[0], 1 - key.b);
    return std::nullopt;
}

}  // namespace

Lettering::Lettering(const Image& screenshot, const Rect& area, int margin) {
    // Points outside the area or the screenshot count as background, so the margin may reach past
    // either.
    const auto keyAt = [&](int x, int y) {
        const bool inside = area.Contains(x, y) && x < screenshot.GetWidth() && y < screenshot.GetHeight();
        return inside ? Graphics::ArgbToColor(screenshot.GetARGBPixel(x, y)) : KEY_BACKGROUND;
    };
    const Rect text = ArrayUtil::GetTrimArea(area.Right(), area.Bottom(),
                                             [&](int x, int y) { return keyAt(x, y) == KEY_BACKGROUND; });
    width_ = text.Width + 2 * margin;
    height_ = text.Height + 2 * margin;
    // The margin is added on all four sides: a text of 40 by 12 with a margin of 3 is kept as 46
    // by 18.
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) pixels_.push_back(keyAt(text.X - margin + x, text.Y - margin + y));
    }
}

void Lettering::Smooth() {
    // The marks are found in the pixels as smoothed so far, but the colours are blended from this
    // copy, so repeated passes do not blur a pixel further and further.
    const std::vector<ColorF> original = pixels_;
    for (int pass = 0; pass < SMOOTHING_PASSES; ++pass) {
        for (int y = 0; y < height_; ++y) SmoothLine(original, y * width_, 1, width_);
        for (int x = 0; x < width_; ++x) SmoothLine(original, x, width_, height_);
    }
}

// Walks a row with a stride of 1 or a column with a stride of width_.
void Lettering::SmoothLine(const std::vector<ColorF>& original, int first, int stride, int length) {
    std::vector<ColorF> line;
    line.reserve(length);
    for (int i = 0; i < length; ++i) line.push_back(pixels_[first + i * stride]);
    const std::vector<bool> marks = AntiAliasing(line);
    for (int i = 0; i < length; ++i) {
        if (!marks[i]) continue;
        const int at = first + i * stride;
        // Both neighbours exist, because AntiAliasing does not mark the first or last pixel of a
        // line. The pixel and its two neighbours end up with a third each.
        const ColorF neighbours = Mix(original[at - stride], original[at + stride], 0.5f);
        pixels_[at] = WithAlpha(Mix(neighbours, original[at], 1.0f / 3), 1);
    }
}

std::vector<bool> Lettering::AntiAliasing(std::span<const ColorF> line) {
    const int last = static_cast<int>(line.size()) - 1;
    const auto isStep = [&](int i) { return !CheckPixel(line[i], line[i + 1], NEIGHBOUR_TOLERANCE); };
    std::vector<bool> marks(line.size());
    // From each start, the period reaches just past the second step. For greys 0, 200, 0, 200, 0
    // it is 2 from the first pixel; the next two pixels repeat it and are marked, while the first
    // two stay unmarked.
    for (int start = 0; start < last; ++start) {
        int period = 0;
        for (int steps = 0; steps < 2 && start + period < last && period <= LONGEST_PERIOD; ++period) {
            if (isStep(start + period)) ++steps;
        }
        if (period < SHORTEST_PERIOD || period > LONGEST_PERIOD) continue;

        const auto repeatsAt = [&](int at) {
            // This bound comes first, as isStep below reads up to line[at + period].
            if (at + period > last || !CheckPixel(line[at - period], line[at], PERIOD_TOLERANCE)) return false;
            for (int i = 0; i < period; ++i) {
                if (isStep(at + i) != isStep(start + i)) return false;
            }
            return true;
        };
        for (int at = start + period; repeatsAt(at); at += period) std::fill_n(marks.begin() + at, period, true);
    }
    return marks;
}

bool Lettering::CheckPixel(const ColorF& a, const ColorF& b, int tolerance) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < tolerance / 255.0f;
}

Ref<Image> Lettering::Convert(const GraphicsFont::Data& entry) const {
    std::vector<ColorF> keys = pixels_;
    for (ColorF& key : keys) {
        // Blue without red or green is black fading into the background, so it becomes black with
        // the rest as alpha: a blue of 0.25 gives 0.75, and plain background becomes wholly clear.
        if (key.r == 0 && key.g == 0 && key.b > 0 && key.a > 0) key = WithAlpha(BLACK_F, 1 - key.b);
    }
    // The box of the pure body pixels, over whose height the gradient is stretched.
    const Rect body =
        ArrayUtil::GetTrimArea(width_, height_, [&](int x, int y) { return keys[y * width_ + x] != KEY_BODY; });

    std::vector<ColorF> colors(keys.size());
    for (int i = 0; i < std::ssize(keys); ++i) {
        // The shadow falls SHADOW_DROP rows below its caster, so the first two rows get none, and
        // a margin under 2 cuts it off at the bottom. The shadow colour's alpha just switches it
        // on; the caster's coverage replaces it.
        if (const int above = i - SHADOW_DROP * width_; entry.ShadowColor.a > 0 && above >= 0) {
            const ColorF& caster = keys[above];
            // An opaque caster at the edge of the body is mixed with blue, so its coverage is what
            // blue leaves: (0.5, 0, 0.5) casts half a shadow.
            const bool blendsWithBackground = caster.a >= 1 && entry.OutlineColors.size() < 2;
            colors[i] = WithAlpha(entry.ShadowColor, blendsWithBackground ? 1 - caster.b : caster.a);
        }
        const std::optional<ColorF> color = Recolor(entry, keys[i], BodyColor(entry, i / width_ - body.Y, body.Height));
        if (color) colors[i] = Over(*color, colors[i]);
    }

    const Rect used =
        ArrayUtil::GetTrimArea(width_, height_, [&](int x, int y) { return colors[y * width_ + x].a <= 0; });
    Ref<Image> picture = Image::CreateImage(used.Width, used.Height, Image::Format::ARGB32);
    // A negative X means that nothing visible was found, and then no pixel is copied.
    for (int y = 0; used.X >= 0 && y < used.Height; ++y) {
        for (int x = 0; x < used.Width; ++x)
            picture->SetPixel(x, y, colors[(used.Y + y) * width_ + used.X + x].ToBytes());
    }
    return picture;
}

}  // namespace brix

/*
 * Measures text and renders it into bitmaps. MeasureWidth, MeasureInk and RenderText all take
 * their pen positions from WalkText, so what is measured agrees with what is drawn. LoadFont keeps
 * one face for each path and hands out pointers into its map.
 */
#include "engine/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "engine/bitmap.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/font_face.h"

namespace brix::engine {
namespace {

const FontFace* LoadBuiltIn(const std::string& file) {
    const std::string path = BRIXOLADE_FONT_FOLDER "/" + file;
    if (const FontFace* face = LoadFont(path)) return face;
    throw Error("the font " + path + " is missing");
}

}  // namespace

const FontFace* GetBuiltInFont(BuiltInFont font) {
    // The first call loads both fonts, whichever was asked for. If a load throws, its static stays
    // unset and the next call tries again.
    static const FontFace* const monospaced = LoadBuiltIn("VL-Gothic-Regular.ttf");
    static const FontFace* const proportional = LoadBuiltIn("VL-PGothic-Regular.ttf");
    return font == BuiltInFont::Monospaced ? monospaced : proportional;
}

const FontFace* LoadFont(const std::string& path) {
    static std::mutex mutex;
    // A map's nodes do not move, so pointers already handed out survive later insertions.
    static std::map<std::string, FontFace> faces;

    if (!files::IsFile(path)) return nullptr;
    const std::scoped_lock lock(mutex);
    // The face is built under the lock, so two threads cannot load one path twice. If its
    // constructor throws, no entry remains.
    return &faces.try_emplace(path, path).first->second;
}

std::string GetFontName(const FontFace& face) {
    return face.Name();
}

bool HasGlyph(const FontFace* face, char32_t character) {
    return FontFace::Of({.face = face}).Has(character);
}

float MeasureWidth(std::u16string_view text, const TextStyle& style) {
    return WalkText(text, style, [](char32_t, Vec2) {});
}

float MeasureHeight(std::u16string_view text, const TextStyle& style) {
    // At size 20, two lines are 20 + 24 = 44 high.
    return static_cast<float>(style.size + std::ranges::count(text, u'\n') * LinePitch(style));
}

InkSpan MeasureInk(std::u16string_view line, const TextStyle& style) {
    // The first glyph holds the line's left end and the last its right, so only they are drawn.
    std::optional<std::pair<char32_t, Vec2>> first, last;
    WalkText(line, style, [&](char32_t character, Vec2 pen) {
        if (!first) first.emplace(character, pen);
        last.emplace(character, pen);
    });
    if (!first) return {};
    constexpr std::uint8_t kHalf = 128;
    // The span starts inside out; if no pixel narrows it, left stays above right and the empty
    // span is returned.
    InkSpan ink{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const auto& [character, pen] : {*first, *last}) {
        const GlyphPicture glyph = FontFace::Of(style).Rasterise(character, style.size, style.style);
        for (int x = 0; x < glyph.width; ++x) {
            for (int y = 0; y < glyph.height; ++y) {
                // One half-covered pixel is enough to count a column, hence the break below.
                if (glyph.coverage[y * glyph.width + x] < kHalf) continue;
                const float column = std::round(pen.x) + static_cast<float>(glyph.left + x);
                ink.left = std::min(ink.left, column);
                // The right end is exclusive: ink in column 7 alone spans 7 to 8.
                ink.right = std::max(ink.right, column + 1);
                break;
            }
        }
    }
    return ink.left < ink.right ? ink : InkSpan{};
}

int LinePitch(const TextStyle& style) {
    // Integer division rounds the gap down: size 12 gives 12 + 2 = 14.
    return style.size + style.size / 5;
}

Bitmap RenderText(std::u16string_view text, const TextStyle& style) {
    Bitmap bitmap(static_cast<int>(std::ceil(MeasureWidth(text, style))), static_cast<int>(MeasureHeight(text, style)),
                  WHITE.WithAlpha(0));
    WalkText(text, style, [&](char32_t character, Vec2 pen) {
        const GlyphPicture glyph = FontFace::Of(style).Rasterise(character, style.size, style.style);
        const int left = static_cast<int>(std::lround(pen.x)) + glyph.left;
        const int top = static_cast<int>(pen.y) + glyph.top;
        // Both loops are clipped to the bitmap, since a glyph may reach past its measured box:
        // with left at -2, x starts at 2.
        for (int y = std::max(0, -top); y < std::min(glyph.height, bitmap.height - top); ++y) {
            for (int x = std::max(0, -left); x < std::min(glyph.width, bitmap.width - left); ++x) {
                std::uint8_t& alpha = bitmap.At(left + x, top + y).a;
                // Taking the larger value lets overlapping glyphs join without overflowing the
                // byte or erasing each other.
                alpha = std::max(alpha, glyph.coverage[y * glyph.width + x]);
            }
        }
    });
    return bitmap;
}

}  // namespace brix::engine

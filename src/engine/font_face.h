// One FreeType face: advances, glyph pictures, and the walk along a text. Private to the engine.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/charset.h"
#include "engine/text.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace brix::engine {

struct GlyphPicture {
    int left = 0;  // From the pen.
    int top = 0;   // Down from the top of the line.
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // Rows run from the top down.
};

class FontFace {
public:
    // Larger text keeps its advances but is not rasterised: no glyph may outgrow an atlas page.
    static constexpr int MAX_RASTER_SIZE = 700;

    // The style's face, or the default.
    static const FontFace& Of(const TextStyle& style);

    explicit FontFace(const std::string& path);
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    std::string Name() const;
    bool Has(char32_t character) const;
    // As a fraction of the size.
    float Advance(char32_t character) const;
    GlyphPicture Rasterise(char32_t character, int size, FontStyle style) const;

private:
    mutable std::mutex mutex_;
    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    mutable std::unordered_map<char32_t, float> advances_;
};

// Calls visit(character, pen) for each character that can leave a mark, and answers the widest line's width.
template <typename Visit>
float WalkText(std::u16string_view text, const TextStyle& style, Visit visit) {
    const FontFace& face = FontFace::Of(style);
    Vec2 pen;
    float widest = 0;
    while (!text.empty()) {
        char32_t character = TakeCodePoint(text);
        if (character == U'\t') character = U' ';
        if (character == U'\n') pen = {0, pen.y + static_cast<float>(LinePitch(style))};
        if (character < U' ') continue;
        if (character != U' ') visit(character, pen);
        pen.x += face.Advance(character) * static_cast<float>(style.size);
        if (pen.x > widest) widest = pen.x;
    }
    return widest;
}

}  // namespace brix::engine

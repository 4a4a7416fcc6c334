#include "engine/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/error.h"

namespace brix::engine {
namespace {

// Where the baseline lies in the square that a full-width character fills.
constexpr float BASELINE = 0.86f;
constexpr FT_Pos PIXEL = 64;
constexpr int SIZE_PER_BOLD_PIXEL = 24;
constexpr FT_Matrix ITALIC_SHEAR{0x10000, 0x03600, 0, 0x10000};

void ApplyStyle(FT_Outline& outline, int size, FontStyle style) {
    if (style == FontStyle::Bold || style == FontStyle::BoldItalic) {
        const FT_Pos strength = size * PIXEL / SIZE_PER_BOLD_PIXEL;
        FT_Outline_EmboldenXY(&outline, strength, strength / 2);
        FT_Outline_Translate(&outline, -strength / 2, 0);
    }
    if (style == FontStyle::Italic || style == FontStyle::BoldItalic) FT_Outline_Transform(&outline, &ITALIC_SHEAR);
}

bool IsHalfWidthVoicedMark(char32_t character) {
    return character == U'\uFF9E' || character == U'\uFF9F';
}

// A half-width voiced mark hugs the kana before it from the left of its cell, which leaves the cell's right half
// empty: a gap in the middle of a name. It advances only past its ink and as much room again as it keeps before it.
FT_Fixed MarkAdvance(FT_FaceRec_* face, FT_UInt glyph) {
    if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) return std::numeric_limits<FT_Fixed>::max();
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const FT_Pos before = std::max<FT_Pos>(metrics.horiBearingX, 0);
    return before + metrics.width + before;
}

}  // namespace

const FontFace& FontFace::Of(const TextStyle& style) {
    return style.face ? *style.face : *GetBuiltInFont(BuiltInFont::Proportional);
}

// A library for each face, so that the face's lock covers everything that FreeType shares.
FontFace::FontFace(const std::string& path) {
    if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, path.c_str(), 0, &face_) != 0 ||
        !FT_IS_SCALABLE(face_)) {
        FT_Done_FreeType(library_);
        throw Error("cannot load the font " + path);
    }
}

FontFace::~FontFace() {
    FT_Done_FreeType(library_);
}

std::string FontFace::Name() const {
    return face_->family_name ? face_->family_name : "";
}

bool FontFace::Has(char32_t character) const {
    const std::scoped_lock lock(mutex_);
    return FT_Get_Char_Index(face_, character) != 0;
}

float FontFace::Advance(char32_t character) const {
    // Texts are measured with a full stop for each space. Any difference would add up to a gap before the next colour.
    if (character == U' ') character = U'.';
    const std::scoped_lock lock(mutex_);
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        const FT_UInt glyph = FT_Get_Char_Index(face_, character);
        FT_Fixed units = 0;
        FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &units);
        if (IsHalfWidthVoicedMark(character)) units = std::min<FT_Fixed>(units, MarkAdvance(face_, glyph));
        entry->second = static_cast<float>(units) / static_cast<float>(face_->units_per_EM);
    }
    return entry->second;
}

GlyphPicture FontFace::Rasterise(char32_t character, int size, FontStyle style) const {
    const std::scoped_lock lock(mutex_);
    if (size < 1 || size > MAX_RASTER_SIZE || FT_Set_Pixel_Sizes(face_, 0, size) != 0 ||
        FT_Load_Char(face_, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    FT_GlyphSlot slot = face_->glyph;
    ApplyStyle(slot->outline, size, style);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    GlyphPicture picture{.left = slot->bitmap_left,
                         .top = static_cast<int>(std::lround(BASELINE * static_cast<float>(size))) - slot->bitmap_top,
                         .width = static_cast<int>(slot->bitmap.width),
                         .height = static_cast<int>(slot->bitmap.rows)};
    for (int row = 0; row < picture.height; ++row) {
        const std::uint8_t* first = slot->bitmap.buffer + row * slot->bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), first, first + picture.width);
    }
    return picture;
}

}  // namespace brix::engine

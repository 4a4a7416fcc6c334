/*
 * Sets text line by line from a GlyphSource, which is either a PixelFont read from grid rows or a
 * Typeface rendered by FreeType. SetText chooses one source for the whole text, and SetLine asks
 * it for glyphs and moves a pen along by their advances. Both sources give pictures placed
 * relative to the pen and the top of the line, so SetLine need not know which it has.
 */
#include "content/art/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

#include "content/art/grid.h"

namespace brix::content {
namespace {

const std::string TYPEFACE_NAME = "gothic";

struct Glyph {
    Picture picture;
    int advance = 0;
};

// Find returns nothing for a character the source lacks. The constructors of the derived classes
// set `height`, which SetText uses to step from line to line.
class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual std::optional<Glyph> Find(char32_t character) = 0;

    int height = 0;
};

class PixelFont final : public GlyphSource {
public:
    explicit PixelFont(const Statement& font) {
        Arguments header(font);
        header.Next("a name");
        // The space gets an advance but no picture, so Find succeeds for it and SetLine only moves
        // the pen.
        glyphs_[' '].advance = header.Integer("space", 3);
        header.Finish();
        for (const Statement& band : font.children) {
            AddBand(band);
        }
    }

    // A font of capitals serves lower case too.
    std::optional<Glyph> Find(char32_t character) override {
        // Lower case falls back to the capital only if the font has no glyph of its own for it.
        if (!glyphs_.contains(character) && character >= 'a' && character <= 'z') {
            character -= 'a' - 'A';
        }
        return glyphs_.contains(character) ? std::optional(glyphs_[character]) : std::nullopt;
    }

    bool HasAll(std::u32string_view text) {
        // SetText splits the text at line breaks, so these need no glyph.
        return std::ranges::all_of(text, [this](char32_t character) { return character == '\n' || Find(character); });
    }

private:
    void AddBand(const Statement& band) {
        const std::u32string characters = DecodeUtf8(band.where, Unquote(band.Verb()));
        const std::vector<Picture> frames = ReadGridFrames(
            band.children, [](char letter, const Location&) { return letter == '.' ? Colour{} : WHITE; });
        // Frames and characters are paired by position, so "ABC" needs exactly three frames; the
        // loop below relies on it.
        if (frames.size() != characters.size()) {
            Fail(band.where, "expected one frame for each character");
        }
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // The extra pixel is the gap before the next letter. A character drawn again replaces
            // the earlier glyph.
            glyphs_[characters[i]] = {frames[i], frames[i].Bounds().width + 1};
        }
        // Later bands may be taller for their descenders.
        height = height > 0 ? height : static_cast<int>(band.children.size());
    }

    std::map<char32_t, Glyph> glyphs_;
};

class Typeface final : public GlyphSource {
public:
    Typeface(const Path& file, int size, const Location& where) {
        FT_Library library = nullptr;
        const bool started = FT_Init_FreeType(&library) == 0;
        // Handing the library over before the checks lets `library_` release it if Fail throws out
        // of the constructor.
        library_.reset(library);
        if (!started || FT_New_Face(library, file.c_str(), 0, &face_) != 0 ||
            FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size)) != 0) {
            Fail(where, "cannot load " + file.string() + " at size " + std::to_string(size));
        }
        height = size;
    }

    std::optional<Glyph> Find(char32_t character) override {
        const FT_UInt index = FT_Get_Char_Index(face_, character);
        // FreeType uses index 0 for a character the face lacks. The mono target renders one bit
        // per pixel, which the unpacking below expects.
        if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_FORCE_AUTOHINT)) {
            return std::nullopt;
        }
        const FT_GlyphSlotRec& slot = *face_->glyph;
        const Area area{0, 0, static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows)};
        const Picture picture = Picture::Generate(area, [&](int x, int y) {
            // Eight pixels share a byte, the leftmost in the highest bit: x = 10 is in byte 1
            // under the mask 0x20. The bits are copied now because the next glyph loaded reuses
            // the slot.
            return slot.bitmap.buffer[y * slot.bitmap.pitch + x / 8] & (0x80 >> x % 8) ? WHITE : Colour{};
        });
        // Puts the baseline at seven eighths of the height, at 10 for size 12. `bitmap_top` counts
        // upwards from it, hence the subtraction below; the advance comes in 64ths of a pixel.
        const int baseline = height * 7 / 8;
        return Glyph{picture.Moved(slot.bitmap_left, baseline - slot.bitmap_top),
                     static_cast<int>(slot.advance.x >> 6)};
    }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;  // Owned by the library.
};

Picture SetLine(GlyphSource& source, std::u32string_view line, const TextStyle& style, const Location& where) {
    Picture picture;
    int x = 0;
    for (const char32_t character : line) {
        const std::optional<Glyph> glyph = source.Find(character);
        if (!glyph) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
            Fail(where, std::string("the font lacks the character ") + code);
        }
        // Bold draws the glyph a second time one pixel to the right, and the advance grows by that
        // pixel.
        for (int stroke = 0; stroke <= static_cast<int>(style.bold); ++stroke) {
            picture.Draw(glyph->picture.Moved(x + stroke, 0));
        }
        x += glyph->advance + style.bold + style.spacing;
    }
    return picture.Moved(-picture.Bounds().Right() * static_cast<int>(style.alignment) / 2, 0);
}

}  // namespace

bool IsJapanese(std::u32string_view text) {
    constexpr char32_t IDEOGRAPHIC_SPACE = 0x3000;
    return std::any_of(text.begin(), text.end(), [](char32_t c) { return c >= IDEOGRAPHIC_SPACE; });
}

Picture SetText(const Scope& scope, const std::string& text, const TextStyle& style, const Location& where) {
    // Japanese words are set in the typeface unless the pixel font named has every letter of them.
    std::unique_ptr<GlyphSource> source;
    if (style.font != TYPEFACE_NAME) {
        auto font = std::make_unique<PixelFont>(scope.Get(Kind::Font, style.font, where).statement);
        const std::u32string letters = DecodeUtf8(where, text);
        // One missing letter sends the whole Japanese text to the typeface, so fonts never mix.
        // Other text keeps the pixel font, and a missing letter then fails in SetLine.
        if (!IsJapanese(letters) || font->HasAll(letters)) source = std::move(font);
    }
    if (!source) source = std::make_unique<Typeface>(scope.GetEdition().fontFile, style.size, where);
    Picture picture;
    int y = 0;
    for (const std::string& line : Split(text, "\n")) {
        // Lines are aligned one by one about x = 0, not within the widest line.
        picture.Draw(SetLine(*source, DecodeUtf8(where, line), style, where).Moved(0, y));
        y += source->height + style.leading;
    }
    return picture;
}

}  // namespace brix::content

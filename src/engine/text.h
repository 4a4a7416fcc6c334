// Text: FreeType faces, measuring, and drawing from a glyph atlas at the target's own resolution.
// Advances are proportional to the size and never kerned, so a width is the sum of its characters' widths.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw_state.h"

namespace brix::engine {

// A loaded font file. Faces live as long as the process.
class FontFace;

// Both cover Latin and Japanese; in the monospaced one a half-width character is exactly half the size wide, but for
// the half-width voiced marks, which advance only as far as their ink needs.
enum class BuiltInFont { Monospaced, Proportional };

enum class FontStyle { Plain, Bold, Italic, BoldItalic };

struct TextStyle {
    const FontFace* face = nullptr;  // Null is the proportional built-in font.
    int size = 12;                   // The height of a full-width character, in pixels.
    FontStyle style = FontStyle::Plain;
};

// Loading and measuring work on any thread, with or without a running engine.
const FontFace* GetBuiltInFont(BuiltInFont font);
// Null when there is no such file; throws Error when it is not a font.
const FontFace* LoadFont(const std::string& path);
std::string GetFontName(const FontFace& face);
bool HasGlyph(const FontFace* face, char32_t character);

// Only a line feed breaks a line. One line is `size` high; each further one adds LinePitch.
float MeasureWidth(std::u16string_view text, const TextStyle& style);
float MeasureHeight(std::u16string_view text, const TextStyle& style);
int LinePitch(const TextStyle& style);
// The span of a line that its glyphs' half-covered pixels fill, from the pen's start: empty (left not below right)
// when nothing there leaves such a pixel.
struct InkSpan {
    float left = 0, right = 0;
};
InkSpan MeasureInk(std::u16string_view line, const TextStyle& style);

// The text in white on a transparent bitmap of its measured size, for callers that keep their own textures.
struct Bitmap;
Bitmap RenderText(std::u16string_view text, const TextStyle& style);

class GlyphAtlas {
public:
    // Told of every text as it is drawn.
    using Observer = std::function<void(std::u16string_view text, const TextStyle& style, Vec2 topLeft)>;

    static GlyphAtlas& Get();

    GlyphAtlas();
    ~GlyphAtlas();

    // `topLeft` counts down from the top left of the target. The atlas supplies the state's texture. Main thread.
    void Draw(std::u16string_view text, const TextStyle& style, Vec2 topLeft, Color color, DrawState state = {});

    void SetObserver(Observer observer);
    std::int64_t GlyphsRasterised() const;

private:
    class Pages;

    std::unique_ptr<Pages> pages_;
    Observer observer_;
};

}  // namespace brix::engine

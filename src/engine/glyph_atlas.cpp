#include <algorithm>
#include <bit>
#include <cmath>
#include <deque>
#include <unordered_map>

#include "engine/font_face.h"
#include "engine/gpu.h"
#include "engine/text.h"
#include "engine/texture.h"

namespace brix::engine {
namespace {

// A glyph may be this large. Pages are as wide, and a quarter as high, so that the few glyphs of a game in English
// hold a megabyte rather than four; a taller glyph starts a page tall enough for it.
constexpr int MAX_GLYPH_SIZE = 1024;
constexpr int PAGE_WIDTH = MAX_GLYPH_SIZE;
constexpr int PAGE_HEIGHT = MAX_GLYPH_SIZE / 4;
// Resizing the window asks for ever new sizes. When the pages would hold more pixels than this, the atlas starts over.
constexpr int MAX_PIXELS = 8 * MAX_GLYPH_SIZE * MAX_GLYPH_SIZE;
constexpr int GAP = 1;

struct GlyphKey {
    const FontFace* face;
    char32_t character;
    int size;
    FontStyle style;

    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& key) const {
        return std::hash<const void*>()(key.face) ^ key.character ^ static_cast<std::size_t>(key.size) << 24 ^
               static_cast<std::size_t>(key.style) << 40;
    }
};

struct Glyph {
    const Texture* page = nullptr;  // Null for a glyph that leaves no mark.
    PixelRect cell;                 // The picture lies in it upside down.
    int left = 0;
    int top = 0;
};

}  // namespace

// Packs glyphs left to right on shelves.
class GlyphAtlas::Pages {
public:
    const Glyph& Find(const GlyphKey& key) {
        if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
        ++rasterised;
        const Glyph glyph = Store(key.face->Rasterise(key.character, key.size, key.style));
        return glyphs_[key] = glyph;
    }

    std::int64_t rasterised = 0;

private:
    Glyph Store(const GlyphPicture& picture) {
        if (picture.coverage.empty() || picture.width > MAX_GLYPH_SIZE || picture.height > MAX_GLYPH_SIZE) return {};
        const PixelRect cell = Reserve(picture.width, picture.height);
        std::vector<Color> pixels;
        pixels.reserve(picture.coverage.size());
        for (const std::uint8_t coverage : picture.coverage) pixels.push_back(WHITE.WithAlpha(coverage));
        pages_.back().SetPixels(cell, pixels);
        return {&pages_.back(), cell, picture.left, picture.top};
    }

    PixelRect Reserve(int width, int height) {
        if (shelf_.width + width > PAGE_WIDTH) shelf_ = {0, shelf_.y + shelf_.height + GAP, 0, 0};
        if (pages_.empty() || shelf_.y + height > pages_.back().Height()) AddPage(height);
        const PixelRect cell{shelf_.width, shelf_.y, width, height};
        shelf_.width += width + GAP;
        shelf_.height = std::max(shelf_.height, height);
        return cell;
    }

    void AddPage(int glyphHeight) {
        // Heights of powers of two keep the texture coordinates exact.
        const int height = std::max(PAGE_HEIGHT, static_cast<int>(std::bit_ceil(static_cast<unsigned>(glyphHeight))));
        if (pixels_ + PAGE_WIDTH * height > MAX_PIXELS) {
            pages_.clear();
            glyphs_.clear();
            pixels_ = 0;
        }
        pages_.emplace_back(PAGE_WIDTH, height);
        pixels_ += PAGE_WIDTH * height;
        shelf_ = {};
    }

    std::deque<Texture> pages_;
    int pixels_ = 0;   // Those of all the pages.
    PixelRect shelf_;  // The filled part of the shelf in use.
    std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> glyphs_;
};

GlyphAtlas::GlyphAtlas() : pages_(std::make_unique<Pages>()) {}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Draw(std::u16string_view text, const TextStyle& style, Vec2 topLeft, Color color, DrawState state) {
    if (observer_) observer_(text, style, topLeft);
    Gpu& gpu = Gpu::Get();
    const FontFace& face = FontFace::Of(style);
    // Whole pixels keep glyphs sharp, and a text's spacing the same wherever it is drawn.
    const Vec2 origin{std::floor(topLeft.x + 0.5f),
                      static_cast<float>(gpu.TargetHeight()) - std::floor(topLeft.y + 0.5f)};

    WalkText(text, style, [&](char32_t character, Vec2 pen) {
        const Glyph& glyph = pages_->Find({&face, character, style.size, style.style});
        if (!glyph.page) return;
        const auto corner = [&](int x, int y) {
            return Vertex{.x = origin.x + std::round(pen.x) + static_cast<float>(glyph.left + x),
                          .y = origin.y - pen.y - static_cast<float>(glyph.top + y),
                          .u = static_cast<float>(glyph.cell.x + x) / PAGE_WIDTH,
                          .v = static_cast<float>(glyph.cell.y + y) / static_cast<float>(glyph.page->Height()),
                          .color = color};
        };
        const Vertex quad[] = {corner(0, 0), corner(glyph.cell.width, 0), corner(glyph.cell.width, glyph.cell.height),
                               corner(0, glyph.cell.height)};
        state.texture = glyph.page;
        gpu.DrawQuads(state, quad);
    });
}

void GlyphAtlas::SetObserver(Observer observer) {
    observer_ = std::move(observer);
}

std::int64_t GlyphAtlas::GlyphsRasterised() const {
    return pages_->rasterised;
}

}  // namespace brix::engine

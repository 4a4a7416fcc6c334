// Drawing one sprite tiled or stretched over a rectangle.
#include <algorithm>

#include "framework/media/draw_scopes.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "framework/media/tiling.h"

namespace brix {
namespace {

using WrapModes = Seb::WrapModes;

// Keeps a size that is whole but for rounding from losing a pixel.
constexpr float SIZE_EPSILON = 0.001f;

// A run of the target along one axis, and the run of the sprite that fills it.
struct Span {
    // Offset and length are in target pixels from the start of the area; the source pair counts
    // whole sprite pixels.
    float offset;
    float length;
    int sourceOffset;
    int sourceLength;
};

// Calls `visit` for each span into which a wrap mode cuts `length`.
template <typename Visit>
void ForEachSpan(WrapModes mode, float length, int spriteLength, Visit visit) {
    // With a sprite length of 0 the Repeat loop below would never end.
    if (length <= 0 || spriteLength <= 0) return;
    const auto cropped = [&](float rest) { return std::min<float>(spriteLength, rest); };
    // For example, 9.9995 becomes 10 instead of 9.
    const auto whole = [](float size) { return static_cast<int>(size + SIZE_EPSILON); };

    switch (mode) {
        case WrapModes::Repeat:
            // A length of 25 over a sprite of 10 gives two full tiles and one of 5, cropped rather
            // than squeezed.
            for (int tile = 0; static_cast<float>(tile * spriteLength) < length; ++tile) {
                const auto offset = static_cast<float>(tile * spriteLength);
                const float size = cropped(length - offset);
                visit(Span{offset, size, 0, whole(size)});
            }
            break;
        // The sprite is shown once and its last pixel is drawn out over the rest: for 25 over 10,
        // a span of 10 and then one of 15 taken from source pixel 9.
        case WrapModes::Clamp: {
            const float size = cropped(length);
            visit(Span{0, size, 0, whole(size)});
            if (size < length) visit(Span{size, length - size, spriteLength - 1, 1});
            break;
        }
        case WrapModes::Scale: visit(Span{0, length, 0, spriteLength}); break;
        // Crops when the length is shorter than the sprite and enlarges when it is longer. Under
        // Ratio the length is already in pixels by now: a sprite of 40 at 50 percent shows its
        // first 20 pixels, at 200 percent all 40 over 80.
        case WrapModes::Magnify:
        case WrapModes::Ratio: visit(Span{0, length, 0, whole(cropped(length))}); break;
    }
}

// Turns the caller's size into pixels: a percentage under Ratio, the sprite's own size for
// OWN_SIZE. Other lengths pass through, and ForEachSpan yields nothing for those of 0 or less.
float TargetLength(float length, WrapModes mode, int spriteLength) {
    if (length >= 0 && mode == WrapModes::Ratio) return spriteLength * length / 100;
    return length == Seb::OWN_SIZE ? spriteLength : length;
}

// Fills tiles with a filled-rectangle sprite's colour or with parts of a textured sprite.
class TilePainter {
public:
    // Looks the image up once for all tiles. `sp` is kept by reference, so the caller's sprite
    // must live as long as the painter.
    TilePainter(Graphics& g, const Seb& seb, const Sprite& sp)
        : g_(g), sp_(sp), image_(sp.IsTextured() ? seb.GetImage(seb.GetManager()->img, sp.TexId()) : nullptr) {}

    // Copies at natural size from the sprite's top left corner, so a smaller tile loses its right
    // and bottom parts.
    void Copy(float x, float y, int width, int height) const {
        if (image_) g_.DrawImage(image_, x, y, sp_.U(), sp_.V(), width, height);
        Fill(x, y, width, height);
    }

    void Stretch(float x, float y, const Span& column, const Span& row) const {
        x += column.offset;
        y += row.offset;
        if (image_) {
            g_.DrawScaledImage(image_, x, y, column.length, row.length, sp_.U() + column.sourceOffset,
                               sp_.V() + row.sourceOffset, column.sourceLength, row.sourceLength);
        }
        Fill(x, y, column.length, row.length);
    }

private:
    void Fill(float x, float y, float width, float height) const {
        // Shapes other than the filled rectangle are therefore not drawn by this painter.
        if (sp_.TexId() != Seb::TEXID_FRECT) return;
        g_.SetColor(sp_.Color() | Graphics::BLACK);
        g_.FillRect(x, y, width, height);
    }

    Graphics& g_;
    const Sprite& sp_;
    Ref<Image> image_;
};

}  // namespace

void Seb::DrawRatio(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame) const {
    for (int layer = 0; layer < GetLayersNum(); ++layer) DrawRatioLayer(g, x, y, widthRatio, heightRatio, frame, layer);
}

void Seb::DrawRatioLayer(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame,
                         int layer) const {
    if (widthRatio <= 0 || heightRatio <= 0) return;
    const Sprite sp = RequireSprite(frame, layer);
    const TilePainter painter(g, *this, sp);
    const OffsetScope offset(g, x, y, sp.X(), sp.Y());
    // The ratios set the area covered, not a scale: a sprite 30 wide at 150 percent covers 45
    // pixels with unscaled tiles. Fractions of a pixel are cut off.
    ForEachTile(static_cast<int>(sp.W() * widthRatio / 100), static_cast<int>(sp.H() * heightRatio / 100), sp,
                [&](int dx, int dy, int w, int h) { painter.Copy(x + dx, y + dy, w, h); });
}

void Seb::DrawRepeat(Graphics& g, float x, float y, int width, int height, int frame) const {
    DrawRepeatLayer(g, x, y, width, height, frame, 0);
}

void Seb::DrawRepeatLayer(Graphics& g, float x, float y, int width, int height, int frame, int layer) const {
    const Sprite sp = RequireSprite(frame, layer);
    const TilePainter painter(g, *this, sp);
    const LocalCoordinateScope local(g, x, y);
    ForEachTile(width, height, sp,
                [&](int dx, int dy, int w, int h) { painter.Copy(x + dx + sp.X(), y + dy + sp.Y(), w, h); });
}

void Seb::DrawRect(Graphics& g, float x, float y, float width, float height, int frame, WrapModes horizontalWrap,
                   WrapModes verticalWrap) const {
    DrawRectLayer(g, x, y, width, height, frame, 0, horizontalWrap, verticalWrap);
}

void Seb::DrawRectLayer(Graphics& g, float x, float y, float width, float height, int frame, int layer,
                        WrapModes horizontalWrap, WrapModes verticalWrap) const {
    const Sprite sp = RequireSprite(frame, layer);
    const TilePainter painter(g, *this, sp);
    const LocalCoordinateScope local(g, x, y);
    // Must come before the spans are cut, since ForEachSpan knows nothing of OWN_SIZE or
    // percentages.
    width = TargetLength(width, horizontalWrap, sp.W());
    height = TargetLength(height, verticalWrap, sp.H());
    // Each row span is combined with each column span. With Clamp both ways a large target takes
    // four pieces: the sprite, its drawn-out right and bottom edges, and the corner between them.
    ForEachSpan(verticalWrap, height, sp.H(), [&](const Span& row) {
        ForEachSpan(horizontalWrap, width, sp.W(),
                    [&](const Span& column) { painter.Stretch(x + sp.X(), y + sp.Y(), column, row); });
    });
}

}  // namespace brix

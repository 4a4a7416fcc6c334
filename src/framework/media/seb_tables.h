// The frame data of an animation file, packed to eight bytes for an ordinary sprite. It never changes
// once read, so animations that name the same file share it.
//
// The file is big-endian: a header (version, layer count, frame count), each layer's key frames in
// ascending order, then optional tagged chunks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/base/rect.h"
#include "framework/media/sprite.h"

namespace brix {

class InputStream;

class SebTables : SpriteConstants {
public:
    struct Flips {
        bool horizontal = false;
        bool vertical = false;
    };

    explicit SebTables(InputStream& stream);
    // The rectangles alone, which stay when the sprites are dropped; the pixel rectangles of the frames go too.
    std::shared_ptr<const SebTables> Bounds() const;

    int FrameCount() const { return static_cast<int>(boundingRects_.size()); }
    int LayerCount() const { return static_cast<int>(layerHeads_.size()) - 1; }
    // Interpolated between key frames; empty before a layer's first and after its last.
    Sprite Find(int frame, int layer, Flips flips) const;

    const Rect& FrameRect(int frame) const;
    const Rect& WholeRect() const { return boundingRect_; }
    const Rect& FramePixelRect(int frame) const;
    const Rect& WholePixelRect() const { return pixelBoundingRect_; }

private:
    SebTables() = default;

    struct PackedSprite {
        std::int8_t texId;  // EXTENDED: u, v, w and h hold the index of a WideSprite, low byte first
        std::int8_t x, y;
        std::uint8_t u, v, w, h;
        std::uint8_t flags;
    };
    struct WideSprite {
        std::int16_t texId, x, y, u, v, w, h;
        int color;
    };

    void Append(const Sprite& sprite);
    Sprite Unpack(std::size_t index, Flips flips) const;
    void MeasureFrames(int frameCount);
    void ReadChunks(InputStream& stream);
    void ReadPixelRects(InputStream& chunk);

    // The first sprite of each layer, then the total.
    std::vector<int> layerHeads_{0};
    std::vector<std::int16_t> spriteFrames_;
    std::vector<PackedSprite> spriteBuffer_;
    std::vector<WideSprite> spritesBufferEx_;
    std::vector<Rect> boundingRects_;
    Rect boundingRect_;
    std::vector<Rect> pixelBoundingRects_;
    Rect pixelBoundingRect_;
};

}  // namespace brix

// The contents of an ".opt" file: a picture that is not stored whole, but put together when drawn
// from pieces of itself and of other pictures, per block of a grid or per sprite rectangle.
//
// Pieces whose values fit in bytes are kept in a compact table, the others in a wide one. An access table holds,
// for each block or sprite and each pass, which piece of which table it draws, in bytes when every index fits.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/ref.h"

namespace brix {

class Image;
class InputStream;

class ImageOptimization {
public:
    static constexpr int REF_SELF = -1;
    // The piece tables.
    static constexpr int TYPE_COMPACT = 0;
    static constexpr int TYPE_WIDE = 1;

    // The values of a piece, in the order of the file.
    static constexpr int OPT_REF = 0, OPT_X = 1, OPT_Y = 2, OPT_SRCX = 3, OPT_SRCY = 4, OPT_SRCW = 5, OPT_SRCH = 6,
                         OPT_END = 7;
    // The values of a sprite rectangle.
    static constexpr int OPTSEB_U = 0, OPTSEB_V = 1, OPTSEB_W = 2, OPTSEB_H = 3, OPTSEB_END = 4;

    struct Piece {
        int ref;  // REF_SELF, or the position of another picture of the package
        int x, y;
        int srcX, srcY, srcW, srcH;

        bool operator==(const Piece&) const = default;
    };
    struct SpriteRect {
        int u, v, w, h;

        bool operator==(const SpriteRect&) const = default;
    };

    ImageOptimization(InputStream& stream, const Array<Ref<Image>>& images);

    bool IsSpriteLayout() const { return optimizeBlockWidth_ < 0; }
    // Whether the access table is the one of bytes.
    bool IsCompactAccess() const { return optimizeAccessL_.empty(); }

    // The piece of block (bx, by) at a pass, or nothing for an empty entry. In the sprite layout bx is the sprite.
    std::optional<Piece> GetOptimize(int bx, int by, int passIndex) const;
    // Piece `index` of the table of `type`.
    Piece GetOptimize(int type, int index) const;
    // The piece that an entry of the access table names.
    std::optional<Piece> GetOptimize(std::uint8_t access) const;
    std::optional<Piece> GetOptimize(std::uint16_t access) const;
    SpriteRect GetOptimizeSeb(int index) const;
    // The sprite whose rectangle is exactly this one; -1 if none is.
    int FindSprite(int u, int v, int w, int h) const;
    // The picture behind a ref other than REF_SELF; one that is missing is reported and null.
    Ref<Image> GetSource(int ref) const;

    // Block sizes in pixels, both -1 in the sprite layout.
    int optimizeBlockWidth_ = -1;
    int optimizeBlockHeight_ = -1;
    // The grid in blocks; 0 in the sprite layout.
    int optimizeWidthNum_ = 0;
    int optimizeHeightNum_ = 0;
    // Pieces per block or sprite: the most that any has, at least 1.
    int optimizePass_ = 1;

private:
    using Values = std::vector<int>;

    void ReadSprites(InputStream& stream, std::vector<Values>& pieces);
    void ReadBlocks(InputStream& stream, std::vector<Values>& pieces);
    void BuildTables(const std::vector<Values>& pieces);
    void AddSpriteRect(const SpriteRect& rect);

    std::vector<std::int8_t> optimize_;     // OPT_END a piece
    std::vector<std::int16_t> optimizeEx_;  // OPT_END a piece
    std::vector<std::uint8_t> optimizeAccess_;
    std::vector<std::uint16_t> optimizeAccessL_;
    std::vector<std::uint8_t> optimizeSeb_;  // OPTSEB_END a sprite
    std::vector<std::int16_t> optimizeSebEx_;
    std::vector<WeakRef<Image>> images_;
};

}  // namespace brix

// Writes an animation in version 1 of the Seb format.
#include <algorithm>

#include "content/art/animation.h"
#include "content/core/byte_writer.h"

namespace brix::content {
namespace {

constexpr int VERSION = 1;
// Frame numbers from 10000 on mean "mirrored".
constexpr std::size_t MOST_FRAMES = 9999;
// The game packs a piece into bytes where it can, and has room for only this many where it cannot.
constexpr int MOST_WIDE_PIECES = 256;

// This only feeds the count in EncodeSeb; WritePiece writes the same 16-bit fields either way. An
// x of 127 is still narrow, 128 is wide. A texture number below -1 is wide even though it would
// fit in a signed byte.
bool IsWide(const Piece& piece, int textureId) {
    const auto fitsSigned = [](int value) { return value >= -128 && value <= 127; };
    const Area& source = piece.source;
    return piece.blend != Piece::Blend::Opaque || textureId < -1 || !fitsSigned(textureId) ||
           !fitsSigned(piece.position.x) || !fitsSigned(piece.position.y) ||
           std::max({source.x, source.y, source.width, source.height}) > 255;
}

void WritePiece(ByteWriter& out, const Piece& piece, int textureId) {
    const bool isImage = piece.type == Piece::Type::Image;
    out.Int16(textureId);
    out.Int16(piece.position.x);
    out.Int16(piece.position.y);
    out.Int8(static_cast<int>(piece.blend));
    // An image carries a colour only when it is blended, any other piece unless it is Nothing. A
    // reader has to work this out from the texture number and the blend, so both are written
    // first.
    if (isImage ? piece.blend != Piece::Blend::Opaque : piece.type != Piece::Type::Nothing) {
        for (const int channel : {piece.colour.a, piece.colour.r, piece.colour.g, piece.colour.b}) out.Int8(channel);
    }
    if (isImage) {
        out.Int16(piece.source.x);
        out.Int16(piece.source.y);
    }
    out.Int16(piece.source.width);
    out.Int16(piece.source.height);
    if (isImage) {
        out.Int8(piece.flip);
    }
}

}  // namespace

std::string EncodeSeb(const Animation& animation, const IndexList& images, const Location& where) {
    if (animation.empty() || animation.size() > MOST_FRAMES) {
        Fail(where, "an animation has from 1 to " + std::to_string(MOST_FRAMES) + " frames");
    }
    // Starts at 1, so an animation of empty frames still has a layer.
    std::size_t layerCount = 1;
    for (const AnimationFrame& frame : animation) {
        layerCount = std::max(layerCount, frame.size());
    }
    ByteWriter out;
    out.Int8(-VERSION);
    out.Int16(static_cast<int>(layerCount));
    out.Int16(static_cast<int>(animation.size()));
    int widePieces = 0;
    for (std::size_t layer = 0; layer < layerCount; ++layer) {
        // The game interpolates between keys, so every frame gets one.
        out.Int16(static_cast<int>(animation.size()));
        for (std::size_t frame = 0; frame < animation.size(); ++frame) {
            // A frame with fewer layers gets an empty piece, which keeps the number of keys equal
            // to the count just written.
            const Piece piece = layer < animation[frame].size() ? animation[frame][layer] : Piece{};
            const int textureId =
                piece.type == Piece::Type::Image ? images.NumberOf(piece.sheet, where) : static_cast<int>(piece.type);
            out.Int16(static_cast<int>(frame));
            WritePiece(out, piece, textureId);
            widePieces += IsWide(piece, textureId);
        }
    }
    // The limit holds for the whole animation: two layers of 200 blended frames make 400 wide
    // pieces and fail.
    if (widePieces > MOST_WIDE_PIECES) {
        Fail(where,
             "more than " + std::to_string(MOST_WIDE_PIECES) + " pieces are blended, shapes, or have large numbers");
    }
    return out.Bytes();
}

}  // namespace brix::content

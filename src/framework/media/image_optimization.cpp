/*
 * Turns the stream of a composed picture into tables and looks up which piece a block or sprite
 * draws at a pass. The constructor has ReadSprites or ReadBlocks gather the raw values, and
 * BuildTables then sorts the pieces into the two piece tables and writes the access entries.
 * GetOptimize(bx, by, passIndex) goes the other way, from position to access entry to piece, and
 * GetSource finds the picture that a piece refers to. The tables are filled during construction
 * and only read afterwards.
 */
#include "framework/media/image_optimization.h"

#include <algorithm>
#include <array>
#include <span>

#include "framework/base/exceptions.h"
#include "framework/base/streams.h"
#include "framework/io/stream_util.h"
#include "framework/media/media_diagnostics.h"

namespace brix {
namespace {

// In place of the block width.
constexpr int SPRITE_LAYOUT_MARK = 0xFF;
// The first byte of a sprite rectangle that lives in the side table; the second is its index there.
constexpr int SPRITE_IN_SIDE_TABLE = 0xFF;

// In a byte entry the top bit picks the wide table and the other seven hold the index: 0x83 is
// wide piece 3.
constexpr std::uint8_t EMPTY_ACCESS = 0xFF;
constexpr std::uint8_t WIDE_ACCESS = 0x80;
constexpr std::uint16_t EMPTY_ACCESS_L = 0xFFFF;
constexpr std::uint16_t WIDE_ACCESS_L = 0x8000;
// An index above this leaves the access table in 16 bits; 127 itself would read as empty once wide.
constexpr int LARGEST_COMPACT_INDEX = 126;
constexpr int LARGEST_INDEX = 0x7FFF;

int ReadUnsigned(InputStream& in) {
    return StreamUtil::ReadByte(in) & 0xFF;
}

void ReadPieces(InputStream& in, int count, std::vector<int>& values) {
    for (int i = 0; i < CheckSize(count) * ImageOptimization::OPT_END; ++i) values.push_back(StreamUtil::ReadShort(in));
}

int Count(std::size_t size, int unit) {
    return static_cast<int>(size) / unit;
}

// The reference as a signed byte, the rest as unsigned bytes.
bool IsCompact(std::span<const int> piece) {
    const auto isByte = [](int value) { return value >= 0 && value <= 0xFF; };
    // The sign is needed for REF_SELF. A single value out of range, such as a width of 256, sends
    // the whole piece to the wide table.
    return piece[ImageOptimization::OPT_REF] >= INT8_MIN && piece[ImageOptimization::OPT_REF] <= INT8_MAX &&
           std::ranges::all_of(piece.subspan(1), isByte);
}

}  // namespace

ImageOptimization::ImageOptimization(InputStream& stream, const Array<Ref<Image>>& images) {
    if (images) images_.assign(images.begin(), images.end());

    std::vector<Values> pieces;
    const int first = ReadUnsigned(stream);
    // The block width then stays -1, which is what IsSpriteLayout tests.
    if (first == SPRITE_LAYOUT_MARK) {
        ReadSprites(stream, pieces);
    } else {
        optimizeBlockWidth_ = first;
        ReadBlocks(stream, pieces);
    }
    BuildTables(pieces);
}

void ImageOptimization::ReadSprites(InputStream& stream, std::vector<Values>& pieces) {
    pieces.resize(CheckSize(StreamUtil::ReadByte(stream)));
    for (Values& values : pieces) {
        // The piece count comes before the rectangle.
        const int count = StreamUtil::ReadByte(stream);  // NOLINT(bugprone-signed-char-misuse): CheckSize refuses < 0
        SpriteRect rect{};
        for (int* field : {&rect.u, &rect.v, &rect.w, &rect.h}) *field = ReadUnsigned(stream);
        // One rectangle per sprite, in the order of the pieces, since both are looked up by the
        // same sprite index.
        AddSpriteRect(rect);
        ReadPieces(stream, count, values);
    }
}

void ImageOptimization::ReadBlocks(InputStream& stream, std::vector<Values>& pieces) {
    optimizeBlockHeight_ = ReadUnsigned(stream);
    optimizeWidthNum_ = CheckSize(StreamUtil::ReadByte(stream));
    optimizeHeightNum_ = CheckSize(StreamUtil::ReadByte(stream));
    pieces.resize(static_cast<std::size_t>(optimizeWidthNum_) * optimizeHeightNum_);
    for (Values& values : pieces) ReadPieces(stream, StreamUtil::ReadByte(stream), values);
}

void ImageOptimization::AddSpriteRect(const SpriteRect& rect) {
    // A u of 255 would read as the mark, so such a rectangle moves to the side table: the first of
    // them, {255, 3, 10, 10}, leaves {255, 0, 0, 0} here.
    if (rect.u != SPRITE_IN_SIDE_TABLE) {
        optimizeSeb_.insert(optimizeSeb_.end(), {static_cast<std::uint8_t>(rect.u), static_cast<std::uint8_t>(rect.v),
                                                 static_cast<std::uint8_t>(rect.w), static_cast<std::uint8_t>(rect.h)});
        return;
    }
    const auto index = static_cast<std::uint8_t>(optimizeSebEx_.size() / OPTSEB_END);
    optimizeSeb_.insert(optimizeSeb_.end(), {SPRITE_IN_SIDE_TABLE, index, 0, 0});
    optimizeSebEx_.insert(optimizeSebEx_.end(), {static_cast<std::int16_t>(rect.u), static_cast<std::int16_t>(rect.v),
                                                 static_cast<std::int16_t>(rect.w), static_cast<std::int16_t>(rect.h)});
}

void ImageOptimization::BuildTables(const std::vector<Values>& pieces) {
    for (const Values& values : pieces) optimizePass_ = std::max(optimizePass_, Count(values.size(), OPT_END));

    // Every block gets optimizePass_ entries, and unused ones stay empty. Blocks with 1, 2 and 0
    // pieces make 2 passes and 6 entries, and the second piece of the middle block is entry 1 + 2
    // * 1 = 3.
    std::vector<std::uint16_t> access(pieces.size() * optimizePass_, EMPTY_ACCESS_L);
    int largest = -1;
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        const std::span<const int> values(pieces[at]);
        for (int pass = 0; pass * OPT_END < std::ssize(values); ++pass) {
            const std::span<const int> piece = values.subspan(pass * OPT_END, OPT_END);
            const bool compact = IsCompact(piece);
            const int index = Count(compact ? optimize_.size() : optimizeEx_.size(), OPT_END);
            if (index > LARGEST_INDEX) throw IOException("too many pieces in a picture's optimisation data");
            for (const int value : piece) {
                if (compact) {
                    optimize_.push_back(static_cast<std::int8_t>(value));
                } else {
                    optimizeEx_.push_back(static_cast<std::int16_t>(value));
                }
            }
            access[pass + optimizePass_ * at] = static_cast<std::uint16_t>(compact ? index : index | WIDE_ACCESS_L);
            largest = std::max(largest, index);
        }
    }
    if (largest > LARGEST_COMPACT_INDEX) {
        // A filled optimizeAccessL_ is what makes IsCompactAccess false, so the byte table must
        // stay empty in this case.
        optimizeAccessL_ = std::move(access);
        return;
    }
    for (const std::uint16_t entry : access) {
        if (entry == EMPTY_ACCESS_L) {
            optimizeAccess_.push_back(EMPTY_ACCESS);
        } else {
            // Moves the flag from bit 15 to bit 7: 0x8005 becomes 0x85.
            optimizeAccess_.push_back((entry & 0x7F) | (entry & WIDE_ACCESS_L ? WIDE_ACCESS : 0));
        }
    }
}

std::optional<ImageOptimization::Piece> ImageOptimization::GetOptimize(int bx, int by, int passIndex) const {
    CheckIndex(passIndex, optimizePass_);
    if (!IsSpriteLayout()) {
        // Without this, a bx past the end of a row would land in the next row and could still pass
        // the check on the whole index.
        CheckIndex(bx, optimizeWidthNum_);
        CheckIndex(by, optimizeHeightNum_);
    }
    // In a grid 4 wide with 2 passes, pass 1 of block (1, 2) is 1 + 2 * (1 + 2 * 4) = 19. In the
    // sprite layout the width is 0, so by has no effect.
    const int at = passIndex + optimizePass_ * (bx + by * optimizeWidthNum_);
    if (!IsCompactAccess()) return GetOptimize(optimizeAccessL_[CheckIndex(at, Count(optimizeAccessL_.size(), 1))]);
    if (optimizeAccess_.empty()) return std::nullopt;
    return GetOptimize(optimizeAccess_[CheckIndex(at, Count(optimizeAccess_.size(), 1))]);
}

ImageOptimization::Piece ImageOptimization::GetOptimize(int type, int index) const {
    std::array<int, OPT_END> values{};
    if (type == TYPE_WIDE) {
        CheckIndex(index, Count(optimizeEx_.size(), OPT_END));
        std::copy_n(optimizeEx_.begin() + index * OPT_END, OPT_END, values.begin());
    } else {
        CheckIndex(index, Count(optimize_.size(), OPT_END));
        const auto* piece = &optimize_[index * OPT_END];
        values[OPT_REF] = piece[OPT_REF];  // NOLINT(bugprone-signed-char-misuse): the reference is signed
        // These are stored as signed bytes, so 200 is held as -56 and the mask brings it back.
        for (int i = OPT_X; i < OPT_END; ++i) values[i] = piece[i] & 0xFF;
    }
    return {values[OPT_REF],  values[OPT_X],    values[OPT_Y],   values[OPT_SRCX],
            values[OPT_SRCY], values[OPT_SRCW], values[OPT_SRCH]};
}

std::optional<ImageOptimization::Piece> ImageOptimization::GetOptimize(std::uint8_t access) const {
    // Tested first, as the empty entry has the wide bit set too. Which overload runs depends on
    // the element type of the access table.
    if (access == EMPTY_ACCESS) return std::nullopt;
    return GetOptimize(access & WIDE_ACCESS ? TYPE_WIDE : TYPE_COMPACT, access & ~WIDE_ACCESS);
}

std::optional<ImageOptimization::Piece> ImageOptimization::GetOptimize(std::uint16_t access) const {
    if (access == EMPTY_ACCESS_L) return std::nullopt;
    return GetOptimize(access & WIDE_ACCESS_L ? TYPE_WIDE : TYPE_COMPACT, access & ~WIDE_ACCESS_L);
}

ImageOptimization::SpriteRect ImageOptimization::GetOptimizeSeb(int index) const {
    CheckIndex(index, Count(optimizeSeb_.size(), OPTSEB_END));
    const std::uint8_t* rect = &optimizeSeb_[index * OPTSEB_END];
    if (rect[OPTSEB_U] != SPRITE_IN_SIDE_TABLE) return {rect[OPTSEB_U], rect[OPTSEB_V], rect[OPTSEB_W], rect[OPTSEB_H]};
    const int side = static_cast<std::int8_t>(rect[OPTSEB_V]) * OPTSEB_END;
    // Side rectangles are added four values at a time, so checking the first covers the rest.
    CheckIndex(side, Count(optimizeSebEx_.size(), 1));
    return {optimizeSebEx_[side + OPTSEB_U], optimizeSebEx_[side + OPTSEB_V], optimizeSebEx_[side + OPTSEB_W],
            optimizeSebEx_[side + OPTSEB_H]};
}

int ImageOptimization::FindSprite(int u, int v, int w, int h) const {
    const SpriteRect wanted{u, v, w, h};
    for (int index = 0; index < Count(optimizeSeb_.size(), OPTSEB_END); ++index) {
        // Goes through GetOptimizeSeb, so that rectangles in the side table are compared by their
        // real values. Of equal ones the first wins.
        if (GetOptimizeSeb(index) == wanted) return index;
    }
    return -1;
}

Ref<Image> ImageOptimization::GetSource(int ref) const {
    // The pictures are held weakly, so this is null both for a ref outside the list and for a
    // picture that has since been released.
    Ref<Image> image = ref >= 0 && ref < Count(images_.size(), 1) ? images_[ref].Lock() : nullptr;
    if (!image) {
        MediaDiagnostics::Report(MediaDiagnostics::Fault::MissingResource,
                                 Concat("picture ", ref, " of a composed picture"));
    }
    return image;
}

}  // namespace brix

/*
 * Builds option files in memory, parses them and checks which table each piece lands in and how it
 * is found again. Read() serialises a head and its entries; ReadBlocks() wraps it for the grid
 * layout, while the sprite layout goes to Read() directly. Pieces that fit in bytes go to a
 * compact table and the others to a wide one, and an access table points into both.
 */
#include "framework/media/image_optimization.h"

#include <gtest/gtest.h>

#include "framework/base/streams.h"

namespace brix::test {
namespace {

using Piece = ImageOptimization::Piece;

constexpr Piece SMALL{-1, 0, 0, 250, 10, 16, 16};
// A srcX of 300 does not fit in a byte, so this piece goes to the wide table.
constexpr Piece FAR{-1, 0, 0, 300, 10, 16, 16};
// Here the ref of 200 makes the piece wide, as its coordinates are all small.
constexpr Piece FOREIGN{200, 0, 0, 0, 0, 8, 8};

// The bytes of an option file: `head`, then for each block or sprite its own bytes and its pieces.
struct Entry {
    std::vector<int> bytes;
    std::vector<Piece> pieces;
};

ImageOptimization Read(const std::vector<int>& head, const std::vector<Entry>& entries) {
    std::vector<std::uint8_t> data(head.begin(), head.end());
    for (const Entry& entry : entries) {
        data.insert(data.end(), entry.bytes.begin(), entry.bytes.end());
        for (const Piece& p : entry.pieces) {
            for (const int value : {p.ref, p.x, p.y, p.srcX, p.srcY, p.srcW, p.srcH}) {
                // High byte first: 300 becomes 0x01 0x2C, and -1 becomes 0xFF 0xFF.
                data.push_back(value >> 8);
                data.push_back(value);
            }
        }
    }
    ByteArrayInputStream stream(Bytes::From(data));
    return ImageOptimization(stream, nullptr);
}

// Blocks of 8 x 8, `columns` x `rows` of them, with these pieces.
ImageOptimization ReadBlocks(int columns, int rows, const std::vector<std::vector<Piece>>& blocks) {
    std::vector<Entry> entries;
    entries.reserve(blocks.size());
    for (const auto& pieces : blocks) entries.push_back({{static_cast<int>(pieces.size())}, pieces});
    return Read({8, 8, columns, rows}, entries);
}

TEST(ImageOptimization, PiecesThatFitInBytesAreCompactInBothLayouts) {
    const ImageOptimization blocks = ReadBlocks(2, 1, {{SMALL, FAR}, {}});
    EXPECT_EQ(blocks.optimizePass_, 2);
    EXPECT_TRUE(blocks.IsCompactAccess());
    EXPECT_EQ(blocks.GetOptimize(0, 0, 0), SMALL);
    EXPECT_EQ(blocks.GetOptimize(0, 0, 1), FAR);
    EXPECT_EQ(blocks.GetOptimize(ImageOptimization::TYPE_COMPACT, 0), SMALL);
    EXPECT_EQ(blocks.GetOptimize(ImageOptimization::TYPE_WIDE, 0), FAR);
    EXPECT_EQ(blocks.GetOptimize(std::uint8_t{0x80}), FAR) << "the second entry is the wide table's first piece";
    EXPECT_EQ(blocks.GetOptimize(1, 0, 0), std::nullopt);
    EXPECT_EQ(blocks.GetOptimize(1, 0, 1), std::nullopt);

    // A rectangle that starts at 255 lives in the side table.
    const ImageOptimization sprites = Read({0xFF, 2}, {{{1, 0, 10, 3, 1}, {FOREIGN}}, {{1, 255, 3, 4, 5}, {SMALL}}});
    EXPECT_EQ(sprites.GetOptimize(ImageOptimization::TYPE_WIDE, 0), FOREIGN);
    EXPECT_EQ(sprites.GetOptimizeSeb(1), (ImageOptimization::SpriteRect{255, 3, 4, 5}));
    EXPECT_EQ(sprites.FindSprite(255, 3, 4, 5), 1);
    EXPECT_EQ(sprites.GetOptimize(1, 0, 0), SMALL);
    // Differs from the first sprite only in its height, 2 against 1, so nothing matches.
    EXPECT_EQ(sprites.FindSprite(0, 10, 3, 2), -1);
}

TEST(ImageOptimization, TheAccessTableStaysWideOnceAPieceIndexReaches127) {
    // Each repeat takes an index of its own, so 127 pieces use 0 to 126 and stay compact. The
    // extra small piece in the second block below gets index 127, which forces the wide form.
    const std::vector<Piece> many(127, SMALL);
    EXPECT_TRUE(ReadBlocks(1, 1, {many}).IsCompactAccess());

    const ImageOptimization wide = ReadBlocks(2, 1, {many, {FAR, {-1, 1, 1, 1, 1, 1, 1}}});
    EXPECT_FALSE(wide.IsCompactAccess());
    EXPECT_EQ(wide.optimizePass_, 127);
    EXPECT_EQ(wide.GetOptimize(1, 0, 0), FAR);
    EXPECT_EQ(wide.GetOptimize(1, 0, 1), (Piece{-1, 1, 1, 1, 1, 1, 1}));
    // This block ends after two pieces, though the other has 127.
    EXPECT_EQ(wide.GetOptimize(1, 0, 2), std::nullopt);
}

}  // namespace
}  // namespace brix::test

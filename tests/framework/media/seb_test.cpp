/*
 * Reads animation files built in memory and checks the sprites, boxes and depth groups that come
 * out for a frame. `SebFile` and `PutShorts` supply the bytes, a `Seb` parses them when
 * constructed, and the tests then ask by frame and layer, where a frame raised by the mirror
 * offset means the mirrored one. Damaged input, disposal and the frame clock have tests of their
 * own. The clock works through static members shared by all animations.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "framework/base/exceptions.h"
#include "seb_builder.h"
#include "support/mutations.h"
#include "support/time_limits.h"

namespace brix::test {
namespace {

TEST(SebFile, Version0ShapesCarryBlendAndColourInTheirFlipWords) {
    std::vector<std::uint8_t> file;
    PutShorts(file, {1, 3, 3, 0});
    // For a shape the first flip word carries more than a flip: 0x40 in its high byte gives
    // additive blending at alpha 0x80, 0x00 gives opaque, and the rest is the colour 0xFF1234. The
    // textured key below keeps 0 and 1 as plain flips.
    PutShorts(file, {0, Seb::TEXID_FRECT, 0, 0, 4, 4, 0, 0, 0x40FF, 0x1234});
    PutShorts(file, {1, Seb::TEXID_FRECT, 0, 0, 4, 4, 0, 0, 0x00FF, 0x1234});
    PutShorts(file, {2, 7, 10, 20, 30, 40, -5, -6, 0, 1});
    const Seb seb(Bytes::From(file));

    EXPECT_EQ(seb.GetSprite(0, 0).Blend(), Seb::SPBLEND_ADD);
    EXPECT_EQ(seb.GetSprite(0, 0).Color(), int(0x80FF1234));
    EXPECT_EQ(seb.GetSprite(1, 0).Blend(), Seb::SPBLEND_OPAQUE);
    EXPECT_EQ(seb.GetSprite(1, 0).Color(), int(0xFFFF1234));
    EXPECT_EQ(seb.GetSprite(2, 0), Sprite({2, 7, 10, 20, 30, 40, -5, -6, 0, 1, 0, -1}));
}

TEST(SebFile, KeepsEverySpriteThatDoesNotFitAByte) {
    Layer layer;
    for (int frame = 0; frame < 300; ++frame) layer.push_back({.frame = frame, .x = 200 + frame, .u = 256});
    const Ref<Seb> seb = MakeSeb(300, {layer});

    // The frames 255 and 256 lie on either side of what a byte can hold; an index cut to a byte
    // would return frame 0 for 256.
    for (const int frame : {0, 255, 256, 299}) {
        EXPECT_EQ(seb->GetSprite(frame, 0).X(), 200 + frame);
        EXPECT_EQ(seb->GetSprite(frame, 0).U(), 256);
        EXPECT_EQ(seb->GetBRect(frame), Rect(200 + frame, 0, 1, 1));
    }
}

TEST(SebFile, PixelRectanglesComeFromTheirChunkAndOthersAreSkipped) {
    auto file = SebFile(2, {{{.x = 2, .w = 8, .h = 8}, {.frame = 1, .x = 4, .w = 8, .h = 8}}});
    // The length counts the two tag words as well: 4 + 2 bytes here, 4 + 10 in the next chunk. A
    // wrong count would misplace everything after it.
    PutShorts(file, {0, 6, 0x4142, 0x4344, 99});
    PutShorts(file, {0, 14, 0x5245, 0x4354, 1, 3, 1, 4, 4});
    const Seb seb(Bytes::From(file));

    EXPECT_EQ(seb.GetPixelRect(0), Rect(3, 1, 4, 4));
    EXPECT_EQ(seb.GetPixelRect(Seb::MIRROR_OFFSET), Rect(-7, 1, 4, 4));
    // Frame 1 has no rectangle in the chunk, so its box stands in. The whole is then the union of
    // 3, 1 to 7, 5 and 4, 0 to 12, 8.
    EXPECT_EQ(seb.GetPixelRect(1), Rect(4, 0, 8, 8));
    EXPECT_EQ(seb.GetPixelRect(), Rect(3, 0, 9, 8));

    file.pop_back();
    EXPECT_THROW(Seb(Bytes::From(file)), EOFException);
    EXPECT_THROW(Seb(Bytes{0xFE, 0, 0, 0, 0}), IllegalFileException);
}

TEST(SebFile, DamagedFilesNeitherCrashNorHangNorAskForTooMuch) {
    FeedMutations(Bytes::From(VariedSebFile()), 5000, ReadAndPlay);

    // As many layers and frames as a header can claim, and every layer empty: a small file, so a quick one.
    std::vector<std::uint8_t> empty{0xFF};
    PutShorts(empty, {0x7FFF, 0x7FFF});
    // Each layer needs just one zero short for its key count, about 64 KB in all, while layers
    // times frames exceeds a billion. A table with a place for every pair would be far too large.
    empty.resize(empty.size() + 2 * 0x7FFF);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Seb(Bytes::From(empty)).GetBRect(0x7FFE), Rect(0, 0, 0, 0));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1) * test::kSlowdown);
}

TEST(SebLookup, InterpolatesBetweenKeyFramesOnly) {
    const Ref<Seb> seb = MakeSeb(
        6, {{{.frame = 1, .x = 0, .w = 10}, {.frame = 4, .x = 10, .w = 30}},
            {{.frame = 0, .texId = Seb::TEXID_FRECT, .w = 10}, {.frame = 4, .texId = Seb::TEXID_FRECT, .w = 30}}});

    // From x = 0 at frame 1 to 10 at frame 4, frame 2 gives 10 / 3, cut to 3. A picture keeps its
    // width of 10 between keys, while a filled rectangle's width moves too.
    EXPECT_EQ(seb->GetSprite(2, 0).X(), 3);
    EXPECT_EQ(seb->GetSprite(3, 0).X(), 6);
    EXPECT_EQ(seb->GetSprite(3, 0).W(), 10);
    EXPECT_EQ(seb->GetSprite(2, 1).W(), 20);
    EXPECT_FALSE(seb->GetSprite(0, 0));
    EXPECT_FALSE(seb->GetSprite(5, 0));
    EXPECT_EQ(seb->GetBRect(5), Rect(0, 0, 0, 0));
    EXPECT_THROW(seb->GetSprite(0, 2), IndexOutOfRangeException);
}

TEST(SebLookup, MirrorsByFrameNumberAndByFlipWithOrWithoutACache) {
    for (const int cacheSize : {0, 1, 2}) {
        const Ref<Seb> seb =
            MakeSeb(1, {{{.x = 4, .w = 11}}, {{.texId = Seb::TEXID_HIDELINE, .x = 4, .w = -2, .u = 6}}});
        seb->SetCacheSize(cacheSize);

        EXPECT_EQ(seb->GetSprite(0, 0).X(), 4);
        // The odd width 11 mirrors as 10, giving -(4 + 10). The hidden line below has x, u and w
        // negated, with no shift by its width.
        EXPECT_EQ(seb->GetSprite(10000, 0).X(), -14);
        EXPECT_EQ(seb->GetSprite(10000, 0).ReverseU(), 1);
        const Sprite line = seb->GetSprite(10000, 1);
        EXPECT_EQ(std::tuple(line.X(), line.U(), line.W()), std::tuple(-4, -6, 2));

        seb->Reverse(true, false);
        EXPECT_EQ(seb->GetSprite(10000, 0).X(), 4);
        EXPECT_EQ(seb->GetBRect(0).X, -14);
    }
}

TEST(SebLookup, ACopyOutlivesItsOriginal) {
    const Ref<Seb> original = MakeSeb(1, {{{.x = 4}}});
    const Seb copy(*original);
    original->Dispose();

    EXPECT_EQ(copy.GetSprite(0, 0).X(), 4);
    EXPECT_THROW(original->GetSprite(0, 0), InvalidOperationException);
}

TEST(SebLookup, DisposingDropsTheSpritesButKeepsTheRectangles) {
    auto file = SebFile(2, {{{.x = 2, .w = 8, .h = 8}, {.frame = 1, .x = 4, .w = 8, .h = 8}}});
    PutShorts(file, {0, 14, 0x5245, 0x4354, 1, 3, 1, 4, 4});
    Seb seb(Bytes::From(file));
    seb.Reverse(true, false);
    seb.Dispose();

    EXPECT_EQ(seb.GetMaxFrame(), 0);
    EXPECT_THROW(seb.GetSprite(0, 0), InvalidOperationException);
    EXPECT_EQ(seb.GetBRect(), Rect(-12, 0, 10, 8));
    EXPECT_EQ(seb.GetBRect(1), Rect(-12, 0, 8, 8));
    // The chunk's rectangle is gone with the sprites, so this is the mirrored box of frame 0: -(2
    // + 8) = -10.
    EXPECT_EQ(seb.GetPixelRect(0), Rect(-10, 0, 8, 8));
}

TEST(SebLookup, MarkersSplitAFrameIntoDepthGroups) {
    const Ref<Seb> seb = MakeSeb(1, {{{.texId = Seb::TEXID_NONE}},
                                     {{.w = 4, .h = 4}},
                                     {{.texId = Seb::TEXID_HIDERECT, .y = 7, .h = 1}},
                                     {{}},
                                     {{}}});
    const std::vector<DepthInfo>& groups = *seb->GetDepthInfo(0, 2, 5);

    ASSERT_EQ(groups.size(), 2u);
    // The first group takes the default 5 and the second its marker's 7, each times the scale of
    // 2. Neither the empty layer nor the marker belongs to a group.
    EXPECT_EQ(std::tuple(groups[0].start, groups[0].length, groups[0].depth), std::tuple(1, 1, 10));
    EXPECT_EQ(std::tuple(groups[1].start, groups[1].length, groups[1].depth), std::tuple(3, 2, 14));
    EXPECT_EQ(seb->GetDepthInfo(1, 1), nullptr);

    // Asked at another scale, a group's own depth is scaled once; the default one is taken afresh.
    for (int ask = 0; ask < 2; ++ask) {
        // Asked twice because a depth scaled in place would grow: 7 * 4 must stay 28.
        const std::vector<DepthInfo>& again = *seb->GetDepthInfo(0, 4, 1);
        EXPECT_EQ(std::tuple(again[0].depth, again[1].depth), std::tuple(4, 28));
    }

    const Ref<Seb> ignored = MakeSeb(1, {{{.texId = Seb::TEXID_HIDERECT, .y = 30, .h = 1}}, {{}}});
    EXPECT_EQ(ignored->GetDepthInfo(0, 1, 5, 30)->at(0).depth, 5) << "a marker at the ignored depth";
}

TEST(SebClock, AdvancesByHandOrOncePerPaintButNeverBoth) {
    const Ref<Seb> seb = MakeSeb(2, {{}});
    seb->Frame();
    EXPECT_EQ(seb->GetCurFrame(), 1);

    Seb::AutoAnimation = true;
    seb->Frame();
    EXPECT_EQ(seb->GetCurFrame(), 1);
    EXPECT_TRUE(seb->PushThisFrameRender());
    EXPECT_FALSE(seb->PushThisFrameRender());
    for (int paint = 0; paint < 2; ++paint) {
        Seb::ThisFrameRenderAnimation();
        Seb::ResetThisFrameRender();
        // The first turn advances frame 1 and wraps to 0. The reset empties the list, so the
        // second turn, with nothing pushed, moves nothing.
        EXPECT_EQ(seb->GetCurFrame(), 0);
    }
}

}  // namespace
}  // namespace brix::test

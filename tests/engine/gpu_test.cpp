/*
 * Draws into small off-screen targets through a headless engine and reads the pixels back, so that
 * a shortcut in how the Gpu batches, clears or clips shows as a wrong colour. Draws may wait in a
 * batch: reading a pixel shows them as done, while tests that count draw calls flush first, since
 * the counter tells of calls already sent. Most of the tests share one fixture, which makes a new
 * engine and binds an 8 by 8 target for each of them. Later tests cover textures that outlive a
 * frame or a whole device, and the last ones take the picture codecs through damaged and unusual
 * files without an engine.
 */
#include "engine/gpu.h"

#include <gmock/gmock.h>
#include <png.h>

#include <array>
#include <functional>
#include <thread>
#include <vector>

#include "engine/error.h"
#include "engine/gui.h"
#include "engine/texture.h"
#include "support/engine_printers.h"
#include "support/headless_engine.h"

namespace brix::engine {
namespace {

constexpr Color RED{255, 0, 0, 255};
constexpr Color GREEN{0, 255, 0, 255};
constexpr Color BLUE{0, 0, 255, 255};

// Allows each channel to be off by one, as blending and filtering round to 8 bits. The channels
// are compared as int, so that 0 against 1 is a difference of 1 and does not wrap around.
MATCHER_P(IsNear, expected, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) && near(arg.a, expected.a);
}

// The order of the members matters: they are made from the top down and destroyed from the bottom
// up, so the scope lets go of the target before the target dies, and the target dies before the
// engine.
class GpuTest : public testing::Test {
protected:
    // Draws one rectangle of a single colour, its corners given in a ring, with texture
    // coordinates that run from 0 to 1 across it. The default box covers the fixture's whole
    // target; a larger target needs a box of its own.
    void Fill(const DrawState& state, Color color, Box box = {0, 0, 8, 8}, float z = 0, const Matrix4& matrix = {}) {
        const Vertex quad[] = {{box.x, box.y, z, 0, 0, color},
                               {box.x + box.width, box.y, z, 1, 0, color},
                               {box.x + box.width, box.y + box.height, z, 1, 1, color},
                               {box.x, box.y + box.height, z, 0, 1, color}};
        gpu.DrawQuads(state, quad, matrix);
    }

    test::HeadlessEngine engine{16, 12};
    Gpu& gpu = Gpu::Get();
    Texture target{8, 8, Texture::Kind::Target};
    TargetScope scope{&target};
};

// The source's alpha of 51 is 0.2, so over a backdrop of 100 with alpha 200 Normal gives a red of
// 200 * 0.2 + 100 * 0.8 = 120. Alpha has its own rule: 51 + 200 * 0.8 = 211 for Normal and
// ScaleDst, 200 + 51 * 0.2 = 210 for Add, 200 * 0.8 - 51 = 109 for Sub0 and 200 - 51 * 0.2 = 190
// for Sub1. Sub0 and Sub1 therefore agree in colour and differ in alpha alone.
TEST_F(GpuTest, BlendModes) {
    const std::pair<Blend, Color> cases[] = {
        {Blend::Off, {200, 100, 0, 51}},      {Blend::Normal, {120, 100, 80, 211}}, {Blend::Add, {140, 120, 100, 210}},
        {Blend::ScaleDst, {80, 80, 80, 211}}, {Blend::Sub0, {60, 80, 100, 109}},    {Blend::Sub1, {60, 80, 100, 190}},
    };
    for (const auto& [blend, expected] : cases) {
        // The backdrop is laid anew for each mode, since the result of the mode before would
        // change the sums.
        gpu.Clear({.color = Color{100, 100, 100, 200}});
        Fill({.blend = blend}, {200, 100, 0, 51});
        EXPECT_THAT(target.GetPixel(3, 3), IsNear(expected)) << static_cast<int>(blend);
    }
}

TEST_F(GpuTest, MixesTheTexelBeforeMultiplyingByTheVertexColour) {
    const Texture picture(Bitmap(1, 1, {200, 0, 0, 255}));
    // The mix's alpha of 128 is about a half, so the texel (200, 0, 0) goes halfway to (0, 100, 0)
    // and becomes (100, 50, 0). The vertex's red of 128 then halves the red to 50.
    DrawState state{.texture = &picture, .mix = {0, 100, 0, 128}};
    Fill(state, {128, 255, 255, 255});
    EXPECT_THAT(target.GetPixel(0, 0), IsNear(Color{50, 50, 0, 255}));

    // Were the blue vertex colour still multiplied in, red and green would both come out as 0
    // instead of 100 and 50.
    state.ignoreVertexColor = true;
    Fill(state, BLUE);
    EXPECT_THAT(target.GetPixel(0, 0), IsNear(Color{100, 50, 0, 255}));
}

TEST_F(GpuTest, AlphaTestsSplitAtTheirThresholds) {
    const struct {
        AlphaTest test;
        std::uint8_t kept, dropped;
    } cases[] = {{AlphaTest::AtLeast001, 3, 2}, {AlphaTest::Above099, 253, 252}, {AlphaTest::AtMost099, 252, 253}};
    for (const auto& [test, kept, dropped] : cases) {
        gpu.Clear({.color = BLUE});
        Fill({.blend = Blend::Off, .alphaTest = test}, RED.WithAlpha(kept));
        // Blending is off, so this draw would replace the red one completely if its alpha passed
        // the test.
        Fill({.blend = Blend::Off, .alphaTest = test}, GREEN.WithAlpha(dropped));
        EXPECT_EQ(target.GetPixel(0, 0), RED.WithAlpha(kept));
    }
}

// A greater z is farther away, and an equal one passes. With the scale, 750000 becomes a depth of
// 0.5 and STEP only about a ten-millionth, so a coarser depth would take the green square for
// equal and let it cover the red one.
TEST_F(GpuTest, DepthTellsTheFloorsSmallestStepApartAndLetsEqualsPass) {
    constexpr float STEP = 0.1575f;
    DrawState state{.depth = Depth::TestWrite, .depthScale = 1.0f / 1500000};
    for (const float z : {10.0f, 300000.0f, 750000.0f}) {
        gpu.Clear({.depth = true});
        Fill(state, RED, {0, 0, 8, 8}, z);
        Fill(state, GREEN, {0, 0, 8, 8}, z + STEP);
        Fill(state, BLUE, {0, 0, 1, 1}, z);
        EXPECT_EQ(target.GetPixel(4, 4), RED) << z;
        EXPECT_EQ(target.GetPixel(0, 0), BLUE) << z;
    }

    // The green square at z 0 is nearer than what is stored and passes. Had it written its depth,
    // the blue one at z 10 would lie behind it and fail.
    Fill({.depth = Depth::Test}, GREEN);
    Fill(state, BLUE, {0, 0, 8, 8}, 10);
    EXPECT_EQ(target.GetPixel(4, 4), BLUE) << "a test alone must not write";
}

// The first mark covers columns 0 to 5 and the second takes 0 and 1 out again, so red may land in
// columns 2 to 5, and the scissor keeps it to rows 0 to 2. Pixels elsewhere must be CLEAR and not
// green, because a stencil write leaves the colour alone.
TEST_F(GpuTest, StencilAndScissorClip) {
    Fill({.stencil = Stencil::Write1}, GREEN, {0, 0, 6, 8});
    Fill({.stencil = Stencil::Write0}, GREEN, {0, 0, 2, 8});
    Fill({.stencil = Stencil::Test, .scissor = PixelRect{0, 0, 8, 3}}, RED);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(target.GetPixel(x, y), x >= 2 && x < 6 && y < 3 ? RED : CLEAR) << x << y;
    }
    gpu.Clear({.color = BLUE});
    EXPECT_EQ(target.GetPixel(7, 7), BLUE) << "a clear ignores the last scissor";
}

// The stale depths are nearer than the draws that follow, so a clear that was lost makes a later
// draw fail its depth test and leaves the older colour in place.
TEST_F(GpuTest, ClearedDepthAndStencilHoldThoughTheirClearWaitsForADrawThatNeedsThem) {
    const DrawState deep{.depth = Depth::TestWrite};
    Fill(deep, RED, {0, 0, 8, 8}, 0.2f);
    Fill({.stencil = Stencil::Write1}, WHITE, {0, 0, 4, 8});
    gpu.Clear({.depth = true, .stencil = true});
    // This draw needs neither depth nor stencil, so the clear may go on waiting past it.
    Fill({}, GREEN, {0, 0, 8, 1});
    {
        // The other target has its own depth clear and a nearer draw at 0.1. Neither may use up
        // the clear that still waits for the fixture's target, nor touch that target's depth.
        Texture other(8, 8, Texture::Kind::Target);
        const TargetScope elsewhere(&other);
        gpu.Clear({.depth = true});
        Fill(deep, RED, {0, 0, 8, 8}, 0.1f);
    }
    Fill(deep, BLUE, {0, 0, 8, 8}, 0.5f);
    Fill({.stencil = Stencil::Test}, RED);
    EXPECT_EQ(target.GetPixel(1, 3), BLUE) << "the depth is far again and the stencil empty";

    // The blue square left a depth of 0.5, so the green one at 0.9 passes only if the depth clear
    // is carried out together with the clear of the colour.
    gpu.Clear({.depth = true});
    gpu.Clear({.color = CLEAR});
    Fill(deep, GREEN, {0, 0, 8, 8}, 0.9f);
    EXPECT_EQ(target.GetPixel(6, 6), GREEN) << "a waiting clear goes along with a clear of the colour";

    gpu.Clear({.depth = true, .stencil = true});
    // Writing 0 into an empty stencil changes nothing there, but the draw also stores a depth of
    // 0.2. If it were skipped as having no effect, the blue square at 0.5 would pass and cover the
    // green.
    Fill({.depth = Depth::TestWrite, .stencil = Stencil::Write0}, WHITE, {0, 0, 8, 8}, 0.2f);
    Fill(deep, BLUE, {0, 0, 8, 8}, 0.5f);
    EXPECT_EQ(target.GetPixel(6, 6), GREEN) << "a stencil's clearing that writes depth is drawn on an empty stencil";
}

// A clear may be limited to the area written since the last one, so these draws make that area
// hard to work out: a bound that is too small leaves old depth or stencil behind.
TEST_F(GpuTest, AClearOfDepthAndStencilReachesAllThatWasWrittenSinceTheLastOne) {
    Texture large(32, 32, Texture::Kind::Target);
    const TargetScope into(&large);
    const DrawState deep{.depth = Depth::TestWrite};
    // Far depth passes everywhere, and the stencil holds only a corner marked now.
    const auto expectAllCleared = [&](const char* after) {
        // Depths of 0.2 that were left behind would reject this blue at 0.5, and the older colour
        // would show there.
        Fill(deep, BLUE, {0, 0, 32, 32}, 0.5f);
        // A pixel's centre lies inside this triangle when (x + 0.5) + (y + 0.5) < 3, so x + y < 2
        // holds for (0,0), (1,0) and (0,1) alone. Red at another pixel means a stencil mark that
        // the clear did not reach.
        const Vertex corner[] = {{0, 0, 0, 0, 0, WHITE}, {3, 0, 0, 0, 0, WHITE}, {0, 3, 0, 0, 0, WHITE}};
        gpu.Draw({.stencil = Stencil::Write1}, corner, std::array{0, 1, 2});
        Fill({.stencil = Stencil::Test}, RED, {0, 0, 32, 32});
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                ASSERT_EQ(large.GetPixel(x, y), x + y < 2 ? RED : BLUE) << after << " " << x << "," << y;
            }
        }
    };
    const Vertex slant[] = {
        {22, 20, 0, 0, 0, WHITE}, {30, 20, 0, 0, 0, WHITE}, {31, 29, 0, 0, 0, WHITE}, {23, 29, 0, 0, 0, WHITE}};

    gpu.Clear({.color = CLEAR, .depth = true, .stencil = true});
    Fill(deep, RED, {2, 3, 5, 4}, 0.2f);
    // The scissor cuts this band to columns 10 to 13, so depth is written to a 4 by 4 square only.
    Fill({.depth = Depth::TestWrite, .scissor = PixelRect{10, 0, 4, 32}}, RED, {0, 10, 32, 4}, 0.2f);
    Fill({.stencil = Stencil::Write1}, WHITE, {28, 28, 1, 1});
    gpu.DrawQuads({.stencil = Stencil::Write1}, slant);
    // The left edge at 24.5 runs through the centres of column 24, and the lower bound of 1.25
    // still takes in the centres of row 1. The area to clear must be rounded outwards: rounding up
    // to 25 and 2 would miss both.
    Fill(deep, RED, {24.5f, 1.25f, 3.5f, 2.25f}, 0.2f);
    gpu.Clear({.depth = true, .stencil = true});
    expectAllCleared("apart, scissored, slanted and between pixels");

    // Each band must be cleared by the clear that follows it, even though the clears themselves
    // may wait for the next draw that needs depth.
    gpu.Clear({.depth = true});
    Fill(deep, RED, {0, 28, 32, 4}, 0.2f);
    gpu.Clear({.depth = true});
    Fill(deep, RED, {28, 0, 4, 32}, 0.2f);
    gpu.Clear({.depth = true, .stencil = true});
    expectAllCleared("clears in turn");

    gpu.Clear({.depth = true, .stencil = true});
    Fill({.depth = Depth::TestWrite, .stencil = Stencil::Write1}, WHITE, {20, 20, 6, 6}, 0.2f);
    {
        // Each batch is sent while the other target is bound.
        const TargetScope away(&target);
        gpu.Clear({.color = CLEAR, .depth = true, .stencil = true});
        Fill(deep, GREEN, {0, 0, 2, 2}, 0.1f);
    }
    // The square at 20 to 25 belongs to the large target and must be cleared here, although
    // another target was cleared and drawn into since it was written.
    gpu.Clear({.depth = true, .stencil = true});
    expectAllCleared("another target between");
}

// The red square must keep its colour although its depth is cleared.
TEST_F(GpuTest, AClearOfPartOfTheDepthLeavesTheColourAndTheDepthTestAsTheyWere) {
    Texture large(32, 32, Texture::Kind::Target);
    const TargetScope into(&large);
    const DrawState deep{.depth = Depth::TestWrite};
    gpu.Clear({.color = CLEAR, .depth = true, .stencil = true});
    Fill(deep, RED, {20, 20, 4, 4}, 0.2f);
    gpu.Clear({.depth = true});
    // The clear reaches around the red square, which no later draw covers.
    Fill(deep, GREEN, {0, 0, 8, 8}, 0.5f);
    // At 0.7 this lies behind the green at 0.5 and must fail, which shows that the partial clear
    // left the depth test switched on and comparing as before.
    Fill(deep, BLUE, {0, 0, 8, 8}, 0.7f);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool green = x < 8 && y < 8;
            const bool red = x >= 20 && x < 24 && y >= 20 && y < 24;
            ASSERT_EQ(large.GetPixel(x, y), green ? GREEN : red ? RED : CLEAR) << x << "," << y;
        }
    }
}

TEST_F(GpuTest, AClearOfPartOfTheDepthOrTheStencilLeavesTheOtherAndEachLaterDrawItsOwnState) {
    Texture large(32, 32, Texture::Kind::Target);
    const TargetScope into(&large);
    const DrawState deep{.depth = Depth::TestWrite};
    // A triangle is written into the stencil itself, where a rectangle would only be remembered.
    const Vertex triangle[] = {{0, 0, 0, 0, 0, WHITE}, {16, 0, 0, 0, 0, WHITE}, {0, 16, 0, 0, 0, WHITE}};
    // The triangle covers the pixels with x + y < 15, as their centres satisfy x + y + 1 < 16.
    // Those with a sum of 15 have their centres exactly on its long edge, and the loop below
    // passes over them.
    const auto mark = [&] { gpu.Draw({.stencil = Stencil::Write1}, triangle, std::array{0, 1, 2}); };
    const Color halfGreen = GREEN.WithAlpha(128);
    // Half of green over opaque red: 255 * 127 / 255 = 127 of the red stays, 128 of green is
    // added, and alpha comes back to 255. Over an empty pixel only the green of 128 and its alpha
    // of 128 are left.
    const Color greenOverRed{127, 128, 0, 255};
    const Color greenOverNothing{0, 128, 0, 128};
    // What was written reaches around a small square, or around most of the target, which is cleared whole.
    const struct {
        const char* cleared;
        ClearOptions clear;
        int side;
        Color square;
    } cases[] = {{"depth", {.depth = true}, 8, greenOverRed},
                 {"stencil", {.stencil = true}, 8, RED},
                 {"most of the depth", {.depth = true}, 26, greenOverRed},
                 {"most of the stencil", {.stencil = true}, 26, RED}};
    // The colour of the square tells which buffer was cleared. With the depth gone, the half green
    // at 0.5 passes and blends over the red; with only the stencil cleared, the depth of 0.2 stays
    // and the red is untouched.
    for (const auto& [cleared, clear, side, square] : cases) {
        gpu.Clear({.color = CLEAR, .depth = true, .stencil = true});
        Fill(deep, RED, {4, 4, static_cast<float>(side), static_cast<float>(side)}, 0.2f);
        mark();
        gpu.Clear(clear);
        // Each draw needs what was cleared, which only reaches around the square and the triangle.
        mark();
        Fill(deep, halfGreen, {0, 0, 32, 32}, 0.5f);
        // No depth test here, so the blue shows exactly where the triangle was marked again after
        // the clear, whatever depth lies below.
        Fill({.blend = Blend::Off, .stencil = Stencil::Test}, BLUE, {0, 0, 32, 32});
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (x + y == 15) continue;  // On the triangle's long edge.
                const bool inSquare = x >= 4 && x < 4 + side && y >= 4 && y < 4 + side;
                const Color expected = x + y < 15 ? BLUE : inSquare ? square : greenOverNothing;
                ASSERT_THAT(large.GetPixel(x, y), IsNear(expected)) << cleared << " " << x << "," << y;
            }
        }
    }
}

// Compares the shortcut for rectangles with a plain stencil in two ways: by the pixels, which must
// be the same either way, and by the number of draw calls, which tells whether the shortcut was
// taken.
TEST_F(GpuTest, AClipOfRectanglesClipsAsItsStencilWould) {
    const DrawState mark{.stencil = Stencil::Write1};
    const DrawState unmark{.stencil = Stencil::Write0};
    const struct {
        const char* name;
        std::function<void()> marks;
        std::function<bool(int, int)> inside;
        // A rectangle on an empty stencil is no draw, and what it clips is scissored to it.
        std::int64_t drawCalls;
    } cases[] = {
        {"one rectangle",
         [&] {
             Fill(mark, WHITE, {2, 1, 4, 5});
         },
         [](int x, int y) { return x >= 2 && x < 6 && y >= 1 && y < 6; }, 1},
        {"one partly outside",
         [&] {
             Fill(mark, WHITE, {-3, 5, 6, 9});
         },
         [](int x, int y) { return x < 3 && y >= 5; }, 1},
        {"one cut by another",
         [&] {
             Fill(mark, WHITE, {2, 1, 4, 5});
             // Taking a part out of the marked area no longer fits one remembered rectangle, so
             // both marks are drawn into the stencil; with the red fill that makes three calls.
             Fill(unmark, WHITE, {0, 0, 4, 8});
         },
         [](int x, int y) { return x >= 4 && x < 6 && y >= 1 && y < 6; }, 3},
        {"two apart",
         [&] {
             Fill(mark, WHITE, {0, 0, 2, 2});
             // The two marks have the same state and go out as one call, and the red fill is the
             // second.
             Fill(mark, WHITE, {6, 6, 2, 2});
         },
         [](int x, int y) { return (x < 2 && y < 2) || (x >= 6 && y >= 6); }, 2},
        {"a rectangle cleared away",
         [&] {
             Fill(mark, WHITE, {2, 1, 4, 5});
             // With its mark cleared the stencil is empty, so the red fill covers nothing and is
             // not sent at all.
             gpu.Clear({.stencil = true});
         },
         [](int, int) { return false; }, 0},
        {"nothing", [] {}, [](int, int) { return false; }, 0},
        {"a flat one",
         [&] {
             Fill(mark, WHITE, {2, 1, 0, 5});
         },
         [](int, int) { return false; }, 0},
        {"one inside another",
         [&] {
             Fill(mark, WHITE, {1, 1, 6, 6});
             Fill(mark, WHITE, {2, 2, 2, 2});
         },
         [](int x, int y) { return x >= 1 && x < 7 && y >= 1 && y < 7; }, 2},
        {"one between whole pixels",
         [&] {
             // The edges at 1.25 and 4.75 take in the centres of columns 1 to 4. The mark is drawn
             // into the stencil here, which makes two calls.
             Fill(mark, WHITE, {1.25f, 1, 3.5f, 5});
         },
         [](int x, int y) { return x >= 1 && x < 5 && y >= 1 && y < 6; }, 2},
        {"a slanted one",
         [&] {
             const Vertex slant[] = {
                 {0, 0, 0, 0, 0, WHITE}, {4, 0, 0, 0, 0, WHITE}, {6, 4, 0, 0, 0, WHITE}, {2, 4, 0, 0, 0, WHITE}};
             gpu.DrawQuads(mark, slant);
         },
         [](int x, int y) { return y < 4 && 2 * x + 1 > y + 0.5 && 2 * x + 1 < 8 + y + 0.5; }, 2},
        {"two halves that make no rectangle",
         [&] {
             // These are the four corners of a rectangle but not in a ring: the quad splits into
             // the triangles (0,0), (6,0), (0,4) and (0,0), (0,4), (6,4), which leave a wedge on
             // the right unmarked. Corners alone must therefore not pass for a rectangle.
             const Vertex halves[] = {
                 {0, 0, 0, 0, 0, WHITE}, {6, 0, 0, 0, 0, WHITE}, {0, 4, 0, 0, 0, WHITE}, {6, 4, 0, 0, 0, WHITE}};
             gpu.DrawQuads(mark, halves);
         },
         [](int x, int y) {
             const double cx = x + 0.5;
             const double cy = y + 0.5;
             return cy < 4 && cx < 6 && (2 * cx + 3 * cy < 12 || 3 * cy > 2 * cx);
         },
         2},
        {"another target's clip between",
         [&] {
             Fill(mark, WHITE, {2, 1, 4, 5});
             // The rectangle remembered for the first target must survive a clear and another
             // rectangle on this one. Of the two calls expected, one is the green fill here and
             // the other the red fill afterwards.
             Texture other(8, 8, Texture::Kind::Target);
             const TargetScope elsewhere(&other);
             gpu.Clear({.stencil = true});
             Fill(mark, WHITE, {0, 0, 8, 8});
             Fill({.stencil = Stencil::Test}, GREEN);
             gpu.Flush();
         },
         [](int x, int y) { return x >= 2 && x < 6 && y >= 1 && y < 6; }, 2},
    };
    for (const auto& [name, marks, inside, drawCalls] : cases) {
        gpu.Clear({.color = CLEAR, .stencil = true});
        // Read before the marks, so that the marks which do have to be drawn are counted with the
        // red fill.
        const std::int64_t callsBefore = gpu.Counters().drawCalls;
        marks();
        // The scissor leaves out row 7, so the draw's own scissor and the clip must be cut with
        // each other, neither replacing the other.
        Fill({.stencil = Stencil::Test, .scissor = PixelRect{0, 0, 8, 7}}, RED);
        gpu.Flush();
        EXPECT_EQ(gpu.Counters().drawCalls - callsBefore, drawCalls) << name;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                EXPECT_EQ(target.GetPixel(x, y), inside(x, y) && y < 7 ? RED : CLEAR) << name << " " << x << "," << y;
            }
        }
    }
}

// Rows are counted from the top in a Bitmap and from the bottom in a Texture, so the red pixel at
// the bitmap's (0, 0) is read from the texture at (0, 1). The screenshot is a Bitmap again.
TEST_F(GpuTest, APictureStaysUprightThroughATargetToTheScreenshot) {
    Bitmap picture(2, 2, BLUE);
    picture.At(0, 0) = RED;
    const Texture texture(picture);
    EXPECT_EQ(texture.GetPixel(0, 1), RED);
    gpu.DrawFullTarget({.texture = &texture});

    const TargetScope screen(nullptr);
    // The 8 by 8 picture starts at (2, 1), so its red quarter spans columns 2 to 5 and rows 1 to
    // 4. The last box clips it to columns from 3 and rows up to 6, which is why (2, 1) and (3, 7)
    // stay black.
    gui::DrawTexture({2, 1, 8, 8}, target, gui::WHOLE_TEXTURE, WHITE, Blend::Normal, Box{3, 0, 20, 7});
    const Bitmap shot = gpu.Screenshot();
    EXPECT_EQ(shot.At(2, 1), BLACK);
    EXPECT_EQ(shot.At(3, 1), RED);
    EXPECT_EQ(shot.At(6, 1), BLUE);
    EXPECT_EQ(shot.At(3, 6), BLUE);
    EXPECT_EQ(shot.At(3, 7), BLACK);
}

// The matrix and the mix change from draw to draw, yet eight fills share one call, and only the
// additive blend starts a second. The pixels show that each fill still got its own values.
TEST_F(GpuTest, DrawsOfEqualStateAreOneCallWhateverTheirMatrixAndMix) {
    for (int x = 0; x < 8; ++x) {
        // The unit square is first stretched to two rows and then moved to column x, so row 1 is
        // covered and row 2 is not.
        const Matrix4 place = Matrix4::Translation(static_cast<float>(x), 0, 0) * Matrix4::Scale(1, 2, 1);
        // RED and GREEN are opaque, so as a mix they replace the white completely.
        Fill({.mix = x % 2 == 0 ? RED : GREEN}, WHITE, {0, 0, 1, 1}, 0, place);
    }
    Fill({.blend = Blend::Add}, BLUE, {7, 0, 1, 1});
    gpu.Flush();
    EXPECT_EQ(gpu.Counters().drawCalls, 2);
    EXPECT_EQ(target.GetPixel(6, 1), RED);
    // Column 7 is odd and so green; the additive blue on top gives both channels at once.
    EXPECT_EQ(target.GetPixel(7, 0), (Color{0, 255, 255, 255}));
    EXPECT_EQ(target.GetPixel(7, 2), CLEAR);
}

// Clears, uploads, read-backs, new targets and the copy to the window change GL's state between draws: a draw after
// one still sends whatever of its own state they changed, though it equals the last draw's.
TEST_F(GpuTest, ADrawAfterAnotherUseOfGlStillSendsItsState) {
    const Texture red(Bitmap(1, 1, RED));
    Texture other(8, 8, Texture::Kind::Target);
    const struct {
        const char* between;
        std::function<void()> work;
    } cases[] = {
        {"a clear of another target",
         [&] {
             const TargetScope there(&other);
             gpu.Clear({.color = GREEN});
         }},
        {"a waiting clear of depth, done by the draw", [&] { gpu.Clear({.depth = true}); }},
        {"a write into another target", [&] { other.SetPixel(0, 0, GREEN); }},
        {"a read-back of another target", [&] { EXPECT_EQ(other.GetPixel(0, 0), GREEN); }},
        {"a new target", [&] { EXPECT_EQ(Texture(2, 2, Texture::Kind::Target).GetPixel(0, 0), CLEAR); }},
        {"the copy to the window", [&] { gpu.CopyScreenToWindow(16, 12); }},
    };
    // The first draw writes depth to a corner only, so that a clear of it is scissored there. Making a target sends
    // everything again, so both are made first, where it hides nothing.
    const DrawState state{
        .texture = &red, .blend = Blend::Off, .depth = Depth::TestWrite, .scissor = PixelRect{0, 0, 8, 7}};
    EXPECT_EQ(other.GetPixel(0, 0), CLEAR);
    EXPECT_EQ(gpu.Screenshot().At(0, 0), BLACK);
    for (const auto& [between, work] : cases) {
        // The blue shows afterwards where the second draw did not land. Row 7 lies outside that
        // draw's scissor and must stay blue, so a lost scissor shows as well as a lost texture or
        // depth state.
        gpu.Clear({.color = BLUE, .depth = true});
        Fill(state, WHITE, {0, 0, 2, 2});
        // Sends the first draw now, so that the work below really comes between two draws and not
        // before both.
        gpu.Flush();
        work();
        // The red texel times a grey of 128 gives (128, 0, 0), which tells this draw from the
        // first one, whose white left the texel at full red.
        Fill(state, Color{128, 128, 128, 255});
        EXPECT_EQ(target.GetPixel(1, 1), (Color{128, 0, 0, 255})) << between;
        EXPECT_EQ(target.GetPixel(6, 6), (Color{128, 0, 0, 255})) << between;
        EXPECT_EQ(target.GetPixel(6, 7), BLUE) << between;
    }
}

// A draw that differs from the one before only in its picture's filter, or only in its target's height or kind,
// still sends that: it leaves what it leaves as the first draw after a clear, which makes a draw send all of its
// state. An opaque target never takes a drawn alpha, and another target always does.
TEST_F(GpuTest, ADrawSendsItsFilterAndItsTargetsSizeAndKindThoughTheRestIsAsBefore) {
    Bitmap corners(2, 2, RED);
    corners.At(1, 0) = BLUE;
    corners.At(0, 1) = GREEN;
    const Texture point(corners);
    Texture linear(corners);
    linear.SetFilter(Filter::Linear);
    Texture low(8, 4, Texture::Kind::Target);
    Texture opaque(8, 8, Texture::Kind::OpaqueTarget);
    const struct {
        const char* change;
        const Texture& before;
        Texture& beforeInto;
        const Texture& after;
        Texture& afterInto;
    } cases[] = {
        {"from point to linear", point, target, linear, target},
        {"from linear to point", linear, target, point, target},
        {"to a target of another height", point, target, point, low},
        {"to an opaque target", point, target, point, opaque},
        {"from an opaque target", point, opaque, point, target},
    };
    // Blending is off and the box is as high as the target, so each draw replaces the target's
    // whole picture and nothing of an earlier one can show through.
    const auto draw = [&](const Texture& picture, Texture& into) {
        const TargetScope there(&into);
        Fill({.texture = &picture, .blend = Blend::Off}, WHITE.WithAlpha(100),
             {0, 0, 8, static_cast<float>(into.Height())});
    };
    for (const auto& [change, before, beforeInto, after, afterInto] : cases) {
        gpu.Clear({.color = BLACK});
        // The reference: the second draw of the pair on its own. The same draw after the other one
        // must give exactly these pixels.
        draw(after, afterInto);
        const std::vector<Color> alone = afterInto.ToBitmap().pixels;
        gpu.Clear({.color = BLACK});
        draw(before, beforeInto);
        draw(after, afterInto);
        EXPECT_EQ(afterInto.ToBitmap().pixels, alone) << change;
    }
    // Both were drawn with an alpha of 100: the opaque target still reads 255, the other one keeps
    // the 100.
    EXPECT_EQ(opaque.GetPixel(0, 0), GREEN);
    EXPECT_EQ(target.GetPixel(0, 0), GREEN.WithAlpha(100));
}

// The first triangle needs no depth and lets the clear wait; the second must have it carried out
// first, although its stencil state is the same as before. If that clear left colour writing
// switched on, the white triangle would cover the red at (1, 1).
TEST_F(GpuTest, AClearOfTheWholeDepthThatADrawWaitsForLeavesItsStencilWriteColourless) {
    Fill({.depth = Depth::TestWrite}, RED);
    gpu.Clear({.depth = true});
    const Vertex triangle[] = {{0, 0, 0, 0, 0, WHITE}, {8, 0, 0, 0, 0, WHITE}, {0, 8, 0, 0, 0, WHITE}};
    gpu.Draw({.stencil = Stencil::Write1}, triangle, std::array{0, 1, 2});
    // The same stencil's write, which now needs the clear of the depth first.
    gpu.Draw({.depth = Depth::TestWrite, .stencil = Stencil::Write1}, triangle, std::array{0, 1, 2});
    gpu.Flush();
    EXPECT_EQ(target.GetPixel(1, 1), RED);
}

// Batches of a frame that outgrow the buffer that their vertices and indices go through: each one alone is larger
// than the buffer is at first, and later ones land after earlier ones in a buffer that has grown. Each batch covers the
// whole target in its own colour and is scissored to its own pixel, so one that read another's vertices would show it.
TEST_F(GpuTest, BatchesLargerThanTheirBufferStillDrawTheirOwnTriangles) {
    // Four vertices to a quad make 24000 vertices in each batch.
    constexpr int QUADS = 6000;
    const auto colour = [](int batch) {
        // For batches 0 to 7 the products run from 0 to 210, so neither channel leaves the range
        // of a byte and no two batches share a colour.
        return Color{static_cast<std::uint8_t>(30 * batch), static_cast<std::uint8_t>(255 - 30 * batch), 7, 255};
    };
    std::vector<Vertex> quads;
    for (int batch = 0; batch < 8; ++batch) {
        const Color color = colour(batch);
        quads.clear();
        for (int quad = 0; quad < QUADS; ++quad) {
            quads.insert(
                quads.end(),
                {{0, 0, 0, 0, 0, color}, {8, 0, 0, 1, 0, color}, {8, 8, 0, 1, 1, color}, {0, 8, 0, 0, 1, color}});
        }
        // The scissor differs from batch to batch, which keeps them from being joined into one
        // call.
        gpu.DrawQuads({.blend = Blend::Off, .scissor = PixelRect{batch, 0, 1, 1}}, quads);
    }
    gpu.EndFrame();
    for (int batch = 0; batch < 8; ++batch) EXPECT_EQ(target.GetPixel(batch, 0), colour(batch)) << batch;
    EXPECT_EQ(target.GetPixel(0, 1), CLEAR);
}

TEST_F(GpuTest, ABatchThatMissesItsTargetOrItsScissorIsNoCall) {
    // The state changes with each of these fills, so they are four batches, and each must be
    // dropped for its own reason: right of the target, beyond its lower corner, outside the
    // scissor, and under a scissor with no width.
    Fill({}, RED, {10, 0, 4, 8});
    Fill({.blend = Blend::Add}, RED, {-5, -5, 2, 2});
    Fill({.blend = Blend::Off, .scissor = PixelRect{0, 0, 2, 2}}, RED, {5, 5, 3, 3});
    Fill({.blend = Blend::Off, .scissor = PixelRect{3, 3, 0, 4}}, RED);
    // Clipped by a rectangle of the stencil that it misses.
    gpu.Clear({.stencil = true});
    Fill({.stencil = Stencil::Write1}, WHITE, {0, 0, 2, 2});
    Fill({.stencil = Stencil::Test}, RED, {5, 5, 3, 3});
    gpu.Flush();
    EXPECT_EQ(gpu.Counters().drawCalls, 0);
    // Where the matrix puts it.
    Fill({.blend = Blend::Off, .scissor = PixelRect{7, 7, 1, 1}}, GREEN, {-14, -14, 4, 4}, 0,
         Matrix4::Translation(20, 20, 0));
    gpu.Flush();
    EXPECT_EQ(gpu.Counters().drawCalls, 1);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) EXPECT_EQ(target.GetPixel(x, y), x == 7 && y == 7 ? GREEN : CLEAR) << x << "," << y;
    }
}

// A batch clipped by a rectangle of the stencil is drawn through a scissor of it, or not at all when it seems to
// miss it: either way it must leave the pixels that the scissor alone would, however close it comes.
TEST_F(GpuTest, ABatchAtTheEdgeOfAClipsRectangleDrawsAsTheRectanglesScissorWould) {
    const PixelRect clip{2, 1, 4, 5};
    const auto pixels = [&] {
        std::vector<Color> all;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) all.push_back(target.GetPixel(x, y));
        }
        return all;
    };
    const Matrix4 mirror = Matrix4::Scale(-1, 1, 1);
    // A square of 1.5 turned by an eighth, with its lowest corner at (x, y): a diamond 1.06 from its middle to each
    // corner, the middle at (x, y + 1.06).
    const auto turned = [](float x, float y) {
        const float turn = std::sqrt(0.5f);
        return Matrix4{{{{turn, -turn, 0, x}, {turn, turn, 0, y}, {0, 0, 1, 0}, {0, 0, 0, 1}}}};
    };
    // A pixel is drawn when its centre is covered, and the centres of the clip's last column lie
    // at 5.5: a box from 5.4 reaches them and one from 5.6 does not. Mirrored, -8 to -5 becomes 5
    // to 8 and overlaps that column. The turned square's left corner is 1.06 left of its middle,
    // so at 5.34 for 6.4, just over the centre, and at 5.54 for 6.6, just short of it.
    const struct {
        const char* name;
        Box box;
        Matrix4 matrix;
        bool drawsSomething;
    } cases[] = {
        {"right of it, a corner on its edge", {6, 0, 2, 8}, {}, false},
        {"right of it, more than a pixel away", {7.5f, 0, 0.5f, 8}, {}, false},
        {"below it, a corner on its edge", {0, -3, 8, 4}, {}, false},
        {"over its last column's centres", {5.4f, 0, 2, 8}, {}, true},
        {"short of its last column's centres", {5.6f, 0, 2, 8}, {}, false},
        {"left of it, short of its first column's centres", {0, 0, 2.4f, 8}, {}, false},
        {"mirrored into its last column", {-8, 2, 3, 3}, mirror, true},
        {"mirrored beside it", {-8, 2, 2, 3}, mirror, false},
        {"turned, a corner over a centre of its last column", {0, 0, 1.5f, 1.5f}, turned(6.4f, 2.44f), true},
        {"turned, a corner short of it", {0, 0, 1.5f, 1.5f}, turned(6.6f, 2.44f), false},
    };
    for (const auto& [name, box, matrix, drawsSomething] : cases) {
        gpu.Clear({.color = CLEAR, .stencil = true});
        Fill({.stencil = Stencil::Write1}, WHITE, {2, 1, 4, 5});
        Fill({.stencil = Stencil::Test}, RED, box, 0, matrix);
        gpu.Flush();
        const std::vector<Color> clipped = pixels();
        // Clears the colour alone: the second drawing uses no stencil, so the mark that is still
        // there cannot affect it.
        gpu.Clear({.color = CLEAR});
        Fill({.scissor = clip}, RED, box, 0, matrix);
        const std::vector<Color> scissored = pixels();
        EXPECT_EQ(clipped, scissored) << name;
        // Two empty pictures would also be equal, so the case states whether there is something to
        // see.
        EXPECT_EQ(std::ranges::count(scissored, RED) > 0, drawsSomething) << name;
    }
}

// The draws are still waiting when the texture is changed and then destroyed, so the first must
// keep the red it was given and the second the green.
TEST_F(GpuTest, AWaitingDrawKeepsThePixelsOfATextureThatChangesOrDies) {
    auto texture = std::make_unique<Texture>(Bitmap(1, 1, RED));
    Fill({.texture = texture.get()}, WHITE, {0, 0, 1, 1});
    const auto alive = gpu.Counters().texturesAlive;
    texture->SetPixel(0, 0, GREEN);
    Fill({.texture = texture.get()}, WHITE, {1, 0, 1, 1});
    // Destroyed on another thread while the second draw still needs it; by the end of the frame
    // the count of living textures must have gone down by one.
    std::thread([&] { texture.reset(); }).join();

    gpu.EndFrame();
    EXPECT_EQ(target.GetPixel(0, 0), RED);
    EXPECT_EQ(target.GetPixel(1, 0), GREEN);
    EXPECT_EQ(gpu.Counters().texturesAlive, alive - 1);
}

TEST_F(GpuTest, ADrawnPictureOnTheGpuAloneStillReadsAndWrites) {
    Bitmap bitmap(2, 1, RED);
    bitmap.At(1, 0) = BLUE;
    const auto picture = std::make_unique<Texture>(bitmap);
    Fill({.texture = picture.get()}, WHITE, {0, 0, 2, 1});
    picture->SetPixel(0, 0, GREEN);
    // A write from another thread is refused once the picture has been drawn. The refused red must
    // leave no trace: the second pixel is still blue below.
    std::thread([&] { EXPECT_THROW(picture->SetPixel(1, 0, RED), Error); }).join();
    Fill({.texture = picture.get()}, WHITE, {0, 1, 2, 1});
    EXPECT_EQ(target.GetPixel(0, 0), RED) << "a waiting draw keeps the old pixels";
    EXPECT_EQ(target.GetPixel(0, 1), GREEN);
    EXPECT_EQ(target.GetPixel(1, 1), BLUE);
    EXPECT_EQ(picture->GetPixel(0, 0), GREEN);
    EXPECT_EQ(picture->ToBitmap().At(1, 0), BLUE);
}

// Counts how often a picture's pixels are made again: not at the end of a frame, but on the first
// use after it, and only once however often it is used from then on.
TEST_F(GpuTest, APictureThatCanMakeItsPixelsAgainLetsThemGoAtTheEndOfAFrameUntilItIsUsed) {
    Bitmap bitmap(2, 1, RED);
    bitmap.At(1, 0) = BLUE;
    int remakes = 0;
    const auto remakable = [&] {
        return std::make_unique<Texture>(bitmap, [&] {
            ++remakes;
            return bitmap;
        });
    };
    const auto drawn = remakable();
    Fill({.texture = drawn.get()}, WHITE, {0, 0, 2, 1});
    const auto replaced = remakable();
    // The function given at creation would bring back red and blue, so once other pixels are
    // assigned it must not be asked again.
    replaced->Assign(Bitmap(2, 1, GREEN));
    // Left unused through all the frames below, so that its first reading at the end of the test
    // is what makes its pixels again.
    const auto waiting = remakable();
    gpu.EndFrame();
    EXPECT_EQ(remakes, 0);
    EXPECT_EQ(target.GetPixel(1, 0), BLUE);
    EXPECT_EQ(replaced->GetPixel(0, 0), GREEN) << "a picture given other pixels keeps them";
    EXPECT_EQ(remakes, 0);

    const std::pair<const char*, std::function<void(Texture&)>> uses[] = {
        {"drawn",
         [&](Texture& picture) {
             Fill({.texture = &picture}, WHITE, {0, 1, 2, 1});
         }},
        {"read on another thread",
         [&](Texture& picture) { std::thread([&] { EXPECT_EQ(picture.GetPixel(1, 0), BLUE); }).join(); }},
        {"written", [&](Texture& picture) { picture.SetPixel(0, 0, GREEN); }},
    };
    for (const auto& [use, apply] : uses) {
        remakes = 0;
        const auto picture = remakable();
        // The new picture lets its pixels go here, before its first use.
        gpu.EndFrame();
        apply(*picture);
        // The second use and the frame end after it must find the pixels kept; a second remake
        // would also lose the green written by the last case.
        apply(*picture);
        gpu.EndFrame();
        EXPECT_EQ(remakes, 1) << use;
        EXPECT_EQ(picture->ToBitmap().At(1, 0), BLUE) << use;
    }
    EXPECT_EQ(target.GetPixel(0, 1), RED);
    EXPECT_EQ(target.GetPixel(1, 1), BLUE);
    remakes = 0;
    EXPECT_EQ(waiting->GetPixel(0, 0), RED);
    EXPECT_EQ(remakes, 1);
}

// Uses no fixture, because the engine itself must come and go twice while the picture lives. The
// second round draws from a new device, which has never seen the picture, and the last reading
// happens with no engine at all.
TEST(GpuDevices, APictureOutlivesTheDeviceThatDrewItWithItsPixels) {
    Bitmap bitmap(1, 2, RED);
    bitmap.At(0, 1) = GREEN;
    const Texture picture(bitmap);
    for (int round = 0; round < 2; ++round) {
        test::HeadlessEngine engine{4, 4};
        Texture target{1, 2, Texture::Kind::Target};
        const TargetScope scope(&target);
        Gpu::Get().DrawFullTarget({.texture = &picture});
        EXPECT_EQ(target.GetPixel(0, 0), GREEN) << round;
        EXPECT_EQ(target.GetPixel(0, 1), RED) << round;
    }
    EXPECT_EQ(picture.GetPixel(0, 1), RED);
}

// Each call is just over its limit: index 3 with three vertices, a rectangle that reaches column 5
// of a picture 4 wide, three colours for four pixels, and a width of zero.
TEST_F(GpuTest, RefusesWhatLiesOutside) {
    const Vertex vertices[3] = {};
    const int indices[] = {0, 1, 3};
    EXPECT_THROW(gpu.Draw({}, vertices, indices), Error);
    Texture picture(4, 4);
    EXPECT_THROW(picture.GetPixels({2, 2, 3, 1}), Error);
    EXPECT_THROW(picture.SetPixels({0, 0, 2, 2}, std::vector<Color>(3)), Error);
    EXPECT_THROW(Texture(0, 4), Error);
}

TEST(Codecs, PngIsExactJpegIsCloseAndDamageIsNoPicture) {
    Bitmap picture(9, 5, {200, 100, 50, 255});
    const auto jpeg = DecodeImage(EncodeJpeg(picture, 100));
    ASSERT_TRUE(jpeg);
    EXPECT_THAT(jpeg->At(4, 2), IsNear(picture.At(4, 2)));

    // Gives one pixel a very low alpha, so that a codec which scaled colour by alpha on the way
    // would lose its 1, 2 and 3.
    picture.At(8, 0) = {1, 2, 3, 4};
    std::vector<std::uint8_t> png = EncodePng(picture);
    EXPECT_EQ(DecodeImage(png).value().pixels, picture.pixels);

    png.resize(png.size() / 2);
    EXPECT_FALSE(DecodeImage(png));
    // The header whole, then a chunk that runs past the end.
    png.resize(33);
    png.insert(png.end(), {0, 0, 0, 1, 's', 'R', 'G', 'B'});
    EXPECT_FALSE(DecodeImage(png));
    EXPECT_FALSE(DecodeImage(std::vector<std::uint8_t>(64, 'x')));
    EXPECT_FALSE(DecodeImage({}));
}

// A damaged picture of ours is refused once, by the reader that finds the damage: no second reader tries it again and
// writes its complaint on standard error.
TEST(Codecs, ADamagedPngIsNoPictureWithoutAWord) {
    const std::vector<std::uint8_t> whole = EncodePng(Bitmap(9, 5, {200, 100, 50, 255}));
    const auto withoutWidth = [&] {
        std::vector<std::uint8_t> png = whole;
        // The width follows the 8 bytes of the signature and the header chunk's length and name, 4
        // bytes each, so it stands at bytes 16 to 19.
        std::fill_n(png.begin() + 16, 4, 0);
        return png;
    };
    const auto cutShort = [&] { return std::vector<std::uint8_t>(whole.begin(), whole.end() - 20); };
    const auto pixelsChanged = [&] {
        std::vector<std::uint8_t> png = whole;
        // The closing chunk takes 12 bytes, so the byte 20 from the end lies in the chunk before
        // it, and that chunk no longer matches its checksum.
        png[png.size() - 20] ^= 0xFF;
        return png;
    };
    for (const std::vector<std::uint8_t>& png : {withoutWidth(), cutShort(), pixelsChanged()}) {
        // The captured text is taken back before the checks, so that a failure's own message is
        // not caught with it.
        testing::internal::CaptureStderr();
        const bool decoded = DecodeImage(png).has_value();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(decoded);
    }
}

// Our own pictures are 8-bit RGBA and read by a shorter way than the rest: the rest must still read as before.
TEST(Codecs, PngsWithoutAlphaOrColourStillDecode) {
    const std::uint8_t rgb[] = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30};
    const std::uint8_t grayAlpha[] = {0, 0, 80, 128, 160, 200, 255, 255};
    struct Case {
        png_uint_32 format;
        const std::uint8_t* samples;
        std::vector<Color> expected;
    };
    // Pixels without alpha must come out opaque, and a grey sample goes into all three colour
    // channels. The grey of 80 with alpha 128 stays 80, so colour is not scaled by alpha.
    const Case cases[] = {
        {PNG_FORMAT_RGB, rgb, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {10, 20, 30, 255}}},
        {PNG_FORMAT_GA, grayAlpha, {{0, 0, 0, 0}, {80, 80, 80, 128}, {160, 160, 160, 200}, {255, 255, 255, 255}}},
    };
    for (const Case& kind : cases) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.format = kind.format;
        image.width = 2;
        image.height = 2;
        png_alloc_size_t size = 0;
        // Without a buffer the call only works out the size needed; the second call writes into a
        // vector of that size. A row stride of 0 means that the rows lie close together.
        ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, kind.samples, 0, nullptr));
        std::vector<std::uint8_t> png(size);
        ASSERT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, kind.samples, 0, nullptr));
        const std::optional<Bitmap> decoded = DecodeImage(png);
        ASSERT_TRUE(decoded) << kind.format;
        EXPECT_EQ(decoded->pixels, kind.expected) << kind.format;
    }
}

// A picture that declares a gamma of its own gives the samples as stored, with no correction towards the screen's.
TEST(Codecs, APngWithItsOwnGammaKeepsItsSamples) {
    const std::vector<Color> samples = {{128, 64, 32, 255}, {10, 200, 90, 128}};
    std::vector<std::uint8_t> png;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    png_set_write_fn(
        writer, &png,
        [](png_structp self, png_bytep data, std::size_t size) {
            // The writer hands back the pointer to png that was registered with it, and each piece
            // is appended, so the vector ends up holding the file in order.
            auto& out = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(self));
            out.insert(out.end(), data, data + size);
        },
        nullptr);
    png_set_IHDR(writer, info, 2, 1, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Declares the samples as linear light. A decoder that corrected them for a screen would
    // return the 128 much brighter.
    png_set_gAMA_fixed(writer, info, PNG_GAMMA_LINEAR);
    png_write_info(writer, info);
    // Passes the colours as raw bytes, which relies on Color being exactly four bytes in the order
    // red, green, blue, alpha.
    png_write_row(writer, reinterpret_cast<png_const_bytep>(samples.data()));
    png_write_end(writer, nullptr);
    png_destroy_write_struct(&writer, &info);

    const std::optional<Bitmap> decoded = DecodeImage(png);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, samples);
}

}  // namespace
}  // namespace brix::engine

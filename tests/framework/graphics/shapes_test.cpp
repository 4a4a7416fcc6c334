/*
 * Draws shapes, lines, polygons and pictures through g and reads the result back, either as rows
 * of letters with one letter per pixel or as single probed pixels. NewPaint starts a fresh picture
 * where a test needs another one. The Shapes tests take both drawing paths and expect the same
 * result from them, while LineGraph uses the plain fixture. One test compares GPU counters instead
 * of pixels, to hold the batching of draws in place.
 */
#include <gmock/gmock.h>

#include "drawing_test.h"
#include "framework/base/exceptions.h"

namespace brix::test {
namespace {

TEST_ON_BOTH_PATHS(Shapes);

// FillRect and DrawRect2 cover exactly the given size, whereas DrawRect reaches one pixel further:
// width 3 at x 5 takes columns 5 to 8. The colour passed to DrawRect holds for that call, so
// DrawRect2 is red again.
TEST_P(Shapes, RectanglesCoverTheirPixels) {
    g.SetColor(Graphics::RED);
    g.FillRect(1, 1, 3, 2);
    g.DrawRect(5, 0, 3, 3, Graphics::LIME);
    g.DrawRect2(10, 0, 3, 3);
    EXPECT_TRUE(Shows({
        ".....GGGG.RRR.",
        ".RRR.G..G.R.R.",
        ".RRR.G..G.RRR.",
        ".....GGGG.....",
        "..............",
    }));
}

// With width 3, the line about y = 4 spans 2.5 to 5.5, which gives rows 2, 3 and 4. Its end at x =
// 5 is not covered, unlike the end of a thin line.
TEST_P(Shapes, ThinLinesIncludeBothEndsAndWideOnesStraddle) {
    g.SetColor(Graphics::RED);
    g.DrawLine(1, 0, 4, 0);
    g.DrawLine(6, 1, 6, 1);
    g.DrawLine(1, 4, 5, 4, 3);
    EXPECT_TRUE(Shows({
        ".RRRR...",
        "......R.",
        ".RRRR...",
        ".RRRR...",
        ".RRRR...",
        "........",
    }));
}

TEST_P(Shapes, ArcsRunCounterClockwiseFromThreeOClock) {
    g.SetColor(Graphics::RED);
    // Angles grow upwards from the right, so 0 to 90 fills the upper right quarter. The negative
    // sweep goes from 270 back to 180 and fills the lower left. A sweep of 720 degrees still gives
    // one plain ring.
    g.FillArc(0, 0, 100, 100, 0, 90);
    g.FillArc(0, 0, 100, 100, 270, -90, Graphics::BLUE);
    g.DrawArc(100, 0, 100, 100, 0, 720, 10);
    g.FillRoundRect(0, 100, 100, 100, 30);
    g.FillTriangle(100, 100, 200, 100, 100, 200);
    const struct {
        int x, y, color;
    } probes[]{
        {70, 30, Graphics::RED},   {30, 70, Graphics::BLUE},    {30, 30, Graphics::BLACK}, {70, 70, Graphics::BLACK},
        {95, 5, Graphics::BLACK},  {105, 50, Graphics::RED},    {150, 95, Graphics::RED},  {115, 50, Graphics::BLACK},
        {3, 103, Graphics::BLACK}, {96, 196, Graphics::BLACK},  {15, 115, Graphics::RED},  {0, 150, Graphics::RED},
        {140, 140, Graphics::RED}, {160, 160, Graphics::BLACK},
    };
    for (const auto& [x, y, color] : probes) EXPECT_TRUE(IsColor(PixelAt(x, y), color)) << x << "," << y;
}

TEST_P(Shapes, LaterDrawingCoversEarlierDrawingWhateverItsMaterial) {
    // The space is a transparent pixel that lets the red show through at column 3. The blue
    // rectangle is of the same kind as the red one, yet may not be drawn together with it, ahead
    // of the picture.
    const Ref<Image> image = MakeImage({"GG G"});
    g.FillRect(0, 0, 5, 1, Graphics::RED);
    g.DrawImage(image, 1, 0);
    g.FillRect(2, 0, 1, 1, Graphics::BLUE);
    EXPECT_TRUE(Shows({"RGBRG."}));
}

TEST_P(Shapes, RenderAndBlendModesActOnShapesAndPicturesAlike) {
    constexpr int BACK = 0xFF8060C0, FRONT = 0xFF40C020;
    const Ref<Image> image = Image::CreateImage(1, 1);
    image->SetARGBPixel(0, 0, FRONT);
    // Expected values follow, in hex, from front 40 C0 20 and back 80 60 C0. OP_ADD with 128 and
    // 128 gives red 20 + 40 = 60. OP_SUB takes the scaled front from the back and stops at 0. With
    // 64 and 191, which add up to 255, the back stays whole: 80 - 10 = 70. With 64 and 128 it is
    // halved first: 40 - 10 = 30. The blend colour acts on the front before the ratios do.
    const struct {
        int op, src, dst, blend;
        unsigned blendColor, expected;
    } cases[]{
        {Graphics::OP_REPL, 255, 0, Graphics::BLEND_NONE, 0, 0x40C020},
        {Graphics::OP_REPL, 128, 0, Graphics::BLEND_NONE, 0, 0x206010},
        {Graphics::OP_ADD, 128, 128, Graphics::BLEND_NONE, 0, 0x609070},
        {Graphics::OP_ADD, 128, 255, Graphics::BLEND_NONE, 0, 0xA0C0D0},
        {Graphics::OP_ADD, 128, 64, Graphics::BLEND_NONE, 0, 0x407840},
        {Graphics::OP_SUB, 255, 255, Graphics::BLEND_NONE, 0, 0x4000A0},
        {Graphics::OP_SUB, 64, 191, Graphics::BLEND_NONE, 0, 0x7030B8},
        {Graphics::OP_SUB, 64, 128, Graphics::BLEND_NONE, 0, 0x300058},
        {Graphics::OP_REPL, 255, 0, Graphics::BLEND_COLOR, 0x80FF0000, 0xA06010},
        {Graphics::OP_ADD, 128, 64, Graphics::BLEND_COLOR, 0xFFFF0000, 0xA01830},
        {Graphics::OP_REPL, 255, 0, Graphics::BLEND_LIGHT, 0x80FFFF00, 0x206000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.op << " " << c.src << "/" << c.dst << " blend " << c.blend);
        NewPaint();
        g.FillRect(0, 0, 4, 1, BACK);
        g.SetRenderMode(c.op, c.src, c.dst);
        g.SetBlendMode(c.blend, c.blendColor);
        g.FillRect(0, 0, 1, 1, FRONT);
        g.DrawImage(image, 2, 0);
        EXPECT_TRUE(IsColor(PixelAt(0, 0), c.expected));
        EXPECT_TRUE(IsColor(PixelAt(2, 0), c.expected));
    }
    EXPECT_THROW(g.SetBlendMode(4, 0), ArgumentException);
}

TEST_P(Shapes, PolygonsBlendTheirVertexColours) {
    // The quad is 101 high so that the centre of row 50, at 50.5, lies halfway between red and
    // blue.
    float quad[]{0, 0, 0, 10, 0, 0, 10, 101, 0, 0, 101, 0};
    const int gradient[]{Graphics::RED, Graphics::RED, Graphics::BLUE, Graphics::BLUE};
    g.DrawPolygons(nullptr, quad, {}, gradient, QUAD_INDICES);
    EXPECT_TRUE(IsColor(PixelAt(5, 50), 0x800080));

    // Drawn as opaque, the veil would be sent before the picture and hide it by its depth.
    NewPaint();
    // Alpha C0 is 192 of 255, so 63 (hex 3F) of the red picture remains under the blue.
    constexpr int VEIL = 0xC00000FF;
    const int veil[]{VEIL, VEIL, VEIL, VEIL};
    g.DrawImage(MakeImage({"R "}), 0, 0);
    g.DrawPolygons(nullptr, quad, {}, veil, QUAD_INDICES);
    EXPECT_TRUE(IsColor(PixelAt(0, 0), 0x3F00C0));

    const int beyond[]{0, 1, 4};
    EXPECT_THROW(g.DrawPolygons(nullptr, quad, {}, {}, beyond), ArgumentException);
}

TEST_P(Shapes, UnderALocalTransformAPolygonsVerticesBecomeRelativeToItsPivot) {
    const float half = Graphics::GetImageExpand() / 2;
    // Once a matrix is pushed, the caller's array is rewritten in place. The pivot is the first
    // corner moved by half, so 2, 1 turns into -half, -half, while the pixels on screen stay put.
    float square[]{2, 1, 0, 4, 1, 0, 4, 3, 0, 2, 3, 0};
    g.DrawPolygons(nullptr, square, {}, {}, QUAD_INDICES);
    EXPECT_EQ(square[0], 2);

    NewPaint();
    g.PushMatrix();
    g.SetColor(Graphics::RED);
    g.DrawPolygons(nullptr, square, {}, {}, QUAD_INDICES);
    const float relative[]{-half, -half, 0, 2 - half, -half, 0, 2 - half, 2 - half, 0, -half, 2 - half, 0};
    EXPECT_THAT(square, testing::Pointwise(testing::FloatNear(1e-5f), relative));
    EXPECT_TRUE(Shows({".....", "..RR.", "..RR.", "....."}));
}

TEST_P(Shapes, ConsecutiveDrawsOfEqualStateAreOneCall) {
    const Ref<Image> image = MakeImage({"RG"});
    auto paint = [&] {
        const engine::GpuCounters before = engine::Gpu::Get().Counters();
        for (int i = 0; i < 50; ++i) g.FillRect(i, 0, 1, 1, Graphics::GetColorOfRGB(i, 0, 0));
        for (int i = 0; i < 50; ++i) g.DrawImage(image, i, 1, i % 2, 0, 1, 1);
        g.FlushGLRender();
        engine::Gpu::Get().Flush();
        const engine::GpuCounters& after = engine::Gpu::Get().Counters();
        return std::pair(after.drawCalls - before.drawCalls, after.texturesCreated - before.texturesCreated);
    };
    // The first round may create textures, so the second is the one measured. Fifty rectangles of
    // different colours make one call, and fifty pieces of one picture the other.
    paint();
    const auto [calls, textures] = paint();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(textures, 0);
}

using LineGraph = DrawingTest;

TEST_F(LineGraph, FillsTheOuterSideOfABend) {
    auto jointShows = [&](bool graph) {
        NewPaint();
        g.SetColor(Graphics::RED);
        graph ? g.BeginLineGraph() : g.EndLineGraph();
        // The lines cover x 0 to 50 with y 40 to 60, and x 40 to 60 with y 50 to 100. Pixel 52, 47
        // lies in neither, so red there comes from the filled joint.
        g.DrawLine(0, 50, 50, 50, 20);
        g.DrawLine(50, 50, 50, 100, 20);
        return PixelAt(52, 47) == Graphics::RED;
    };
    EXPECT_TRUE(jointShows(true));
    EXPECT_FALSE(jointShows(false));
}

}  // namespace
}  // namespace brix::test

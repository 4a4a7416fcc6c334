/*
 * Checks the drawing state of g: how origin, scale, render rectangle and matrices turn coordinates
 * into pixels, and what the pops and StateScope restore. A point goes through the origin, then the
 * scale, then the offset of the render rectangle. Some tests compare drawn pixels, others read the
 * state back through getters, and the depth test watches the mesh layer that g hands out.
 */
#include "drawing_test.h"
#include "framework/graphics/mesh_manager.h"

namespace brix::test {
namespace {

using Transforms = DrawingTest;

TEST_F(Transforms, OriginIsAddedBeforeScalingAndTheRenderRectangleAfter) {
    g.SetRenderRect(30, 40, 100, 100);
    g.Scale(200);
    g.SetOrigin(4, 5);
    g.PushOrigin(6, 15, true);
    // The pushed origin adds to the first, giving 10, 20, so the point 1, 1 becomes 11 times 2 +
    // 30 = 52 and 21 times 2 + 40 = 82.
    EXPECT_EQ(g.GetTransPoint(1, 1), PointF(52, 82));
    g.PopOrigin();
    // One pop more than there were pushes: the origin from SetOrigin must survive it.
    g.PopOrigin();
    EXPECT_EQ(g.GetTransPoint(0, 0), PointF(38, 50));

    g.ClipRect(0, 0, 10, 10);
    EXPECT_EQ(g.GetClip(), Rect(38, 50, 20, 20));
    EXPECT_EQ(g.GetRenderRect(), RectF(30, 40, 100, 100));
}

TEST_F(Transforms, LocalMatricesActAboutEachDrawingOrAboutTheOpenFrame) {
    g.PushMatrix(Matrix::Scale(2, 1));
    // Outside a frame the matrix acts about the drawing's own corner, so the rectangle stays at
    // column 1 and grows from 2 to 4 columns.
    g.FillRect(1, 0, 2, 1, Graphics::RED);
    g.BeginLocalCoordination(3, 1);
    // Inside the frame at 3, 1 the matrix acts about that point, so the position scales too: 3 + 2
    // times 1 = 5.
    g.FillRect(1, 0, 2, 1, Graphics::LIME);
    g.PushMatrix(Matrix::Scale(2, 1));
    // The inner matrix acts about the drawing's corner again and the outer one about the frame,
    // hence column 5 and a width of 1 times 2 times 2 = 4.
    g.FillRect(1, 1, 1, 1, Graphics::BLUE);
    g.PopMatrix();
    g.EndLocalCoordination();
    g.PopMatrix();
    g.PopMatrix();
    g.FillRect(1, 3, 2, 1, Graphics::WHITE);
    EXPECT_TRUE(Shows({
        ".RRRR.....",
        ".....GGGG.",
        ".....BBBB.",
        ".WW.......",
    }));
}

TEST_F(Transforms, AStretchAreaSqueezesItsContentIntoTheWidthItHad) {
    int x = 2, width = 4;
    g.BeginStretchArea(x, width, 8);
    // The call above has changed the variables, so they must be read again here. The rectangle is
    // the last 2 of 8 units; squeezed into columns 2 to 5, it is the single pixel at 5.
    g.FillRect(x + width - 2, 0, 2, 1, Graphics::RED);
    g.EndStretchArea();
    EXPECT_TRUE(Shows({".....R.."}));
    EXPECT_FALSE(g.CheckLocalMatrix());
}

TEST_F(Transforms, AStateScopeUndoesWhateverWasPushedInside) {
    const Rect clip = g.GetClip();
    {
        const Graphics::StateScope scope(g);
        // Two rounds, so that undoing one level of each stack would not be enough to pass.
        for (int i = 1; i <= 2; ++i) {
            g.PushClip(0, 0, 1, 1);
            g.PushFont(20);
            g.PushRenderMode(Graphics::OP_SUB, 1, 2);
            g.PushMatrix(Matrix::Scale(2, 2));
            g.PushBlendMode(Graphics::BLEND_LIGHT, 0);
            g.PushClipEnable(false);
            g.PushOrigin(1, 1, true);
            g.PushRenderQueue(i);
            g.PushImageClip(0, 0, 1, 1);
            g.PushCulling(0, 0, 1, 1);
            g.PushImageExpand(i);
        }
    }
    EXPECT_EQ(g.GetClip(), clip);
    EXPECT_EQ(g.GetFont().GetHeight(), 12);
    EXPECT_EQ(g.GetRenderModeOperator(), Graphics::OP_REPL);
    EXPECT_TRUE(g.GetScreenMatrix().IsIdentity());
    EXPECT_EQ(g.GetBlendMode(), Graphics::BLEND_NONE);
    EXPECT_TRUE(g.IsClipEnable());
    EXPECT_EQ(g.GetRenderQueue(), 0);
    EXPECT_FALSE(g.GetImageClip());
    EXPECT_TRUE(g.GetCulling().IsEmpty());
    EXPECT_EQ(g.GetImageExpand(), Graphics::DefaultImageExpand);
}

TEST(Graphics, PacksColoursAndPlacesAnchoredBoxes) {
    EXPECT_EQ(Graphics::GetColorOfRGB(300, -5, 128), static_cast<int>(0xFFFF0080));
    // 0.5 times 255 is 127.5 and is cut to 7F; the given alpha of 0 is replaced by FF.
    EXPECT_EQ(Graphics::ColorToRgb({1, 0.5f, 0, 0}), static_cast<int>(0xFFFF7F00));
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(Graphics::ColorToArgb(Graphics::ArgbToColor(v * 0x01010101)), v * 0x01010101);
    // Halves are cut to whole numbers in both variants: 100 - 15 = 85 here, and 100 - 10 = 90
    // below, not 89.5.
    EXPECT_EQ(Graphics::GetAnchorPosition(100, 100, 31, 21, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM),
              Point(85, 79));
    EXPECT_EQ(Graphics::GetAnchorPositionF(100, 100, 31, 21, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_MIDDLE),
              PointF(69, 90));
}

TEST_F(Transforms, RenderModesAreStoredNormalised) {
    struct Case {
        int op, srcRatio, dstRatio, storedDst;
    };
    constexpr int kHalfOfTheRest = -1;  // The two-argument form.
    // For OP_ADD the short form stores 255 - 128 = 127, and a pair adding up to 256 loses one, 156
    // becoming 155. The short form of OP_SUB stores 255, and OP_REPL keeps its 56 as given.
    for (const Case& c : {Case{Graphics::OP_ADD, 128, kHalfOfTheRest, 127},
                          Case{Graphics::OP_SUB, 128, kHalfOfTheRest, 255}, Case{Graphics::OP_ADD, 255, 1, 0},
                          Case{Graphics::OP_ADD, 100, 156, 155}, Case{Graphics::OP_REPL, 200, 56, 56}}) {
        if (c.dstRatio == kHalfOfTheRest) {
            g.SetRenderMode(c.op, c.srcRatio);
        } else {
            g.SetRenderMode(c.op, c.srcRatio, c.dstRatio);
        }
        EXPECT_EQ(g.GetRenderModeOperator(), c.op);
        EXPECT_EQ(g.GetRenderModeSrcRatio(), c.srcRatio);
        EXPECT_EQ(g.GetRenderModeDstRatio(), c.storedDst) << c.op << ' ' << c.srcRatio << ' ' << c.dstRatio;
    }
}

TEST_F(Transforms, APoppedDepthOffsetWaitsForTheNextDepthAndOutlivesAStateScope) {
    const MeshManager& layer = g.GetMeshManager();
    g.SetDepthOffset(2);
    const float atTwo = layer.CurrentDepth;
    g.PushDepthOffset(3);
    const float atFive = layer.CurrentDepth;
    EXPECT_NE(atFive, atTwo);
    // The offset returns to 2 at once, but the depth stays where offset 5 put it until SetDepth
    // applies the offset anew.
    g.PopDepthOffset();
    EXPECT_EQ(g.GetDepthOffset(), 2);
    EXPECT_EQ(layer.CurrentDepth, atFive);
    g.SetDepth(0);
    EXPECT_EQ(layer.CurrentDepth, atTwo);

    {
        const Graphics::StateScope scope(g);
        g.PushDepthOffset(3);
    }
    // The scope does not undo this push, so 2 + 3 = 5 remains.
    EXPECT_EQ(g.GetDepthOffset(), 5);
}

TEST_F(Transforms, ScreenDimsTheTargetAndCentresTheRectangleButKeepsTheColour) {
    g.FillRect(0, 0, 4, 1, Graphics::WHITE);
    g.SetColor(Graphics::RED);
    g.Screen(1000, 1010);
    // Pixel 0, 0 lies outside the centred rectangle, which starts at 12, 7, so the dimming reaches
    // beyond it.
    EXPECT_TRUE(IsColor(PixelAt(0, 0), 0x808080));
    EXPECT_EQ(g.GetColor(), Graphics::RED);
    EXPECT_EQ(g.GetRenderRect(), RectF(12, 7, 1000, 1010));
    g.FillRect(0, 0, 1, 1);
    EXPECT_TRUE(IsColor(PixelAt(12, 7), Graphics::RED));
}

// The floor asks whether a window's frame lies over its hint line; a frame kept inside out would overlap nothing.
TEST_F(Transforms, AFrameMarkedMirroredOrWithANegativeSizeIsKeptTheRightWayRound) {
    g.MarkFrame(2, 1, 4, 3);
    const RectangleF upright = g.GetMarkedFrames().back();
    // An empty frame would let the size comparisons below pass for nothing.
    ASSERT_GT(upright.Width(), 0);
    g.MarkFrame(6, 4, -4, -3);
    EXPECT_EQ(g.GetMarkedFrames().back(), upright);
    g.PushMatrix(Matrix::Scale(-1, 1));
    g.MarkFrame(2, 1, 4, 3);
    g.PopMatrix();
    const RectangleF mirrored = g.GetMarkedFrames().back();
    EXPECT_EQ(mirrored.Width(), upright.Width());
    EXPECT_EQ(mirrored.Height(), upright.Height());
}

}  // namespace
}  // namespace brix::test

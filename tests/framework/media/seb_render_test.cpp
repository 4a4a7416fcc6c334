/*
 * Renders an animation at a position with height and depth, and checks both the pixels and the
 * depth left in the graphics context.
 */
#include "framework/media/seb_render.h"

#include "framework/graphics/drawing_test.h"
#include "framework/media/render_contents.h"
#include "seb_builder.h"

namespace brix::test {
namespace {

struct SebRendering : DrawingTest {
    // A red pixel at the default depth, and beside it one in a group at depth 50, whose foot is at 4, 49.
    Ref<Seb> seb = MakeSeb(1, {{{}}, {{.texId = -9, .w = 8, .h = 50}}, {{.x = 1}}});
    Ref<ResourceManager> package = MakePackage(MakeImage({"R"}), seb);
};

TEST_F(SebRendering, HeightLiftsTheDrawingAndEachGroupTakesItsDepth) {
    SebRender::Render(g, *seb, {1, 7, 6}, 0);
    // The height of 6 moves the pixels from row 7 up to row 1, but the depth still counts from 7.
    EXPECT_EQ(g.GetDepth(), 7 + 50);
    EXPECT_TRUE(Shows({"....", ".RR.", "...."}));

    SebRender::DepthMethod = [](float x, float y) { return 100 * x + y; };
    SebRender::Render(g, *seb, {1, 7}, 0);
    // The method is given the foot in place: 100 * (1 + 4) + (7 + 49) = 556. The anchored call
    // uses the foot alone, 449, and adds its own depth of 10.
    EXPECT_EQ(g.GetDepth(), 556);
    SebRender::RenderAnchor(g, *seb, {1, 7}, 10, 0, Graphics::ANCHOR_DEFAULT);
    EXPECT_EQ(g.GetDepth(), 10 + 449);
}

TEST_F(SebRendering, ContentsDrawTheirFrameAndCallBackUnderTheirBlendMode) {
    RectF given;
    const auto callback = [&](Graphics& context, const RectF& rect) {
        given = rect;
        EXPECT_EQ(context.GetBlendMode(), Graphics::BLEND_GRAYSCALE);
    };
    RenderContents(callback, Rect(4, 5, 10, 10), Graphics::BLEND_GRAYSCALE).Draw(g, 100, 50);
    EXPECT_EQ(given, RectF(104, 55, 10, 10));
    RenderContents(seb).Draw(g, 1, 0);
    EXPECT_TRUE(Shows({".RR."}));
}

}  // namespace
}  // namespace brix::test

/*
 * Checks rectangular clips, figure clips and the flushing of batched rendering. The Clipping tests
 * run both unbatched and batched and compare the finished screen with a text picture, while the
 * later ones count entries in the draw call log or read the GPU in the middle of a batch.
 */
#include "drawing_test.h"
#include "framework/platform/log.h"

namespace brix::test {
namespace {

TEST_ON_BOTH_PATHS(Clipping);

TEST_P(Clipping, RectanglesIntersectReplaceAndComeBack) {
    const Ref<Image> green = MakeImage({"GGGGGGGG"});
    auto drawRows = [&](int y) {
        g.FillRect(0, y, 8, 1, Graphics::RED);
        g.DrawImage(green, 0, y + 1);
    };
    // Columns 1 to 5 are open here; ClipRect narrows them to 3 to 5, and PopClip brings 1 to 5
    // back.
    g.SetClip(1, 0, 5, 100);
    g.ClipRect(3, 0, 10, 100);
    drawRows(0);
    g.PopClip();
    drawRows(2);
    // Column 7 lies outside 1 to 5, so the intersection is empty and rows 4 and 5 stay black.
    g.ClipRect(7, 0, 1, 100);
    drawRows(4);
    // Replaces the empty clip instead of intersecting with it. The height of 7 lets row 6 through
    // and cuts the green row 7.
    g.SetClip(6, 0, 2, 7);
    drawRows(6);
    EXPECT_TRUE(Shows({
        "...RRR..",
        "...GGG..",
        ".RRRRR..",
        ".GGGGG..",
        "........",
        "........",
        "......RR",
        "........",
    }));
}

TEST_P(Clipping, SwitchingItOffAndOnTakesEffectAtTheNextDraw) {
    const Ref<Image> green = MakeImage({"GGGG"});
    g.SetRenderMode(Graphics::OP_ADD, 255, 255);
    g.SetClip(1, 0, 2, 100);
    g.DrawImage(green, 0, 0);
    g.PushClipEnable(false);
    g.DrawImage(green, 0, 1);
    g.PopClipEnable();
    g.DrawImage(green, 0, 2);
    EXPECT_TRUE(Shows({".GG.", "GGGG", ".GG."}));
}

TEST_P(Clipping, FiguresFormTheClipOrAreCutOutOfIt) {
    g.SetFigureClipBegin(true);
    // The transparent texel adds nothing to the clip, and column 3 is cut out next, which leaves
    // columns 0, 2 and 4.
    g.DrawImage(MakeImage({"W WWW"}), 0, 0);
    g.SetFigureClipMode(false);
    g.FillRect(3, 0, 1, 1);
    g.SetFigureClipEnd();
    g.FillRect(0, 0, 6, 3, Graphics::RED);
    g.ClearFigureClip();

    g.SetClip(1, 1, 4, 1);
    // Starting with false keeps the whole clip and takes figures away from it: columns 1 to 4
    // without column 2.
    g.SetFigureClipBegin(false);
    g.SetFigureClipMode(false);
    g.FillRect(2, 1, 1, 1);
    g.SetFigureClipEnd();
    g.FillRect(0, 0, 6, 3, Graphics::LIME);
    g.ClearFigureClip();

    g.ClearClip();
    g.FillRect(0, 2, 6, 1, Graphics::BLUE);
    EXPECT_TRUE(Shows({"R.R.R.", ".G.GG.", "BBBBBB"}));
}

using ClipWrites = DrawingTest;

TEST_F(ClipWrites, CountUnderTheirOwnNamesInTheDrawCallLog) {
    Log::StartLogDrawCall();
    g.SetClip(1, 1, 5, 5);
    g.FillRect(0, 0, 8, 8);
    g.SetFigureClipBegin(false);
    g.SetFigureClipEnd();
    g.ClearFigureClip();
    const Log::DrawCallLog& log = Log::EndLogDrawCall();
    EXPECT_EQ(log.at("* UpdateGLClip"), 1);
    EXPECT_EQ(log.at("* SetFigureClipBegin"), 1);
    EXPECT_FALSE(log.contains("* FillClipRect"));
}

using Batching = DrawingTest;

TEST_F(Batching, EveryFlushEndsWithADepthClearEvenWhenItDrewNothing) {
    Log::StartLogDrawCall();
    g.BeginGLRender();
    // The nested begin flushes and so does the last end, but not the inner end: two clears.
    g.BeginGLRender();
    g.EndGLRender();
    g.EndGLRender();
    EXPECT_EQ(Log::EndLogDrawCall().at("* GLClear"), 2);
}

TEST_F(Batching, OnlyTheOutermostEndOrANestedBeginFlushes) {
    // Reads the GPU directly, since the fixture's Screenshot() flushes first and would hide what
    // is still pending.
    auto onScreen = [](int x) { return engine::Gpu::Get().Screenshot().At(x, 0).r != 0; };
    g.SetColor(Graphics::RED);
    g.BeginGLRender();
    g.FillRect(0, 0, 1, 1);
    EXPECT_FALSE(onScreen(0));
    g.BeginGLRender();
    EXPECT_TRUE(onScreen(0));
    g.FillRect(1, 0, 1, 1);
    g.EndGLRender();
    EXPECT_FALSE(onScreen(1));
    g.EndGLRender();
    EXPECT_TRUE(onScreen(1));
    EXPECT_FALSE(g.IsGLRender());
}

}  // namespace
}  // namespace brix::test

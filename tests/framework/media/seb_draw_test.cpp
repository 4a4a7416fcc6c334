/*
 * Draws tiny animations onto a small surface and compares the result with letter art, one letter
 * for each pixel. `Load` wraps a picture and its key frames in a package, the test draws through
 * the animation or through the package, and `Shows` checks the surface, with `NewPaint` between
 * drawings that must not mix. Other tests read boxes, single pixels or findings instead.
 */
#include "framework/base/exceptions.h"
#include "framework/graphics/drawing_test.h"
#include "framework/media/balloon.h"
#include "framework/media/media_diagnostics.h"
#include "seb_builder.h"

namespace brix::test {
namespace {

using MediaDiagnostics::Fault;
using Wrap = Seb::WrapModes;

class SebDrawing : public DrawingTest {
protected:
    // The package owns the animation, and the member keeps the package alive. A second `Load`
    // replaces it, so a reference from the first must not be used afterwards.
    Seb& Load(const Art& picture, int frames, const std::vector<Layer>& layers) {
        package = MakePackage(MakeImage(picture), MakeSeb(frames, layers));
        return *package->seb[0];
    }

    Ref<ResourceManager> package;
};

TEST_F(SebDrawing, LayersCoverOneAnotherAndFramesWrapKeepingTheirMirror) {
    Seb& seb =
        Load({"RG"}, 2,
             {{{.frame = 1, .texId = Seb::TEXID_FRECT, .w = 2, .h = 2, .color = 0xFF0000FF}}, {{.frame = 1, .w = 2}}});
    seb.Draw(g, 3, 0, 3);
    // With two frames, 3 wraps to 1 and the mirror offset survives the wrapping. The sprite from 0
    // to 2 turns into -2 to 0, so drawn at x = 2 it fills columns 0 and 1 as "GR".
    seb.Draw(g, 2, 0, Seb::MIRROR_OFFSET + 3);
    EXPECT_TRUE(Shows({"GR.RG.", "BB.BB."}));

    NewPaint();
    package->DrawSeb(g, 2, 0, 0, Seb::MIRROR_OFFSET + 3, 1);
    EXPECT_TRUE(Shows({"..RG.", "....."}));
}

TEST_F(SebDrawing, BlendsBySpriteAndRestoresTheContext) {
    Seb& seb = Load({"R"}, 3,
                    {{{.frame = 0, .blend = Seb::SPBLEND_TRANSLUCENT, .color = 0x80FFFFFF},
                      {.frame = 1, .blend = Seb::SPBLEND_ADD},
                      {.frame = 2, .blend = Seb::SPBLEND_SUB}}});
    g.FillRect(0, 0, 3, 1, int(0xFF40FF00));
    for (int frame = 0; frame < 3; ++frame) seb.Draw(g, frame, 0, frame);

    // Red over 0x40FF00: at alpha 0x80 red becomes 0x80 + 0x20 = 0xA0 and green halves to 0x7F.
    // Adding stops red at 0xFF, and subtracting stops it at 0.
    EXPECT_TRUE(IsColor(PixelAt(0, 0), 0xFFA07F00));
    EXPECT_TRUE(IsColor(PixelAt(1, 0), 0xFFFFFF00));
    EXPECT_TRUE(IsColor(PixelAt(2, 0), 0xFF00FF00));
    EXPECT_EQ(g.GetRenderModeOperator(), Graphics::OP_REPL);
}

TEST_F(SebDrawing, AnchorsItsBoxAndForgetsTheOffset) {
    Seb& seb = Load({"RG", "BW"}, 1, {{{.x = 5, .y = 1, .w = 2, .h = 2}}});
    // The anchor places the box's right and bottom edges at 3 and 2, so it covers columns 1 and 2
    // of rows 0 and 1, whatever the sprite's own offset of 5, 1. The plain draw that follows uses
    // that offset again.
    seb.DrawAnchor(g, 3, 2, 0, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM);
    seb.Draw(g, 0, 0, 0);
    EXPECT_TRUE(Shows({".RG....", ".BW..RG", ".....BW"}));
}

// The ink box holds the pixels that show, translucent ones too, and none of the picture's clear margin; mirrored, or
// turned round by `Flip`, the picture turns round within its box, and each way keeps its own box. A shape counts whole.
TEST_F(SebDrawing, TheInkBoxLeavesOutThePicturesClearMargin) {
    Seb& seb = Load({"    ", "  Rr", "    "}, 2,
                    {{{.frame = 0, .x = 2, .y = 1, .w = 4, .h = 3}, {.frame = 1, .x = 2, .y = 1, .w = 4, .h = 3}},
                     {{.frame = 1, .texId = Seb::TEXID_FRECT}}});
    EXPECT_EQ(seb.GetBRect(0), Rect(2, 1, 4, 3));
    EXPECT_EQ(seb.GetInkRect(0), Rect(4, 2, 2, 1));
    EXPECT_EQ(seb.GetBRect(Seb::MIRROR_OFFSET), Rect(-6, 1, 4, 3));
    EXPECT_EQ(seb.GetInkRect(Seb::MIRROR_OFFSET), Rect(-6, 2, 2, 1));
    seb.Flip = true;
    EXPECT_EQ(seb.GetInkRect(0), Rect(2, 2, 2, 1));
    seb.Flip = false;
    EXPECT_EQ(seb.GetInkRect(0), Rect(4, 2, 2, 1));
    // The one-pixel shape at the origin joins the ink at 4, 2 with size 2 by 1, so the box reaches
    // from 0, 0 to 6, 3.
    EXPECT_EQ(seb.GetInkRect(1), Rect(0, 0, 6, 3));
}

TEST_F(SebDrawing, FillsARectangleByEachWrapMode) {
    Seb& seb = Load({"RG", "BW"}, 1, {{{.w = 2, .h = 2}}});
    // For `Ratio` the sizes are percentages: 200 and 50 of a 2 by 2 sprite give 4 by 1. `Clamp`
    // draws the sprite at its own size and repeats its last column and row.
    const struct {
        Wrap mode;
        float width, height;
        Art art;
    } cases[] = {
        {Wrap::Repeat, 5, 3, {"RGRGR.", "BWBWB.", "RGRGR.", "......"}},
        {Wrap::Scale, 4, 2, {"RRGG.", "BBWW."}},
        {Wrap::Magnify, 1, 4, {"R.", "R.", "B.", "B."}},
        {Wrap::Ratio, 200, 50, {"RRGG.", "....."}},
        {Wrap::Clamp, 4, 3, {"RGGG.", "BWWW.", "BWWW.", "....."}},
    };
    for (const auto& c : cases) {
        NewPaint();
        g.LinearFilter(false);
        seb.DrawRect(g, 0, 0, c.width, c.height, 0, c.mode, c.mode);
        EXPECT_TRUE(Shows(c.art)) << int(c.mode);
    }
}

TEST_F(SebDrawing, ASpriteWithoutAreaTilesNothing) {
    Seb& seb = Load({"R"}, 1, {{{.w = 0, .h = 1}}});
    // A tile of width 0 never advances across the 4 columns to fill, so a loop stepping by it
    // would not end.
    seb.DrawRepeat(g, 0, 0, 4, 1, 0);
    seb.DrawRect(g, 0, 0, 4, 1, 0, Wrap::Repeat, Wrap::Repeat);
    Balloon::DrawRepeat(g, 0, 0, 4, 1, seb, 0);
    EXPECT_TRUE(Shows({"...."}));
}

TEST_F(SebDrawing, BoxesLookAlikeFromFramesAndFromLayersWithTheBorderInsideOrOutside) {
    const Art picture = {"RGR", "BWB", "YGY"};
    const Art box = {"RGGR.", "BWWB.", "BWWB.", "YGGY.", "....."};
    const auto part = [](int i, int frame, int x, int y) {
        return KeyFrame{.frame = frame, .x = x, .y = y, .u = i % 3, .v = i / 3};
    };
    Layer inner, outer;
    std::vector<Layer> innerLayers, outerLayers;
    for (int i = 0; i < 9; ++i) {
        inner.push_back(part(i, i, 0, 0));
        // Only the left column and the top row are shifted by -1, which puts the border outside:
        // the 2 by 2 box drawn at 1, 1 covers the same 4 by 4 pixels as the inner one.
        outer.push_back(part(i, i, i % 3 == 0 ? -1 : 0, i < 3 ? -1 : 0));
        innerLayers.push_back({part(i, 0, i % 3, i / 3)});
        outerLayers.push_back({part(i, 0, i % 3 - 1, i / 3 - 1)});
    }

    Load(picture, 9, {inner}).DrawRect(g, 0, 0, 4, 4, 0);
    EXPECT_TRUE(Shows(box));
    NewPaint();
    Load(picture, 9, {outer}).DrawRect(g, 1, 1, 2, 2, 0);
    EXPECT_TRUE(Shows(box));
    NewPaint();
    Load(picture, 1, innerLayers).DrawRectLayer(g, 0, 0, 4, 4, 0, 0);
    EXPECT_TRUE(Shows(box));
    NewPaint();
    Load(picture, 1, outerLayers).DrawRectLayer(g, 1, 1, 2, 2, 0, 0);
    EXPECT_TRUE(Shows(box));
}

TEST_F(SebDrawing, BarsStretchAcrossAndNeverGetShorterThanTheirCaps) {
    Seb& seb = Load({"RGB"}, 3, {{{.frame = 0, .u = 0}, {.frame = 1, .u = 1}, {.frame = 2, .u = 2}}});
    g.LinearFilter(false);
    seb.DrawVerticalRect(g, 0, 0, 2, 4, 0);
    // Asked for a width of 1, the bar still draws both caps, "RB", and leaves out the middle.
    seb.DrawHorizontal(g, 3, 0, 1, 0);
    seb.DrawHorizontalRect(g, 3, 2, 3, 2, 0);
    EXPECT_TRUE(Shows({"RR.RB..", "GG.....", "GG.RGB.", "BB.RGB."}));
}

TEST_F(SebDrawing, ACustomPictureStandsInUntilItIsDisposed) {
    Load({"R"}, 1, {{{}}});
    package->CustomImages[0] = MakeImage({"G"});
    package->DrawSeb(g, 0, 0, 0);
    package->CustomImages[0]->Dispose();
    package->DrawSeb(g, 1, 0, 0);
    EXPECT_TRUE(Shows({"GR"}));
}

TEST_F(SebDrawing, WhatIsMissingIsNamed) {
    Seb& seb = Load({"R"}, 1, {{{.texId = 5}}});
    seb.SetName("door.seb");
    seb.Draw(g, 0, 0);
    EXPECT_THROW(package->DrawSeb(g, 0, 0, 7), NullReferenceException);

    const auto findings = MediaDiagnostics::Findings(Fault::MissingResource);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].subject, "[door.seb] Seb picture 5");
    EXPECT_TRUE(findings[1].subject.StartsWith("animation 7"));
}

}  // namespace
}  // namespace brix::test

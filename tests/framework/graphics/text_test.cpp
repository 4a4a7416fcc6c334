/*
 * Checks where text lands, in which colour and at which size, by measuring its ink on screenshots.
 * InkOf boxes the lit pixels of one colour channel and Fills compares such a box with the expected
 * cells. The glyphs of BLOCKS are as wide as the font is high, and the font is 12 high at first,
 * so two of them at 300 percent take 72 by 36 pixels. Further tests compare measured widths, the
 * placement by a style, and the typeface that fonts take from the language.
 */
#include <algorithm>

#include "drawing_test.h"
#include "engine/text.h"
#include "framework/app/application_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/i18n/language.h"
#include "framework/media/gui_style.h"
#include "framework/media/text_format.h"

namespace brix::test {
namespace {

// The box around the pixels in which `channel` is lit at all; all zero when there are none.
Rectangle InkOf(const engine::Bitmap& screen, std::uint8_t engine::Color::*channel = &engine::Color::r) {
    // Starts inside out, so the first lit pixel sets four edges at once: a single one at 3, 4
    // gives 3, 4, 4, 5, with right and bottom exclusive. If none is lit, the width stays negative
    // and the empty box is returned.
    Rectangle ink(screen.width, screen.height, 0, 0);
    for (int y = 0; y < screen.height; ++y) {
        for (int x = 0; x < screen.width; ++x) {
            if (screen.pixels[y * screen.width + x].*channel == 0) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                   std::max(ink.bottom, y + 1)};
        }
    }
    return ink.Width() > 0 ? ink : Rectangle();
}

// Full-width glyphs that fill their cells almost to the edges.
const String BLOCKS = "田田";

testing::AssertionResult Fills(const Rectangle& ink, const Rectangle& box) {
    // Glyphs do not quite reach the edges of their cells, so a side may stay inside by a sixth of
    // the height plus one, 7 pixels for a box of 36, or stick out by one.
    const int slack = box.Height() / 6 + 1;
    auto near = [&](int inset) { return inset >= -1 && inset <= slack; };
    if (near(ink.left - box.left) && near(ink.top - box.top) && near(box.right - ink.right) &&
        near(box.bottom - ink.bottom)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "ink at " << ink.ToRect().ToString();
}

TEST_ON_BOTH_PATHS(Text);

TEST_P(Text, IsAnchoredAndRasterisedAtTheDeviceScale) {
    // The anchor point 50, 50 is 150, 150 on the device. Text of 72 by 36 centred there starts at
    // 150 - 36 = 114 and 150 - 18 = 132.
    const struct {
        int anchor;
        Rectangle box;
    } cases[]{
        {Graphics::ANCHOR_DEFAULT, {150, 150, 222, 186}},
        {Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE, {114, 132, 186, 168}},
        {Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_BOTTOM, {78, 114, 150, 150}},
    };
    std::int64_t glyphs = -1;
    for (const auto& [anchor, box] : cases) {
        NewPaint();
        g.Scale(300);
        g.SetClip(10, 20, 100, 100);
        g.DrawString(BLOCKS, 50, 50, anchor, Graphics::RED);
        EXPECT_TRUE(Fills(InkOf(Screenshot()), box)) << anchor;
        // The first case rasterises the glyphs. The other anchors must reuse them, so the count
        // taken here has to hold at the end.
        if (glyphs < 0) glyphs = engine::GlyphAtlas::Get().GlyphsRasterised();
    }
    EXPECT_EQ(engine::GlyphAtlas::Get().GlyphsRasterised(), glyphs);
}

TEST_P(Text, KeepsTheClipAndOpacityOfItsCall) {
    g.Scale(400);
    g.ClipRect(0, 0, 6, 100);
    g.DrawString(BLOCKS, 0, 0, Graphics::ANCHOR_DEFAULT, Graphics::RED);
    // Clip and render mode change before the screenshot is taken, yet the red text must remain cut
    // at 6 times 4 = 24 pixels. A full glyph would reach 48.
    g.PopClip();
    g.SetRenderMode(Graphics::OP_ADD, 100);
    g.DrawString(BLOCKS, 0, 20, Graphics::ANCHOR_DEFAULT, Graphics::LIME);

    const engine::Bitmap screen = Screenshot();
    EXPECT_EQ(InkOf(screen).right, 24);
    EXPECT_NEAR(std::ranges::max(screen.pixels, {}, &engine::Color::g).g, 100, 1);
}

TEST_P(Text, OutlinesSurroundAndShadowsFallToTheLowerRight) {
    auto margins = [&](auto draw) {
        NewPaint();
        g.Scale(400);
        // Yellow lights red and green, the red decoration red alone. The green box is thus the
        // text itself and the red box the text with its decoration, which makes their difference
        // the margin: one unit, or 4 pixels at 400 percent.
        g.SetColor(Graphics::YELLOW);
        draw();
        const Rectangle text = InkOf(Screenshot(), &engine::Color::g), all = InkOf(Screenshot());
        return std::array{text.left - all.left, text.top - all.top, all.right - text.right, all.bottom - text.bottom};
    };
    const std::array outline{4, 4, 4, 4}, shadow{0, 0, 4, 4};
    EXPECT_EQ(margins([&] { g.DrawStringBold(BLOCKS, 5, 5, Graphics::RED); }), outline);
    EXPECT_EQ(margins([&] { g.DrawStringBold2("<co=FFFF00>田</co>", 5, 5, Graphics::RED); }), outline);
    EXPECT_EQ(margins([&] { g.DrawTextBold(BLOCKS, 5, 5, 50, Graphics::RED); }), outline);
    EXPECT_EQ(margins([&] { g.DrawStringShadow(BLOCKS, 5, 5, Graphics::RED); }), shadow);
    EXPECT_EQ(margins([&] { g.DrawTextShadow(BLOCKS, 60, 5, -50, Graphics::RED); }), shadow);
}

TEST_P(Text, TagsColourTheirPartInBothScriptsOnlyUnderAutomaticLayout) {
    for (const String text : {"Play<br><co=00FF00>now</co>", "遊ぶ<br><co=00FF00>いま</co>"}) {
        for (const bool automatic : {true, false}) {
            NewPaint();
            Graphics::PushAutoTextLayout(automatic);
            g.Scale(200);
            g.DrawString(text, 0, 0, Graphics::ANCHOR_DEFAULT, Graphics::RED);
            const Rectangle red = InkOf(Screenshot()), green = InkOf(Screenshot(), &engine::Color::g);
            EXPECT_GT(red.Width(), 0) << text;
            // Under automatic layout the tagged part must be green and start below the first line;
            // otherwise that must not happen. Comparing with the flag covers both.
            EXPECT_EQ(green.Width() > 0 && green.top >= red.bottom, automatic) << text;
        }
    }
}

TEST_P(Text, AFontTextureLandsWhereTheLabelWouldAndIsMadeOnce) {
    g.Scale(300);
    g.PushFontTexture(true);
    // Drawn faintly first, because the same texture has to serve the later call at full strength
    // and so may not depend on the render mode.
    g.SetRenderMode(Graphics::OP_ADD, 20);
    g.DrawString(BLOCKS, 10, 10, Graphics::ANCHOR_DEFAULT, Graphics::RED);
    g.FlushGLRender();
    const auto textures = engine::Gpu::Get().Counters().texturesCreated;
    g.SetRenderMode();
    g.DrawString(BLOCKS, 10, 10, Graphics::ANCHOR_DEFAULT, Graphics::RED);
    EXPECT_TRUE(Fills(InkOf(Screenshot()), {30, 30, 102, 66}));
    EXPECT_EQ(engine::Gpu::Get().Counters().texturesCreated, textures);
}

TEST_P(Text, AFontTextureDisposedWithItsApplicationIsMadeAgain) {
    g.PushFontTexture(true);
    g.DrawString(BLOCKS, 10, 10, Graphics::ANCHOR_DEFAULT, Graphics::RED);
    g.FlushGLRender();
    // The texture made by the flush above is disposed here, so the next draw has to replace it
    // rather than use it.
    ApplicationManager::ReleaseAllResource();
    NewPaint();
    g.DrawString(BLOCKS, 10, 10, Graphics::ANCHOR_DEFAULT, Graphics::RED);
    EXPECT_GT(InkOf(Screenshot()).Width(), 0);
}

TEST_P(Text, DrawnIntoAnOffscreenTargetIsReplayedAtTheSizeItIsShownAt) {
    bool draws = true;
    const Ref<Offscreen> offscreen = Offscreen::CreateOffscreen(
        [&](Graphics& layer, Offscreen& self) {
            // Shifts the layer by 4, 2, which puts the text at 14, 12 of the picture. The cut that
            // starts at 4, 2 takes this off again, and enlarging 40 to 120 places the text at 100
            // + 30 = 130 and at 30.
            self.SetDynamicsTransform(4, 2, 0, 1, 1);
            if (draws) layer.DrawString(BLOCKS, 10, 10, Graphics::ANCHOR_DEFAULT, Graphics::RED);
            return draws;
        },
        nullptr,
        [] {
            return Offscreen::Layout{64, 64};
        });
    offscreen->Render();
    // Rendering twice must not record the text twice, and a run that draws nothing and returns
    // false must leave the recorded one in place.
    offscreen->Render();
    draws = false;
    offscreen->Render();
    EXPECT_EQ(offscreen->GetImage()->textRenderTasks_.size(), 1u);

    g.DrawScaledImage(offscreen->GetImage(), 100, 0, 120, 120, 4, 2, 40, 40);
    EXPECT_TRUE(Fills(InkOf(Screenshot()), {130, 30, 202, 66}));
    offscreen->Dispose();
}

using TextFitting = DrawingTest;

TEST_F(TextFitting, FontsShrinkUntilTheLabelsFit) {
    const String labels[]{"田", BLOCKS};
    // -1 means that the labels fit as they are: two glyphs of 12 take 24. For 19 the size falls to
    // 9, as two of them take 18, and for 3 it stops at 5 although the text is still too wide.
    EXPECT_EQ(g.GetFontSize(24, labels), -1);
    EXPECT_EQ(g.GetFontSize(19, labels), 9);
    EXPECT_EQ(g.GetFontSize(3, labels), 5);

    EXPECT_EQ(g.BeginReduceFont(19, labels), 3);
    EXPECT_EQ(g.StringWidth(BLOCKS), 18);
    g.EndReduceFont();
    EXPECT_EQ(g.TextWidth(BLOCKS, 100), 24);
    EXPECT_EQ(g.TextWidth(BLOCKS, -19), 18);
    EXPECT_EQ(g.TextWidth(BLOCKS, 1), 8);
    EXPECT_NEAR(g.DrawText(BLOCKS, 0, 20, 19, Graphics::ANCHOR_MIDDLE), 18, 0.5);
}

TEST_F(TextFitting, AFormatMovesAndResizesOneCall) {
    // A height of 24 and a move by 100, 50: the text goes from 10, 10 to 110, 60 and takes 48 by
    // 24. The font of g still has its own height afterwards.
    const TextFormat format("24,+100,+50");
    g.DrawString(&format, BLOCKS, 10, 10, Graphics::ANCHOR_DEFAULT, Graphics::RED);
    EXPECT_TRUE(Fills(InkOf(Screenshot()), {110, 60, 158, 84}));
    EXPECT_EQ(g.GetFont().GetHeight(), 12);
}

TEST(GUIStyle, PlacesTheFirstLineByItsAlignment) {
    using enum GUIStyle::Alignment;
    GUIStyle style;
    style.fontSize = 10;
    const engine::Box box{100, 200, 60, 40};
    const float w = engine::MeasureWidth(u"ab", style.TextStyle());
    // Middle and lower placement reckon with one line of 10 although the text has two: 200 + (40 -
    // 10) / 2 = 215 and 240 - 10 = 230.
    const struct {
        GUIStyle::Alignment alignment;
        engine::Vec2 topLeft;
    } cases[]{
        {UpperLeft, {100, 200}},           {MiddleLeft, {100, 215}},
        {LowerRight, {160 - w, 230}},      {MiddleCenter, {130 - w / 2, 215}},
        {UpperCenter, {130 - w / 2, 200}},
    };
    for (const auto& [alignment, topLeft] : cases) {
        style.alignment = alignment;
        EXPECT_EQ(style.Place(box, u"ab\nab"), topLeft) << static_cast<int>(alignment);
    }
}

TEST_F(TextFitting, EachResetTakesTheDefaultStyleAndTheColourFollows) {
    EXPECT_EQ(g.GetGUIStyle().alignment, GUIStyle::Alignment::MiddleLeft);
    g.SetColor(Graphics::RED);
    EXPECT_EQ(g.GetGUIStyle().textColor, engine::Color::FromArgb(Graphics::RED));

    // Changes the shared default at once, but g keeps the style it already has until ResetRender
    // fetches the new one.
    Graphics::SetEnableFontOffsetEngine6(false);
    EXPECT_EQ(Graphics::GetDefaultGUIStyle()->alignment, GUIStyle::Alignment::UpperLeft);
    EXPECT_EQ(g.GetGUIStyle().alignment, GUIStyle::Alignment::MiddleLeft);
    g.ResetRender();
    EXPECT_EQ(g.GetGUIStyle().alignment, GUIStyle::Alignment::UpperLeft);
    EXPECT_EQ(g.GetGUIStyle().textColor, engine::BLACK);
    // The switch is static, so it is set back for tests that run later in the same process.
    Graphics::SetEnableFontOffsetEngine6(true);
}

TEST_F(TextFitting, FontsOfOneTypefaceShareAStyleAndMoveOnWithTheLanguage) {
    Language::SetLanguagePack(Language::VELTO_JAPANESE, nullptr, false);
    Font first, second;
    const Font::Typeface japanese = first.GetFont();
    EXPECT_EQ(japanese, Font::GetDefaultGUIFont());
    ASSERT_NE(first.GetGUIStyle(), nullptr);
    EXPECT_EQ(first.GetGUIStyle(), second.GetGUIStyle());
    EXPECT_EQ(first.GetGUIStyle(), &Font::GetGUIStyle(japanese));
    EXPECT_EQ(Font::GetGUIStyle(Font::GetGUIStyleId(japanese)), first.GetGUIStyle());
    EXPECT_EQ(Font::GetGUIStyle(1000), nullptr);

    Language::SetLanguagePack(Language::VELTO_ENGLISH, nullptr, false);
    const Font::Typeface english = Font::GetDefaultGUIFont();
    // Were both typefaces the same, the checks below would pass without the font having moved on.
    ASSERT_NE(english, japanese);
    EXPECT_EQ(first.GetFont(), english);
    EXPECT_EQ(first.GetGUIStyle()->font, english);
    EXPECT_EQ(Font::GetFontKey(nullptr), "*");

    second.Dispose();
    EXPECT_EQ(second.GetGUIStyle(), nullptr);
    EXPECT_EQ(second.StringWidth("ab"), 0);
    Language::SetLanguagePack(Language::VELTO_JAPANESE, nullptr, false);
    EXPECT_EQ(first.GetFont(), japanese);
}

}  // namespace
}  // namespace brix::test

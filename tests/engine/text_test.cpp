/*
 * Measures and draws short texts, then checks them against fixed widths, against the bitmap that
 * RenderText makes, and against an earlier frame. The width tests create no engine, while each
 * drawing test keeps a HeadlessEngine alive for its whole body and reads the screen back through
 * Gpu. Labels share the one GlyphAtlas, so its count of glyphs and the GPU's count of textures
 * show whether a label reused what was there.
 */
#include "engine/text.h"

#include <gtest/gtest.h>

#include "engine/gpu.h"
#include "engine/gui.h"
#include "support/headless_engine.h"

namespace brix::engine {
namespace {

TEST(Text, WidthsAreProportionalToTheSizeAndAddUp) {
    const TextStyle mono{GetBuiltInFont(BuiltInFont::Monospaced), 12};
    // At size 12 a half-width character advances 6 and a full-width one 12: ｹｰﾑ is 18, 台 is 12 and
    // A is 6, which makes 36.
    EXPECT_FLOAT_EQ(MeasureWidth(u"ｹｰﾑ台A", mono), 36);
    // The widest line counts, not the sum: 台 is 12, 遊園地 is 36, and the closing line break adds
    // nothing.
    EXPECT_FLOAT_EQ(MeasureWidth(u"台\n遊園地\n", mono), 36);
    EXPECT_LT(MeasureWidth(u"ill", {.size = 12}), MeasureWidth(u"MWM", {.size = 12}));
    EXPECT_NEAR(MeasureWidth(u"Arcade", {.size = 36}), 3 * MeasureWidth(u"Arcade", {.size = 12}), 0.01);
}

// Each font draws the mark at the left of its cell; a full cell's advance left a gap as wide as a space after it.
TEST(Text, AHalfWidthVoicedMarkLeavesNoGapBeforeTheNextKana) {
    for (const BuiltInFont font : {BuiltInFont::Monospaced, BuiltInFont::Proportional}) {
        const TextStyle style{GetBuiltInFont(font), 48};
        for (const std::u16string_view mark : {u"ﾞ", u"ﾟ"}) {
            const float advance = MeasureWidth(mark, style);
            const InkSpan ink = MeasureInk(mark, style);
            EXPECT_GE(advance, ink.right) << "overlaps the next kana";
            // The space right of the mark may be at most 2 wider than the space left of it. With
            // ink from 3 to 15, the advance must lie between 15 and 20.
            EXPECT_LE(advance - ink.right, ink.left + 2) << "leaves a gap";
        }
        EXPECT_FLOAT_EQ(MeasureWidth(u"ﾎﾟｹ", style), MeasureWidth(u"ﾎｹ", style) + MeasureWidth(u"ﾟ", style));
    }
}

TEST(Text, TheAtlasDrawsWhatFreeTypeRendersAndASecondFrameCostsNothingNew) {
    const test::HeadlessEngine engine(160, 60);
    Gpu& gpu = Gpu::Get();
    std::u16string observed;
    GlyphAtlas::Get().SetObserver([&](std::u16string_view text, const TextStyle&, Vec2) { observed += text; });
    const TextStyle style{.size = 24};

    gui::DrawLabel({10, 20}, u"F 遊 7", style, WHITE);
    const Bitmap shot = gpu.Screenshot();
    const Bitmap expected = RenderText(u"F 遊 7", style);
    int ink = 0;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            ASSERT_NEAR(shot.At(10 + x, 20 + y).r, expected.At(x, y).a, 1) << x << "," << y;
            // Two blank pictures would match as well, so pixels more than half covered are counted
            // to prove that text was drawn.
            ink += expected.At(x, y).a > 128;
        }
    }
    EXPECT_GT(ink, 100);
    EXPECT_EQ(observed, u"F 遊 7");

    const GpuCounters before = gpu.Counters();
    gui::DrawLabel({0, 0}, u"遊7", style, BLACK);
    gui::DrawLabel({80, 0}, u"FF", style, WHITE);
    gpu.Flush();
    // F, 遊 and 7 make three glyphs; the space needs none, and the second frame adds none. Its two
    // labels share one draw call although their colours differ.
    EXPECT_EQ(GlyphAtlas::Get().GlyphsRasterised(), 3);
    EXPECT_EQ(gpu.Counters().texturesCreated, before.texturesCreated);
    EXPECT_EQ(gpu.Counters().drawCalls, before.drawCalls + 1);
}

// Wherever the atlas keeps a glyph, on its first page, on one started when that was full, or on one started for a
// glyph taller than a page, it draws as FreeType renders it.
TEST(Text, GlyphsOnEveryPageOfTheAtlasDrawAsFreeTypeRendersThem) {
    const test::HeadlessEngine engine(480, 480);
    Gpu& gpu = Gpu::Get();
    const auto expectAsRendered = [&](std::u16string_view text, int size) {
        SCOPED_TRACE(size);
        // The filling labels are drawn over this same corner, so without the clear their pixels
        // would spoil the comparison.
        gpu.Clear({.color = BLACK});
        gui::DrawLabel({4, 4}, text, {.size = size}, WHITE);
        const Bitmap shot = gpu.Screenshot();
        const Bitmap expected = RenderText(text, {.size = size});
        int ink = 0;
        for (int y = 0; y < expected.height; ++y) {
            for (int x = 0; x < expected.width; ++x) {
                ASSERT_NEAR(shot.At(4 + x, 4 + y).r, expected.At(x, y).a, 1) << x << "," << y;
                ink += expected.At(x, y).a > 128;
            }
        }
        EXPECT_GT(ink, size);
    };
    const std::u16string filling =
        u"日本語文字園地台國際電話番号会社員学校先生大小中山川田人口目耳手足力女子月火水木金土";
    const int pagesBefore = static_cast<int>(gpu.Counters().texturesCreated);

    expectAsRendered(u"F", 24);
    for (const char16_t character : filling) gui::DrawLabel({0, 0}, {&character, 1}, {.size = 100}, WHITE);
    expectAsRendered(u"遊", 100);
    expectAsRendered(u"遊", 400);
    gpu.EndFrame();
    EXPECT_GE(gpu.Counters().texturesCreated - pagesBefore, 3);
}

TEST(Text, EverNewSizesRecycleTheAtlasWithoutSpoilingAGlyph) {
    const test::HeadlessEngine engine(40, 40);
    Gpu& gpu = Gpu::Get();
    const auto drawSample = [&] {
        gpu.Clear({.color = BLACK});
        gui::DrawLabel({2, 2}, u"遊", {.size = 30}, WHITE);
        return gpu.Screenshot().pixels;
    };
    const auto first = drawSample();
    // Thirty sizes, 600 to 629, ask for thirty new large glyphs, yet fewer than ten textures may
    // be left after the frame.
    for (int size = 600; size < 630; ++size) gui::DrawLabel({0, 0}, u"國", {.size = size}, WHITE);
    gpu.EndFrame();

    EXPECT_LT(gpu.Counters().texturesAlive, 10);
    EXPECT_TRUE(drawSample() == first);
}

}  // namespace
}  // namespace brix::engine

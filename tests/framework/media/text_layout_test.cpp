/*
 * Lays out and draws texts with tags, then compares the resulting blocks, pixels and counters with
 * worked-out values. Most tests call LayOut, which keeps the new layout in the fixture, and read
 * it back through Shape or Block; the drawing tests paint through the fixture's graphics and look
 * at the screen. A layout types itself out by Frame and the clock, so tests that need the whole
 * text on the screen call Flush first. The two fixtures differ in the language chosen before the
 * engine starts, which decides the font's widths and where a line may break.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/clock.h"
#include "engine/text.h"
#include "framework/base/exceptions.h"
#include "framework/graphics/drawing_test.h"
#include "framework/media/draw_scopes.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/pictograph.h"
#include "framework/media/text_contents.h"
#include "framework/media/text_format.h"
#include "framework/media/text_layout.h"
#include "language_choice.h"
#include "seb_builder.h"
#include "support/mutations.h"

namespace brix::test {
namespace {

using MediaDiagnostics::Fault;
using testing::ElementsAre;

class EnglishText : public DrawingTest {
protected:
    // Replaces the fixture's layout, so a reference from an earlier LayOut or Block must not be
    // used after the next call. Colour and size are set before the text, and -1 leaves a bound
    // unset.
    TextLayout& LayOut(const String& text, float width = -1, float height = -1, bool autoScale = false) {
        layout = MakeRef<TextLayout>(autoScale, true);
        layout->SetColor(Graphics::WHITE);
        layout->SetSize(width, height);
        layout->SetText(text);
        return *layout;
    }

    // The blocks' texts, with '|' between blocks of a line and '/' between lines.
    String Shape() const {
        StringBuilder shape;
        for (const TextBlock* previous = nullptr; const TextBlock& block : layout->GetBlocks()) {
            // A new line needs both a step back to the left and a step down. Being lower is not
            // enough, since a small block beside a larger one on the same line also starts lower,
            // as 32 against 26 in the alignment test.
            if (previous) shape.Append(block.x_ <= previous->x_ && block.y_ > previous->y_ ? "/" : "|");
            shape.Append(block.isPictograph_ ? "*" : block.text_);
            previous = &block;
        }
        return shape.ToString();
    }

    const TextBlock& Block(int index) const { return layout->GetBlocks().at(index); }

    // Each line in its own colour, the second below the first; drawing it again rasterises no glyph.
    void ExpectColouredLinesDrawnSteadily(const String& first, const String& second) {
        const String text = "<si=24><co=FF0000>" + first + "</co><br><co=00FF00>" + second + "</co>";
        std::int64_t glyphs = 0;
        for (int frame = 0; frame < 2; ++frame) {
            NewPaint();
            TextLayout::Draw(g, text, 0, 0, Graphics::WHITE, 0);
            // The count is taken after the first frame, when the glyphs are in the atlas, so the
            // second frame has to leave it unchanged.
            if (frame == 0) glyphs = engine::GlyphAtlas::Get().GlyphsRasterised();
        }
        EXPECT_EQ(engine::GlyphAtlas::Get().GlyphsRasterised(), glyphs);

        const engine::Bitmap screen = Screenshot();
        // Both start at values that fail the checks below, so a colour that is not drawn at all is
        // noticed. Rows are read downwards, which leaves redBottom at the last red row, and that
        // has to lie above the first green one.
        int redBottom = -1;
        int greenTop = SCREEN_SIZE;
        for (int y = 0; y < SCREEN_SIZE; ++y) {
            for (int x = 0; x < SCREEN_SIZE; ++x) {
                const engine::Color c = screen.At(x, y);
                if (c.r > 200 && c.g < 50) redBottom = y;
                if (c.g > 200 && c.r < 50) greenTop = std::min(greenTop, y);
            }
        }
        EXPECT_GE(redBottom, 0) << text;
        EXPECT_LT(redBottom, greenTop) << text;
        EXPECT_LT(greenTop, SCREEN_SIZE) << text;
    }

    Ref<TextLayout> layout;
};

// In Japanese a full-width character is as wide as the font is high, and a half-width one half that.
struct InJapanese {
    InJapanese() { UseJapanese(); }
};
// The order of the bases matters: InJapanese is constructed first, so the language is chosen
// before EnglishText and the drawing fixture under it are set up.
class JapaneseText : InJapanese, public EnglishText {};

TEST_F(JapaneseText, BreaksAtAnyCharacterAndReadsOddTagsAsText) {
    // A width of 36 holds three characters of 12. Unknown or unclosed tags stay as text, while
    // known tags with values that cannot be used, as in the last case, vanish without effect.
    const std::pair<String, String> cases[] = {
        {"", ""},
        {"あいうえお", "あいう/えお"},
        {"あ<br>い\nう", "あ/い/う"},
        {"あいう え", "あいう/ え"},
        {"a<b>c", "a<b>c"},
        {"a<co", "a<co"},
        {"あ<co=FF0000>い</co>う", "あ|い|う"},
        {"<si=-1><st=3><co=1,x>a<kr=9>", "a"},
    };
    for (const auto& [text, shape] : cases) {
        LayOut(text, 36);
        EXPECT_EQ(Shape(), shape) << text;
    }
    // With a name of 40 letters the opening bracket is dropped, and the name and closing bracket
    // stay as text.
    LayOut("a<" + String(u'b', 40) + ">");
    EXPECT_EQ(Shape(), "a" + String(u'b', 40) + ">");
}

TEST_F(JapaneseText, WithTheFormatSwitchACommaOrStopHangsPastTheMarginAndIsKept) {
    // Without the switch the comma, as a fourth character, moves to the next line. With it the
    // comma stays on the first line, which is then 48 wide, yet the text's width is still reported
    // as 36.
    const std::tuple<bool, String, String> cases[] = {
        {false, "あいう、え", "あいう/、え"},
        {true, "あいう、え", "あいう、/え"},
        {true, "あいう。", "あいう。"},
    };
    for (const auto& [format, text, shape] : cases) {
        layout = MakeRef<TextLayout>(false, true);
        layout->SetTextFormat(format);
        layout->SetSize(36, -1);
        layout->SetText(text);
        EXPECT_EQ(Shape(), shape) << text;
        EXPECT_EQ(layout->GetTextWidthF(), 36) << text;
    }
}

// The units of a text as big-endian pairs of bytes, and back, dropping an odd last byte.
Bytes UnitsAsBytes(std::u16string_view units) {
    std::vector<std::uint8_t> bytes;
    // The high byte goes first: あ, U+3042, becomes 0x30 0x42, and BytesAsUnits joins the two
    // again. Damage to single bytes can therefore turn a character into another one, or leave half
    // of a surrogate pair.
    for (const char16_t unit : units) bytes.insert(bytes.end(), {std::uint8_t(unit >> 8), std::uint8_t(unit)});
    return Bytes::From(bytes);
}

String BytesAsUnits(const Bytes& bytes) {
    std::u16string units;
    for (int i = 0; i + 1 < bytes.Length(); i += 2) units.push_back(char16_t(bytes[i] << 8 | bytes[i + 1]));
    return units;
}

TEST_F(JapaneseText, DamagedTagsNeitherCrashNorHangNorAskForTooMuch) {
    const Bytes sound = UnitsAsBytes(
        u"<si=24><co=FF0000>あ<ruby=かな>漢</ruby></co><br><st=3>b</st><kr=9>을"
        u"<pic=none,1,2,3,4><bo=1>x</bo><bl=2>y</bl><em>z</em><po=10><btn=1>ok<ff>"
        u"<co=1,2,3>\U0001F600</co></si>");
    // No result is compared: each of the damaged texts has to get through layout, fitting into 60
    // by 60 and drawing without a crash or an endless loop.
    FeedMutations(sound, 1500,
                  [&](const Bytes& damaged) { LayOut(BytesAsUnits(damaged), 60, 60, true).Draw(g, 0, 0); });
}

TEST_F(EnglishText, BreaksBetweenWordsUnlessTheFirstIsTooWide) {
    // The width ends inside "three", so the whole word has to move down, and the space before it
    // stays on the first line.
    const float width = Font().StringWidthF("one two th");
    LayOut("one two three <co=FF0000>four</co>", width);
    EXPECT_EQ(Shape(), "one two /three |four");

    // Six letters do not fit a line of four, so the word is split between characters, and the
    // second word is split too. The extra pixel keeps rounding from pushing out the fourth letter.
    LayOut("mmmmmm mm", Font().StringWidthF("mmmm") + 1);
    EXPECT_EQ(Shape(), "mmmm/mm m/m");
}

TEST_F(EnglishText, AnAccentWithoutWidthStaysOnItsLetter) {
    LayOut(u"Cafe\u0301 <co=FF0000>ole\u0301");
    EXPECT_EQ(Shape(), String(u"Cafe\u0301 |ole\u0301"));
    EXPECT_FLOAT_EQ(layout->GetTextWidthF(), Font().StringWidthF("Cafe ole"));
}

TEST_F(EnglishText, MarksBeyondTheSimpleCharactersCombineWithTheOneBefore) {
    // Two marks that add nothing to the width of a letter beyond the simple characters: both go with it.
    const Font font;
    // The rest holds only for a font that gives these marks no width, so that is checked first.
    ASSERT_EQ(font.StringWidthF(u"\u0101\u0301\u0308"), font.StringWidthF(u"\u0101"));
    // One letter and a spare pixel fit, so the second letter wraps while both marks stay on the
    // first line. The block's length counts all three units, though its width is that of one
    // letter.
    LayOut(u"\u0101\u0301\u0308\u0101", font.StringWidthF(u"\u0101") + 1);
    EXPECT_EQ(Shape(), String(u"\u0101\u0301\u0308/\u0101"));
    EXPECT_EQ(Block(0).length_, 3);
    EXPECT_FLOAT_EQ(Block(0).width_, font.StringWidthF(u"\u0101"));
}

TEST_F(JapaneseText, TagsSetColourSizeAndAlignment) {
    LayOut("<po=cb><co=255,0,0>あ</co><si=24>い</si>う", 100, 50);
    EXPECT_EQ(Block(0).color_, Graphics::RED);
    EXPECT_EQ(Block(1).color_, Graphics::WHITE);
    // The line is 12 + 24 + 12 = 48 wide and 24 high. Centred in 100 it starts at x = 26, and at
    // the bottom of 50 it starts at y = 26. The small first character is centred in the line's
    // height, 6 lower at 32, and the large one follows at 26 + 12 = 38.
    EXPECT_EQ(std::pair(Block(0).x_, Block(0).y_), std::pair(26.0f, 32.0f));
    EXPECT_EQ(std::pair(Block(1).x_, Block(1).y_), std::pair(38.0f, 26.0f));
    EXPECT_EQ(Block(2).font_.usedSize_, 12);
    // The height is that of the area given, not the 24 of the text.
    EXPECT_EQ(layout->GetHeight(), 50);
}

TEST_F(JapaneseText, APageBreakStartsTheNextPageEvenInAnAreaLowerThanALine) {
    LayOut("A<ff>B", 100, 36);
    // The next page starts one area height down, at 36. An area of 5 is lower than a line, so the
    // line's 12 counts instead.
    EXPECT_EQ(Block(1).y_, 36);
    LayOut("A<ff>B", 100, 5);
    EXPECT_EQ(Block(1).y_, 12);
}

TEST_F(EnglishText, KoreanParticlesFollowTheSoundBeforeThem) {
    // The form depends on whether the syllable before ends in a consonant: 책 does and takes 이, 나
    // does not and takes 가. Digits go by their Korean reading, so 3 (삼) takes 은 and 2 (이) takes 로.
    // With nothing before it, the form after a consonant is used.
    const std::pair<String, String> cases[] = {
        {"책<kr=1>", "책|이"}, {"나<kr=1>", "나|가"}, {"3<kr=0>", "3|은"}, {"2<kr=3>", "2|로"}, {"<kr=2>", "을"}};
    for (const auto& [text, shape] : cases) {
        LayOut(text);
        EXPECT_EQ(Shape(), shape);
    }
}

TEST_F(EnglishText, FittingShrinksForOneTextAndSurvivesAChangeOfScale) {
    // Three lines of 12 need 36, so to fit 24 the size falls to 24 / 3 = 8. Drawing at another
    // scale must not change it, and the next text starts from 12 again.
    LayOut("a<br>b<br>c", 100, 24, true);
    EXPECT_EQ(layout->GetRenderingFontSize(), 8);
    g.Scale(200);
    layout->Draw(g, 0, 0);
    EXPECT_EQ(layout->GetRenderingFontSize(), 8);
    layout->SetText("a");
    EXPECT_EQ(layout->GetRenderingFontSize(), 12);

    Font::SetScale(150);
    EXPECT_LE(LayOut("a<br>b<br>c", 100, 12, true).GetHeight(), 13);
    // One for each of the two texts that were too high. Neither the draw at 200 nor the short text
    // adds to the count.
    EXPECT_EQ(MediaDiagnostics::Count(Fault::TextShrunk), 2);
}

TEST_F(EnglishText, ATextWiderThanItsBoxIsCounted) {
    TextLayout::Draw(g, "Fits", 0, 0, 100, -1, Graphics::WHITE, 0, 0);
    TextLayout::Draw(g, "Does not fit", 0, 0, 20, -1, Graphics::WHITE, 0, 0);
    const auto findings = MediaDiagnostics::Findings(Fault::TextOverflow);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].subject, "Does not fit");
}

TEST_F(JapaneseText, DrawsItsColoursAndClipsOnlyToBoundsThatAreSet) {
    // Squares of 24 have their centres at 12 and 36. The colour is not closed, so it carries on
    // past the line break to the square below.
    LayOut("<si=24>■<co=FF0000>■<br>■", 48).Flush();
    layout->Draw(g, 0, 0);
    EXPECT_TRUE(IsColor(PixelAt(12, 12), Graphics::WHITE));
    EXPECT_TRUE(IsColor(PixelAt(36, 12), Graphics::RED));
    EXPECT_TRUE(IsColor(PixelAt(12, 36), Graphics::RED));

    NewPaint();
    // The second square covers rows 24 to 47, but a height of 30 cuts it: row 29 is still white
    // and row 31 stays black. Above, with no height set, row 36 was drawn.
    LayOut("<si=24>■<br>■", 48, 30).Flush();
    layout->Draw(g, 0, 0);
    EXPECT_TRUE(IsColor(PixelAt(12, 29), Graphics::WHITE));
    EXPECT_TRUE(IsColor(PixelAt(12, 31), Graphics::BLACK));
}

TEST_F(EnglishText, TaggedLinesKeepTheirColoursAndAStillFrameRasterisesNothing) {
    ExpectColouredLinesDrawnSteadily("Play", "now");
}

TEST_F(JapaneseText, TaggedLinesKeepTheirColoursAndAStillFrameRasterisesNothing) {
    ExpectColouredLinesDrawnSteadily("遊ぶ", "いま");
}

TEST_F(EnglishText, AWordAfterATagStandsWhereItWouldWithoutTheTag) {
    // Many narrow letters in a row let a small rounding error in each advance add up, so a block
    // placed by rounded widths would miss the half pixel allowed here.
    const String words = "i i i i i i i i i i i i i i i i ";
    LayOut(words + "<co=FF0000>x");
    const Font& font = Block(0).font_;
    const float drawn = engine::MeasureWidth(words.View(), {font.GetFont(), font.usedSize_, font.GetFontStyle()});
    EXPECT_NEAR(Block(1).x_, drawn, 0.5f);
}

TEST_F(EnglishText, PictographsScaleWithTheFontAndAnimateByDraws) {
    const auto package = MakePackage(MakeImage({"RG"}), MakeSeb(2, {{{.frame = 0}, {.frame = 1, .u = 1}}}));
    TextLayout::AddPictograph("dot", package->seb[0], 0, 1, 0, -1, 1);
    // The four tags ask for a value that is no number, an endless animation, an unknown name and a
    // frame past the end. Three pictures of 4 each give the width of 12, so the unknown one takes
    // no room.
    LayOut("<si=24><pic=dot,x><pic=dot,∞><pic=unknown><pic=dot,9>").Flush();
    EXPECT_EQ(layout->GetTextWidthF(), 12);

    g.LinearFilter(false);
    layout->Draw(g, 0, 0);
    layout->Draw(g, 0, 2);
    // A size of 24 doubles each picture to 2 by 2 pixels. Between the two draws the middle one
    // moves on from red to green, while the first stays red and the last stays at the final frame.
    EXPECT_TRUE(Shows({"RR..RR..GG.", "RR..RR..GG.", "RR..GG..GG.", "RR..GG..GG."}));
}

TEST(Pictographs, AWaitIsAtLeastOneAndOnlyTheLowBitOfTheTintCounts) {
    // A wait of 0 or -3 becomes 1. For the tint, 3 has its low bit set and counts as on, but 2 has
    // not and counts as off.
    const struct {
        int wait, enableColor, expectedWait;
        bool expectedColor;
    } cases[]{{0, 3, 1, true}, {-3, 2, 1, false}, {4, 1, 4, true}};
    for (const auto& c : cases) {
        const Pictograph picture("key", nullptr, 0, c.wait, 0, 0, 0, 100, c.enableColor);
        EXPECT_EQ(picture.Wait, c.expectedWait);
        EXPECT_EQ(picture.EnableColor, c.expectedColor);
        EXPECT_TRUE(picture.Transform.IsIdentity());
    }
}

TEST_F(JapaneseText, RubiesComeFromTagsAlwaysAndFromTheDictionaryWhenEnabled) {
    // Each reading character with its rounded centre, and '/' after each block.
    const auto rubies = [&] {
        StringBuilder text;
        for (const TextBlock& block : layout->GetBlocks()) {
            for (const auto& ruby : block.textRubies_) text.Append(Concat(ruby.text_, std::lround(ruby.x_), ' '));
            text.Append('/');
        }
        return text.ToString();
    };
    // Each line is a word, a bar and its reading, with a slash between the parts of single
    // characters. Spaces around a line are ignored, and the lines without a bar are passed over.
    TextLayout::AddRuby(" 遊戯|ゆうぎ \n\nno separator\n店|み/せ");
    LayOut("<ruby=かん/じ>漢字遊戯");
    // The slash puts かん over the first character and じ over the second. 遊戯 gets no reading,
    // although it is in the dictionary, because the dictionary is not enabled yet.
    EXPECT_EQ(rubies(), "か3 ん9 じ17 /");
    LayOut("あ<ruby=かんじ>漢字</ruby>");
    // Without a slash the three characters spread evenly over the whole block, which runs from 12
    // to 36, about 8 apart.
    EXPECT_EQ(rubies(), "/か16 ん24 じ31 /");

    LayOut("", 36).SetRubyEnable(true);
    layout->SetText("店の遊戯");
    // At a width of 36 the word 遊戯 is split between two lines, and its reading is split with it:
    // ゆう stays over 遊 and ぎ goes down with 戯. 店 gets none, its reading having two parts for one
    // character.
    EXPECT_EQ(rubies(), "ゆ27 う33 /ぎ6 /");
}

TEST_F(JapaneseText, TheRubiesOfASmallFontAreSmallerStill) {
    LayOut("<si=7><ruby=かな>漢字</ruby>").Flush();
    NewPaint();
    layout->Draw(g, 10, 40);
    const engine::Bitmap screen = Screenshot();
    int top = SCREEN_SIZE;
    int bottom = 0;
    for (int i = 0; i < 100 * 80; ++i) {
        if (screen.At(i % 100, i / 100).r == 0) continue;
        top = std::min(top, i / 100);
        bottom = std::max(bottom, i / 100);
    }
    // The characters take 7 rows and readings of 2 bring that to 9, so 10 leaves one to spare.
    EXPECT_LE(bottom - top, 10) << "readings of two pixels, not of a preset size";
}

TEST_F(EnglishText, StyledTextMarksWhatWasNotGivenAsDefault) {
    TextContents text = "abc";
    EXPECT_TRUE(text == "abc" && text != "abd");
    EXPECT_EQ(std::tuple(text.FontSize(), text.Color(), text.Style(), text.Color2),
              std::tuple(12, Graphics::BLACK, TextContents::Styles::Plain, 0));
    EXPECT_TRUE(text.IsSizeDefault && text.IsColorDefault && text.IsStyleDefault);

    text.SetFontSize(9);
    // A style outside the known ones falls back to Plain, yet it still counts as given.
    text.SetStyle(static_cast<TextContents::Styles>(7));
    EXPECT_TRUE(!text.IsSizeDefault && text.IsColorDefault && !text.IsStyleDefault);
    EXPECT_EQ(text.Style(), TextContents::Styles::Plain);

    // A second colour of 0 is replaced by the shadow's own, while one that is given, as for the
    // blue text below, is kept. Bold and shadow can be set together, and Style() then answers
    // Bold.
    TextContents shadowed("x", Graphics::RED, TextContents::Styles::Shadow, 0);
    shadowed.IsBold = true;
    EXPECT_EQ(shadowed.Style(), TextContents::Styles::Bold);
    EXPECT_TRUE(shadowed.IsShadow && shadowed.IsSizeDefault && !shadowed.IsStyleDefault);
    EXPECT_EQ(shadowed.Color2, 0x40000000);
    EXPECT_EQ(TextContents("x", Graphics::RED, TextContents::Styles::Bold, Graphics::BLUE).Color2, Graphics::BLUE);

    g.SetColor(Graphics::GREEN);
    // The scope sets the font that the label takes over together with the colour. Both then count
    // as given, though no caller named them; the style was not taken and stays default.
    const FontScope large(g, Font::SIZE_LARGE);
    const TextContents label(g, "ok");
    EXPECT_EQ(std::tuple(label.FontSize(), label.Color()), std::tuple(Font::SIZE_LARGE, Graphics::GREEN));
    EXPECT_TRUE(!label.IsSizeDefault && !label.IsColorDefault && label.IsStyleDefault);

    // A null string has to act as an empty text that can be drawn.
    const TextContents none = String(nullptr);
    EXPECT_EQ(none.ToString(), "");
    none.Draw(g, 0, 0, Graphics::ANCHOR_DEFAULT);
}

TEST_F(JapaneseText, StyledTextShrinksToItsWidthAndNoFurtherThanItCan) {
    struct Ink {
        int right = 0;
        int top = SCREEN_SIZE;
    };
    // Draws eight squares and finds the rightmost column and the top row with any red in them. A
    // widthMax of 0 sets no limit.
    const auto inkOf = [&](int widthMax, int size = 12) {
        NewPaint();
        TextContents text("■■■■■■■■", Graphics::WHITE, TextContents::Styles::Shadow, 0, size);
        text.WidthMax = widthMax;
        text.Draw(g, 0, 0, Graphics::ANCHOR_DEFAULT);
        const engine::Bitmap screen = Screenshot();
        Ink ink;
        for (int i = 0; i < 300 * 40; ++i) {
            if (screen.At(i % 300, i / 300).r == 0) continue;
            ink.right = std::max(ink.right, i % 300 + 1);
            ink.top = std::min(ink.top, i / 300);
        }
        return ink;
    };
    EXPECT_NEAR(inkOf(0).right, 96, 2);
    // 70 / 8 is 8.75, so the size falls to 8 and the text to 64. That gives up four sizes, which
    // lowers it by 4 / 2 = 2 pixels. For a width of 1 the shrinking stops at size 3, hence 24.
    EXPECT_NEAR(inkOf(70).right, 64, 2);
    EXPECT_EQ(inkOf(70).top, inkOf(0, 8).top + 2) << "half a pixel lower for each size given up";
    EXPECT_NEAR(inkOf(1).right, 24, 2);
    EXPECT_GT(inkOf(0, Font::SIZE_LARGE).right, 200);
    // 200 / 8 = 25, so the preset ends up as wide as a plain size of 25.
    EXPECT_EQ(inkOf(200, Font::SIZE_LARGE).right, inkOf(0, 25).right) << "a preset shrinks from its height in pixels";
}

TEST_F(JapaneseText, TheTypewriterFollowsTheClockAndStaysAtTheEnd) {
    LayOut("あいうえお<br>かきくけこ");
    layout->Frame();
    EXPECT_EQ(layout->StringWidth(), 12);
    layout->Frame();
    EXPECT_EQ(layout->StringWidth(), 24) << "a second step in one frame counts as 50 ms";
    // 300 ms at 50 ms a character carry the typing past the five characters of the first line, so
    // the height covers both lines, but the text is not finished.
    engine::Clock::Advance(300);
    EXPECT_EQ(layout->GetNextHeight(), 24);
    EXPECT_FALSE(layout->IsEnd());

    engine::Clock::Advance(40 * 60 * 1000);
    EXPECT_EQ(layout->GetNextHeight(), 24);

    LayOut("あ").SetSpeed(3000);
    // A Frame after Flush must not take the text back to an earlier step, even at this speed.
    layout->Flush();
    layout->Frame();
    EXPECT_TRUE(layout->IsEnd());
}

// A clock set back as a text types out, as when the computer's time is corrected, keeps what is shown and types on from
// there, rather than show nothing until the clock has caught up.
TEST_F(JapaneseText, TheTypewriterGoesOnFromWhatItShowsWhenTheClockIsSetBack) {
    LayOut("あいうえお<br>かきくけこ");
    layout->Frame();
    layout->Frame();
    const int shown = layout->StringWidth();
    // With nothing shown yet, the checks below could not tell whether text had been lost.
    ASSERT_GT(shown, 0);
    engine::Clock::UseManual(engine::Clock::UtcMillis() - 60 * 60 * 1000);
    layout->Frame();
    EXPECT_GE(layout->StringWidth(), shown) << "what was shown went";
    engine::Clock::Advance(300);
    layout->Frame();
    EXPECT_GT(layout->StringWidth(), shown) << "the text stopped typing";
}

TEST_F(EnglishText, BlinkingAndUnrevealedTextIsNotDrawn) {
    std::vector<String> drawn;
    engine::GlyphAtlas::Get().SetObserver([&](std::u16string_view text, auto&&...) { drawn.push_back(text); });
    LayOut("ab<bl=2>cd");
    for (int step = 0; step < 4; ++step) {
        layout->Frame();
        layout->Draw(g, 0, 0);
    }
    // One character appears with each step. In the third draw the blinking block has its first
    // letter but is in its hidden phase, so "cd" is drawn in the fourth alone.
    EXPECT_THAT(drawn, ElementsAre("a", "ab", "ab", "ab", "cd"));
}

TEST_F(EnglishText, OneCallDrawingReportsItsWidthAndGrowsTheCacheOnlyForLiveTexts) {
    const Font font;
    EXPECT_FLOAT_EQ(TextLayout::StringWidthF(font, "<co=FF0000>abc</co>"), font.StringWidthF("abc"));
    EXPECT_EQ(TextLayout::Draw(g, "<co=FF0000>", 0, 0, Graphics::WHITE, 0).Width, 0);
    EXPECT_LE(TextLayout::Draw(g, "Shrinks to its box", 0, 0, 60, 12, Graphics::WHITE, 0, 0).Width, 60);

    TextLayout::ClearCache();
    // Each of the 21 texts is drawn twice, and the second draw has to find the entry of the first
    // instead of adding one.
    for (int i = 0; i < 42; ++i) TextLayout::Draw(g, Concat(i % 21), 0, 0, Graphics::WHITE, 0);
    EXPECT_EQ(TextLayout::GetCacheSize(), 21);
}

TEST_F(EnglishText, FontsMeasureAtTheFormatsSizeOrElseTheLocalisedOne) {
    const auto widthAt = [](int size) {
        Font font;
        font.SetSize(size);
        return font.MeasureAsIs("Arcade");
    };
    Config::LOCALIZE_FONT_SCALE = true;
    Font font;
    // The font's size of 12 is measured as 10 while the localised scale is on. A size in the
    // format goes before it, and pushing false brings back 12.
    EXPECT_EQ(font.StringWidthF("Arcade"), widthAt(10));
    EXPECT_EQ(font.StringWidthF(TextFormat::Create("16"), "Arcade"), widthAt(16));
    Font::PushLocalizeSetting(false);
    EXPECT_EQ(font.StringWidthF("Arcade"), widthAt(12));

    Font::SetScale(85);
    font.SetSize(Font::SIZE_MEDIUM);
    // A new scale has no effect on this font until UpdateFontScale, which turns 24 into 24 * 0.85
    // = 20.4, cut to 20.
    EXPECT_EQ(font.GetHeight(), 24);
    font.UpdateFontScale();
    EXPECT_EQ(font.GetHeight(), 20);
    EXPECT_THROW(font.SetStyle(3), IndexOutOfRangeException);
}

TEST(TextTags, AreRemovedByKind) {
    const String text = "<po=c><co=1,2,3>a</co><pic=coin,-1><br><em><x>";
    // Known tags go, the line break and picture among them, but <em> and <x> stay. The position
    // tag at the start is six characters long, hence the Substring(6) below.
    EXPECT_EQ(TextLayout::RemoveTag(text), "a<em><x>");
    EXPECT_EQ(TextLayout::RemoveColorTag(text), "<po=c>a<pic=coin,-1><br><em><x>");
    EXPECT_EQ(TextLayout::RemovePositionTag(text), text.Substring(6));
}

TEST(TextFormat, ReplacesOrAdjustsWhatItNames) {
    const TextFormat moved(",-20");
    // An empty field leaves the font at -1, a signed number is added, 50 - 20 = 30, and fields
    // that are not given return the value passed in.
    EXPECT_EQ(std::tuple(moved.GetFont(), moved.GetX(50), moved.GetY(7), moved.GetAnchor(34)),
              std::tuple(-1, 30.0f, 7.0f, 34));
    const TextFormat full("12, 3.75, /2, 1");
    // Unsigned numbers replace: x becomes 3.75, cut to one decimal. "/2" divides what is passed
    // in, 7 / 2 = 3.5.
    EXPECT_EQ(std::tuple(full.GetFont(), full.GetX(50), full.GetY(7), full.GetAnchor(34)),
              std::tuple(12, 3.7f, 3.5f, 33));
    EXPECT_THROW(TextFormat("big"), FormatException);
}

}  // namespace
}  // namespace brix::test

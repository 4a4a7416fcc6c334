#include "engine/prompts.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/gpu.h"
#include "engine/input.h"
#include "engine/prompt_style.h"
#include "engine/screen.h"
#include "support/engine_printers.h"
#include "support/headless_engine.h"

namespace brix::engine {
namespace {

class PromptsTest : public testing::Test {
protected:
    // The first pixel of that colour from the right, on the screen as it stands.
    static std::optional<Vec2> Find(Color color) {
        const Bitmap shot = Gpu::Get().Screenshot();
        for (int x = shot.width - 1; x >= 0; --x) {
            for (int y = 0; y < shot.height; ++y) {
                if (shot.At(x, y) == color) return Vec2{static_cast<float>(x), static_cast<float>(y)};
            }
        }
        return std::nullopt;
    }

    void Press(std::initializer_list<int> codes) {
        for (const int code : codes) input.PostKeyPress(code);
    }

    test::HeadlessEngine engine{480, 480};
    Prompts& prompts = Prompts::Get();
    Input& input = Input::Get();
    FrameListener idle;
};

TEST_F(PromptsTest, KeysChooseAndClosingIsNegative) {
    const struct {
        DialogType type;
        std::initializer_list<int> keys;
        DialogAnswer answer;
        std::optional<DialogAnswer> focus;
    } cases[] = {
        {DialogType::YesNoCancel, {key::RETURN}, DialogAnswer::Yes},
        {DialogType::YesNoCancel, {key::RIGHT, key::SPACE}, DialogAnswer::No},
        {DialogType::YesNoCancel, {key::ESCAPE}, DialogAnswer::Cancel},
        {DialogType::YesNo, {}, DialogAnswer::No},
        {DialogType::Error, {key::ESCAPE}, DialogAnswer::Ok},
        {DialogType::YesNo, {key::RETURN}, DialogAnswer::No, DialogAnswer::No},
        {DialogType::YesNoCancel, {key::LEFT, key::RETURN}, DialogAnswer::Yes, DialogAnswer::No},
        // Backspace closes as Escape does, before the Enter that would have confirmed (left over, last).
        {DialogType::YesNo, {key::LEFT, key::BACKSPACE, key::RETURN}, DialogAnswer::No, DialogAnswer::No},
    };
    for (const auto& [type, keys, answer, focus] : cases) {
        Press(keys);
        EXPECT_EQ(prompts.Ask({.type = type, .message = "Go on?", .focus = focus}), answer);
    }
}

TEST_F(PromptsTest, AClickAnswersAndThePictureComesBack) {
    constexpr Color GAME{10, 200, 30, 255};
    Gpu::Get().Clear({.color = GAME});
    prompts.GetScript().onPainted = [&] {
        EXPECT_FALSE(Find(GAME)) << "the game is veiled";
        input.PostClick(Find(prompt_style::GOLD_SHADE).value());
    };
    EXPECT_EQ(prompts.Ask({DialogType::YesNo, "Title", std::string(5000, 'w'), "Retry,Stop"}), DialogAnswer::Yes);
    EXPECT_THAT(Gpu::Get().Screenshot().pixels, testing::Each(GAME));
}

// With No chosen, the pointer goes to Yes, then Enter. A pointer that only rests on Yes leaves No chosen; a press, or a
// slide onto it with the button down, chooses it, even where the release comes off it and answers nothing.
TEST_F(PromptsTest, ThePointerChoosesOnlyWithTheButtonDown) {
    const auto move = [](Vec2 to) { return MouseMoveInput{to}; };
    const KeyInput down{key::MOUSE_LEFT, true};
    const KeyInput up{key::MOUSE_LEFT, false};
    const Vec2 blank{1, 1};
    const struct {
        const char* what;
        std::function<std::vector<InputEvent>(Vec2 yes)> events;
        DialogAnswer answer;
    } cases[] = {
        {"resting", [&](Vec2 yes) { return std::vector<InputEvent>{move(yes)}; }, DialogAnswer::No},
        {"resting, then off",
         [&](Vec2 yes) {
             return std::vector<InputEvent>{move(yes), move(blank)};
         },
         DialogAnswer::No},
        {"pressed, released off it",
         [&](Vec2 yes) {
             return std::vector<InputEvent>{move(yes), down, move(blank), up};
         },
         DialogAnswer::Yes},
        {"touched, the touch taken away, then resting",
         [&](Vec2 yes) {
             return std::vector<InputEvent>{TouchInput{1, TouchPhase::Began, blank},
                                            TouchInput{1, TouchPhase::Canceled, blank}, move(yes)};
         },
         DialogAnswer::No},
        {"slid onto with the button down",
         [&](Vec2 yes) {
             return std::vector<InputEvent>{move(blank), down, move(yes), up};
         },
         DialogAnswer::Yes},
    };
    for (const auto& [what, events, answer] : cases) {
        prompts.GetScript().onPainted = [&] {
            for (InputEvent& event : events(Find(prompt_style::LILAC_SHADE).value())) input.Post(std::move(event));
            Press({key::RETURN});
        };
        EXPECT_EQ(prompts.Ask({.type = DialogType::YesNo, .message = "Quit?", .focus = DialogAnswer::No}), answer)
            << what;
    }
}

TEST_F(PromptsTest, TextIsEditedByWholeCharactersUpToItsLimit) {
    input.Post(TextInput{"a😀b"});
    Press({key::LEFT, key::BACKSPACE});
    input.Post(TextInput{"げーむ", true});
    Press({key::RETURN});
    input.Post(TextInput{"ゲー😀"});
    Press({key::RETURN});
    const TextAnswer answer = prompts.AskText({.text = "old", .maxLength = 5});
    EXPECT_TRUE(answer.confirmed);
    EXPECT_EQ(answer.text, "aゲーb");

    screen::SetClipboardText("two\nlines");
    input.Post(KeyInput{key::LEFT_CONTROL, true});
    Press({'v', key::RETURN});
    EXPECT_EQ(prompts.AskText({}).text, "twolines");
}

// A name's rule lets in seven wide letters or fourteen narrow ones: the entry stops where the rule would refuse.
TEST_F(PromptsTest, AWideLetterTakesTwoPlacesOfANamesLimit) {
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"ひだまり駅前店です", "ひだまり駅前店"},
        {"abアーケード横丁", "abアーケード横"},
        {"ｱｰｹｰﾄﾞｹﾞｰﾑｾﾝﾀｰ横", "ｱｰｹｰﾄﾞｹﾞｰﾑｾﾝﾀｰ"},
    };
    for (const auto& [typed, kept] : cases) {
        input.Post(TextInput{typed});
        Press({key::RETURN});
        EXPECT_EQ(prompts.AskText({.maxLength = 14, .wideCountsTwo = true}).text, kept) << typed;
    }
}

TEST_F(PromptsTest, PolledTextEntryKeepsInputFromTheGameUntilItCloses) {
    engine->Start(idle);
    input.Post(KeyInput{key::UP, true});
    engine->RunFrame();
    prompts.OpenText({.text = "Ada"});
    input.Post(KeyInput{'x', true});
    engine->RunFrame();
    EXPECT_FALSE(input.AnyKey());
    EXPECT_TRUE(prompts.IsTextOpen());
    EXPECT_TRUE(Find(prompt_style::PAPER));

    Press({key::ESCAPE});
    engine->RunFrame();
    EXPECT_FALSE(input.GetKeyDown(key::ESCAPE) || input.GetKeyUp(key::ESCAPE));
    EXPECT_FALSE(prompts.GetTextAnswer().value().confirmed);
    EXPECT_FALSE(Find(prompt_style::PAPER));
}

// Two answers side by side read at one size: the longer caption, too wide for its plate at the usual size, set the
// shorter one beside it at its own smaller size, not the usual. Measured as the height of each caption's ink.
TEST_F(PromptsTest, TheButtonsCaptionsShareOneSize) {
    const struct {
        int width, height;
        std::string buttons;
    } cases[] = {
        {480, 720, "Quit without saving,Go on playing"},
        {480, 720, "セーブせずに終了,ゲームを続ける"},
        {1280, 720, "Quit without saving,Go on playing"},
        {1280, 720, "セーブせずに終了,ゲームを続ける"},
    };
    engine->Start(idle);
    for (const auto& [width, height, buttons] : cases) {
        const auto at = testing::Message() << width << "x" << height << " " << buttons;
        screen::ResizeWindow(width, height);
        engine->RunFrame();
        const DialogRequest request{DialogType::YesNo, "Error", "The game could not be saved.", buttons,
                                    DialogAnswer::No};
        const Box frame = Prompts::FrameOf(request);
        // The rows of ink on the face of that colour, in the frame's lower part where the buttons stand.
        const auto captionHeight = [&](const Bitmap& shot, Color face) {
            int left = shot.width, right = -1, top = shot.height, bottom = -1;
            for (int y = static_cast<int>(frame.y + frame.height * 0.6f); y < frame.y + frame.height; ++y) {
                for (int x = 0; x < shot.width; ++x) {
                    if (shot.At(x, y) != face) continue;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
            }
            int first = bottom, last = -1;
            // Clear of the plate's rounded corners.
            for (int y = top; y <= bottom; ++y) {
                for (int x = left + 8; x <= right - 8; ++x) {
                    const Color pixel = shot.At(x, y);
                    if (pixel.r + pixel.g + pixel.b < 300) first = std::min(first, y), last = std::max(last, y);
                }
            }
            return last - first;
        };
        std::optional<std::pair<int, int>> heights;
        prompts.GetScript().onPainted = [&] {
            const Bitmap shot = Gpu::Get().Screenshot();
            heights = {captionHeight(shot, prompt_style::LILAC), captionHeight(shot, prompt_style::GOLD)};
        };
        prompts.Ask(request);
        ASSERT_TRUE(heights) << at;
        EXPECT_GT(heights->second, 0) << at;
        EXPECT_NEAR(heights->first, heights->second, 2) << at;
    }
}

TEST_F(PromptsTest, AToastShowsForItsTime) {
    const auto isBlank = [] { return Gpu::Get().Screenshot().pixels == Bitmap(480, 480, BLACK).pixels; };
    engine->Start(idle);
    prompts.Toast("Saved", 200);
    for (int frame = 0; frame < 4; ++frame) engine->RunFrame();
    EXPECT_FALSE(isBlank());
    engine->RunFrame();
    EXPECT_TRUE(isBlank());
}

TEST(PromptStyle, LinesBreakAtBlanksAndNeverBeforeAFullStop) {
    const TextStyle mono{GetBuiltInFont(BuiltInFont::Monospaced), 10};
    EXPECT_THAT(prompt_style::BreakLines(u"aa bbbb cccccccc\n\nあいう。", mono, 30),
                testing::ElementsAre(u"aa ", u"bbbb ", u"cccccc", u"cc", u"", u"あい", u"う。"));
}

// Where the third character would open the second line, the break comes a character sooner: no line opens with a
// small kana, a closing mark or a repeat mark, full or half width, and none ends on an opening bracket.
TEST(PromptStyle, NoLineOpensOnASmallKanaOrAClosingMark) {
    const TextStyle mono{GetBuiltInFont(BuiltInFont::Monospaced), 10};
    const float twoWide = MeasureWidth(u"ああ", mono);
    for (const char16_t mark : std::u16string_view(u"ァぇヶ】〕々：〜")) {
        const std::u16string marked = u"い" + std::u16string(1, mark);
        EXPECT_THAT(prompt_style::BreakLines(u"あ" + marked + u"うえお", mono, twoWide),
                    testing::ElementsAre(u"あ", marked, u"うえ", u"お"))
            << "mark U+" << std::hex << static_cast<int>(mark);
    }
    EXPECT_THAT(prompt_style::BreakLines(u"ﾁｹｯﾄｹｯﾄ", mono, MeasureWidth(u"ﾁｹ", mono)),
                testing::ElementsAre(u"ﾁ", u"ｹｯ", u"ﾄ", u"ｹｯ", u"ﾄ"));
    EXPECT_THAT(prompt_style::BreakLines(u"あ【いう", mono, twoWide), testing::ElementsAre(u"あ", u"【い", u"う"));
}

// A paragraph's last line of a word or a character or two gets the words after the line's last comma or blank, or
// else enough characters to stand; a line break of the text itself is kept.
TEST(PromptStyle, NoParagraphEndsInALineOfAWordOrACharacterOrTwo) {
    const TextStyle mono{GetBuiltInFont(BuiltInFont::Monospaced), 10};
    const struct {
        std::u16string text;
        std::u16string fullLine;
        std::vector<std::u16string> lines;
    } cases[] = {
        {u"読み込み専用のディスクで、書き込めません。",
         u"読み込み専用のディスクで、書き込めませ",
         {u"読み込み専用のディスクで、", u"書き込めません。"}},
        {u"権限を直してからゲームを再起動してください。",
         u"権限を直してからゲームを再起動してくだ",
         {u"権限を直してからゲームを再起動してく", u"ださい。"}},
        {u"Put it right, then restart it.", u"Put it right, then restart ", {u"Put it right, then ", u"restart it."}},
        {u"Make the disk writable, then restart the game.",
         u"Make the disk writable, then restart the ",
         {u"Make the disk writable, then restart ", u"the game."}},
        {u"読み込み専用です。\nん。", u"読み込み専用です。", {u"読み込み専用です。", u"ん。"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(prompt_style::BreakLines(c.text, mono, MeasureWidth(c.fullLine, mono)), c.lines);
    }
}

}  // namespace
}  // namespace brix::engine

// The newsletter's articles as the Japanese game lays them out in their window.

#include <map>
#include <vector>

#include "framework/base/string_util.h"
#include "framework/media/text_block.h"
#include "game/app/app_data.h"
#include "game/windows/narration/news_window.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

class JapaneseNews : public test::GameTest {
protected:
    JapaneseNews() : GameTest({.dataFolder = "", .language = "ja"}) {}
};

std::vector<String> LinesLaidOut(const TextLayout& layout) {
    std::vector<String> lines;
    for (const TextBlock* previous = nullptr; const TextBlock& block : layout.GetBlocks()) {
        if (!previous || block.y_ > previous->y_) lines.emplace_back("");
        lines.back() += block.text_;
        previous = &block;
    }
    return lines;
}

// Breaking between any two letters leaves half a word on the next line; the store's name, of any length the player
// may give it, must not push a break inside a phrase, nor a phrase down that still fits the line above.
TEST_F(JapaneseNews, EveryArticleBreaksOnlyBetweenItsPhrases) {
    Boot();
    int brokenArticles = 0;
    for (const String& name : {String("ｱ"), String("ﾐﾗｸﾙｹﾞｰﾑｾﾝﾀｰ14"), String("ひだまりげーむ")}) {
        for (const String& article : AppData::GetInstance().newsTexts_) {
            if (article.IsNullOrEmpty()) continue;
            std::map<int, String> phraseAfter;
            int length = 0;
            for (const String& mark : StringUtil::Split(article, " ", false, true, false)) {
                const String phrase = StringUtil::Replace(mark, name);
                phraseAfter[length] = phrase;
                length += phrase.Length();
            }
            const std::vector<String> lines =
                LinesLaidOut(*NewsWindow::LayOutArticle(NewsWindow::BreakArticle(article, name)));
            int at = 0;
            for (const String& line : lines) {
                at += line.Length();
                if (at >= length) continue;
                ASSERT_TRUE(phraseAfter.contains(at)) << line.ToUtf8() << "\nin " << article.ToUtf8();
                EXPECT_GT(LinesLaidOut(*NewsWindow::LayOutArticle(line + phraseAfter[at])).size(), 1u)
                    << line.ToUtf8() << " has room for " << phraseAfter[at].ToUtf8();
            }
            EXPECT_EQ(at, length) << "every letter but the marks is drawn: " << article.ToUtf8();
            if (lines.size() > 1) ++brokenArticles;
        }
    }
    EXPECT_GT(brokenArticles, 0);
}

}  // namespace
}  // namespace brix::game

// The secretary's and the guests' lines as the Japanese game lays them out in the talk window.

#include <string>

#include "framework/base/string_util.h"
#include "framework/media/text_block.h"
#include "game/app/app_data.h"
#include "game/windows/narration/talk_window.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

class JapaneseTalk : public test::GameTest {
protected:
    JapaneseTalk() : GameTest({.dataFolder = "", .language = "ja"}) {}
};

// Lines laid out, counted by the rows that their blocks start on.
int LinesLaidOut(const String& page) {
    const TalkWindow talk({page});
    int lines = 0;
    for (const TextBlock* previous = nullptr; const TextBlock& block : talk.GetPage().GetBlocks()) {
        if (!previous || block.y_ > previous->y_) ++lines;
        previous = &block;
    }
    return lines;
}

// Japanese breaks a line between any two letters, so a line that the window has to break leaves a word or its last
// letter alone on the next: every line of a page is written to fit the window, and breaks only where it says <br>.
TEST_F(JapaneseTalk, EveryPageBreaksOnlyWhereItsTextSays) {
    Boot();
    // Each placeholder holds a name as long as the store's first.
    String names = "ひだまり店";
    for (int i = 1; i < 6; ++i) names += "\tひだまり店";
    for (int record = 0; record < AppData::talks_.Length(); ++record) {
        const Array<String> fields = StringUtil::Split(StringUtil::Replace(AppData::talks_[record], names), "\t");
        for (int field = 1; field < fields.Length(); ++field) {
            const String& page = fields[field];
            const int written = static_cast<int>(StringUtil::Split(page, "<br>", false, false, false).Length());
            EXPECT_EQ(LinesLaidOut(page), written) << "talk " << record << ": " << page.ToUtf8();
            EXPECT_LE(written, 3) << "the window holds three lines; talk " << record << ": " << page.ToUtf8();
        }
    }
}

}  // namespace
}  // namespace brix::game

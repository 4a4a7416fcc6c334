// The manual's pages as the Japanese game lays them out in its window.

#include <string>

#include "framework/base/string_util.h"
#include "framework/media/text_block.h"
#include "game/app/app_data.h"
#include "game/windows/menus/manual_window.h"
#include "game/windows/sub_form.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

class JapaneseManual : public test::GameTest {
protected:
    JapaneseManual() : GameTest({.dataFolder = "", .language = "ja"}) {}
};

// The laid-out lines of a page, each as the letters of its blocks.
std::vector<std::string> LinesLaidOut(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextBlock* previous = nullptr; const TextBlock& block : layout.GetBlocks()) {
        if (!previous || block.y_ > previous->y_) lines.emplace_back();
        lines.back() += block.text_.ToUtf8();
        previous = &block;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += line + "\n";
    return joined;
}

// Japanese breaks a line between any two letters, so a line that the window has to break leaves part of a word, a
// number without its counter or a lone "す。" on the next: every line of a page is written to fit the window, breaks
// only where it says <br>, and the page ends inside the text box.
TEST_F(JapaneseManual, EveryPageBreaksOnlyWhereItsTextSays) {
    StartNewGame();
    const Ref<SubForm> manual = Open(MakeRef<SubForm>(TYPE_MANUAL));
    const TextLayout& layout = manual->GetBehaviour<ManualWindow>().GetPage();
    const auto& pages = AppData::GetInstance().manualTexts_;
    for (int page = 0; page < pages.Length(); ++page) {
        ASSERT_EQ(manual->page_, page);
        ASSERT_EQ(layout.GetText(), pages[page]);
        const std::vector<std::string> lines = LinesLaidOut(layout);
        const auto written = StringUtil::Split(pages[page], "<br>", false, false, false).Length();
        EXPECT_EQ(static_cast<int>(lines.size()), written) << "page " << page << ":\n" << Joined(lines);
        EXPECT_LE(layout.GetBlocks().back().Bottom(), layout.GetRenderingHeightF()) << "page " << page << ":\n"
                                                                                    << Joined(lines);
        Press({kRight});
    }
}

}  // namespace
}  // namespace brix::game

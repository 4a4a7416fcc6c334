// A share on the desktop, which has no share sheet: what the player is told, in each language.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/console.h"
#include "engine/files.h"
#include "engine/screen.h"
#include "engine/system_info.h"
#include "framework/base/scope_exit.h"
#include "framework/platform/velto_plugin_apps.h"
#include "support/game_test.h"

namespace brix::test {
namespace {

struct Told {
    std::string language;
    // Only the start of the toast: the path of the saved picture follows the line break.
    std::string both;
    std::string textOnly;
};

class ShareTest : public GameTest, public testing::WithParamInterface<Told> {
protected:
    // The parameter can be read this early because GoogleTest sets it before it constructs the
    // fixture.
    ShareTest() : GameTest({.dataFolder = "", .language = GetParam().language}) {}

    // Runs the share while watching the console, and returns the text of each toast in order,
    // without its eight-character "[Toast] " mark.
    std::vector<std::string> Toasts(const std::function<void()>& share) {
        std::vector<std::string> toasts;
        engine::console::SetObserver([&](engine::console::Level, std::string_view line) {
            if (line.starts_with("[Toast] ")) toasts.emplace_back(line.substr(8));
        });
        // The observer writes to a local vector, so it must be gone before this method ends, even
        // if the share throws.
        const ScopeExit unobserve([] { engine::console::SetObserver(nullptr); });
        share();
        return toasts;
    }
};

TEST_P(ShareTest, ThePlayerIsToldWhereTheTextAndThePictureWent) {
    Boot();
    const std::string shot = engine::DataFolder() + "/screenshots/_share_screenshot.png";
    // Any content will do, as the saved picture is only compared with it as text.
    engine::files::WriteText(shot, "png");

    const std::vector<std::string> toasts = Toasts([&] {
        VeltoPlugin::ShowShareChooser("Look", "https://quillbrae.test/", String(shot));
        VeltoPlugin::ShowShareChooser("Look", nullptr, nullptr);
        // With neither text nor picture there is no toast, hence two toasts from three calls.
        VeltoPlugin::ShowShareChooser(nullptr, nullptr, nullptr);
    });
    ASSERT_EQ(toasts.size(), 2u);
    const std::string prefix = GetParam().both;
    EXPECT_EQ(toasts[0].substr(0, prefix.size()), prefix);
    // What follows the known wording is the path, which is opened to prove that the picture really
    // is there.
    const std::string saved = toasts[0].substr(prefix.size());
    EXPECT_EQ(engine::files::ReadText(saved), "png");
    EXPECT_EQ(toasts[1], GetParam().textOnly);
    // The second share replaced the first one's text, and the empty third one left it alone.
    EXPECT_EQ(engine::screen::GetClipboardText(), "Look");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShareTest,
                         testing::Values(Told{"en", "Copied the text to the clipboard and saved the picture:\n",
                                              "Copied the text to the clipboard."},
                                         Told{"ja", "文をクリップボードにコピーし、画像を保存しました：\n",
                                              "文をクリップボードにコピーしました。"}),
                         [](const testing::TestParamInfo<Told>& info) { return info.param.language; });

}  // namespace
}  // namespace brix::test

/*
 * Shares through a phone that records the intents it is handed, so the tests see what was shared
 * and in which frame. Text goes out during the call itself, and a picture waits until its file
 * exists. The screenshot share hands over nothing and just calls back.
 */
#include "framework/platform/sns_share_util.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/desktop_plugin.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/system_info.h"
#include "framework/base/j_system.h"
#include "support/stand_in_plugin.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

// A share sheet that remembers what it was handed.
struct SharingPhone : StandInPlugin<SharingPhone> {
    engine::ShareReceipt StartChooser(const engine::Intent& intent) override {
        shared.push_back(intent);
        return {};
    }

    std::vector<engine::Intent> shared;
};

std::string SharedText(const engine::Intent& intent) {
    // Both at and std::get throw when the text is missing or held as another type, which fails the
    // test.
    return std::get<std::string>(intent.extras.at(engine::Intent::EXTRA_TEXT));
}

class ShareTest : public ApplicationTest {
protected:
    // Installed while the fixture is built, so it is in place before a test launches the
    // application.
    SharingPhone& phone = SharingPhone::Install();
};

TEST_F(ShareTest, ATextIsSharedAtOnceWithItsBreaksAsLines) {
    Launch();
    SNSShareUtil::ShareText("two<br>lines", "https://quillbrae.test/");
    ASSERT_EQ(phone.shared.size(), 1u);
    // The <br> has become a line break, and a tab joins the text to the address.
    EXPECT_EQ(SharedText(phone.shared[0]), "two\nlines\thttps://quillbrae.test/");
    EXPECT_FALSE(phone.shared[0].extras.contains(engine::Intent::EXTRA_STREAM));
}

TEST_F(ShareTest, APictureIsSharedTheFrameAfterItsFileExists) {
    Launch();
    const std::string path = folder.Path() + "/shot.png";
    SNSShareUtil::Share("look", "", String(path));
    driver.Step(3);
    EXPECT_TRUE(phone.shared.empty());
    engine::files::WriteText(path, "png");
    // The file is there now, but the share follows one frame later, so this step must still leave
    // the list empty.
    driver.Step(1);
    EXPECT_TRUE(phone.shared.empty());
    driver.Step(1);
    ASSERT_EQ(phone.shared.size(), 1u);
    EXPECT_EQ(std::get<std::string>(phone.shared[0].extras.at(engine::Intent::EXTRA_STREAM)), path);
}

// The game leaves its capture state when this reports back, so it must, once, and where the game runs.
TEST_F(ShareTest, TheWithdrawnScreenshotShareOnlyReportsBackTwoSecondsLater) {
    Launch();
    const std::int64_t start = JSystem::CurrentTimeMillis();
    std::vector<std::int64_t> reports;
    SNSShareUtil::ShareScreenshot("look", "", [&] {
        EXPECT_TRUE(engine::Engine::Get().IsMainThread());
        reports.push_back(JSystem::CurrentTimeMillis() - start);
    });
    ASSERT_TRUE(driver.StepUntil([&] { return !reports.empty(); }, 600));
    // Thirty more frames give a second report the chance to show up.
    driver.Step(30);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_GE(reports[0], 2000);
    EXPECT_TRUE(phone.shared.empty());
}

}  // namespace
}  // namespace brix::test

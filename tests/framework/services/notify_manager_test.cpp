/*
 * Checks which options a notification is scheduled with and how the stored notification values are
 * read and removed. The fixture installs the desktop plugin and sets the configuration to an
 * Android device outside the editor; whatever a test sends can then be read back from the plugin.
 * The stored values live in the engine's preferences as lines of one text, which the manager reads
 * when it is used and writes again after a removal.
 */
#include "framework/services/notify_manager.h"

#include <gtest/gtest.h>

#include "engine/desktop_plugin.h"
#include "engine/preferences.h"
#include "engine/system_info.h"
#include "framework/app/config.h"
#include "framework/base/scope_exit.h"
#include "support/headless_engine.h"

namespace brix::test {
namespace {

struct Notifications final : NotifyManager {};

class NotifyManagerTest : public testing::Test {
protected:
    NotifyManagerTest() {
        engine::NativePlugin::Install(std::make_unique<engine::DesktopPlugin>(engine::DataFolder()));
    }

    std::vector<std::string> Options() const {
        std::vector<std::string> options;
        // The cast relies on the constructor having installed a DesktopPlugin.
        const auto& plugin = static_cast<const engine::DesktopPlugin&>(engine::NativePlugin::Get());
        for (const auto& notification : plugin.ScheduledNotifications()) options.push_back(notification.option);
        return options;
    }

    HeadlessEngine engine;
    // Both settings are static; the scoped values put them back after each test.
    const ScopedValue<bool> onPhone{Config::ENGINE_EDITOR, false};
    const ScopedValue<int> android{Config::APPLI_TYPE, Config::APPLITYPE_ANDROID};
};

TEST_F(NotifyManagerTest, ALocalNotificationGetsItsIdAndALevelUnlessItHasOne) {
    NotifyManager::SendString(1000, "x", "@level 2 y", 5);
    NotifyManager::SendString(1000, "x", "y", 5);
    NotifyManager::SendText(1000, "x", "y", 5);
    // A level in the caller's text is kept and only the id is added. SendText puts an id and level
    // of 0 in front and moves the caller's id 5 into the text, next to the multiline switch.
    EXPECT_EQ(Options(), (std::vector<std::string>{"@id 5 @level 2 y", "@id 5 @level 0 y",
                                                   "@id 0 @level 0 @id 5 @multiline on y"}));
}

TEST_F(NotifyManagerTest, APushMessageWaitsForTheGamesService) {
    // No service is registered here, so both calls have to return quietly.
    EXPECT_NO_THROW(NotifyManager::SendPushString("friend", "x", "y"));
    EXPECT_NO_THROW(NotifyManager::SendPushText("friend", "x", "y"));
}

TEST_F(NotifyManagerTest, StoredValuesSkipEmptyLinesAndLoseOnlyTheIndicesThatExist) {
    engine::Preferences::Get().SetString(NotifyManager::NOTIFY_DATA_PREFS, "a\n\nb\nc");
    Notifications notifications;
    ASSERT_EQ(notifications.GetValuesNum(), 3);
    // Index 2 is given twice and 99 is past the end: only "c" may go, since removing index 2 once
    // more must not touch a neighbour.
    notifications.RemoveValues({2, 2, 99});
    EXPECT_EQ(notifications.GetValuesNum(), 2);
    EXPECT_EQ(notifications.GetValue(1), "b");
    EXPECT_TRUE(notifications.GetValue(2).IsNull());
    EXPECT_EQ(engine::Preferences::Get().GetString(NotifyManager::NOTIFY_DATA_PREFS), "a\nb");
}

}  // namespace
}  // namespace brix::test

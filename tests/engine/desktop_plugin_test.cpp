/*
 * Runs a DesktopPlugin against a fake desktop that records every call, then compares those
 * records, the returned receipts and the files on disk with what was expected. The plugin owns the
 * fake, and the tests look into it through a borrowed pointer. Timed work happens on a frame, so
 * those tests advance Clock first and then call OnFrame or run an engine frame. The folder tests
 * take the data folder away, or lock it as a second copy would, between plugin calls. The last few
 * tests leave the fake aside and call the real desktop functions, two of them steered by
 * environment variables.
 */
#include "engine/desktop_plugin.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/clock.h"
#include "engine/desktop_notifications.h"
#include "engine/files.h"
#include "engine/preferences.h"
#include "engine/sql_record.h"
#include "engine/system_info.h"
#include "support/headless_engine.h"

namespace brix::engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A desktop that remembers what it was asked, with a notification service and a controller when the test says so.
struct Desktop : DesktopServices {
    void CopyText(const std::string& text) override { copied.push_back(text); }
    std::string PicturesFolder() override { return pictures; }
    bool Rumble(int milliseconds) override {
        rumbles.push_back(milliseconds);
        return controller;
    }
    std::optional<std::uint32_t> ShowNotification(const std::string& title, const std::string& body) override {
        // Recorded before the service is consulted, so a refused notification still counts as an
        // attempt. The id is the new length of the list: the first notification gets 1, the second
        // 2.
        shown.push_back(title + ": " + body);
        return service ? std::optional(static_cast<std::uint32_t>(shown.size())) : std::nullopt;
    }
    void CloseNotification(std::uint32_t id) override { closed.push_back(id); }

    std::string pictures;
    bool controller = true;
    bool service = true;
    std::vector<std::string> copied;
    std::vector<int> rumbles;
    std::vector<std::string> shown;
    std::vector<std::uint32_t> closed;
};

// The engine is declared first, so it exists before the constructor body asks for the data folder
// and is destroyed after the plugin.
class DesktopPluginTest : public testing::Test {
protected:
    DesktopPluginTest() {
        auto services = std::make_unique<Desktop>();
        // Taken before the move empties the unique_ptr; it stays valid only as long as the plugin
        // keeps its services.
        desktop = services.get();
        desktop->pictures = DataFolder() + "/My Pictures";
        plugin.emplace(DataFolder(), std::move(services));
    }

    static Intent Send(const std::string& text, const std::string& picture) {
        Intent intent{.action = Intent::ACTION_SEND};
        // An empty argument leaves its extra out altogether instead of adding an empty one, so one
        // helper builds text-only, picture-only and bare intents.
        if (!text.empty()) intent.extras[Intent::EXTRA_TEXT] = text;
        if (!picture.empty()) intent.extras[Intent::EXTRA_STREAM] = picture;
        return intent;
    }

    test::HeadlessEngine engine{32, 32};
    Desktop* desktop = nullptr;
    std::optional<DesktopPlugin> plugin;
};

// What the servers sent is kept in the data folder: one removed while the game runs is claimed again before the write
// makes it anew, and where another copy has taken it meanwhile, that copy's folder is left alone until it has gone.
TEST_F(DesktopPluginTest, ItsOwnPreferencesAreWrittenOnlyInADataFolderThatThisCopyHolds) {
    const std::string data = DataFolder();
    const std::uint8_t sent[] = {7};
    files::Remove(data);
    plugin->PutPreference("news", sent);
    // Taking the lock must fail because the plugin claimed the new folder during the write and
    // still holds it.
    EXPECT_THROW(files::FolderLock{data}, Error) << "a second copy started after the write";
    EXPECT_TRUE(files::IsFile(data + "/plugin_preferences"));
    files::Remove(data);
    files::MakeFolders(data);
    {
        // Held only to the end of this block, which lets the next write after it claim the folder.
        const files::FolderLock otherCopy(data);
        plugin->PutPreference("lineup", sent);
        plugin->RemovePreference("news");
        EXPECT_THAT(files::ListNames(data), ElementsAre("lock")) << "written into the other copy's folder";
    }
    // This one write also brings over what could not be written earlier: the "lineup" value put
    // and the "news" removal made while the other copy held the folder.
    plugin->PutPreference("more", sent);
    const auto kept = Preferences::Peek(data + "/plugin_preferences");
    EXPECT_EQ(kept->GetString("lineup"), "\x07");
    EXPECT_FALSE(kept->HasKey("news"));
}

// The tables are in the data folder too: one removed while the game runs is claimed again and its tables made anew
// there, not kept in the removed file where nothing would find them; one that another copy has taken meanwhile is
// neither read nor written.
TEST_F(DesktopPluginTest, ItsTablesAreKeptOnlyInADataFolderThatThisCopyHolds) {
    const std::string data = DataFolder();
    const auto holdsOnlyRow = [&](int id) {
        // A null result counts as no rows, so the comparison with a single id fails instead of
        // dereferencing nothing.
        const auto rows = plugin->SelectSQL("club", "id", "");
        std::vector<SqlRecord> found = rows ? UnpackRows(*rows) : std::vector<SqlRecord>();
        std::vector<int> ids;
        for (const SqlRecord& row : found) ids.push_back(std::get<int>(row.at(0).second));
        return ids == std::vector<int>{id};
    };
    plugin->InsertSQL("club", PackRecord({{"id", 1}}));
    files::Remove(data);
    plugin->InsertSQL("club", PackRecord({{"id", 2}}));
    EXPECT_THROW(files::FolderLock{data}, Error) << "a second copy started after the write";
    EXPECT_TRUE(files::IsFile(data + "/tables.db"));
    EXPECT_TRUE(holdsOnlyRow(2)) << "the row went into the removed file";

    files::Remove(data);
    files::MakeFolders(data);
    {
        const files::FolderLock otherCopy(data);
        // Unlike a preference, a row is refused with an error and not kept for later: row 3 is
        // absent when the final check finds row 4 alone.
        EXPECT_THROW(plugin->InsertSQL("club", PackRecord({{"id", 3}})), Error);
        EXPECT_THROW(plugin->SelectSQL("club", "id", ""), Error);
        EXPECT_THAT(files::ListNames(data), ElementsAre("lock")) << "written into the other copy's folder";
    }
    plugin->InsertSQL("club", PackRecord({{"id", 4}}));
    EXPECT_TRUE(holdsOnlyRow(4));
}

TEST_F(DesktopPluginTest, ASharedTextGoesToTheClipboardWithItsLinkOnALineOfItsOwn) {
    EXPECT_EQ(plugin->StartChooser(Send("Look\thttps://quillbrae.test/", "")), (ShareReceipt{.textCopied = true}));
    // A newline already standing before the tab must not produce a blank line: "\n\t" ends up as
    // one newline, just as a lone tab does.
    EXPECT_EQ(plugin->StartChooser(Send("Look\n\thttps://quillbrae.test/", "")).textCopied, true);
    EXPECT_EQ(plugin->StartChooser(Send("Look", "")).textCopied, true);
    EXPECT_THAT(desktop->copied, ElementsAre("Look\nhttps://quillbrae.test/", "Look\nhttps://quillbrae.test/", "Look"));

    EXPECT_EQ(plugin->StartChooser(Send("", "")), ShareReceipt());
    Intent other = Send("Look", "");
    other.action = Intent::ACTION_MAIN;
    EXPECT_EQ(plugin->StartChooser(other), ShareReceipt());
    EXPECT_EQ(desktop->copied.size(), 3u);
}

TEST_F(DesktopPluginTest, ASharedPictureIsCopiedIntoThePicturesFolderWithoutReplacingAnEarlierOne) {
    const std::string shot = DataFolder() + "/screenshots/_share_screenshot.png";
    files::WriteText(shot, "first");
    const ShareReceipt first = plugin->StartChooser(Send("", shot));
    // The same source path is overwritten between the shares, so "first" survives only if the
    // plugin made a real copy. The test does not advance the clock in between, so the names must
    // differ even within the same moment.
    files::WriteText(shot, "second");
    const ShareReceipt second = plugin->StartChooser(Send("Look", shot));

    EXPECT_FALSE(first.textCopied);
    EXPECT_TRUE(second.textCopied);
    EXPECT_TRUE(first.savedPicture.starts_with(desktop->pictures + "/Brixolade/brixolade-20240115-"))
        << first.savedPicture;
    EXPECT_TRUE(first.savedPicture.ends_with(".png"));
    EXPECT_NE(first.savedPicture, second.savedPicture);
    EXPECT_EQ(files::ReadText(first.savedPicture), "first");
    EXPECT_EQ(files::ReadText(second.savedPicture), "second");
}

TEST_F(DesktopPluginTest, APictureThatCannotBeSavedIsNotClaimedSaved) {
    EXPECT_EQ(plugin->StartChooser(Send("", DataFolder() + "/missing.png")).savedPicture, "");
    desktop->pictures = "";
    const std::string shot = DataFolder() + "/shot.png";
    // The source exists this time, so it is the destination that fails.
    files::WriteText(shot, "png");
    EXPECT_EQ(plugin->StartChooser(Send("", shot)).savedPicture, "");
}

TEST_F(DesktopPluginTest, ANotificationIsShownOnceWhenItComesDueAndClosedWhenCancelled) {
    const std::int64_t now = Clock::UtcMillis();
    plugin->SendNotification(now + 1000, "The shop is open", "@id 0 @level 0 ");
    plugin->SendNotification(now + 60'000, "Later", "@id 1 @level 0 ");
    plugin->OnFrame();
    EXPECT_THAT(desktop->shown, IsEmpty());

    // Reaches the due time exactly, which already counts as due. The second frame after it checks
    // that nothing is shown twice.
    Clock::Advance(1000);
    plugin->OnFrame();
    plugin->OnFrame();
    EXPECT_THAT(desktop->shown, ElementsAre("Brixolade: The shop is open"));
    // Showing a notification does not drop it from the schedule; cancelling does.
    EXPECT_EQ(plugin->ScheduledNotifications().size(), 2u);

    // With these flags the shown notification goes and the waiting one stays. The id closed is the
    // 1 the fake returned.
    plugin->CancelNotifications(true, false);
    EXPECT_THAT(desktop->closed, ElementsAre(1u));
    ASSERT_EQ(plugin->ScheduledNotifications().size(), 1u);
    EXPECT_EQ(plugin->ScheduledNotifications()[0].text, "Later");
}

TEST_F(DesktopPluginTest, TheEngineLooksForDueNotificationsEveryFrame) {
    auto services = std::make_unique<Desktop>();
    // The installed plugin takes ownership, so this reference is the test's only way to the second
    // fake.
    Desktop& seen = *services;
    NativePlugin::Install(std::make_unique<DesktopPlugin>(DataFolder(), std::move(services)));
    NativePlugin::Get().SendNotification(Clock::UtcMillis() + 100, "Open", "");
    FrameListener game;
    engine->Start(game);
    engine->RunFrame();
    EXPECT_THAT(seen.shown, IsEmpty());
    Clock::Advance(100);
    engine->RunFrame();
    EXPECT_THAT(seen.shown, ElementsAre("Brixolade: Open"));
    engine->Stop();
}

TEST_F(DesktopPluginTest, WithoutANotificationServiceANotificationIsOnlyRemembered) {
    desktop->service = false;
    plugin->SendNotification(Clock::UtcMillis(), "Now", "");
    plugin->OnFrame();
    plugin->OnFrame();
    // Two frames but one attempt: a refusal is not retried. No id came back, so cancelling has
    // nothing to close.
    EXPECT_EQ(desktop->shown.size(), 1u);
    plugin->CancelNotifications(true, true);
    EXPECT_THAT(desktop->closed, IsEmpty());
    EXPECT_THAT(plugin->ScheduledNotifications(), IsEmpty());
}

TEST_F(DesktopPluginTest, AVibrationPatternRumblesEachRunWhenItsTimeComes) {
    plugin->Vibrator({0, 50});
    EXPECT_THAT(desktop->rumbles, ElementsAre(50));

    desktop->rumbles.clear();
    // Numbers alternate between a wait and a run: wait 100, rumble 30, wait 200, rumble 40. The
    // runs start at 100 and at 100 + 30 + 200 = 330 ms, and the frames at 99 and 329 check that
    // neither comes early. The leading 0 is a Rumble(0) made at once because this pattern opens
    // with a wait.
    plugin->Vibrator({100, 30, 200, 40});
    EXPECT_THAT(desktop->rumbles, ElementsAre(0));
    Clock::Advance(99);
    plugin->OnFrame();
    EXPECT_THAT(desktop->rumbles, ElementsAre(0));
    Clock::Advance(1);
    plugin->OnFrame();
    Clock::Advance(229);
    plugin->OnFrame();
    EXPECT_THAT(desktop->rumbles, ElementsAre(0, 30));
    Clock::Advance(1);
    plugin->OnFrame();
    // Long after the last run, nothing further is recorded: the pattern does not repeat.
    Clock::Advance(1000);
    plugin->OnFrame();
    EXPECT_THAT(desktop->rumbles, ElementsAre(0, 30, 40));
}

TEST_F(DesktopPluginTest, AHeadlessDesktopRumblesNothingAndShowsNothing) {
    const auto services = DesktopServices::Make(true, DataFolder());
    EXPECT_FALSE(services->Rumble(50));
    EXPECT_EQ(services->ShowNotification("Brixolade", "Now"), std::nullopt);
    EXPECT_EQ(services->PicturesFolder(), DataFolder() + "/pictures");
}

TEST_F(DesktopPluginTest, PicturesGoWhereTheUsersFolderListSays) {
    const std::string home = DataFolder() + "/home";
    setenv("HOME", home.c_str(), 1);
    // Both variables must be unset, or the caller's own settings would decide the result. The
    // checks then climb in precedence: the default under HOME, the folder list, and last the
    // variable, which beats the list.
    unsetenv("XDG_PICTURES_DIR");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(FindPicturesFolder(), home + "/Pictures");
    files::WriteText(home + "/.config/user-dirs.dirs",
                     "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/画像\"\n");
    EXPECT_EQ(FindPicturesFolder(), home + "/画像");
    setenv("XDG_PICTURES_DIR", "/srv/pictures", 1);
    EXPECT_EQ(FindPicturesFolder(), "/srv/pictures");
}

TEST_F(DesktopPluginTest, WithoutASessionBusNoNotificationIsShownAndNothingBreaks) {
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + DataFolder() + "/no-bus").c_str(), 1);
    EXPECT_EQ(notifications::Show("Brixolade", "Now"), std::nullopt);
    // Must return quietly even though no bus can be reached.
    notifications::Close(1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    setenv("XDG_RUNTIME_DIR", DataFolder().c_str(), 1);
    EXPECT_EQ(notifications::SessionBusAddress(), "");
}

}  // namespace
}  // namespace brix::engine

/*
 * Calls the plugin bridge as the framework does and checks what it answers, what it hands to the
 * plugin, and when it answers without asking. Tests that need a device with certain traits install
 * a Phone and set its fields, and the others run against the desktop's plugin or none. Bridge has
 * just a headless engine, while BridgeInApplication launches an application for what needs
 * workers, forms or many frames. The configuration is static, so a switch set in a test applies to
 * the calls that follow it.
 */
#include "framework/platform/velto_plugin.h"

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/clock.h"
#include "engine/desktop_plugin.h"
#include "engine/files.h"
#include "engine/screen.h"
#include "engine/system_info.h"
#include "framework/app/application_screen.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/java_plugin.h"
#include "framework/forms/language_select_form.h"
#include "framework/media/image.h"
#include "framework/platform/async_thread.h"
#include "framework/platform/display_metrics.h"
#include "framework/platform/editor_dialog.h"
#include "framework/platform/velto_plugin_apps.h"
#include "framework/platform/velto_plugin_sql.h"
#include "framework/services/velto_club.h"
#include "support/engine_printers.h"
#include "support/headless_engine.h"
#include "support/stand_in_plugin.h"
#include "support/test_application.h"

namespace brix::VeltoPlugin {
namespace {

namespace files = engine::files;
using testing::ElementsAre;

// A phone of which each test says what matters to it.
struct Phone : test::StandInPlugin<Phone> {
    int GetSdk() override { return sdk; }
    std::string GetRelease() override { return release; }
    std::string GetModel() override { return model; }
    int GetStatusBarHeight() override { return 63; }
    int GetStatusBarPosition() override { return 1; }
    // Asked runs before the comma yields the answer, so the question is counted and its thread
    // checked.
    bool IsTablet() override { return Asked(), true; }
    float GetScaleRatio(int, int, int, int) override { return Asked(), 250; }
    void SetResult(int code, const std::string& extras) override { result = std::to_string(code) + ":" + extras; }
    engine::ShareReceipt StartChooser(const engine::Intent& intent) override {
        chosen = intent;
        return {};
    }
    // While installed is empty, no application with a name counts as installed.
    bool IsInstalledApplication(const std::string& name) override { return name == installed; }
    std::shared_ptr<engine::PluginJob> LaunchBonusFlowAsync(const std::string&, int) override {
        // This job is over before it is first polled, so the caller can go straight to its answer.
        struct Finished : engine::PluginJob {
            explicit Finished(std::string answer) : answer(std::move(answer)) {}
            bool IsRunning() override { return false; }
            std::optional<std::string> GetResult() override { return answer; }
            std::string answer;
        };
        return std::make_shared<Finished>(bonusAnswer);
    }

    // Checks that the question arrives on the main thread and counts it. A count that stays the
    // same shows that the bridge answered from what it had remembered.
    void Asked() {
        EXPECT_TRUE(engine::Engine::Get().IsMainThread());
        ++questions;
    }

    int sdk = 25;
    std::string release = "4.4.2";
    std::string model;
    int questions = 0;
    std::string result;
    engine::Intent chosen;
    std::string bonusAnswer;
    std::string installed;
};

class Bridge : public testing::Test {
protected:
    // In the editor, text entry would go to the external tool, which one test below turns on for
    // itself.
    Bridge() { Config::ENGINE_EDITOR = false; }

    // Starts the engine with a listener that does nothing, then runs a whole frame at the new
    // size. The size that the bridge has cached is not refreshed by this, so a test that has
    // already read it must reset it.
    void Resize(int width, int height) {
        engine->Start(idle_);
        engine::screen::ResizeWindow(width, height);
        engine->RunFrame();
    }

    test::HeadlessEngine engine;
    engine::Prompts::Script& script = engine::Prompts::Get().GetScript();
    const std::string data = engine::DataFolder();

private:
    engine::FrameListener idle_;
};

class BridgeInApplication : public test::ApplicationTest {};

TEST_F(Bridge, TheDesktopPassesForARecentPhone) {
    Init(0, false);
    EXPECT_EQ(GetParam("ENGINE_VERSION"), "6000.0.0");
    EXPECT_EQ(GetParam("unset"), "");
    EXPECT_EQ(GetEngineVersion(), 600000);
    EXPECT_EQ(GetSDK(), 30);
    EXPECT_EQ(GetReleaseNumber(), "11");
    EXPECT_EQ(GetStatusBarHeight(), 0);
    EXPECT_TRUE(GetSafeArea().IsNull());
    EXPECT_EQ(GetNotificationFilter(), 3);
}

TEST_F(Bridge, AClockReceiverThatFailsIsCountedAndTheStartGoesOn) {
    struct Refusing : Phone {
        void SetClockReceiverEnabled(bool) override { throw InvalidOperationException("no receiver"); }
    };
    engine::NativePlugin::Install(std::make_unique<Refusing>());
    // Exceptions may have been ignored before this point, so the test compares with the earlier
    // count instead of with 1.
    const int ignored = IgnoredExceptionCount();
    Init(0, false);
    EXPECT_EQ(IgnoredExceptionCount(), ignored + 1);
    EXPECT_EQ(GetParam("ENGINE_VERSION"), "6000.0.0");
}

TEST_F(Bridge, OtherApplicationTypesNeverReachThePlugin) {
    Config::APPLI_TYPE = Config::APPLITYPE_IPHONE;
    // With no plugin to ask, the values below can come from nowhere but the bridge's own defaults.
    engine::NativePlugin::Install(nullptr);
    Init(0, false);
    PutPreference("key", {1});
    EXPECT_TRUE(GetPreference("key").IsNull());
    EXPECT_EQ(GetSDK(), 21);
    EXPECT_EQ(GetRelease(), "5.0");
    EXPECT_THAT(GetBatteryInfo(), ElementsAre(0, 0));
    EXPECT_FLOAT_EQ(GetScaleRatio(240, 240), 300);
    EXPECT_TRUE(GetNotificationData().IsNull());
    EXPECT_EQ(GetNotificationDataDirect().Length(), 0);
    EXPECT_TRUE(HasPermission("camera"));
    EXPECT_EQ(ShowDialog(ui::Dialog::DIALOG_INFO, "", "", ""), -1);
    EXPECT_THAT(ShowFepPanel("", "Ada", 0, "", "", 8), ElementsAre("Ada", "Ada"));
    EXPECT_THAT(LaunchBonusFlow("", 0), ElementsAre("-2", "", String()));
    EXPECT_FALSE(MakeFontTexture("A", -1, 12));
}

TEST_F(Bridge, AnOldNotchedPhoneHasBarsAndASafeArea) {
    Phone& phone = Phone::Install();
    phone.release = "8.1.0 beta";
    phone.model = "CPH1851";
    // The words behind the number are dropped, so "8.1.0 beta" gives "8.1.0".
    EXPECT_EQ(GetReleaseNumber(), "8.1.0");
    EXPECT_EQ(GetStatusBarHeight(), 63);
    EXPECT_EQ(GetStatusBarPosition(), 1);
    // The order is left, top, right, bottom. On its side the phone keeps 44 free at both ends and
    // 21 below, and upright, further down, 44 above and 34 below.
    EXPECT_THAT(GetSafeArea(), ElementsAre(44, 0, 44, 21));
    EXPECT_EQ(GetSensorHousing(), Alignment::Left);
    Resize(480, 720);
    EXPECT_THAT(GetSafeArea(), ElementsAre(0, 44, 0, 34));
    EXPECT_EQ(GetSensorHousing(), Alignment::Top);
}

TEST_F(Bridge, WhatARecentPhoneDoesNotTellHasItsDefault) {
    Phone& phone = Phone::Install();
    // The test above had sdk 25. At 26 the height and position of the bar are 0, although the
    // phone would still answer 63 and 1.
    phone.sdk = 26;
    phone.release = "";
    EXPECT_EQ(GetStatusBarHeight(), 0);
    EXPECT_EQ(GetStatusBarPosition(), 0);
    EXPECT_EQ(GetReleaseNumber(), "7.0");
}

TEST_F(Bridge, TheWindowSizeIsCachedUntilReset) {
    // The smaller of the two ratios counts: 1280 * 100 / 240 is about 533 and 720 * 100 / 280
    // about 257, so the height decides. After the reset the window is 500 by 900, and the width
    // decides with about 208.
    EXPECT_FLOAT_EQ(GetScaleRatio(240, 280), 720 * 100 / 280.0f);
    Resize(500, 900);
    EXPECT_EQ(GetAppWidth(), 1280);
    UpdateAppSize();
    // This is the cached height of 720, not the window's width of 500, so UpdateAppSize has not
    // taken over the new size. ResetAppSize does that.
    EXPECT_EQ(GetAppWidth(), 720);
    ResetAppSize();
    EXPECT_FLOAT_EQ(GetScaleRatio(240, 280), 500 * 100 / 240.0f);
}

TEST_F(Bridge, TheDesktopStoresScreenKeepsItsProportions) {
    Resize(3000, 1000);
    EXPECT_EQ(GetSteamScreenSize(), Size(3000, 1000));
    IApplication::screenLimit_ = true;
    // The limit holds the width to 2.5 times the height, so 3000 by 1000 loses 500 of its width.
    EXPECT_EQ(GetSteamScreenSize(), Size(2500, 1000));
    Resize(1000, 1000);
    // A window that is too narrow loses height instead, down to 4:3, which makes 1000 wide 750
    // high.
    EXPECT_EQ(GetSteamScreenSize(), Size(1000, 750));
}

TEST_F(Bridge, DisplayMetricsUseTheRealSizeOnlyInFullScreen) {
    EXPECT_FLOAT_EQ(DisplayMetrics::XDPI(), 1.6f);
    Phone::Install();
    const engine::DisplayInfo display{.widthPixels = 1200, .heightPixels = 700, .realWidth = 1400, .realHeight = 720};
    Config::FULLSCREEN = false;
    DisplayMetrics::UpdateFrom(display);
    EXPECT_EQ(DisplayMetrics::WidthPixels(), 1280);
    EXPECT_EQ(DisplayMetrics::HeightPixels(), 700);
    Fullscreen(true);
    DisplayMetrics::UpdateFrom(display);
    // The same figures gave 1280 outside full screen, and now realWidth decides.
    EXPECT_EQ(DisplayMetrics::WidthPixels(), 1400);
}

// The thread sanitizer's build sees the race that writing the unchanged density again would be.
TEST_F(Bridge, MeasuringTheDisplayAgainLeavesTheDensityThatALoaderReadsAlone) {
    DisplayMetrics::Update();
    const float density = DisplayMetrics::Density();
    std::atomic<bool> done = false;
    std::thread loader([&] {
        while (!done) EXPECT_FLOAT_EQ(DisplayMetrics::Density(), density);
    });
    for (int i = 0; i < 100; ++i) DisplayMetrics::Update();
    // The loader loops until it sees this, so it must be set before the join or the test would
    // never end.
    done = true;
    loader.join();
}

TEST_F(Bridge, PreferencesAreStoredAtOnceUnderTheRootFolder) {
    PutPreference("0001", {0, 10, 255});
    PutPreference("gone", {1});
    RemovePreference("gone");
    Config::ROOT_FOLDER = "box/";
    PutPreference("0001", Bytes(0));

    // A new plugin knows nothing that the old one merely held in memory, so the reads below show
    // that the values had been stored.
    Phone::Install();
    EXPECT_THAT(GetPreferenceKeys(), ElementsAre("box/0001"));
    // A stored empty value comes back with length 0, while a removed key gives null.
    EXPECT_EQ(GetPreference("0001").Length(), 0);
    Config::ROOT_FOLDER = "";
    // Without a root folder, the key inside box is left out, so the two entries named 0001 stay
    // apart.
    EXPECT_THAT(GetPreferenceKeys(), ElementsAre("0001"));
    EXPECT_THAT(GetPreference("0001"), ElementsAre(0, 10, 255));
    EXPECT_TRUE(GetPreference("gone").IsNull());
}

TEST_F(Bridge, ScreenshotsAreStampedAndStayInTheirFolder) {
    // The stamp is in local time, so the zone is set to make noon come out as 120000 on machines
    // in other zones too.
    setenv("TZ", "UTC", 1);
    String name;
    // A bare extension gets the stamp as its whole name. A name with {date} gets it in that place.
    EXPECT_TRUE(SaveToSd("png", {7}, &name));
    EXPECT_EQ(name, "20240115-120000.png");
    EXPECT_TRUE(SaveToSd("shot_{date}.png", {8}));
    EXPECT_THAT(ReadFile(data + "/screenshots/shot_20240115-120000.png"), ElementsAre(8));

    EXPECT_FALSE(SaveToSd("../escape.png", {9}, &name));
    // The variable still held the name of the first screenshot, and a refused save must clear it
    // so that no caller takes the old name for a new file.
    EXPECT_TRUE(name.IsNull());
    EXPECT_TRUE(ReadFile(data + "/escape.png").IsNull());
}

TEST_F(Bridge, CopyDirectoryReplacesTheDestinationButNeverItsSource) {
    files::WriteText(data + "/a/sub/save", "precious");
    // The stale file shows whether the destination is replaced or merely added to.
    files::WriteText(data + "/b/stale", "");
    CopyDirectory(data + "/a", data + "/b");
    EXPECT_EQ(files::ReadText(data + "/b/sub/save"), "precious");
    EXPECT_FALSE(files::IsFile(data + "/b/stale"));

    // Replacing any of these three destinations would take a/sub/save with it: the first is the
    // source spelled differently, the second contains the source, and the third lies inside it.
    // All are refused before anything is touched, as the last check shows.
    EXPECT_THROW(CopyDirectory(data + "/a", data + "/b/../a"), IOException);
    EXPECT_THROW(CopyDirectory(data + "/a/sub", data + "/a"), IOException);
    EXPECT_THROW(CopyDirectory(data + "/a", data + "/a/sub"), IOException);
    EXPECT_EQ(files::ReadText(data + "/a/sub/save"), "precious");
}

TEST_F(Bridge, DialogsAndTextEntryAnswerInTheFrameworksTerms) {
    script.dialogAnswers = {engine::DialogAnswer::Yes};
    EXPECT_EQ(ShowDialog(ui::Dialog::DIALOG_YESNO, "接続確認", "Again?", "Retry,Cancel"), ui::Dialog::BUTTON_YES);
    // The script held one answer, which the first dialog used up, so this one goes unanswered and
    // counts as No.
    EXPECT_EQ(ShowDialog(ui::Dialog::DIALOG_YESNO, nullptr, "Again?", nullptr), ui::Dialog::BUTTON_NO);
    EXPECT_EQ(script.dialogs.at(0).title, "接続確認");

    // The first entry of a result is the accepted text, or null after a cancel, and the second is
    // the text as it stood. Accepting an empty text therefore gives two empty strings, not a null.
    script.textAnswers = {{true, ""}, {false, "typed"}};
    EXPECT_THAT(ShowFepPanel("Name", "old", 2, "OK", "Back", 8), ElementsAre("", ""));
    StartFepPanel("Name", "old", 2, "OK", "Back", 8);
    EXPECT_TRUE(IsFepPanelFinish());
    EXPECT_THAT(GetFepPanelResult(), ElementsAre(String(), "typed"));
    StartFepPanel("Name", "old", 2, "OK", "Back", 8);
    // No scripted answer is left, so this panel stays open.
    EXPECT_FALSE(IsFepPanelFinish());

    Config::GUI_DIALOG = Config::GUI_INPUTPANEL = true;
    EXPECT_EQ(ShowDialog(ui::Dialog::DIALOG_INFO, "", "", ""), -1);
    EXPECT_THROW(ShowFepPanel("", "", 0, "", "", 0), Exception);
}

TEST_F(Bridge, TheEditorsToolGetsEachValueWholeAndAnswersInTokens) {
    Config::ENGINE_EDITOR = true;
    // The tool and the file it writes have relative names, so the working folder must be the
    // test's own.
    std::filesystem::current_path(data);
    // The script writes its arguments to a file, each followed by a bar, and prints two quoted
    // tokens. A single zero byte in a token means null. In the other, %20 turns into a space, the
    // plus sign stays, and the last two bytes are ゲ in Shift_JIS.
    files::WriteText("EditorDialogs.exe", R"(#!/bin/sh
printf '%s|' "$@" > arguments
printf '"\000" "a%%20b+\203\121"')");
    std::filesystem::permissions("EditorDialogs.exe", std::filesystem::perms::owner_all);

    EXPECT_THAT(ShowFepPanel(R"(a" "b)", "$(x)", 2, nullptr, "No", 8), ElementsAre(String(), "a b+ゲ"));
    // The quotes and the $(x) arrive unchanged, so no shell has split or run them. The null label
    // is not passed at all, which puts No directly behind the 2.
    EXPECT_EQ(files::ReadText("arguments"), R"(640,440|input|a" "b|$(x)|2|No|8|)");
    EXPECT_FALSE(util::Dialog::LastProcess());
    // The editor has no advertising id, and goes by the machine's name instead.
    EXPECT_FALSE(GetAdvertisingId().IsEmpty());
}

TEST_F(Bridge, FontTexturesAreUprightAndCutBlocksFail) {
    // Behind eight bytes of size come pixels of four bytes with alpha first, so 255, 1, 2, 3 reads
    // back as the color 1, 2, 3 with alpha 255.
    const Bytes block{0, 0, 0, 1, 0, 0, 0, 2, 255, 1, 2, 3, 255, 4, 5, 6};
    EXPECT_EQ(MakeFontTexture(block)->GetPixel(0, 0), (engine::Color{1, 2, 3, 255}));
    // The sizes ask for far more than the four bytes that follow. Their product does not fit in 32
    // bits, so the length check has to hold for such values as well.
    EXPECT_THROW(MakeFontTexture(Bytes{0x7F, 0, 0, 0, 0x7F, 0, 0, 0, 1, 2, 3, 4}), EOFException);
    EXPECT_FALSE(MakeFontTexture("", -1, 12));

    EXPECT_EQ(GetFontTextureSize("遊園", 20), SizeF(40, 20));
    EXPECT_EQ(MakeFontTexture("遊園", -1, 20)->GetWidth(), 40);
    // The 2 adds twice its value to the width: 40 + 2 * 2 = 44.
    EXPECT_EQ(MakeFontTextureBold("遊園", -1, 20, 2, 0)->GetWidth(), 44);
}

TEST_F(Bridge, NotificationsAreDueAfterTheirDelayAndCancelledByKind) {
    // This refers to the phone's own list, so it shows the effect of each cancel without being
    // fetched again.
    const auto& scheduled = Phone::Install().ScheduledNotifications();
    SendNotification(1000, "soon", "");
    SendNotification(60'000, "later", "@id=2");
    engine::Clock::Advance(5000);
    CancelNotifications(true, false);
    ASSERT_EQ(scheduled.size(), 1u);
    // The delay counts from the moment of sending, so the 5000 by which the clock has moved since
    // are not added.
    EXPECT_EQ(scheduled[0].dueTime, test::HeadlessEngine::START_TIME + 60'000);
    CancelNotifications(false, true);
    EXPECT_TRUE(scheduled.empty());
}

TEST_F(Bridge, WhatGoesToOtherApplicationsIsWrittenInTheirFormats) {
    Phone& phone = Phone::Install();
    SetResult(7, {{"said", R"(say "hi")"}, {"n", "2"}});
    EXPECT_EQ(phone.result, R"(7:said = "say \"hi\""  , n = "2" )");
    SetResult(7, nullptr);
    EXPECT_EQ(phone.result, "7:");

    phone.bonusAnswer = R"("0","Welcome","")";
    // The empty third entry of the plugin's answer is handed on as null.
    EXPECT_THAT(LaunchBonusFlow("data", 3), ElementsAre("0", "Welcome", String()));

    ShowShareChooser("Look", "https://example.com/", "");
    EXPECT_EQ(phone.chosen.type, "text/plain");
    EXPECT_EQ(std::get<std::string>(phone.chosen.extras.at(engine::Intent::EXTRA_TEXT)), "Look\thttps://example.com/");
    // Null text and address leave the text entry out altogether instead of sending an empty one.
    ShowShareChooser(nullptr, nullptr, "/shots/a.png");
    EXPECT_EQ(phone.chosen.type, "image/png");
    EXPECT_FALSE(phone.chosen.extras.contains(engine::Intent::EXTRA_TEXT));
    EXPECT_EQ(std::get<std::string>(phone.chosen.extras.at(engine::Intent::EXTRA_STREAM)), "/shots/a.png");
}

TEST_F(Bridge, TheCompanionAppsAccountIsTheTextInItsFirstRow) {
    Phone& phone = Phone::Install();
    InsertSQL("club_user", {{"id", 1}, {"account", String("ada")}});
    InsertSQL("club_user", {{"id", 2}, {"account", String("bob")}});
    // The rows are there already, but they do not count until the companion app is installed.
    EXPECT_TRUE(GetAccount().IsNull());
    phone.installed = VeltoClub::PACKAGE_NAME;
    EXPECT_EQ(GetAccount(), "ada");
    // The first row now holds a number instead of text. The answer is null and does not move on to
    // bob in the second row.
    UpdateSQL("club_user", {{"account", 7}}, "id = 1", {});
    EXPECT_TRUE(GetAccount().IsNull());
    // The empty condition matches all rows, so the table is empty afterwards.
    DeleteSQL("club_user", "", {});
    EXPECT_TRUE(GetAccount().IsNull());
}

TEST_F(Bridge, APermissionRequestIsGrantedThroughTheWorkflow) {
    struct Workflow : PermissionWorkflow {
        void RequestPermission(const String& name, bool) override { RequestPermission2(name); }
        void OnPermit(const String& name) override { granted.push_back(name); }
        void OnNotPermit(const String&) override { ADD_FAILURE(); }
        std::vector<String> granted;
    } workflow;
    SetPermissionWorkflow(&workflow);
    // An empty name must not get as far as OnPermit, or the list below would have two entries.
    RequestPermission("", false);
    RequestPermission("storage", false);
    EXPECT_THAT(workflow.granted, ElementsAre("storage"));
}

TEST_F(Bridge, AJobIsPolledToItsEnd) {
    struct Job : engine::PluginJob {
        // Polls 1 and 2 say the job is running and poll 3 says it is not, so the result "3" shows
        // that polling stopped right there.
        bool IsRunning() override { return ++polls < 3; }
        std::optional<std::string> GetResult() override { return std::to_string(polls); }
        int polls = 0;
    };
    EXPECT_EQ(AsyncThread::CallStatic([](auto&) { return std::make_shared<Job>(); }), "3");
    EXPECT_TRUE(AsyncThread::CallStatic([](auto&) { return nullptr; }).IsNull());
}

TEST(LaunchArguments, ReachTheFrameworkAsTheyWereGiven) {
    // Spaces inside a word, an ideographic space and an empty word at the end would be lost if the
    // arguments were joined and split carelessly.
    const std::vector<std::string> given{"--lang", "ja", "My Saves", "遊園　地", ""};
    const test::HeadlessEngine engine({.launchArguments = given});
    Config::ENGINE_EDITOR = false;
    std::vector<std::string> read;
    for (const String& word : ApplicationScreen::ParseLaunchArguments(GetLaunchArguments()))
        read.push_back(word.ToUtf8());
    EXPECT_EQ(read, given);
}

TEST_F(BridgeInApplication, AWorkersQuestionIsAskedOnTheMainThreadAndOnlyOnce) {
    Phone& phone = Phone::Install();
    Launch();
    // Reads the count and sets it back to 0, so each check covers just the calls since the one
    // before.
    const auto asked = [&] { return std::exchange(phone.questions, 0); };
    const JThread worker = JThread::Run([] { EXPECT_TRUE(IsTablet()); });
    // The question has to be taken over by the main thread, which is this one, so frames must run
    // while the worker waits.
    ASSERT_TRUE(driver.StepUntil([&] { return !worker.IsAlive(); }));
    asked();
    EXPECT_TRUE(IsTablet());
    EXPECT_EQ(asked(), 0);

    // The same arguments are asked about once, and the remembered 250 serves the second call.
    EXPECT_EQ(GetScaleRatio(100, 100) + GetScaleRatio(100, 100), 500);
    EXPECT_EQ(asked(), 1);
}

TEST_F(BridgeInApplication, OnlyThePluginsPlatformIsAskedForMemoryLocaleAndZone) {
    Launch();
    const JRuntime& runtime = JRuntime::GetRuntime();
    // The sanitizers' allocators keep their blocks out of the C library's heap, whose figures then stay at 0.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    EXPECT_GT(runtime.TotalMemory(), 0);
#endif
    // Each pair misses one of the two conditions: the first has another application type, and the
    // second has the right one but runs in the editor.
    for (const auto& [type, editor] : {std::pair{Config::APPLITYPE_STEAM, false}, {Config::APPLITYPE_ANDROID, true}}) {
        Config::APPLI_TYPE = type;
        Config::ENGINE_EDITOR = editor;
        EXPECT_EQ(runtime.TotalMemory(), 0);
        EXPECT_EQ(runtime.FreeMemory(), 0);
        const Array<String> locale = JavaPlugin::GetDefaultLocale();
        ASSERT_EQ(locale.Length(), 2);
        EXPECT_EQ(locale[0], "ja");
        EXPECT_EQ(locale[1], "JP");
        EXPECT_EQ(JavaPlugin::GetDefaultTimeZone(), "Asia/Tokyo");
    }
}

TEST_F(BridgeInApplication, TheLanguagePanelIsAFormWhoseResultIsReadOnce) {
    test::TestApplication& app = Launch();
    Config::FORM_LANGUAGESELECT = true;
    StartLanguagePanel({"日本語", "English"}, 1, nullptr, 0);
    driver.Step(3);
    EXPECT_TRUE(app.GetFormManager()->GetTopForm().Is<LanguageSelectForm>());
    // The panel was started with entry 1 selected, so accepting it unchanged gives "1".
    driver.Press(engine::key::RETURN);
    ASSERT_TRUE(driver.StepUntil([&] { return app.GetFormManager()->GetTopForm() == app.form; }, 50));
    EXPECT_EQ(GetLanguagePanelResult()[0], "1");
    // The read above has used up the result, so both entries are null now.
    EXPECT_THAT(GetLanguagePanelResult(), ElementsAre(String(), String()));
}

}  // namespace
}  // namespace brix::VeltoPlugin

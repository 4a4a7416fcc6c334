// Replays, captures, the container and the other seldom used facilities, in a running application.
#include <gmock/gmock.h>

#include <filesystem>
#include <future>
#include <thread>
#include <tuple>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/preferences.h"
#include "engine/system_info.h"
#include "engine/url_opener.h"
#include "framework/app/action_replay.h"
#include "framework/app/application_manager.h"
#include "framework/app/config.h"
#include "framework/app/splash_screen.h"
#include "framework/base/j_system.h"
#include "framework/base/streams.h"
#include "framework/forms/review_form.h"
#include "framework/forms/surface_base.h"
#include "framework/graphics/canvas.h"
#include "framework/io/record_store.h"
#include "framework/io/storage.h"
#include "framework/io/stream_util.h"
#include "framework/platform/plugin_base.h"
#include "framework/platform/profiler.h"
#include "framework/platform/time_util.h"
#include "framework/platform/velto_plugin.h"
#include "framework/platform/velto_plugin_sql.h"
#include "framework/platform/web_box.h"
#include "framework/reflection/type_builder.h"
#include "support/headless_engine.h"
#include "support/mutations.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

namespace files = engine::files;
using testing::ElementsAre;
using Facilities = ApplicationTest;

// Builds the smallest replay that carries a save: version 1, no frames, one file, then its name
// and three zero bytes as its content. The test of the recording written at quit reads the same
// order back.
Bytes ReplayHolding(const String& file) {
    ByteArrayOutputStream out;
    for (const int versionFramesFiles : {1, 0, 1}) StreamUtil::WriteInt(out, versionFramesFiles);
    StreamUtil::WriteString(out, file);
    StreamUtil::Write(out, Bytes(3), true);
    return out.ToByteArray();
}

TEST_F(Facilities, AReplayKeepsThePlayersSavesOnDiskAndStaysInItsFolder) {
    Launch();
    const std::string store = Storage::GetFolder(Storage::MEDIA_RECORDSTORE).ToUtf8();
    files::WriteText(store + "/mine", "precious");
    // A name that climbs out of the folder is refused before the player's store is touched, as the
    // unchanged listing shows.
    EXPECT_THROW(ActionReplay::Load(ReplayHolding("../escaped")), IllegalFileException);
    EXPECT_THAT(files::ListFiles(store), ElementsAre("mine"));

    // Loading moves the player's store aside to a folder with ".player" added to its name, and the
    // replay's files take its place. Stopping the application swaps them back.
    ActionReplay::Load(ReplayHolding("theirs"));
    EXPECT_THAT(files::ListFiles(store), ElementsAre("theirs"));
    EXPECT_EQ(files::ReadText(store + ".player/mine"), "precious");
    driver.Stop();
    EXPECT_THAT(files::ListFiles(store), ElementsAre("mine"));
}

// The store that a replay puts in the place of the player's, and the player's put back, are claimed as the player's
// was, and a data folder removed meanwhile is claimed again before either is made, so that no other copy writes there.
TEST(Replays, WriteOnlyInFoldersThatThisCopyHasClaimed) {
    const HeadlessEngine engine({.claimedFolders = {Storage::RECORDSTORE_FOLDER}});
    const std::string data = engine::DataFolder();
    const std::string store = Storage::GetFolder(Storage::MEDIA_RECORDSTORE).ToUtf8();
    ActionReplay::Load(ReplayHolding("theirs"));
    // A folder can be claimed once only, so a failed attempt to lock it is the proof that this
    // copy already holds the claim. The later checks rest on the same idea.
    EXPECT_THROW(files::FolderLock::OnTheFolder(store), engine::Error) << "the replay's store";
    ActionReplay::Restore();
    EXPECT_THROW(files::FolderLock::OnTheFolder(store), engine::Error) << "the player's store, put back";

    // This removes the claims' lock files along with everything else, so the next Load has to make
    // and claim the data folder as well as the store.
    files::Remove(data);
    ActionReplay::Load(ReplayHolding("theirs"));
    EXPECT_THROW(files::FolderLock{data}, engine::Error) << "a second copy started after the replay's start";
    EXPECT_THROW(files::FolderLock::OnTheFolder(store), engine::Error);
    // Removed while the replay plays: there is nothing to put back, and nothing is made.
    files::Remove(data);
    ActionReplay::Restore();
    EXPECT_FALSE(files::IsFolder(data));
    ActionReplay::Forget();
}

TEST_F(Facilities, SavesSetAsideByAKilledReplayReturnAtTheNextStart) {
    // Both folders are laid out before Launch, as a run killed in the middle of a replay leaves
    // them: the player's saves aside, the replay's in the store. Starting must drop the second and
    // bring back the first.
    files::WriteText(folder.Path() + "/rs.player/mine", "precious");
    files::WriteText(folder.Path() + "/rs/theirs", "snapshot");
    Launch();
    EXPECT_THAT(files::ListFiles(folder.Path() + "/rs"), ElementsAre("mine"));
}

TEST_F(Facilities, ARecordedClickPlaysBackAsTheSameTouches) {
    // The recordings' folder is a relative path, so the working directory is moved to keep them
    // inside the temporary folder.
    std::filesystem::current_path(folder.Path());
    // The preference has to be set before Launch for this run to be recorded.
    engine::Preferences::Get().SetString(ActionReplay::PREF_RECORD, "on");
    TestApplication& app = Launch();
    Config::ENGINE_EDITOR = true;
    // Taking the touches also empties the application's list, so that those of the playback are
    // not mixed with the live ones.
    const auto takeTouches = [&] {
        std::vector<std::array<int, 3>> touches;
        for (const TouchEvent& e : std::exchange(app.touches, {})) touches.push_back({e.type, e.x, e.y});
        return touches;
    };
    driver.Click({330, 180});
    const auto live = takeTouches();
    // Without this, a click that gave no touches would compare equal to a playback that gave none.
    ASSERT_FALSE(live.empty());

    ActionReplay::Load(ActionReplay::Save());
    driver.Step(20);
    EXPECT_EQ(takeTouches(), live);
    Config::ENGINE_EDITOR = false;
}

TEST_F(Facilities, DamagedReplaysNeitherCrashNorHangNorAskForTooMuch) {
    std::filesystem::current_path(folder.Path());
    engine::Preferences::Get().SetString(ActionReplay::PREF_RECORD, "on");
    Launch();
    const std::string store = Storage::GetFolder(Storage::MEDIA_RECORDSTORE).ToUtf8();
    // Gives the recording a file as well as touches, so that the damage can fall in either part.
    files::WriteText(store + "/0001", "a save");
    driver.Click({330, 180});
    driver.Drag({10, 10}, {200, 100}, 3);
    const Bytes recording = ActionReplay::Save();

    // Nothing is expected of what a damaged replay does. It is loaded and stepped for three
    // frames, because bad data may be met only while it plays.
    FeedMutations(recording, 800, [&](const Bytes& damaged) {
        ActionReplay::Load(damaged);
        for (int frame = 0; frame < 3; ++frame) ActionReplay::Step(false);
    });
}

TEST_F(Facilities, ARecordingIsWrittenAtQuitWithTheSavesAndOnlyForOneRun) {
    std::filesystem::current_path(folder.Path());
    engine::Preferences::Get().SetString(ActionReplay::PREF_RECORD, "on");
    Launch();
    Config::ENGINE_EDITOR = true;
    files::WriteText(Storage::GetFolder(Storage::MEDIA_RECORDSTORE).ToUtf8() + "/mine", "precious");
    driver.Step(5);
    // The recording is written here, so the editor flag has to stay set until after the stop.
    driver.Stop();
    Config::ENGINE_EDITOR = false;
    // The request is used up by the run, so the next start does not record.
    EXPECT_FALSE(engine::Preferences::Get().HasKey(ActionReplay::PREF_RECORD));

    ByteArrayInputStream in(Bytes::From(files::Read(std::string(ActionReplay::FOLDER) + "/default.bin")));
    EXPECT_EQ(StreamUtil::ReadInt(in), 1);
    const int frames = StreamUtil::ReadInt(in);
    EXPECT_GE(frames, 5);
    // A frame takes 31 bytes, so with 5 frames the file count would stand 155 bytes further on. A
    // change to what is recorded for a frame has to change this too, or the reads below start in
    // the wrong place.
    constexpr int FRAME_BYTES = 6 * 4 + 7;
    in.Skip(static_cast<std::int64_t>(frames) * FRAME_BYTES);
    EXPECT_EQ(StreamUtil::ReadInt(in), 1);
    EXPECT_EQ(StreamUtil::ReadString(in), "mine");
}

TEST_F(Facilities, TheSplashRunsThreeSecondsUnsyncedAndThenGivesBackTheEnginesPace) {
    Launch();
    engine::Engine& engine = engine::Engine::Get();
    // A rate other than the splash's own 60, so that giving it back can be seen.
    engine.SetTargetFrameRate(30);
    const std::unique_ptr<SplashScreen> splash = SplashScreen::Start();
    EXPECT_EQ(std::pair(engine.GetVSyncCount(), engine.GetTargetFrameRate()), std::pair(0, 60));
    int finished = 0;
    SplashScreen::OnFinishedMethod = [&] { ++finished; };
    const std::int64_t begin = JSystem::CurrentTimeMillis();
    // The comma draws first and then yields whether the splash is finished. The limit of 400 steps
    // fails the test if it never is.
    ASSERT_TRUE(driver.StepUntil([&] { return splash->Draw(), splash->IsDisposed; }, 400));
    // The callback is static and refers to a local variable, so it must not outlive the test.
    SplashScreen::OnFinishedMethod = nullptr;
    EXPECT_GE(JSystem::CurrentTimeMillis() - begin, 3000);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(std::pair(engine.GetVSyncCount(), engine.GetTargetFrameRate()), std::pair(1, 30));
}

TEST_F(Facilities, ACaptureSavesThePictureAndLetsTheGameGoOn) {
    FormManagerBase& forms = *Launch().GetFormManager();
    Array<String> saved;
    // The text gives width, height and a suffix for the file name. The blanks around each part are
    // dropped: the name ends in "_small.png" and the picture is 160 by 120.
    forms.Capture(
        Canvas::GetInstance().GetFirstSurface(), {" 160 : 120 , _small "},
        [&](const Array<String>& names) { saved = names; }, false, true);
    // The game is held from the request until the picture is saved, and goes on by itself
    // afterwards.
    EXPECT_TRUE(forms.IsPause());
    ASSERT_TRUE(driver.StepUntil([&] { return !saved.IsNull(); }, 100));
    EXPECT_FALSE(forms.IsPause() || forms.IsCapturing());
    EXPECT_TRUE(saved[0].EndsWith("_small.png"));
    const auto picture = engine::DecodeImage(files::Read(folder.Path() + "/screenshots/" + saved[0].ToUtf8()));
    EXPECT_EQ(std::pair(picture.value().width, picture.value().height), std::pair(160, 120));
}

// A data folder removed while the game runs is claimed again before a capture makes it anew, and where another copy
// has taken it meanwhile the capture writes nothing there.
TEST_F(Facilities, ACaptureWritesOnlyInADataFolderThatThisCopyHolds) {
    FormManagerBase& forms = *Launch().GetFormManager();
    // Takes one capture and returns the saved names, or a null array if none were handed over. It
    // waits for the capturing to end and not for names, since a refused capture has none to give.
    const auto capture = [&] {
        Array<String> saved;
        forms.Capture(
            Canvas::GetInstance().GetFirstSurface(), {"160:120,_small"},
            [&](const Array<String>& names) { saved = names; }, false, true);
        EXPECT_TRUE(driver.StepUntil([&] { return !forms.IsCapturing(); }, 200));
        return saved;
    };
    files::Remove(folder.Path());
    EXPECT_EQ(capture().Length(), 1);
    EXPECT_THROW(files::FolderLock{folder.Path()}, engine::Error) << "a second copy started after the capture";
    files::Remove(folder.Path());
    files::MakeFolders(folder.Path());
    // Stands for another copy that made and claimed the folder first. Its lock file must be the
    // only thing there after the capture.
    const files::FolderLock otherCopy(folder.Path());
    EXPECT_TRUE(capture().IsNull());
    EXPECT_THAT(files::ListNames(folder.Path()), ElementsAre("lock")) << "written into the other copy's folder";
}

// A screenshot that cannot be kept is told of in the player's language, with the folder that is in the way; the
// system's own words are for the log.
TEST_F(Facilities, AScreenshotThatCannotBeKeptIsToldInThePlayersWords) {
    Launch();
    // A plain file takes the place of the folder, so the folder cannot be made and the save has to
    // fail.
    files::WriteText(folder.Path() + "/screenshots", "");
    std::vector<std::pair<engine::console::Level, std::string>> lines;
    // The observer writes into a local list, so it is taken away again before the checks.
    engine::console::SetObserver(
        [&](engine::console::Level level, std::string_view line) { lines.emplace_back(level, line); });
    // The language holds for the whole process and is put back below for the tests that follow.
    const bool japanese = engine::console::SpeaksJapanese();
    for (const bool inJapanese : {false, true}) {
        engine::console::SpeakJapanese(inJapanese);
        EXPECT_FALSE(VeltoPlugin::SaveToSd("shot.png", Bytes(3)));
    }
    engine::console::SpeakJapanese(japanese);
    engine::console::SetObserver(nullptr);
    const std::string place = folder.Path() + "/screenshots";
    using enum engine::console::Level;
    // Other lines may be logged in between, so only the presence of these two is required.
    EXPECT_THAT(
        lines,
        testing::IsSupersetOf({
            std::pair(Warning,
                      "The screenshot could not be saved. This should be a folder, but is a "
                      "file: " +
                          place),
            std::pair(Warning,
                      "スクリーンショットを保存できませんでした。 フォルダではなくファイルになっています。 " + place),
        }));
    // The system's own words may appear in lines of the Info level but in no other.
    for (const auto& [level, line] : lines)
        EXPECT_TRUE(level == Info || line.find("Not a directory") == std::string::npos);
}

TEST_F(Facilities, ACaptureRequestedByKeyMakesTheStorePictureOfTheScreensSize) {
    FormManagerBase& forms = *Launch().GetFormManager();
    // The game is already paused when the capture is asked for, yet it runs on once the capture is
    // done.
    forms.SetPause(true);
    Canvas::GetInstance().CaptureStart();
    driver.Step();
    ASSERT_TRUE(forms.IsCapturing());
    ASSERT_TRUE(driver.StepUntil([&] { return !forms.IsCapturing(); }, 2000));
    EXPECT_FALSE(forms.IsPause());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() + "/screenshots")) {
        names.push_back(entry.path().filename().string());
    }
    ASSERT_EQ(names.size(), 1U);
    EXPECT_TRUE(names[0].ends_with("_1280_720_switch.png")) << names[0];
}

TEST_F(Facilities, AnotherGamesRecordsAreWrittenWholeOrNotAtAll) {
    struct Plugin : IContainerPlugin {
        std::optional<PlayData> GetGamePlayData(const Array<String>& /*keys*/) override { return {}; }
        SecureByteArray GetEncryptionKey() override { return Bytes(4, 7); }
    };
    Launch();
    ApplicationManager::RegisterAssembly(
        {.name = "Guest", .createContainerPlugin = [] { return std::make_unique<Plugin>(); }});
    // A count of 2, then each record as a four-byte length and its data: length 1 with 5, length 1
    // with 6. That makes 14 bytes, so the first 13 lack only the last record's single byte.
    const Bytes block = {0, 0, 0, 2, 0, 0, 0, 1, 5, 0, 0, 0, 1, 6};
    EXPECT_THROW(ApplicationManager::WriteSystemRecord("Guest", block.Slice(0, 13)), EOFException);
    // Four zero bytes are a count of 0: the first record, though complete, was not kept from the
    // block that was cut short.
    EXPECT_TRUE(ApplicationManager::ReadSystemRecord("Guest").SameElements(Bytes(4)));
    ApplicationManager::WriteSystemRecord("Guest", block);
    EXPECT_TRUE(ApplicationManager::ReadSystemRecord("Guest").SameElements(block));
    // The guest's records leave the running game's own store empty.
    EXPECT_EQ(RecordStore::OpenRecordStore(RecordStore::SAVE_STORE)->GetNumRecords(), 0);
}

TEST_F(Facilities, TablesTakeAnyValueButNoForeignSql) {
    using namespace VeltoPlugin;
    Launch();
    const String awkward = "x'); DROP TABLE club;--";
    InsertSQL("club", {{"id", 1}, {"name", String("Ada")}});
    InsertSQL("club", {{"id", 2}});
    // The value is stored as data, quote and all, and reads back unchanged below instead of ending
    // the statement.
    UpdateSQL("club", {{"name", awkward}}, "id = ?", {"2"});
    EXPECT_EQ(std::get<String>(SelectSQL("club", "name", "id=2").value().at(0).at(0).second), awkward);
    // A condition is checked before it is used: OR is refused here, while comparisons joined by
    // AND are taken further down. A table name with anything added is refused as well.
    EXPECT_THROW(DeleteSQL("club", "id=1 OR 1=1", {}), engine::Error);
    EXPECT_THROW(SelectSQL("club;--", nullptr, nullptr), engine::Error);
    DeleteSQL("club", "name='Ada' AND id=1", {});
    EXPECT_FALSE(ExistsSQL("club", "id=1"));
    EXPECT_TRUE(PackRecords({{"a", 1}}).SameElements({0, 0, 0, 1, 'a', 0, 0, 0, 0, 1}));
}

TEST_F(Facilities, AWebBoxOpensOnlyWebAddresses) {
    Launch();
    const auto box = MakeRef<WebBox>(nullptr, WebBoxFlags::Gree);
    box->LoadUrl("http://example.com/");
    // An error reported after the page has loaded changes nothing, and the state stays Success.
    box->OnError("too late");
    EXPECT_EQ(box->LoadingState, WebBox::LoadingStates::Success);
    box->OnJS("JUMP@https://example.com/next");
    // The address of a file is not opened, so the list below holds just two entries, the first of
    // them turned from http to https.
    box->OnJS("jump@file:///etc/passwd");
    EXPECT_THAT(engine::OpenedUrls(),
                ElementsAre("https://example.com/", testing::StartsWith("https://example.com/next")));
    box->Back();
    EXPECT_TRUE(WebBox::WebList.empty());
}

TEST_F(Facilities, InTheEditorEachWebBoxIsShownByTheToolUnderAColourOfItsOwn) {
    Launch();
    Config::ENGINE_EDITOR = true;
    std::filesystem::current_path(folder.Path());
    // A shell script plays the tool: it notes its fourth and fifth arguments, the colour and the
    // address, in the file "shown" and prints a fixed reply. It needs the right to be executed,
    // given next.
    files::WriteText("EditorDialogs.exe", R"(#!/bin/sh
echo "$4 $5" >> shown
printf '0lost\0001done\000')");
    std::filesystem::permissions("EditorDialogs.exe", std::filesystem::perms::owner_all);
    // The list is static, and boxes left in it would take the first colours.
    WebBox::WebList.clear();

    std::vector<String> loaded;
    // Opens a box and steps the application until the tool's reply has settled its state. The box
    // is returned because holding it keeps its colour in use.
    const auto open = [&](const String& url) {
        auto box = MakeRef<WebBox>(nullptr, WebBoxFlags::Old);
        box->OnLoadSuccess = [&](const String& text) { loaded.push_back(text); };
        box->LoadUrl(url);
        EXPECT_TRUE(driver.StepUntil([&] { return box->LoadingState != WebBox::LoadingStates::Loading; }));
        return box;
    };
    const Ref<WebBox> first = open("http://a.example/");
    const Ref<WebBox> second = open("https://b.example/");
    first->Dispose();
    const Ref<WebBox> third = open("https://c.example/");
    // The first two boxes differ in the last part of the colour, 253 and 252. Disposing the first
    // frees 253, which the third then takes again.
    EXPECT_EQ(files::ReadText("shown"),
              "255,254,253 https://a.example/\n255,254,252 https://b.example/\n255,254,253 https://c.example/\n");
    // The reply holds two messages, "0lost" and "1done", each ended by a NUL. The first settles
    // the box as failed, and the second must not call the success handler.
    EXPECT_EQ(third->LoadingState, WebBox::LoadingStates::Failure);
    EXPECT_TRUE(loaded.empty());
}

struct NativeLamp : Object {
    static void Light() { litOn = std::this_thread::get_id(); }
    static inline std::thread::id litOn;
    bool lit = true;
};

TEST_F(Facilities, ANativeCallFromAWorkerWaitsUntilTheMainThreadHasMadeIt) {
    Launch();
    // Calls by name find only what is registered here, which is why "Dim" throws at the end.
    TypeBuilder<NativeLamp>("Framework", "plugin.NativeLamp")
        .Field("lit", &NativeLamp::lit)
        .Method("Light", &NativeLamp::Light);
    NativeLamp lamp;
    // The calls made in the worker return only after the main thread has carried them out, so the
    // main thread keeps stepping while it waits. Blocking on the result at once would leave both
    // waiting for each other.
    auto worker = std::async(std::launch::async, [&] {
        PluginBase::CallStatic(TypeRegistry::Of(typeid(NativeLamp)), "Light");
        return PluginBase::Get<bool>(lamp, "lit");
    });
    while (worker.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) driver.Step();
    EXPECT_TRUE(worker.get());
    EXPECT_EQ(NativeLamp::litOn, std::this_thread::get_id());
    EXPECT_THROW(PluginBase::Call(lamp, "Dim"), ArgumentException);
}

TEST_F(Facilities, TheReviewFormOpensTheStoreThenCloses) {
    FormManagerBase& forms = *Launch().GetFormManager();
    Config::URL_REVIEW = "https://example.com/review";
    forms.Push(MakeRef<ReviewForm>(426, 240, ReviewForm::ID_DLGCMD));
    driver.Step(3);
    driver.Press(engine::key::RETURN);
    // The first Return opens the store and leaves the form in place, so there are still two forms.
    // The second one closes it.
    EXPECT_EQ(engine::OpenedUrls().size(), 1U);
    EXPECT_EQ(forms.GetFormsNum(), 2);
    driver.Press(engine::key::RETURN);
    driver.Step(2);
    EXPECT_EQ(forms.GetFormsNum(), 1);
}

TEST_F(Facilities, TheProfilerCountsNestedTimeOnlyInNormalMode) {
    Profiler& profiler = Profiler::GetInstance();
    profiler.SetEnabled(true);
    // The parent sleeps 2 by itself and 5 inside the child: Normal counts both, 7, and Unit only
    // its own 2. The exact comparison needs the sleeps to move the profiler's clock by just these
    // amounts.
    for (const auto& [mode, parentTime] :
         {std::pair(Profiler::Modes::Normal, 7.F), std::pair(Profiler::Modes::Unit, 2.F)}) {
        profiler.SetMode(mode);
        {
            // Both samples end at the closing brace, the child first because it was declared last.
            // They have to be closed before the two updates, after which the time is read.
            const ProfilerSample parent("parent");
            JThread::Sleep(2);
            const ProfilerSample child("child");
            JThread::Sleep(5);
        }
        profiler.FrameUpdate();
        profiler.SecondUpdate();
        EXPECT_EQ(profiler.GetSampleTime("parent"), parentTime);
    }
}

TEST_F(Facilities, TheProfilersPatternsGoThroughEachModeRunningAndStopped) {
    using enum Profiler::Modes;
    Profiler& profiler = Profiler::GetInstance();
    // The profiler is shared by the whole process, so the cycle is started from a known state:
    // hidden, stopped and in Normal mode.
    profiler.SetVisible(false);
    profiler.SetEnabled(false);
    profiler.SetMode(Normal);
    // Each entry is visible, mode, running. Each of the three modes comes running and then
    // stopped, the seventh step hides the profiler, and the eighth begins the round again.
    const std::tuple<bool, Profiler::Modes, bool> patterns[] = {
        {true, Normal, true}, {true, Normal, false}, {true, Unit, true},     {true, Unit, false},
        {true, Flat, true},   {true, Flat, false},   {false, Normal, false}, {true, Normal, true},
    };
    for (const auto& pattern : patterns) {
        profiler.ChangePattern();
        EXPECT_EQ(std::tuple(profiler.IsVisible(), profiler.GetMode(), profiler.IsEnabled()), pattern);
    }
    profiler.SetVisible(false);
    profiler.SetEnabled(false);
}

TEST_F(Facilities, DurationsRoundUpAndCalendarsCarry) {
    Launch();
    EXPECT_EQ(TimeUtil::GetTimeTextUnit(3'630'000, true, 2), "1h 1m");
    EXPECT_EQ(TimeUtil::GetTimeTextUnit(3'570'000, true, 1), "1h");
    // One day, 1 hour, 1 minute and 1 second: without the rounding flag the rest is dropped, and
    // the hour stays 1.
    EXPECT_EQ(TimeUtil::GetTimeText(90'061'000), "1d 1h");
    EXPECT_EQ(TimeUtil::GetTimeText(86'400'000, true), "1d 00:00:00");
    EXPECT_EQ(TimeUtil::GetTimeDigital(65'000, false, false), "1:05");
    EXPECT_EQ(TimeUtil::GetTimeDigital(5'000, false, false), "05");
    EXPECT_EQ(TimeUtil::GetTimeDigital(5'000, true, true), "0:00:05");
    TimeElements split(TimeElements::HOUR);
    // 90 minutes on top of the one hour carry over: 1 h + 1 h 30 min gives 2 and 30.
    split.SetMinute(90);
    EXPECT_THAT((std::array{split.Days(), split.Hour(), split.Minute()}), ElementsAre(0, 2, 30));
    // The day count has 16 bits.
    EXPECT_EQ(TimeUtil::GetTimeElements(40'000 * TimeElements::DAY).Days(), -25'536);
    Calendar date(2023, 12, 31, 0, 0, 0, 0);
    // Months count from 1, so the thirteenth of 2023 is January 2024. The day stays the 31st, a
    // Wednesday, which is 3 when Sunday is 0.
    date.SetMonth(13);
    EXPECT_THAT((std::array{date.Year(), date.Month(), date.DeyOfWeek()}), ElementsAre(2024, 1, 3));
}

}  // namespace
}  // namespace brix::test

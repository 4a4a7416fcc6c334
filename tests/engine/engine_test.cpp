#include "engine/engine.h"

#include <gmock/gmock.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/camera.h"
#include "engine/child_process.h"
#include "engine/clock.h"
#include "engine/console.h"
#include "engine/files.h"
#include "engine/gpu.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "engine/screen.h"
#include "engine/system_info.h"
#include "engine/url_opener.h"
#include "support/headless_engine.h"
#include "support/temp_folder.h"

namespace brix::engine {
namespace {

struct Recorder : FrameListener {
    void HandleCreate() override { log += "create "; }
    void HandleStart() override { log += "start "; }
    void HandleUpdate() override {
        log += "update ";
        onUpdate();
    }
    void HandleLateUpdate() override { log += "late "; }
    void HandlePreRender() override { log += "pre "; }
    void HandleGui(GuiEvent event) override { log += event == GuiEvent::Repaint ? "paint " : "pointer "; }
    void HandleResize() override { log += "resize "; }
    bool HandleCloseRequest() override {
        log += "close? ";
        return onClose();
    }
    void HandleQuit() override {
        log += "quit";
        endedFromOutside = Engine::Get().IsCloseRequested();
        onQuit();
    }

    std::string log;
    bool endedFromOutside = false;
    std::function<void()> onUpdate = [] {};
    std::function<void()> onQuit = [] {};
    std::function<bool()> onClose = [] { return true; };
    std::function<bool()> onDisplayLost = [] { return false; };

private:
    bool HandleDisplayLost() override { return onDisplayLost(); }
};

TEST(Engine, AFrameRunsItsStepsInOrderEvenWhenOneThrows) {
    test::HeadlessEngine engine(32, 32);
    Recorder game;
    game.onUpdate = [] { throw Error("expected by the test"); };
    std::optional<Camera> doomed(std::in_place, 3, nullptr, [&] { game.log += "doomed "; });
    const Camera second(
        2, [&] { game.log += "layout "; }, [&] { game.log += "second "; });
    const Camera first(1, nullptr, [&] {
        game.log += "first ";
        doomed.reset();
    });

    engine->Start(game);
    Input::Get().PostClick({4, 4});
    screen::ResizeWindow(480, 720);
    engine->RunFrame();
    engine->Stop();

    EXPECT_EQ(game.log, "create start resize update late layout first second pre pointer paint quit");
    EXPECT_EQ(engine->UncaughtErrors(), 1);
    EXPECT_EQ(Gpu::Get().Screenshot().height, 720);
    EXPECT_EQ(screen::GetOrientation(), Orientation::Portrait);
}

// An error that escapes the game is the player's to read: in the words that the game gives for it, in the player's
// language, and the system's own only in the log that --verbose prints.
TEST(Engine, AnErrorThatEscapesTheGameIsToldInThePlayersWords) {
    std::vector<std::pair<console::Level, std::string>> lines;
    console::SetObserver([&](console::Level level, std::string_view line) { lines.emplace_back(level, line); });
    console::SetReasonTeller([](const std::exception& error, bool japanese) {
        return std::string(japanese ? "満杯 " : "full ") + (dynamic_cast<const FileError*>(&error) ? "file" : "");
    });
    const bool japanese = console::SpeaksJapanese();
    for (const bool inJapanese : {false, true}) {
        console::SpeakJapanese(inJapanese);
        test::HeadlessEngine engine(32, 32);
        Recorder game;
        game.onUpdate = [] { throw FileError("write", "/saves/rs", ENOSPC); };
        engine->Start(game);
        engine->RunFrame();
        engine->Stop();
    }
    console::SetReasonTeller(nullptr);
    console::SetObserver(nullptr);
    console::SpeakJapanese(japanese);
    const std::string system = "cannot write /saves/rs: No space left on device";
    using enum console::Level;
    EXPECT_THAT(lines, testing::IsSupersetOf({std::pair(Error, std::string("full file")), std::pair(Info, system),
                                              std::pair(Error, std::string("満杯 file"))}));
    for (const auto& [level, line] : lines) EXPECT_TRUE(level == Info || line.find("No space") == std::string::npos);
}

TEST(Engine, FramesKeepTheirDeadlinesAndDoNotRushAfterASlowOne) {
    test::HeadlessEngine engine(32, 32);
    Recorder game;
    std::vector<std::int64_t> starts;
    game.onUpdate = [&] {
        starts.push_back(Clock::SteadyMillis());
        Clock::Sleep(starts.size() == 3 ? 180 : 30);
        if (starts.size() == 5) engine->SetTargetFrameRate(10);
        if (starts.size() == 6) engine->RequestQuit();
    };
    engine->Run(game);
    EXPECT_THAT(starts, testing::ElementsAre(0, 50, 100, 280, 330, 430));
}

// A repaint may show its picture before it has done, once; anywhere else the call does nothing, and a frame whose
// repaint does not call it is shown when the repaint ends.
TEST(Engine, ARepaintShowsItsPictureOnceWhenItAsksAndAtItsEndOtherwise) {
    test::HeadlessEngine engine(32, 32);
    struct Painter : Recorder {
        void HandleGui(GuiEvent event) override {
            Recorder::HandleGui(event);
            if (event == GuiEvent::Repaint && !asks) return;
            Engine::Get().ShowFrame();
            Engine::Get().ShowFrame();
            log += "rest ";
        }
        bool asks = false;
    } game;
    game.onUpdate = [] { Engine::Get().ShowFrame(); };
    engine->onFrameShown = [&] { game.log += "shown "; };
    engine->Start(game);

    Input::Get().PostClick({4, 4});
    engine->RunFrame();
    game.asks = true;
    engine->RunFrame();
    engine->Stop();

    EXPECT_EQ(game.log,
              "create start update late pre pointer rest paint shown "
              "update late pre pointer rest paint shown rest quit");
}

// A closed terminal, a kill and a spent time limit all ask the game to end, and it ends as when its window is closed.
// A hangup and a spent time limit come again by themselves, as from the shell and then the system, or a second later;
// the repeat, while the game still saves, is the same request.
TEST(Engine, EachSignalThatAsksTheGameToEndEndsTheRunAndPreferencesAreSaved) {
    const struct {
        int signal;
        bool repeats;
    } cases[] = {{SIGTERM, false}, {SIGINT, false}, {SIGHUP, true}, {SIGQUIT, false}, {SIGXCPU, true}};
    for (const auto& [signal, repeats] : cases) {
        SCOPED_TRACE(strsignal(signal));
        test::HeadlessEngine engine(32, 32);
        Recorder game;
        game.onUpdate = [signal] {
            Preferences::Get().SetInt("volume", signal);
            std::raise(signal);
        };
        if (repeats) game.onQuit = [signal] { std::raise(signal); };
        engine->Run(game);
        EXPECT_EQ(engine->FrameCount(), 1);
        EXPECT_TRUE(game.endedFromOutside);
        EXPECT_THAT(game.log, testing::EndsWith("quit"));
        EXPECT_EQ(Preferences(DataFolder() + "/preferences").GetInt("volume"), signal);
    }
}

// Preferences that cannot be kept as the game ends (a full disk, say) fail the run, which its exit status tells.
TEST(Engine, PreferencesThatCannotBeSavedAsTheGameEndsFailTheRun) {
    test::HeadlessEngine engine(32, 32);
    Recorder game;
    game.onUpdate = [] {
        Preferences::Get().SetInt("volume", 3);
        const std::string path = DataFolder() + "/preferences";
        std::filesystem::remove(path);
        files::WriteText(path + "/in the way", "");
        Engine::Get().RequestQuit();
    };
    engine->Run(game);
    EXPECT_EQ(engine->GetExitStatus(), 1);
}

// A write of the preferences that the disk refuses during play answers false and keeps them for the next write. The
// game is asked to tell the player on the main thread alone, as for everything else; the engine warns of one on
// another.
TEST(Engine, PreferencesRefusedDuringPlayAreToldOnTheMainThreadAndKeptForTheNextWrite) {
    test::HeadlessEngine engine(32, 32);
    struct Game : Recorder {
        bool HandlePreferencesRefused(const std::exception& /*error*/) override {
            toldOn.push_back(std::this_thread::get_id());
            return true;
        }
        std::vector<std::thread::id> toldOn;
    } game;
    std::vector<std::string> warnings;
    console::SetObserver([&](console::Level level, std::string_view line) {
        if (level == console::Level::Warning) warnings.emplace_back(line);
    });
    const std::string path = DataFolder() + "/preferences";
    game.onUpdate = [&] {
        Preferences::Get().SetInt("volume", 3);
        std::filesystem::remove(path);
        files::WriteText(path + "/in the way", "");
        EXPECT_FALSE(Engine::Get().SavePreferences());
        bool savedElsewhere = true;
        std::thread([&] { savedElsewhere = Engine::Get().SavePreferences(); }).join();
        EXPECT_FALSE(savedElsewhere);
        std::filesystem::remove_all(path);
        EXPECT_TRUE(Engine::Get().SavePreferences());
        Engine::Get().RequestQuit();
    };
    engine->Run(game);
    console::SetObserver(nullptr);
    EXPECT_THAT(game.toldOn, testing::ElementsAre(std::this_thread::get_id()));
    EXPECT_THAT(warnings, testing::ElementsAre(testing::StartsWith(
                              "the settings could not be saved and are kept until the next write: ")));
    EXPECT_EQ(Preferences(path).GetInt("volume"), 3);
    EXPECT_EQ(engine->UncaughtErrors(), 0);
    EXPECT_EQ(engine->GetExitStatus(), 0);
}

// A second click while the listener decides, as while it asks the player, is the close that it is answering.
TEST(Engine, AClosedWindowEndsOnlyWhenTheListenerAgrees) {
    test::HeadlessEngine engine(32, 32);
    Recorder game;
    game.onClose = [&] {
        engine->AskToClose();
        return false;
    };
    engine->Start(game);
    engine->AskToClose();
    engine->RunFrame();
    engine->RunFrame();
    EXPECT_FALSE(engine->IsQuitRequested());
    EXPECT_FALSE(engine->IsCloseRequested());

    game.onClose = [] { return true; };
    engine->AskToClose();
    engine->RunFrame();
    EXPECT_TRUE(engine->IsQuitRequested());
    EXPECT_TRUE(engine->IsCloseRequested());
    engine->Stop();
    EXPECT_EQ(game.log,
              "create start close? update late pre paint update late pre paint close? update late pre paint quit");
}

// A display that goes away under the game (its server ended, say) ends it as a closed window does, so that the game
// can still save; the run fails, and says why: in the game's words where it has them, else in the engine's.
TEST(Engine, ADisplayThatGoesAwayEndsTheGameAsAClosedWindowDoes) {
    if (!files::IsFile("/usr/bin/Xvfb")) GTEST_SKIP() << "there is no Xvfb to take away";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const test::TempFolder folder;
    const auto playUntilTheDisplayGoes = [&](bool gameTells) {
        ChildProcess screen("/usr/bin/Xvfb", {"-displayfd", "1", "-nolisten", "tcp"});
        std::string number;
        while (!number.ends_with("\n") && !screen.HasExited()) {
            number += screen.TakeNewOutput();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        setenv("DISPLAY", (":" + number.substr(0, number.size() - 1)).c_str(), 1);
        OverrideSystemLanguage("en");
        Engine engine({.width = 480, .height = 480, .dataFolder = folder.Path()});
        Recorder game;
        game.onUpdate = [&] {
            if (screen.HasExited()) return;
            screen.Kill();
            while (!screen.HasExited()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        };
        game.onDisplayLost = [&] {
            if (gameTells) std::fprintf(stderr, "told by the game\n");
            return gameTells;
        };
        game.onQuit = [&] { std::fprintf(stderr, "quit as closed: %d\n", game.endedFromOutside); };
        engine.Run(game);
        std::fprintf(stderr, "the game went on\n");
        _exit(0);
    };
    EXPECT_EXIT(playUntilTheDisplayGoes(false), testing::ExitedWithCode(1),
                "the display has gone away: the game ends\nquit as closed: 1\n$");
    EXPECT_EXIT(playUntilTheDisplayGoes(true), testing::ExitedWithCode(1), "told by the game\nquit as closed: 1\n$");
}

// Past the limit of ulimit -f the system would end the process in the middle of the write.
TEST(Engine, AWritePastTheFileSizeLimitFailsAsAnyOtherAndLeavesNothing) {
    test::HeadlessEngine engine(32, 32);
    const std::string path = DataFolder() + "/large";
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(files::WriteText(path, std::string(1000, 'n')), FileError);
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(files::ListNames(DataFolder()), testing::Not(testing::Contains(testing::HasSubstr("large"))));
}

// The game survives those refused writes, but a program that it starts (the one that opens a link, say) gets the
// signals as the player's start had them: a shell in it that is sent one ends where the player's would.
TEST(Engine, TheProgramsTheGameStartsGetTheRefusedWritesSignalsAsThePlayerHadThem) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto startedUnder = [](void (*playersAction)(int)) {
        std::signal(SIGPIPE, playersAction);
        std::signal(SIGXFSZ, playersAction);
        const test::HeadlessEngine engine(32, 32);
        const std::string script = "for s in PIPE XFSZ; do sh -c \"kill -$s \\$\\$; echo $s survived\"; done";
        std::fprintf(stderr, "[%s]", ChildProcess("/bin/sh", {"-c", script}).GetOutput().c_str());
        _exit(0);
    };
    EXPECT_EXIT(startedUnder(SIG_DFL), testing::ExitedWithCode(0), "\\[\\]$");
    EXPECT_EXIT(startedUnder(SIG_IGN), testing::ExitedWithCode(0), "\\[PIPE survived\nXFSZ survived\n\\]$");
}

TEST(Engine, RefusesADataFolderThatCannotBeMade) {
    const test::TempFolder folder;
    files::WriteText(folder / "file", "");
    try {
        Engine({.headless = true, .dataFolder = folder / "file/saves"});
        ADD_FAILURE() << "the engine took a data folder that cannot be made";
    } catch (const DataFolderError& refusal) {
        EXPECT_EQ(refusal.GetCause(), DataFolderError::Cause::NotWritable);
        EXPECT_EQ(refusal.Folder(), folder / "file/saves");
    }
    EXPECT_FALSE(Engine::Exists());
}

TEST(Engine, RefusesADataFolderThatAnotherCopyIsUsing) {
    const test::TempFolder folder;
    std::optional<files::FolderLock> otherCopy(folder.Path());
    EXPECT_THAT([&] { Engine({.headless = true, .dataFolder = folder.Path()}); },
                testing::ThrowsMessage<DataFolderError>(testing::HasSubstr("another copy is already running on")));
    otherCopy.reset();
    const Engine engine({.headless = true, .dataFolder = folder.Path()});
    EXPECT_THROW(files::FolderLock{folder.Path()}, Error) << "until the engine ends";
}

// A folder of the data folder may be a link to another copy's, and is claimed where it really is. One that cannot be
// used stops nothing here: the game tells of it when it comes to use it.
TEST(Engine, ClaimsTheFoldersThatItWritesWhereTheyReallyAre) {
    const test::TempFolder other;
    const test::TempFolder mine;
    files::MakeFolders(other / "rs");
    std::unique_ptr<files::FolderLock> otherCopy = files::FolderLock::OnTheFolder(other / "rs");
    ASSERT_EQ(symlink((other / "rs").c_str(), (mine / "rs").c_str()), 0);
    const EngineOptions options{.headless = true, .dataFolder = mine.Path(), .claimedFolders = {"rs", "files"}};
    try {
        Engine{options};
        ADD_FAILURE() << "two copies ran on one save folder";
    } catch (const DataFolderError& refusal) {
        EXPECT_EQ(refusal.GetCause(), DataFolderError::Cause::Taken);
        EXPECT_EQ(refusal.Folder(), files::Resolve(other / "rs"));
        EXPECT_THAT(refusal.what(), testing::HasSubstr("another copy is already running on"));
    }
    otherCopy.reset();
    {
        const Engine engine(options);
        EXPECT_TRUE(files::IsFolder(mine / "files")) << "made, so that a copy that starts later finds it claimed";
        EXPECT_THROW(files::FolderLock::OnTheFolder(other / "rs"), Error);
    }
    files::Remove(mine / "rs");
    files::Remove(mine / "files");
    ASSERT_EQ(symlink("nowhere", (mine / "rs").c_str()), 0);
    files::WriteText(mine / "files", "");
    EXPECT_NO_THROW(Engine{options});
}

TEST(Engine, ClaimsTheFoldersItWritesAgainOnceTheyAreMadeAnew) {
    const test::TempFolder parent;
    const std::string data = parent / "data";
    Engine engine({.headless = true, .dataFolder = data, .claimedFolders = {"rs"}});
    files::Remove(data);
    engine.HoldDataFolder();
    EXPECT_THROW(files::FolderLock{data}, Error);
    EXPECT_THROW(files::FolderLock::OnTheFolder(data + "/rs"), Error);
    files::Rename(data + "/rs", parent / "old");
    files::MakeFolders(data + "/rs");
    engine.HoldDataFolder();
    EXPECT_THROW(files::FolderLock::OnTheFolder(data + "/rs"), Error) << "a folder put in the place of the claimed one";
    EXPECT_NO_THROW(files::FolderLock::OnTheFolder(parent / "old")) << "let go once another stood in its place";
    EXPECT_NO_THROW(engine.HoldDataFolder()) << "what it holds, it keeps";
}

// SDL looks for a Wayland session as it starts, and the Wayland library prints a line of its own, in English, where
// there is none: it goes to the log that --verbose prints, and the player reads only the game's own failure.
TEST(Engine, TheDisplayLibrarysOwnLinesGoToTheLog) {
    const test::TempFolder folder;
    const std::string runtime = getenv("XDG_RUNTIME_DIR") ? getenv("XDG_RUNTIME_DIR") : "";
    unsetenv("XDG_RUNTIME_DIR");
    setenv("SDL_VIDEODRIVER", "wayland", 1);
    std::vector<std::string> logged;
    console::SetObserver([&](console::Level level, std::string_view line) {
        if (level == console::Level::Info) logged.emplace_back(line);
    });
    testing::internal::CaptureStderr();
    EXPECT_THROW(Engine({.dataFolder = folder.Path()}), WindowError);
    const std::string printed = testing::internal::GetCapturedStderr();
    console::SetObserver(nullptr);
    unsetenv("SDL_VIDEODRIVER");
    if (!runtime.empty()) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("XDG_RUNTIME_DIR")));
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("Wayland: error: XDG_RUNTIME_DIR")));
}

TEST(Engine, OpensOnlyWebAddresses) {
    const test::HeadlessEngine engine;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://", "http:///path", "https://?a=b",
                            "--help", " https://example.org", "https://example.org/\nrm"}) {
        EXPECT_FALSE(OpenUrl(url)) << url;
    }
    EXPECT_TRUE(OpenUrl("HTTPS://example.org/?a=$(b)"));
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre("HTTPS://example.org/?a=$(b)"));
}

TEST(Engine, TheLanguageFollowsTheEnvironment) {
    unsetenv("LC_MESSAGES");
    const char* cases[][3] = {
        {"", "ja_JP.UTF-8", "ja"}, {"C", "ja_JP", "en"}, {"ja", "de_DE", "ja"}, {"", "jam", "en"}};
    OverrideSystemLanguage("");
    for (const auto& [all, lang, expected] : cases) {
        setenv("LC_ALL", all, 1);
        setenv("LANG", lang, 1);
        EXPECT_EQ(GetSystemLocale().language, expected) << all << " " << lang;
    }
}

}  // namespace
}  // namespace brix::engine

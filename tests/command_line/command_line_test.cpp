#include <gmock/gmock.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <thread>

#include "engine/child_process.h"
#include "engine/files.h"
#include "engine/system_info.h"
#include "support/temp_folder.h"

namespace brix {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

// Puts the pointer in the screen's corner, away from any window, and presses Return there, as a player at the
// keyboard would; false when the display cannot be reached.
bool PressReturnAwayFromThePointer(const std::string& display) {
    void* const x11 = dlopen("libX11.so.6", RTLD_NOW);
    void* const xtest = dlopen("libXtst.so.6", RTLD_NOW);
    if (!x11 || !xtest) return false;
    const auto open = reinterpret_cast<Display* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
    const auto warp = reinterpret_cast<int (*)(Display*, Window, Window, int, int, unsigned, unsigned, int, int)>(
        dlsym(x11, "XWarpPointer"));
    const auto code = reinterpret_cast<KeyCode (*)(Display*, KeySym)>(dlsym(x11, "XKeysymToKeycode"));
    const auto press =
        reinterpret_cast<int (*)(Display*, unsigned, Bool, unsigned long)>(dlsym(xtest, "XTestFakeKeyEvent"));
    const auto sync = reinterpret_cast<int (*)(Display*, Bool)>(dlsym(x11, "XSync"));
    const auto close = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XCloseDisplay"));
    Display* const screen = open && warp && code && press && sync && close ? open(display.c_str()) : nullptr;
    if (!screen) return false;
    warp(screen, None, DefaultRootWindow(screen), 0, 0, 0, 0, 0, 0);
    const KeyCode enter = code(screen, XK_Return);
    press(screen, enter, True, CurrentTime);
    press(screen, enter, False, CurrentTime);
    sync(screen, False);
    close(screen);
    return true;
}

// The pixels drawn in the colour of the box's letters in the lowest quarter of its window, where its one button is
// and no line of its message; -1 when the display cannot be read.
int LettersOfTheButton(const std::string& display, Window box, int width, int height) {
    void* const x11 = dlopen("libX11.so.6", RTLD_NOW);
    if (!x11) return -1;
    const auto open = reinterpret_cast<Display* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
    const auto grab =
        reinterpret_cast<XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int)>(
            dlsym(x11, "XGetImage"));
    const auto close = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XCloseDisplay"));
    Display* const screen = open && grab && close ? open(display.c_str()) : nullptr;
    if (!screen) return -1;
    const int top = height * 3 / 4;
    XImage* const image = grab(screen, box, 0, top, width, height - top, AllPlanes, ZPixmap);
    int letters = -1;
    if (image) {
        letters = 0;
        // Light grey on dark grey: the button's frame and face are darker.
        for (int y = 0; y < height - top; ++y)
            for (int x = 0; x < width; ++x) letters += ((XGetPixel(image, x, y) >> 8) & 0xFF) > 180 ? 1 : 0;
        XDestroyImage(image);
    }
    close(screen);
    return letters;
}

// A window of its own on the display, which has the keyboard as it is made, as a game that already runs there has it.
class KeyboardHolder {
public:
    explicit KeyboardHolder(const std::string& display) : x11_(dlopen("libX11.so.6", RTLD_NOW)) {
        if (!x11_) return;
        const auto open = Find<Display* (*)(const char*)>("XOpenDisplay");
        const auto make =
            Find<Window (*)(Display*, Window, int, int, unsigned, unsigned, unsigned, unsigned long, unsigned long)>(
                "XCreateSimpleWindow");
        const auto map = Find<int (*)(Display*, Window)>("XMapWindow");
        const auto focus = Find<int (*)(Display*, Window, int, Time)>("XSetInputFocus");
        sync_ = Find<int (*)(Display*, Bool)>("XSync");
        focused_ = Find<int (*)(Display*, Window*, int*)>("XGetInputFocus");
        close_ = Find<int (*)(Display*)>("XCloseDisplay");
        if (!open || !make || !map || !focus || !sync_ || !focused_ || !close_) return;
        screen_ = open(display.c_str());
        if (!screen_) return;
        window_ = make(screen_, DefaultRootWindow(screen_), 0, 0, 8, 8, 0, 0, 0);
        map(screen_, window_);
        sync_(screen_, False);
        focus(screen_, window_, RevertToPointerRoot, CurrentTime);
        sync_(screen_, False);
    }
    KeyboardHolder(const KeyboardHolder&) = delete;
    KeyboardHolder& operator=(const KeyboardHolder&) = delete;
    ~KeyboardHolder() {
        if (screen_) close_(screen_);
    }

    bool HasTheKeyboard() const {
        if (!screen_) return false;
        Window focused = None;
        int revert = 0;
        focused_(screen_, &focused, &revert);
        return focused == window_;
    }

private:
    template <typename Function>
    Function Find(const char* name) {
        return reinterpret_cast<Function>(dlsym(x11_, name));
    }

    void* x11_;
    Display* screen_ = nullptr;
    Window window_ = None;
    int (*sync_)(Display*, Bool) = nullptr;
    int (*focused_)(Display*, Window*, int*) = nullptr;
    int (*close_)(Display*) = nullptr;
};

class CommandLine : public testing::Test {
protected:
    // What the game prints without a display, on both its outputs, followed by its exit status; `options` may end with
    // redirections of its standard output, and `environment` holds assignments such as LANG=ja_JP.UTF-8.
    std::string Run(const std::string& options, const std::string& environment = "") const {
        const std::string game = engine::files::Resolve(engine::DefaultAssetFolder() + "/../brixolade");
        const std::string script =
            R"(cd "$0"; env -i HOME="$0" )" + environment + R"( "$1" 2>&1 )" + options + "; printf $?";
        return engine::ChildProcess("/bin/sh", {"-c", script, home.Path(), game}).GetOutput();
    }

    test::TempFolder home;
};

TEST_F(CommandLine, HelpAndVersionNeedNoDisplay) {
    EXPECT_THAT(Run("--help"), MatchesRegex(".*--data-dir.*--size.*--lang.*--verbose.*\n0"));
    EXPECT_THAT(Run("--version"), MatchesRegex("Brixolade [0-9.]+\n0"));
}

// The version or the help that does not reach a closed or full standard output is a failure, told on standard error in
// the language that the game would start in.
TEST_F(CommandLine, OutputThatCannotBePrintedFailsTheRun) {
    struct Case {
        const char* environment;
        const char* arguments;
        const char* told;
    };
    const Case cases[] = {
        {"", "--version >&-", "cannot write to standard output"},
        {"", "--version >/dev/full", "cannot write to standard output"},
        {"", "--help --lang ja >&-", "標準出力に書き込めませんでした"},
        {"LANG=ja_JP.UTF-8", "--version >/dev/full", "標準出力に書き込めませんでした"},
        {"LANG=ja_JP.UTF-8", "--version --lang en >/dev/full", "cannot write to standard output"},
    };
    for (const auto& [environment, arguments, told] : cases) {
        EXPECT_EQ(Run(arguments, environment), "brixolade: " + std::string(told) + "\n1")
            << environment << " " << arguments;
    }
}

TEST_F(CommandLine, EachFailureIsOneLineThatNamesItsCause) {
    const auto oneLine = [](const std::string& cause) {
        return MatchesRegex("brixolade: [^\n]*" + cause + "[^\n]*\n[12]");
    };
    engine::files::WriteText(home / "file", "");
    engine::files::MakeFolders(home / "taken/rs");
    const engine::files::FolderLock otherCopy(home / "taken");
    const auto otherCopysSaves = engine::files::FolderLock::OnTheFolder(home / "taken/rs");
    engine::files::MakeFolders(home / "linked");
    ASSERT_EQ(symlink("../taken/rs", (home / "linked/rs").c_str()), 0);
    const std::pair<const char*, const char*> cases[] = {
        {"--fast", "--fast"},
        {"--size 100x100", "--size"},
        {"--size 800x600x2", "--size"},
        {"--lang fr", "--lang"},
        {"--size 480x720", "display"},
        {"--size 480x720 --", "display"},
        {"--data-dir=--verbose", "display"},
        {"--data-dir ''", "--data-dir: no folder is named"},
        {"--data-dir file/saves", "file/saves"},
        {"--data-dir taken", "another copy is already running on .*/taken"},
        {"--data-dir linked", "another copy is already running on .*/taken/rs"},
    };
    for (const auto& [options, cause] : cases) EXPECT_THAT(Run(options), oneLine(cause));

    std::string deep = "deep";
    while (deep.size() < 4000) deep += "/" + std::string(200, 'd');
    EXPECT_THAT(Run("--data-dir " + deep), oneLine("File name too long"));

    engine::files::WriteText(home / ".config/brixolade/settings.toml", "\n[hosts\n");
    EXPECT_THAT(Run(""), oneLine("settings.toml:2"));
}

// A start that fails goes on to its box, which a player who started the game from the desktop reads, though its line on
// standard error goes nowhere: into a pipe whose reader has gone (opened both ways first, so that the writer need not
// wait for one), or into a file that may not grow.
TEST_F(CommandLine, AFailureToStartGoesOnToItsBoxWhereItsLineCannotBeWritten) {
    engine::files::WriteText(home / ".config/brixolade/settings.toml", "\n[hosts\n");
    const std::string game = engine::files::Resolve(engine::DefaultAssetFolder() + "/../brixolade");
    for (const char* start : {R"(mkfifo pipe; exec 3<>pipe 4>pipe 3<&-; env -i HOME="$0" "$1" 2>&4)",
                              R"((ulimit -f 0; exec env -i HOME="$0" "$1" 2>>told))"}) {
        const std::string script = R"(cd "$0"; )" + std::string(start) + "; printf $?";
        EXPECT_EQ(engine::ChildProcess("/bin/sh", {"-c", script, home.Path(), game}).GetOutput(), "1") << start;
    }
}

// The language that the player chose in the game, kept in the data folder, is the one that its refusals speak, on the
// command line and at the start, while the system's language is the one that it was chosen under.
TEST_F(CommandLine, ARefusalSpeaksTheLanguageChosenInTheGame) {
    for (const char* folder : {"kept", ".local/share/brixolade"}) {
        engine::files::MakeFolders(home / folder);
        engine::files::WriteText(home / folder + "/preferences",
                                 "s _language_pack *Japanese\ns _language_pack_locale en-US\n"
                                 "i _language_pack_userchanged 1\n");
    }
    EXPECT_EQ(Run("--data-dir kept --fast"), "brixolade: 使えない引数です: --fast（--help を参照）\n2");
    EXPECT_EQ(Run("--fast"), "brixolade: 使えない引数です: --fast（--help を参照）\n2");
    EXPECT_EQ(Run("--lang en --fast"), "brixolade: 使えない引数です: --fast（--help を参照）\n2")
        << "--lang holds until a language is chosen in the game";
    const engine::files::FolderLock otherCopy(home / "kept");
    EXPECT_THAT(Run("--data-dir kept"),
                MatchesRegex("brixolade: ブリクソレードは、このデータフォルダですでに動いています。 .*/kept "
                             "そちらを閉じるか、別のフォルダ（--data-dir）で起動してください。\n1"));
    EXPECT_THAT(Run("--data-dir kept --lang ja"), StartsWith("brixolade: ブリクソレードは"));
}

// A Japanese player, by --lang or by the system's language, is told in Japanese; the options and what was typed stay
// as they were typed, and arguments not expected are listed in the order typed, an empty one as "". An option with
// "=" and nothing after it has no value: the argument after it is not taken in its place, nor is "--" or another option
// after an option that has no "=". --lang that names no language
// of the game leaves the one named before it, else the system's. "--" ends the options and is itself no argument: a
// --lang after it names no language. A refused value that is empty is shown as "" too, and of several languages the
// one refused is the first that the game does not speak.
TEST_F(CommandLine, AFaultOfTheCommandLineIsToldInTheLanguageThatTheGameWouldStartIn) {
    const std::pair<const char*, const char*> cases[] = {
        {"--lang ja --fast", "使えない引数です: --fast（--help を参照）"},
        {"--lang=ja --size 100x100",
         "--size には 1280x720 のように、辺が 480 から 16384 までの大きさを書いてください（100x100 ではなく）（--help "
         "を参照）"},
        {"--size 800x600x2 --lang ja",
         "--size には 1280x720 のように、辺が 480 から 16384 までの大きさを書いてください（800x600x2 "
         "ではなく）（--help を参照）"},
        {"--lang ja --size", "--size の後に値がありません（--help を参照）"},
        {"--lang ja --lang ja", "--lang が二度以上あります（--help を参照）"},
        {"--size 480x720 --size=640x480", "--size: given more than once (see --help)"},
        {"--lang ja --lang en", "--lang: given more than once (see --help)"},
        {"--lang ja --data-dir ''", "--data-dir にフォルダの名前がありません（--help を参照）"},
        {"LANG=ja_JP.UTF-8 --lang fr", "--lang は en か ja です（fr ではなく）（--help を参照）"},
        {"LANG=ja_JP.UTF-8 --lang en --fast", "The following argument was not expected: --fast (see --help)"},
        {"LANG=ja_JP.UTF-8 --fast", "使えない引数です: --fast（--help を参照）"},
        {"--lang ja --verbose=maybe", "--verbose の値 maybe が読めません（--help を参照）"},
        {"one --size 640x480 two --fast", "The following arguments were not expected: one two --fast (see --help)"},
        {"--lang ja one two --fast", "使えない引数です: one two --fast（--help を参照）"},
        {"--size", "--size: no value is given (see --help)"},
        {"--size= 640x480", "--size: no value is given (see --help)"},
        {"--data-dir= x", "--data-dir: no value is given (see --help)"},
        {"--lang= en", "--lang: no value is given (see --help)"},
        {"--data-dir= --lang ja", "--data-dir の後に値がありません（--help を参照）"},
        {"LANG=ja_JP.UTF-8 --lang= en", "--lang の後に値がありません（--help を参照）"},
        {"--verbose= --fast", "The following argument was not expected: --fast (see --help)"},
        {"-- --size=", "The following argument was not expected: --size= (see --help)"},
        {"--lang ja -- -- one", "使えない引数です: -- one（--help を参照）"},
        {"-- --lang ja", "The following arguments were not expected: --lang ja (see --help)"},
        {"LANG=ja_JP.UTF-8 --fast -- --lang=en", "使えない引数です: --fast --lang=en（--help を参照）"},
        {"--lang ja --lang=", "--lang の後に値がありません（--help を参照）"},
        {"--data-dir -- x", "--data-dir: no value is given (see --help)"},
        {"--data-dir --verbose", "--data-dir: no value is given (see --help)"},
        {"--size -h", "--size: no value is given (see --help)"},
        {"--lang ja --data-dir --size=640x480", "--data-dir の後に値がありません（--help を参照）"},
        {"LANG=ja_JP.UTF-8 --lang --", "--lang の後に値がありません（--help を参照）"},
        {"--lang=ja --lang fr", "--lang は en か ja です（fr ではなく）（--help を参照）"},
        {"'' --fast", "The following arguments were not expected: \"\" --fast (see --help)"},
        {"--lang ja ''", "使えない引数です: \"\"（--help を参照）"},
        {"--size ''", "--size: expected a size such as 1280x720, with sides from 480 to 16384, not \"\" (see --help)"},
        {"--lang ja --size ''",
         "--size には 1280x720 のように、辺が 480 から 16384 までの大きさを書いてください（\"\" ではなく）（--help "
         "を参照）"},
        {"--lang ''", "--lang: \"\" not in {en,ja} (see --help)"},
        {"--lang=ja --lang ''", "--lang は en か ja です（\"\" ではなく）（--help を参照）"},
        {"--lang fr --lang ''", "--lang: fr not in {en,ja} (see --help)"},
        {"--lang '' --lang ja", "--lang は en か ja です（\"\" ではなく）（--help を参照）"},
        {"--lang=en --lang fr --lang ja", "--lang は en か ja です（fr ではなく）（--help を参照）"},
    };
    for (const auto& [options, told] : cases) {
        std::string environment, arguments = options;
        if (arguments.starts_with("LANG=")) {
            environment = arguments.substr(0, arguments.find(' '));
            arguments = arguments.substr(environment.size());
        }
        EXPECT_EQ(Run(arguments, environment), "brixolade: " + std::string(told) + "\n2") << options;
    }
}

// A copy of the game with one installed file damaged, and then another missing, stops at once and names the file.
TEST_F(CommandLine, ADamagedInstallationNamesTheFile) {
    const std::string build = engine::files::Resolve(engine::DefaultAssetFolder() + "/..");
    const std::string game = home / "game";
    std::filesystem::create_directories(game);
    std::filesystem::copy_file(build + "/brixolade", game + "/brixolade");
    std::filesystem::copy(build + "/assets", game + "/assets", std::filesystem::copy_options::recursive);
    std::filesystem::permissions(game + "/brixolade", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const auto runCopy = [&] {
        const std::string script = R"(cd "$0"; env -i HOME="$0" "$1" 2>&1; printf $?)";
        return engine::ChildProcess("/bin/sh", {"-c", script, home.Path(), game + "/brixolade"}).GetOutput();
    };
    std::vector<std::uint8_t> floor = engine::files::Read(game + "/assets/Data/image.dat");
    floor[floor.size() / 2] ^= 1;
    engine::files::Write(game + "/assets/Data/image.dat", floor);
    EXPECT_THAT(runCopy(),
                MatchesRegex("brixolade: the installed file [^\n]*/game/assets/Data/image.dat is damaged\n1"));
    floor[floor.size() / 2] ^= 1;
    engine::files::Write(game + "/assets/Data/image.dat", floor);
    std::filesystem::remove(game + "/assets/Data/xls.dat");
    EXPECT_THAT(runCopy(), MatchesRegex("brixolade: the installed file [^\n]*/game/assets/Data/xls.dat is missing\n1"));
}

// Started from the menu, the player has no terminal to read: the failure is also shown in a window of its own.
TEST_F(CommandLine, AFailureToStartIsShownInAWindowToo) {
    if (!engine::files::IsFile("/usr/bin/Xvfb") || !engine::files::IsFile("/usr/bin/xwininfo")) {
        GTEST_SKIP() << "there is no Xvfb to show the window on";
    }
    std::optional<engine::ChildProcess> screen(std::in_place, "/usr/bin/Xvfb",
                                               std::vector<std::string>{"-displayfd", "1", "-nolisten", "tcp"});
    std::string number;
    while (!number.ends_with("\n") && !screen->HasExited()) {
        number += screen->TakeNewOutput();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_FALSE(number.empty());
    const std::string display = ":" + number.substr(0, number.size() - 1);

    engine::files::MakeFolders(home / "taken");
    const engine::files::FolderLock otherCopy(home / "taken");
    const std::string game = engine::files::Resolve(engine::DefaultAssetFolder() + "/../brixolade");
    // The screen's windows, or nothing when the listing failed: a window that goes away while it is being listed
    // fails the whole listing, which then tells neither that the box is there nor that it is gone.
    const auto listWindows = [&]() -> std::optional<std::string> {
        const std::string script = R"(/usr/bin/xwininfo -root -children -display "$0" 2>/dev/null && echo listed)";
        const std::string listed = engine::ChildProcess("/bin/sh", {"-c", script, display}).GetOutput();
        if (!listed.ends_with("listed\n")) return std::nullopt;
        return listed;
    };
    const auto boxIn = [](const std::string& windows) { return windows.find("\"Brixolade\"") != std::string::npos; };
    const auto shown = [&] {
        const std::optional<std::string> windows = listWindows();
        return windows && boxIn(*windows);
    };
    const auto gone = [&] {
        const std::optional<std::string> windows = listWindows();
        return windows && !boxIn(*windows);
    };
    // Generous, and counted by the clock, not by tries: a game built with the thread checker on a busy machine takes
    // many seconds to show its box, and each listing takes its own time there.
    const auto waitUntil = [](const auto& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    };

    // A box whose game is ended goes with it.
    const auto showInBackground = [&](const std::string& environment, const std::string& options) {
        const std::string background = R"(cd "$0"; env -i HOME="$0" DISPLAY="$2" )" + environment + R"( "$1" )" +
                                       options + R"( --data-dir taken >/dev/null 2>&1 & echo "$!")";
        return std::stoi(engine::ChildProcess("/bin/sh", {"-c", background, home.Path(), game, display}).GetOutput());
    };
    const int id = showInBackground("", "");
    ASSERT_TRUE(waitUntil(shown)) << "no box showed";
    kill(id, SIGTERM);
    EXPECT_TRUE(waitUntil(gone)) << "the box outlived its game";

    // A box that was up a while and then ended by force, as a desktop's force quit ends it, was seen: its game ends
    // then and shows no other.
    constexpr auto standsToBeRead = std::chrono::seconds(3);
    const int forced = showInBackground("", "");
    std::string box;
    const auto found = [&] {
        static const std::regex BOX("(0x[0-9a-f]+) \"Brixolade\":");
        const std::optional<std::string> windows = listWindows();
        std::smatch match;
        if (windows && std::regex_search(*windows, match, BOX)) box = match[1];
        return !box.empty();
    };
    ASSERT_TRUE(waitUntil(found)) << "no box showed";
    std::this_thread::sleep_for(standsToBeRead);
    engine::ChildProcess("/usr/bin/xkill", {"-display", display, "-id", box}).GetOutput();
    const auto ended = [&] {
        std::ifstream stat("/proc/" + std::to_string(forced) + "/stat");
        std::string process, name, state;
        return !(stat >> process >> name >> state) || state == "Z";
    };
    EXPECT_TRUE(waitUntil(ended)) << "the box was shown again";
    kill(forced, SIGTERM);
    EXPECT_TRUE(waitUntil(gone));

    // With no window manager to give the box the keyboard, the keys go where the pointer stands unless the box takes
    // them: Return answers it with the pointer away from it. Then the keyboard goes back to the window that had it, as
    // the copy that runs on the data folder does, which would stand paused without it.
    {
        const KeyboardHolder runningCopy(display);
        ASSERT_TRUE(runningCopy.HasTheKeyboard());
        const int answered = showInBackground("", "");
        ASSERT_TRUE(waitUntil(shown)) << "no box showed";
        const auto answeredEnded = [&] {
            std::ifstream stat("/proc/" + std::to_string(answered) + "/stat");
            std::string process, name, state;
            const bool over = !(stat >> process >> name >> state) || state == "Z";
            // Pressed again until then, for the box may take the keyboard a moment after it shows.
            if (!over) {
                EXPECT_TRUE(PressReturnAwayFromThePointer(display));
            }
            return over;
        };
        EXPECT_TRUE(waitUntil(answeredEnded)) << "Return did not answer the box";
        EXPECT_TRUE(runningCopy.HasTheKeyboard()) << "the keyboard was not given back";
        kill(answered, SIGTERM);
        EXPECT_TRUE(waitUntil(gone));
    }

    // Its one button reads as the game's own windows of one button do, in the player's language: "了解" in Japanese,
    // not "OK" as in English, whose letters are fewer.
    const auto buttonOf = [&](const std::string& language) {
        const int shower = showInBackground("", "--lang " + language);
        int letters = 0;
        const auto drawn = [&] {
            static const std::regex BOX("(0x[0-9a-f]+) \"Brixolade\": \\(\\) +([0-9]+)x([0-9]+)");
            const std::optional<std::string> windows = listWindows();
            std::smatch found;
            if (!windows || !std::regex_search(*windows, found, BOX)) return false;
            letters = LettersOfTheButton(display, std::stoul(found[1], nullptr, 16), std::stoi(found[2]),
                                         std::stoi(found[3]));
            return letters != 0;
        };
        EXPECT_TRUE(waitUntil(drawn)) << "no box was drawn in " << language;
        kill(shower, SIGTERM);
        EXPECT_TRUE(waitUntil(gone));
        return letters;
    };
    const int inEnglish = buttonOf("en");
    EXPECT_GT(inEnglish, 0);
    EXPECT_GT(buttonOf("ja"), inEnglish * 3 / 2);

    // The box is as wide as its longest line. A Japanese one is drawn whole even where the system's locale is not
    // installed or is not UTF-8, as it is when the letters are drawn at all in a UTF-8 one.
    const auto widthOfTheBox = [&](const std::string& environment) {
        const int shower = showInBackground(environment, "--lang ja");
        int width = 0;
        const auto measured = [&] {
            static const std::regex GEOMETRY("\"Brixolade\": \\(\\) +([0-9]+)x");
            const std::optional<std::string> windows = listWindows();
            std::smatch found;
            if (windows && std::regex_search(*windows, found, GEOMETRY)) width = std::stoi(found[1]);
            return width > 0;
        };
        EXPECT_TRUE(waitUntil(measured)) << "no box showed with '" << environment << "'";
        kill(shower, SIGTERM);
        EXPECT_TRUE(waitUntil(gone)) << "the box outlived its game with '" << environment << "'";
        return width;
    };
    const int inUtf8 = widthOfTheBox("LANG=C.UTF-8");
    EXPECT_GT(inUtf8, 0);
    for (const char* locale : {"", "LANG=C", "LANG=xx_XX.UTF-8"}) EXPECT_EQ(widthOfTheBox(locale), inUtf8) << locale;

    // A graphics driver that cannot be loaded makes a request that the X server refuses as the window is made, for
    // which Xlib's own handler would end the game there and then, with its own English lines: the box tells it.
    const std::string undrawable = R"(cd "$0"; env -i HOME="$0" DISPLAY="$2" LIBGL_DRIVERS_PATH="$0/none" "$1" )"
                                   R"(--data-dir drawn >told 2>&1 & echo "$!")";
    const int undrawn =
        std::stoi(engine::ChildProcess("/bin/sh", {"-c", undrawable, home.Path(), game, display}).GetOutput());
    EXPECT_TRUE(waitUntil(shown)) << "no box showed for a driver that cannot draw";
    EXPECT_THAT(engine::files::ReadText(home / "told"), Not(HasSubstr("X Error")));
    kill(undrawn, SIGTERM);
    EXPECT_TRUE(waitUntil(gone));

    const std::string script = R"(cd "$0"; exec env -i HOME="$0" DISPLAY="$2" "$1" --data-dir taken 2>&1)";
    const engine::ChildProcess started("/bin/sh", {"-c", script, home.Path(), game, display});
    EXPECT_TRUE(waitUntil(shown)) << "no box showed for a game started in the foreground";
    std::this_thread::sleep_for(standsToBeRead);
    screen.reset();  // which closes the window
    EXPECT_THAT(started.GetOutput(), StartsWith("brixolade: another copy is already running on "));
    EXPECT_THAT(started.GetOutput(), Not(HasSubstr("could not be shown"))) << "the box that stood is told as unseen";
}

}  // namespace
}  // namespace brix

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/console.h"
#include "engine/digest.h"
#include "engine/files.h"
#include "engine/installation.h"
#include "engine/preferences.h"
#include "engine/settings.h"
#include "support/temp_folder.h"

namespace brix::engine {
namespace {

// While set, closing a file that is being written fails, as it may where the file system reports a lost write late. A
// plain flag, read with the compiler's own atomics, so that close() below calls into no race detector.
bool unfinishedFilesFailToClose = false;

void FailClosingUnfinishedFiles(bool fail) {
    __atomic_store_n(&unfinishedFilesFailToClose, fail, __ATOMIC_SEQ_CST);
}

bool IsUnfinished(int fd) {
    char target[4096] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    return readlink(link.c_str(), target, sizeof target - 1) > 0 && std::string_view(target).ends_with(".unfinished");
}

// Counts the folders synced, which is what makes a rename last through a crash.
std::atomic<int> foldersSynced = 0;

}  // namespace
}  // namespace brix::engine

extern "C" int fsync(int fd) {
    static const auto next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    struct stat facts {};
    if (fstat(fd, &facts) == 0 && S_ISDIR(facts.st_mode)) ++brix::engine::foldersSynced;
    return next(fd);
}

// The race detector closes files through here while it writes a report, holding its own locks: were this watched in
// turn, the detector would wait on itself for good.
extern "C" __attribute__((no_sanitize("thread"))) int close(int fd) {
    static const auto next = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "close"));
    if (__atomic_load_n(&brix::engine::unfinishedFilesFailToClose, __ATOMIC_SEQ_CST) &&
        brix::engine::IsUnfinished(fd)) {
        next(fd);
        errno = EIO;
        return -1;
    }
    return next(fd);
}

namespace brix::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AWriteThatFailsHalfWayLeavesTheOldFileAndNothingElse) {
    const test::TempFolder folder;
    files::WriteText(folder / "rs/save", "old");

    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tiny{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(files::WriteText(folder / "rs/save", std::string(1000, 'n')), FileError);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(files::ReadText(folder / "rs/save"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "rs"), {}), 1);
}

TEST(Files, AWriteWhoseFileFailsToCloseHasFailedAndLeavesTheOldFile) {
    const test::TempFolder folder;
    files::WriteText(folder / "save", "old");
    FailClosingUnfinishedFiles(true);
    EXPECT_THROW(files::WriteText(folder / "save", "new"), FileError);
    FailClosingUnfinishedFiles(false);
    EXPECT_EQ(files::ReadText(folder / "save"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, AWriteClearsAwayWhatKilledWritersOfTheSameFileLeft) {
    const test::TempFolder folder;
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string dead = folder / ("save." + std::to_string(gone) + "-0.unfinished");
    const std::string live = folder / ("save." + std::to_string(getpid()) + "-9.unfinished");
    const std::string other = folder / ("prefs." + std::to_string(gone) + "-0.unfinished");
    for (const std::string& path : {dead, live, other}) std::ofstream(path) << "half";

    files::WriteText(folder / "save", "new");
    EXPECT_FALSE(std::filesystem::exists(dead));
    EXPECT_TRUE(std::filesystem::exists(live)) << "a live writer may still finish";
    EXPECT_TRUE(std::filesystem::exists(other)) << "another file's leftovers wait for its own next write";
    EXPECT_EQ(files::ReadText(folder / "save"), "new");
}

TEST(Files, ARenameSyncsEachFolderThatItChanges) {
    const test::TempFolder folder;
    files::WriteText(folder / "a/save", "old");
    files::MakeFolders(folder / "b");
    for (const auto& [to, folders] : {std::pair{"a/aside", 1}, std::pair{"b/aside", 2}}) {
        const int before = foldersSynced;
        files::Rename(folder / (folders == 1 ? "a/save" : "a/aside"), folder / to);
        EXPECT_EQ(foldersSynced - before, folders) << to;
    }
    EXPECT_EQ(files::ReadText(folder / "b/aside"), "old");
}

TEST(Files, IsWithinSeesThroughLinksAndDots) {
    const test::TempFolder folder;
    files::MakeFolders(folder / "a/b");
    std::filesystem::create_directory_symlink(folder / "a/b", folder / "link");
    EXPECT_TRUE(files::IsWithin(folder / "link/new", folder / "a"));
    EXPECT_TRUE(files::IsWithin(folder / "a/b/..", folder / "a/"));
    EXPECT_FALSE(files::IsWithin(folder / "ab", folder / "a"));
}

// A link that leads nowhere, as the folder or on the way to it, is told as such and not as the file that the system
// says is there; a file in the way keeps the system's words. Either is still found as what stands in the way.
TEST(Files, AFolderThatCannotBeMadeNamesWhatStandsInItsWay) {
    const test::TempFolder folder;
    std::filesystem::create_symlink(folder / "nowhere", folder / "link");
    files::WriteText(folder / "file", "");
    const struct {
        const char* made;
        const char* told;
        files::Obstacle::Kind kind;
    } cases[] = {
        {"link", "the link {}/link leads nowhere", files::Obstacle::Kind::LinkToNothing},
        {"link/saves", "the link {}/link leads nowhere", files::Obstacle::Kind::LinkToNothing},
        {"file/saves", "Not a directory", files::Obstacle::Kind::FileForFolder},
    };
    for (const auto& [made, told, kind] : cases) {
        try {
            files::MakeFolders(folder / made);
            ADD_FAILURE() << made << " was made";
        } catch (const FileError& error) {
            std::string reason = told;
            if (const auto at = reason.find("{}"); at != std::string::npos) reason.replace(at, 2, folder.Path());
            EXPECT_EQ(error.what(), "cannot create the folder " + (folder / made) + ": " + reason) << made;
            EXPECT_EQ(files::FindObstacle(error).kind, kind) << made;
        }
    }
}

// A loop is told where the links go round, which may be a folder on the way to the file asked for.
TEST(Files, ALoopIsToldWhereItsLinksGoRound) {
    const test::TempFolder folder;
    std::filesystem::create_symlink(folder / "loop", folder / "loop");
    files::MakeFolders(folder / "config");
    std::filesystem::create_directory_symlink(folder / "config", folder / "config/again");
    std::filesystem::create_symlink(folder / "config/loop", folder / "config/loop");
    const struct {
        const char* read;
        const char* told;
    } cases[] = {
        {"loop", "loop"},
        {"loop/brixolade/settings.toml", "loop"},
        {"config/again/loop/settings.toml", "config/again/loop"},
    };
    for (const auto& [read, told] : cases) {
        try {
            files::Read(folder / read);
            ADD_FAILURE() << read << " was read";
        } catch (const FileError& error) {
            const files::Obstacle found = files::FindObstacle(error);
            EXPECT_EQ(found.kind, files::Obstacle::Kind::Loop) << read;
            EXPECT_EQ(found.path, folder / told) << read;
        }
    }
}

TEST(Preferences, AnyKeyAndValueSurviveARestart) {
    const test::TempFolder folder;
    const std::string awkward("a b\n%41\0\xFF", 9);
    Preferences written(folder / "prefs");
    written.SetInt("count", -7);
    written.SetString(awkward, awkward);
    written.SetString("empty", "");
    written.SetString("", "digits");
    written.SetString("digits", "12");
    written.SetInt("gone", 1);
    written.DeleteKey("gone");
    written.Save();

    const Preferences read(folder / "prefs");
    EXPECT_THAT(read.Keys(), ElementsAre("", awkward, "count", "digits", "empty"));
    EXPECT_EQ(read.GetString(""), "digits");
    EXPECT_EQ(read.GetInt("count"), -7);
    EXPECT_EQ(read.GetString(awkward), awkward);
    EXPECT_EQ(read.GetString("empty", "fallback"), "");
    EXPECT_EQ(read.GetInt("digits", 5), 5);
}

// What an editor or a cut-short write leaves in the file costs only the lines that cannot be read, each kept aside.
TEST(Preferences, ReadsEveryLineThatItCanAndSetsAsideTheOthers) {
    const test::TempFolder folder;
    const std::string path = folder / "prefs";
    const struct {
        const char* text;
        const char* unread;
    } cases[] = {
        {"i a 1\r\ns k %41\r\n", ""},
        {"i a 1\rs k A\r", ""},
        {"\xEF\xBB\xBFi a 1\n\n  \n# a note\ns k A", ""},
        {"i\ta\t1\ns  k  A \n", ""},
        {"i a 1\ni b 4294967296\ns k A\n", "i b 4294967296\n"},
        {"i a 1\ni b\nq c 1\ns d %\ns e A B\ns k A\n", "i b\nq c 1\ns d %\ns e A B\n"},
        {"\xFF\xFE\x01\ni a 1\ns k A\ni b x", "\xFF\xFE\x01\ni b x\n"},
    };
    for (const auto& [text, unread] : cases) {
        std::filesystem::remove(path + ".damaged");
        files::WriteText(path, text);
        Preferences read(path);
        EXPECT_THAT(read.Keys(), ElementsAre("a", "k")) << text;
        EXPECT_EQ(read.GetInt("a"), 1) << text;
        EXPECT_EQ(read.GetString("k"), "A") << text;
        const Preferences::SetAside aside = read.TakeSetAside();
        EXPECT_EQ(aside.path, *unread ? path + ".damaged" : "") << text;
        EXPECT_FALSE(aside.whole);
        EXPECT_EQ(read.TakeSetAside().path, "");
        if (!*unread) {
            EXPECT_EQ(files::ReadText(path), text) << "a file that was read whole stays as it was";
            continue;
        }
        EXPECT_EQ(files::ReadText(path + ".damaged"), unread) << text;
        EXPECT_EQ(files::ReadText(path), "i a 1\ns k A\n") << text;
    }
}

// What was printed on standard error while `call` ran.
std::string PrintedOnStandardError(const std::function<void()>& call) {
    const test::TempFolder folder;
    const std::string printed = folder / "printed";
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    const int file = open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
    call();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    return files::ReadText(printed);
}

// A warning is the player's to read, who may have started the game from a terminal: in the player's language, and on
// its one line whatever bytes the path holds.
TEST(Preferences, WarnsOfTheLinesSetAsideInThePlayersLanguageOnOneLine) {
    const test::TempFolder folder;
    const std::string path = folder / "pre\nfs\xE9";
    const std::string shown = folder / "pre%0Afs%E9";
    const std::pair<bool, std::string> cases[] = {
        {false,
         "warning: lines of " + shown + " that could not be read have been set aside in " + shown + ".damaged\n"},
        {true, "警告: " + shown + " の読めなかった行を " + shown + ".damaged に移しました\n"},
    };
    for (const auto& [japanese, told] : cases) {
        std::filesystem::remove(path + ".damaged");
        files::WriteText(path, "i a x\n");
        console::SpeakJapanese(japanese);
        EXPECT_EQ(PrintedOnStandardError([&] { const Preferences read(path); }), told);
    }
    console::SpeakJapanese(false);
}

// Each reading that sets lines aside keeps what was set aside before.
TEST(Preferences, WhatWasSetAsideBeforeStays) {
    const test::TempFolder folder;
    const std::string path = folder / "prefs";
    files::WriteText(path + ".damaged", "earlier");
    files::WriteText(path, "i a x\n");
    EXPECT_EQ(Preferences(path).TakeSetAside().path, path + ".damaged-2");
    EXPECT_EQ(files::ReadText(path + ".damaged"), "earlier");
    EXPECT_EQ(files::ReadText(path + ".damaged-2"), "i a x\n");
    EXPECT_EQ(files::ReadText(path), "");
}

// Read whole, a file of gigabytes took twice its size in memory before the game could start; set aside whole, it lost
// the language and the account's key that stood past one long line.
TEST(Preferences, AFileFarLargerThanAnyStoreIsMovedAsideWholeAndWhatCanBeReadInItKept) {
    const test::TempFolder folder;
    const std::string path = folder / "prefs";
    const std::string longLine(17 << 20, 'x');
    const struct {
        std::string text;
        std::vector<std::string> kept;
    } cases[] = {
        {"\xEF\xBB\xBFs lang ja\r\n#" + longLine + "\ni key 5\ns end " + longLine + "\ns cut 1",
         {"cut", "key", "lang"}},
        {"s a " + longLine + "\n", {}},
    };
    for (const auto& [text, kept] : cases) {
        SCOPED_TRACE(kept.size());
        files::WriteText(path, text);
        Preferences read(path);
        EXPECT_EQ(read.Keys(), kept);
        const Preferences::SetAside aside = read.TakeSetAside();
        EXPECT_TRUE(aside.whole);
        EXPECT_EQ(files::ReadText(aside.path), text);
        EXPECT_EQ(Preferences(path).Keys(), kept) << "what was kept is written back";
        std::filesystem::remove(aside.path);
    }
}

TEST(Settings, ReadsSectionsAndSaysWhatIsWrong) {
    const test::TempFolder folder;
    const std::string path = folder / "settings.toml";
    Settings settings;
    settings.Load(path);

    files::WriteText(path, "https = false\n[hosts]\nservice = 'example.org'\nkey = [1, -2]\n");
    settings.Load(path);
    EXPECT_FALSE(settings.GetBool("https", true));
    EXPECT_EQ(settings.GetString("hosts.service"), "example.org");
    EXPECT_THAT(settings.GetInts("hosts.key"), ElementsAre(1, -2));
    EXPECT_THAT([&] { settings.GetInt("hosts.service"); }, ThrowsMessage<Error>(HasSubstr("hosts.service")));

    files::WriteText(path, "a = 1\nb = \n");
    EXPECT_THAT([&] { settings.Load(path); }, ThrowsMessage<Error>(HasSubstr("settings.toml:2: ")));
    // A value of no type that the game reads is refused where it is read, as one of the wrong type is, so that a
    // misspelt key is told first.
    files::WriteText(path, "a = 1\nb = [1, 'x']\nc = 1.5\nd = [{ e = 1 }]\n");
    settings.Load(path);
    EXPECT_TRUE(settings.Has("b"));
    EXPECT_THAT([&] { settings.GetInts("b"); },
                ThrowsMessage<Error>(HasSubstr("settings.toml:2: the setting b must be a list of whole numbers")));
    EXPECT_THAT([&] { settings.GetString("c"); }, ThrowsMessage<Error>(HasSubstr(":3: the setting c must be a text")));
    EXPECT_THAT([&] { settings.GetStrings("d"); }, ThrowsMessage<Error>(HasSubstr(":4: the setting d must be a list")));
    // Headers that the parser took for granted could not be written, and stopped the program; letters beyond ASCII
    // where the parser looks for spaces led it astray, also past a quote inside a number, which the parser reads on
    // through. Texts and comments may hold any.
    for (const char* text : {"[[[hosts]]]\n", "a = 1\n[=]\n", "[[ {x]]\n", "a = 1\xC3\xA9\n", "a = [1,\xE3\x81\x82]\n",
                             "a = 1\"\xEF\xBB\xB7\n", "a = [2.'\xC3\xA9']\n", "a = { b = -\"\xC3\xA9\" }\n"}) {
        files::WriteText(path, text);
        EXPECT_THAT([&] { settings.Load(path); }, ThrowsMessage<Error>(HasSubstr("settings.toml"))) << text;
    }
    // A line's end that a backslash escapes inside a text still counts. No escape begins with a letter beyond ASCII.
    const std::pair<const char*, const char*> refusals[] = {
        {"a = \"\"\"one\\\n  two\"\"\"\nb = 1\xC3\xA9\n", "settings.toml:3: the character U+00E9 stands outside texts"},
        {"a = \"\"\"\\\xE3\x81\x82\"\"\"\n", "settings.toml:1: a backslash in a text begins no escape here"},
        {"a = 'x'\nb\xC2\xA0= 1\n", "settings.toml:2: the character U+00A0 stands outside"},
        {"a = 1\n\xEF\xBB\xBF", "settings.toml:2: the character U+FEFF stands outside"},
        // Four quotes end a text of many lines with one of them, and what follows is outside again.
        {"a = \"\"\"x\\\n y\"\"\"\" \xC3\xA9\n", "settings.toml:2: the character U+00E9 stands outside"},
        {"a = '''x'''' \xC3\xA9\n", "settings.toml:1: the character U+00E9 stands outside"},
        {"a = 'caf\xC3'\n", "settings.toml:1: the file is not UTF-8 text"},
        {"a = '\xED\xA0\x80'\n", "settings.toml:1: the file is not UTF-8 text"},
        {"\xFF\xFE"
         "a\0 \0",
         "settings.toml:1: the file is not UTF-8 text"},
    };
    for (const auto& [text, reason] : refusals) {
        files::WriteText(path, text);
        EXPECT_THAT([&] { settings.Load(path); }, ThrowsMessage<Error>(HasSubstr(reason))) << text;
    }
    files::WriteText(path, "a = \"\"\"one \\\n   two \\\"\"\"\"\nb = 1\n");
    settings.Load(path);
    EXPECT_EQ(settings.GetString("a"), "one two \"");
    files::WriteText(path, "# caf\xC3\xA9 \xE3\x81\x82\nname = 'caf\xC3\xA9 \xE3\x81\x82'\n");
    settings.Load(path);
    EXPECT_EQ(settings.GetString("name"), "caf\xC3\xA9 \xE3\x81\x82");
}

// The parser mishandles letters beyond ASCII where it looks for spaces, so it is given the file with each of them
// escaped: every kind of text must read back what the file says.
TEST(Settings, EveryKindOfTextReadsBackAsWritten) {
    const test::TempFolder folder;
    const std::string path = folder / "settings.toml";
    const struct {
        const char* text;
        const char* key;
        const char* value;
    } cases[] = {
        {"\xEF\xBB\xBFservice = 'https://example.org'\n", "service", "https://example.org"},
        {"\xEF\xBB\xBF\r\n[hosts]\r\nservice = \"x\"\r\n", "hosts.service", "x"},
        {"a = \"\xC3\xA9\\t\\u00E9\xF0\x9F\x8E\xAE\"\n", "a", "\xC3\xA9\t\xC3\xA9\xF0\x9F\x8E\xAE"},
        {"a = \"\"\"\none \\\n\n   \xE3\x81\x82 \\\n\t\xC3\xA9\"\"\"\n", "a", "one \xE3\x81\x82 \xC3\xA9"},
        {"a = \"\"\"\xC3\xA9\"\"\"\"\"\n", "a", "\xC3\xA9\"\""},
        {"a = '\\d+ \"\xC3\xA9\"'\n", "a", "\\d+ \"\xC3\xA9\""},
        {"a = '''\n\\\n\"\"\" \xC3\xA9'''''\n", "a", "\\\n\"\"\" \xC3\xA9''"},
        {"\"caf\xC3\xA9\" = 1\n'\xC3\xA9\\' = 'x'\n", "\xC3\xA9\\", "x"},
        {"a = 'x' # \xC3\xA9 \\ ''' \"\n", "a", "x"},
        // A comment mark inside a text is part of it, and the letters after it stay letters.
        {"a = \"# \xC3\xA9\" # \xC3\xA9\n", "a", "# \xC3\xA9"},
        {"a = '# \xC3\xA9' # \xC3\xA9\n", "a", "# \xC3\xA9"},
        {"a = \"\"\"\n# \xC3\xA9\n\"\"\"\n", "a", "# \xC3\xA9\n"},
        {"a = { b = 1, c = '\xC3\xA9#' }\n", "a.c", "\xC3\xA9#"},
        // A bare key may begin as a number does, and a quoted one follow it.
        {"1.\"#\xC3\xA9\" = 'x'\n", "1.#\xC3\xA9", "x"},
        {"-a.'#\xC3\xA9' = 'x'\n", "-a.#\xC3\xA9", "x"},
        {"[\"\xC3\xA9\".'x\xC3\xA9']\nb = \"\\\\\xC3\xA9\"\n", "\xC3\xA9.x\xC3\xA9.b", "\\\xC3\xA9"},
    };
    for (const auto& [text, key, value] : cases) {
        files::WriteText(path, text);
        Settings settings;
        settings.Load(path);
        EXPECT_EQ(settings.GetString(key), value) << text;
    }
}

// A file that is there but is no file cannot be what the player meant, and is named; one that is not there is none.
TEST(Settings, SomethingElseWhereTheFileBelongsIsRefused) {
    const test::TempFolder folder;
    const std::string path = folder / "settings.toml";
    Settings settings;
    settings.Load(path);
    settings.Load("");

    files::MakeFolders(path);
    EXPECT_THAT([&] { settings.Load(path); }, ThrowsMessage<Error>(HasSubstr(path)));
    std::filesystem::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    EXPECT_THAT([&] { settings.Load(path); }, ThrowsMessage<Error>(HasSubstr(path)));
    std::filesystem::remove(path);
    for (const char* target : {"/dev/zero", "settings.toml", "nothing.toml"}) {
        std::filesystem::create_symlink(target, path);
        EXPECT_THAT([&] { settings.Load(path); }, ThrowsMessage<Error>(HasSubstr(path))) << target;
        std::filesystem::remove(path);
    }
}

// A value of the wrong kind is named with its line, as the parser's own refusals are.
TEST(Settings, ARefusedValueIsNamedWithItsLine) {
    const test::TempFolder folder;
    const std::string path = folder / "settings.toml";
    files::WriteText(path, "# hosts\n\n[hosts]\nservice = 1\n");
    Settings settings;
    settings.Load(path);
    EXPECT_THAT([&] { settings.GetString("hosts.service"); },
                ThrowsMessage<Error>(HasSubstr("settings.toml:4: the setting hosts.service must be a text in quotes")));
    settings.Set("hosts.service", true);
    EXPECT_THAT([&] { settings.GetString("hosts.service"); },
                ThrowsMessage<Error>(testing::StartsWith("the setting hosts.service must be")));

    // The line reaches a terminal: a path that would move its cursor, or that is no text, is written escaped.
    const std::string odd = folder / "\x1b[2J\xff";
    files::MakeFolders(odd);
    files::WriteText(odd + "/settings.toml", "[hosts]\nservice = 1\n");
    settings.Load(odd + "/settings.toml");
    EXPECT_THAT([&] { settings.GetString("hosts.service"); },
                ThrowsMessage<Error>(HasSubstr("/%1B[2J%FF/settings.toml:2: the setting")));
}

// Each integer of a key gives four bytes of it: a larger one lost its upper bits unseen.
TEST(Settings, AKeyTakesOnlyIntegersOfFourBytes) {
    const test::TempFolder folder;
    const std::string path = folder / "settings.toml";
    Settings settings;
    files::WriteText(path, "[keys]\nrecord = [-2147483648, 0, 4294967295]\ninter_app = [1]\n");
    settings.Load(path);
    EXPECT_THAT(settings.GetInts("keys.record"), ElementsAre(-2147483648, 0, 4294967295));
    for (const char* text :
         {"[keys]\nrecord = [\n  1,\n  4294967296,\n]\n", "[keys]\nquery = 'x'\ninter_app = [1,\n -2147483649]\n"}) {
        files::WriteText(path, text);
        EXPECT_THAT([&] { settings.Load(path); }, ThrowsMessage<Error>(HasSubstr("settings.toml:4: keys."))) << text;
    }
}

// The parser recurses once for each level, and would run out of stack long before the end of such a file.
TEST(Settings, AFileTooDeepOrTooLargeForAnyRealOneIsRefusedUnread) {
    const test::TempFolder folder;
    const std::string path = folder / "settings.toml";
    std::string keys;
    for (int level = 0; level < 100'000; ++level) keys += "a.";
    const std::pair<std::string, std::string> cases[] = {
        {"[hosts]\n" + keys + "b = 1\n", "settings.toml:2: the settings are nested more than 32 levels deep"},
        {"x = 1\n[" + keys + "b]\n", "settings.toml:2: the settings"},
        {"x = " + std::string(100'000, '[') + "\n", "settings.toml:1: the settings"},
        {"x = " + std::string(100'000, '{') + "\n", "settings.toml:1: the settings"},
        {"x = 1\n#" + std::string(300 * 1024, 'x') + "\n", "settings.toml:1: the file is larger than 256 KiB"},
    };
    for (const auto& [text, reason] : cases) {
        files::WriteText(path, text);
        Settings settings;
        EXPECT_THAT([&] { settings.Load(path); }, ThrowsMessage<Error>(HasSubstr(reason))) << text.substr(0, 12);
    }

    // Depth that sits in strings and comments is none, and a real file nests a few levels.
    const std::string dots(40, '.');
    files::WriteText(path, "# " + dots + "\n[a.b.c]\nd.e = '''\n" + dots + "'\n'''\nf = \"" + dots + "\\\"\"\n");
    Settings settings;
    settings.Load(path);
    EXPECT_EQ(settings.GetString("a.b.c.f"), dots + "\"");
    EXPECT_EQ(settings.GetString("a.b.c.d.e"), dots + "'\n");
}

// Each way in which an installed file can go wrong is named with the file, before the game trips over it.
TEST(Installation, AFileThatIsMissingOrNotWhatTheBuildWroteIsNamed) {
    using Cause = InstallationError::Cause;
    const test::TempFolder folder;
    const std::string data = folder / "Data";
    const auto at = [&](const std::string& name) { return data + "/" + name; };
    const auto install = [&] {
        std::filesystem::remove_all(data);
        files::WriteText(at("common.dat"), "common pictures");
        files::WriteText(at("sound/title.ogg"), "a tune");
        files::WriteText(at("image.dat"), "floor pictures");
        files::WriteText(at(INSTALLED_FILES), InstalledFileLine("common.dat", "common pictures") +
                                                  InstalledFileLine("sound/title.ogg", "a tune") +
                                                  InstalledFileLine("image.dat", "floor pictures"));
    };
    install();
    CheckInstallation(data);

    const struct {
        std::function<void()> damage;
        Cause cause;
        std::string file;
    } cases[] = {
        {[&] { std::filesystem::remove(at("sound/title.ogg")); }, Cause::Missing, "sound/title.ogg"},
        {[&] { files::WriteText(at("image.dat"), "floor pictureS"); }, Cause::Damaged, "image.dat"},
        {[&] { files::WriteText(at("image.dat"), "floor"); }, Cause::Damaged, "image.dat"},
        {[&] {
             std::filesystem::rename(at("image.dat"), at("swap"));
             std::filesystem::rename(at("common.dat"), at("image.dat"));
             std::filesystem::rename(at("swap"), at("common.dat"));
         },
         Cause::Damaged, "common.dat"},
        {[&] {
             std::filesystem::remove(at("common.dat"));
             files::MakeFolders(at("common.dat"));
         },
         Cause::Damaged, "common.dat"},
        {[&] {
             std::filesystem::remove(at("common.dat"));
             ASSERT_EQ(mkfifo((at("common.dat")).c_str(), 0600), 0);
         },
         Cause::Damaged, "common.dat"},
        {[&] {
             std::filesystem::remove(at("common.dat"));
             std::filesystem::create_symlink("common.dat", at("common.dat"));
         },
         Cause::Damaged, "common.dat"},
        {[&] {
             std::filesystem::remove(at("common.dat"));
             std::filesystem::create_symlink("/dev/zero", at("common.dat"));
         },
         Cause::Damaged, "common.dat"},
        {[&] { std::filesystem::remove(at(INSTALLED_FILES)); }, Cause::Missing, INSTALLED_FILES},
        {[&] { files::WriteText(at(INSTALLED_FILES), "common.dat\n"); }, Cause::Damaged, INSTALLED_FILES},
        {[&] { files::WriteText(at(INSTALLED_FILES), InstalledFileLine("../outside", "")); }, Cause::Damaged,
         INSTALLED_FILES},
        {[&] { std::filesystem::remove_all(data); }, Cause::Missing, ""},
    };
    for (const auto& [damage, cause, file] : cases) {
        install();
        damage();
        try {
            CheckInstallation(data);
            ADD_FAILURE() << "nothing wrong with " << file;
        } catch (const InstallationError& error) {
            EXPECT_EQ(error.GetCause(), cause) << error.what();
            EXPECT_EQ(error.File(), at(file)) << error.what();
        }
    }
}

TEST(Digest, MatchesThePublishedVectors) {
    const std::uint8_t abc[] = {'a', 'b', 'c'};
    EXPECT_EQ(HexDigest(DigestKind::Md5, abc), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(HexDigest(DigestKind::Sha1, abc), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(HexDigest(DigestKind::Sha256, abc), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace brix::engine

#include "game/app/start_failure.h"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/engine.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "engine/system_info.h"
#include "framework/app/endpoints.h"
#include "framework/app/settings_failure.h"
#include "framework/base/string_ex.h"
#include "framework/i18n/language.h"
#include "framework/io/file_failure.h"
#include "framework/io/storage.h"
#include "game/app/app_data.h"
#include "game/app/form_id.h"
#include "game/app/main.h"
#include "lab/play/controls.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace brix::game {
namespace {

using testing::HasSubstr;
using testing::Not;

// What the player reads when the engine cannot start on the folder, in each language.
struct Told {
    std::string english;
    std::string japanese;
};

Told StartOn(const std::string& folder) {
    try {
        engine::EngineOptions options;
        options.dataFolder = folder;
        options.headless = true;
        const engine::Engine engine(options);
    } catch (const std::exception& error) {
        Told told;
        engine::OverrideSystemLanguage("en");
        told.english = DescribeStartFailure(error);
        engine::OverrideSystemLanguage("ja");
        told.japanese = DescribeStartFailure(error);
        engine::OverrideSystemLanguage("");
        return told;
    }
    return {"it started", "it started"};
}

// The cache, the lock file and the preferences are opened before the game knows the language chosen in it, so the
// player hears of what stands in their place from the start itself, in the system's language.
TEST(StartFailure, WhatStandsWhereTheCacheTheLockOrThePreferencesBelongIsNamed) {
    const auto linkTo = [](const char* target) {
        return [target](const std::string& path) { ASSERT_EQ(symlink(target, path.c_str()), 0); };
    };
    const struct {
        const char* name;
        std::function<void(const std::string&)> put;
        const char* english;
        const char* japanese;
    } cases[] = {
        {"cache", linkTo("cache"), "Its links go round in a loop:", "リンクが輪になっています。"},
        {"cache", linkTo("nowhere"), "This link leads nowhere:", "リンクの先がありません。"},
        {"cache", [](const std::string& path) { engine::files::WriteText(path, ""); },
         "This should be a folder, but is a file:", "フォルダではなくファイルになっています。"},
        {"cache", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         "This should be a folder, but is a file:", "フォルダではなくファイルになっています。"},
        {"lock", linkTo("lock"), "Its links go round in a loop:", "リンクが輪になっています。"},
        {"lock", [](const std::string& path) { engine::files::MakeFolders(path); },
         "This is not a file:", "ファイルではありません。"},
        {"preferences", [](const std::string& path) { engine::files::MakeFolders(path); },
         "This is not a file:", "ファイルではありません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english + std::string(" at ") + c.name);
        const test::TempFolder data;
        c.put(data / c.name);
        const Told told = StartOn(data.Path());
        EXPECT_EQ(told.english, c.english + ("\n" + data / c.name));
        EXPECT_EQ(told.japanese, c.japanese + ("\n" + data / c.name));
    }
}

// A folder named in another encoding than UTF-8, or with a line break in its name, stays on its own line of the box,
// its bytes that are no text escaped.
TEST(StartFailure, AFolderWhoseNameIsNoTextIsShownOnItsLine) {
    const test::TempFolder home;
    const std::string data = home / "\xA5\xBB\xA1\xBC\nsaves";
    engine::files::MakeFolders(data);
    const engine::files::FolderLock otherCopy(data);
    const Told told = StartOn(data);
    const std::string shown = engine::files::Resolve(home.Path()) + "/%A5%BB%A1%BC%0Asaves";
    EXPECT_EQ(told.english, "Brixolade is already running on this data folder:\n" + shown +
                                "\n\nClose it, or start this one with another folder (--data-dir).");
    EXPECT_THAT(told.japanese, HasSubstr("\n" + shown + "\n\n"));
}

// Whoever runs the game as root may write anything, and is not refused.
TEST(StartFailure, ACacheThatMayNotBeWrittenIsNamed) {
    if (geteuid() == 0) GTEST_SKIP() << "root may write any folder";
    const test::TempFolder data;
    engine::files::MakeFolders(data / "cache");
    ASSERT_EQ(chmod((data / "cache").c_str(), 0), 0);
    const Told told = StartOn(data.Path());
    chmod((data / "cache").c_str(), 0700);
    EXPECT_EQ(told.english, "The game may not read or write this:\n" + data / "cache");
    EXPECT_THAT(told.japanese, HasSubstr("読み書きする権限がありません。"));
}

// Both boxes say why in the game's words; only where the game has none does the English one give the system's.
TEST(StartFailure, ADataFolderThatCannotBeWrittenSaysWhyInThePlayersLanguage) {
    const struct {
        int code;
        const char* english;
        const char* japanese;
    } cases[] = {
        {EROFS, "(--data-dir).\n(The disk can be read but not written)",
         "で起動してください。\n（読み込み専用のディスクで、書き込めません。）"},
        {EACCES, "(--data-dir).\n(The game may not read or write this)", "（読み書きする権限がありません。）"},
        {EIO, "(--data-dir).\n(cannot write to /media/games: Input/output error)", "（読み書きできませんでした。）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        const engine::DataFolderError error(engine::DataFolderError::Cause::NotWritable, "/media/games",
                                            engine::FileError("write to", "/media/games", c.code));
        engine::OverrideSystemLanguage("ja");
        const std::string japanese = DescribeStartFailure(error);
        engine::OverrideSystemLanguage("en");
        const std::string english = DescribeStartFailure(error);
        engine::OverrideSystemLanguage("");
        EXPECT_THAT(japanese, testing::StartsWith("このデータフォルダに書き込めないので、ゲームをセーブできません。\n"
                                                  "/media/games\n\n"));
        EXPECT_THAT(japanese, testing::EndsWith(c.japanese));
        EXPECT_THAT(english, testing::EndsWith(c.english));
    }
}

// With no data folder given and none to be found, the player is told how to name one, in their own language.
TEST(StartFailure, NoFolderForTheSavesIsToldInThePlayersLanguage) {
    const auto keep = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto home = keep("HOME");
    const auto dataHome = keep("XDG_DATA_HOME");
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    const Told told = StartOn("");
    if (home) setenv("HOME", home->c_str(), 1);
    if (dataHome) setenv("XDG_DATA_HOME", dataHome->c_str(), 1);

    EXPECT_EQ(told.english,
              "The game has no folder for its saves, as neither XDG_DATA_HOME nor HOME is set.\n\n"
              "Start the game with a folder (--data-dir).");
    EXPECT_EQ(told.japanese,
              "セーブするフォルダがありません（XDG_DATA_HOME も HOME もありません）。\n\n"
              "フォルダを指定して（--data-dir）起動してください。");
}

// Graphics that give the game no window, or no OpenGL ES 3 to draw with, are told in the player's language, with the
// system's reason in the English box alone.
TEST(StartFailure, GraphicsThatCannotDrawTheGameAreToldInThePlayersLanguage) {
    using Cause = engine::WindowError::Cause;
    const struct {
        Cause cause;
        const char* what;
        const char* english;
        const char* japanese;
    } cases[] = {
        {Cause::NoWindow, "cannot open a window: Failed loading libGL.so.1", "The game could not open its window.",
         "ゲームのウィンドウを開けませんでした。"},
        {Cause::NoOpenGL, "OpenGL ES 3 is not available: Could not create GL context",
         "The game cannot draw, as this computer's graphics do not offer OpenGL ES 3.",
         "このコンピューターのグラフィックスは OpenGL ES 3 に対応していないため、ゲームを描けません。"},
    };
    for (const auto& [cause, what, english, japanese] : cases) {
        SCOPED_TRACE(what);
        const engine::WindowError error(cause, what);
        engine::OverrideSystemLanguage("en");
        EXPECT_EQ(DescribeStartFailure(error), std::string(english) +
                                                   "\n\nInstall or update the graphics driver, and start the game "
                                                   "again.\n(" +
                                                   what + ")");
        engine::OverrideSystemLanguage("ja");
        EXPECT_EQ(
            DescribeStartFailure(error),
            std::string(japanese) + "\n\nグラフィックスドライバーを入れるか新しくして、もう一度起動してください。");
        engine::OverrideSystemLanguage("");
    }
    const engine::WindowError noDisplay(Cause::NoDisplay, "cannot open the display: no X11 or Wayland session answers");
    EXPECT_EQ(TellStartFailureOnALine(noDisplay, false), noDisplay.what());
    EXPECT_EQ(TellStartFailureOnALine(noDisplay, true),
              "ブリクソレードを起動できませんでした。 ゲームを映すディスプレイにつながりません。 "
              "デスクトップから起動するか、DISPLAY か WAYLAND_DISPLAY でディスプレイを指定してください。");
}

// Below `base`, of folders that no system refuses for their names' length.
std::string PathOfLength(const std::string& base, std::size_t length) {
    constexpr std::size_t kLongestFolderName = 200;
    std::string path = base;
    while (path.size() < length) {
        const std::size_t left = length - path.size();
        path += left == 1 ? "d" : "/" + std::string(std::min(kLongestFolderName, left - 1), 'd');
    }
    return path;
}

// The longest data folder that the game takes still holds every file that it writes, a damaged save and damaged
// preferences set aside and a language pack on its way in included; a longer one is refused at the start, with its
// path cut short enough to be read in a box.
TEST(StartFailure, ADataFolderWhosePathLeavesNoRoomForTheSavesIsRefused) {
    const test::TempFolder base;
    const auto starts = [&](std::size_t length) {
        try {
            const engine::Engine engine({.headless = true, .dataFolder = PathOfLength(base.Path(), length)});
            return true;
        } catch (const engine::DataFolderError& refusal) {
            EXPECT_EQ(refusal.GetCause(), engine::DataFolderError::Cause::PathTooLong);
            return false;
        }
    };
    std::size_t longest = base.Path().size() + 2;
    std::size_t refused = PATH_MAX - 1;
    ASSERT_TRUE(starts(longest));
    ASSERT_FALSE(starts(refused));
    while (refused - longest > 1) {
        const std::size_t middle = (longest + refused) / 2;
        (starts(middle) ? longest : refused) = middle;
    }
    EXPECT_GE(longest, 3000u) << "no real folder is refused";

    const std::string folder = PathOfLength(base.Path(), longest);
    engine::files::WriteText(folder + "/rs/0000", "damaged");
    engine::files::WriteText(folder + "/plugin_preferences", "no tab on this line");
    {
        lab::Driver driver({.dataFolder = folder});
        driver.Start<Main>();
        // The title says that the system save was set aside.
        ASSERT_TRUE(driver.StepUntil([] { return lab::TopWindow() || lab::IsOnTop(FORMID_TITLE); }));
        lab::DiscardWindows(driver);
        const int readingTheDamage = driver.ErrorCount();
        lab::BeginNewGame(driver);
        AppData::GetInstance().SaveGame(false, true);
        AppData::GetInstance().SaveGame(true, true);
        const Bytes pack = StringEx::GetBytes(String("@language,fr-FR\n"));
        EXPECT_TRUE(Language::SetLanguagePack("downloads/fr.csv", pack, true));
        const Bytes stored = Storage::Read(Storage::MEDIA_DATAFOLDER, false, Language::CUSTOM_LANG_FILE);
        EXPECT_TRUE(stored && std::ranges::equal(stored.Span(), pack.Span()));
        driver.Close();
        EXPECT_EQ(driver.ErrorCount(), readingTheDamage);
        EXPECT_EQ(engine::Engine::Get().GetExitStatus(), 0);
    }
    EXPECT_THAT(engine::files::ListFiles(folder + "/rs"), testing::Contains(testing::StartsWith("damaged-0000")));
    EXPECT_THAT(engine::files::ListFiles(folder), testing::Contains("plugin_preferences.damaged"));

    const Told told = StartOn(PathOfLength(base.Path(), refused));
    EXPECT_THAT(told.english,
                testing::StartsWith("The game cannot save in this data folder, as its path is too long:\n" +
                                    base.Path().substr(0, 30)));
    EXPECT_THAT(told.japanese, testing::StartsWith("このデータフォルダはパスが長すぎて、ゲームをセーブできません。\n" +
                                                   base.Path().substr(0, 30)));
    for (const std::string& text : {told.english, told.japanese}) {
        EXPECT_THAT(text, HasSubstr("--data-dir"));
        EXPECT_LT(text.size(), 300u);
    }
}

// The box says what the game itself says of the same file once its texts are loaded, in both languages.
class StartFailureWordsTest : public test::GameTest {};

TEST_F(StartFailureWordsTest, AreTheGamesOwn) {
    Boot();
    engine::files::WriteText(folder / "file", "");
    ASSERT_EQ(symlink("nowhere", (folder / "link").c_str()), 0);
    const engine::FileError errors[] = {
        {"read", folder / "a", EISDIR},
        {"read", folder / "a", EACCES},
        {"read", folder / "a", ELOOP},
        {"write", folder / "link/a", ENOTDIR},
        {"write", folder / "file/a", ENOTDIR},
        {"write", folder / "a", ENOSPC},
        {"write", folder / "a", EROFS},
        {"write", folder / "a", ENAMETOOLONG},
        {"write", folder / "a", EFBIG},
        {"read", folder / "a", "it is larger than it can be", engine::FileError::Reason::TooLarge},
    };
    for (const auto& error : errors) {
        SCOPED_TRACE(error.what());
        engine::OverrideSystemLanguage("en");
        const std::string english = DescribeStartFailure(error);
        engine::OverrideSystemLanguage("ja");
        const std::string japanese = DescribeStartFailure(error);
        engine::OverrideSystemLanguage("en");
        const auto [kind, path] = engine::files::FindObstacle(error);
        EXPECT_EQ(english, FileFailure::DescribeForPlayer(error).Replace("<br>", "\n").ToUtf8());
        EXPECT_EQ(japanese,
                  String(FileFailure::Wording(kind)).Replace("<0>", String(path)).Replace("<br>", "\n").ToUtf8());
    }
    // What has no words of its own also gives the system's reason, which is English.
    const engine::FileError odd("read", folder / "a", EIO);
    EXPECT_EQ(DescribeStartFailure(odd),
              FileFailure::DescribeForPlayer(odd).Replace("<br>", "\n").ToUtf8() + "\n(" + odd.what() + ")");
    engine::OverrideSystemLanguage("ja");
    EXPECT_EQ(DescribeStartFailure(odd), "読み書きできませんでした。\n" + folder / "a");
    engine::OverrideSystemLanguage("");
}

// What the start says of a settings file that it refuses, in each language: the file and its line on a line of their
// own, for the box does not wrap, then the game's words for what is wrong there, with no words of the reader's own and
// a long value shortened.
TEST(StartFailure, ARefusedSettingIsToldInThePlayersLanguage) {
    const test::TempFolder folder;
    const std::string path = folder / "settings.toml";
    // Without a text, the file stays as it is.
    const auto refusal = [&](const std::optional<std::string>& text) -> Told {
        try {
            if (text) engine::files::WriteText(path, *text);
            engine::Settings::Get().Clear();
            engine::Settings::Get().Load(path);
            Endpoints().Load();
        } catch (const std::exception& error) {
            engine::Settings::Get().Clear();
            engine::OverrideSystemLanguage("ja");
            const std::string japanese = DescribeStartFailure(error);
            engine::OverrideSystemLanguage("en");
            const std::string english = DescribeStartFailure(error);
            engine::OverrideSystemLanguage("");
            return {english, japanese};
        }
        return {"read", "read"};
    };
    const std::string refused = "ブリクソレードを起動できませんでした。\n\n" + path;
    const std::string english = "Brixolade could not start.\n\n" + path;
    const std::string longHost = "https://" + std::string(100, 'a') + ".org?q=1";
    const std::string longShown = "https://" + std::string(12, 'a') + "..." + std::string(12, 'a') + ".org?q=1";
    // A control character is shown as its escape, which a shortening keeps whole.
    const std::string controlHost = "https://" + std::string(10, 'a') + "\\u0001" + std::string(40, 'b') + ".org";
    const std::string controlShown = "https://" + std::string(10, 'a') + "..." + std::string(16, 'b') + ".org";
    const struct {
        std::string text;
        std::string english;
        std::string japanese;
    } cases[] = {
        {"hosts = 'x.org'\n",
         english + ", line 1:\nhosts is a table, not a setting: its settings go below a line [hosts].",
         refused + "（1 行目）\nhosts はテーブルで、設定ではありません。その設定は [hosts] の行の下に書きます。"},
        {"[hosts]\nservice = \"" + controlHost + "\"\n",
         english + ", line 2:\nThe setting hosts.service has a character that an address cannot hold, U+0001: \"" +
             controlShown + "\".",
         refused + "（2 行目）\n設定 hosts.service に、アドレスに使えない文字 U+0001 があります：「" + controlShown +
             "」"},
        {"\n[hosts]\nservice = 'ftp://x.org'\n",
         english + ", line 3:\nThe setting hosts.service must begin with \"https://\", not \"ftp://x.org\".",
         refused + "（3 行目）\n設定 hosts.service は「https://」で始めてください。今は「ftp://x.org」です。"},
        {"[keys]\nquery = 'ab'\n", english + ", line 2:\nThe setting keys.query must be three bytes, not 2.",
         refused + "（2 行目）\n設定 keys.query は 3 バイトにしてください。今は 2 バイトです。"},
        {"a = 1\nb = \xC3\xA9\n",
         english +
             ", line 2:\nThe character U+00E9 stands outside texts in quotes and comments, where the settings are "
             "plain ASCII.",
         refused + "（2 行目）\n引用符の中とコメントのほかは ASCII で書きますが、U+00E9 の文字があります。"},
        {"a = = 1\n", english + ", line 1:\nThe settings cannot be read from column 5 on.",
         refused + "（1 行目）\nこの行の 5 文字目から先が、設定として読めません。"},
        // The Japanese player was told only the column where reading stopped.
        {"[hosts]\ncommon = 'https://a.org'\ncommon = 'https://b.org'\n",
         english + ", line 3:\ncommon is given a second time here, but each setting and table may be given only once.",
         refused + "（3 行目）\ncommon がここで二度目に書かれています。同じ設定やテーブルは一度しか書けません。"},
        // The parser gives a name in quotes back garbled ("cocommon" for "common"), which no player should be shown.
        {"[hosts]\n\"common\" = 'https://a.org'\n\"common\" = 'https://b.org'\n",
         english + ", line 3:\nThe settings cannot be read from column 12 on.",
         refused + "（3 行目）\nこの行の 12 文字目から先が、設定として読めません。"},
        {"[hosts]\n[stores]\n[hosts]\n",
         english + ", line 3:\nhosts is given a second time here, but each setting and table may be given only once.",
         refused + "（3 行目）\nhosts がここで二度目に書かれています。同じ設定やテーブルは一度しか書けません。"},
        {"[hosts]\nservice = '" + longHost + "'\n",
         english + ", line 2:\nThe setting hosts.service has a query (\"?\"), which a base address cannot have: \"" +
             longShown + "\".",
         refused +
             "（2 行目）\n設定 hosts.service にクエリ（「?」）がありますが、ベースのアドレスには付けられません：「" +
             longShown + "」"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Told told = refusal(c.text);
        EXPECT_EQ(told.english, c.english);
        EXPECT_EQ(told.japanese, c.japanese);
    }
    std::filesystem::remove(path);
    ASSERT_EQ(symlink("nowhere", path.c_str()), 0);
    EXPECT_EQ(refusal(std::nullopt).japanese, refused + "\nファイルがリンクで、その先がありません。");
    // Nor may a file that cannot be opened at all lose the heading.
    std::filesystem::remove(path);
    ASSERT_EQ(symlink("settings.toml", path.c_str()), 0);
    const Told loop = refusal(std::nullopt);
    EXPECT_EQ(loop.english, "Brixolade could not start.\n\nIts links go round in a loop:\n" + path);
    EXPECT_EQ(loop.japanese, "ブリクソレードを起動できませんでした。\n\nリンクが輪になっています。\n" + path);
    std::filesystem::remove(path);
    engine::files::MakeFolders(path);
    EXPECT_EQ(refusal(std::nullopt).japanese,
              "ブリクソレードを起動できませんでした。\n\nファイルではありません。\n" + path);
}

// The Japanese of every refusal of the settings is the key of the game's own translation, whose English is the
// settings' own.
TEST_F(StartFailureWordsTest, TheSettingsRefusalsAreTheGamesOwnWords) {
    Boot();
    using Kind = engine::SettingsError::Kind;
    for (int kind = 0; kind < engine::SettingsError::KIND_COUNT; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Language::LT(SettingsFailure::Wording(Kind(kind))).ToUtf8(),
                  engine::SettingsError::EnglishWords(Kind(kind)));
    }
}

// The refusal speaks the language that the game would have played in on the folder: the one kept there where it was
// chosen under the language that this start has (--lang, else the system's), that language otherwise. A folder that
// another copy holds is only read.
TEST(StartFailure, TheRefusalSpeaksTheLanguageThatTheGameWouldHavePlayedIn) {
    const struct {
        const char* kept;
        const char* startsUnder;
        bool japanese;
    } cases[] = {
        {"", "ja", true},
        {"", "en", false},
        {"s _language_pack *Japanese\ns _language_pack_locale ja-JP\ni _language_pack_match 1\n", "ja", true},
        {"s _language_pack *Japanese\ns _language_pack_locale en-US\ni _language_pack_userchanged 1\n", "en", true},
        {"s _language_pack *English\ns _language_pack_locale ja-JP\ni _language_pack_userchanged 1\n", "ja", false},
        // Chosen under another language, which the start drops for the one that it has now.
        {"s _language_pack *Japanese\ns _language_pack_locale ja-JP\ni _language_pack_match 1\n", "en", false},
        // Neither chosen nor matching: a mere fallback, chosen afresh.
        {"s _language_pack *Japanese\ns _language_pack_locale en-US\ni _language_pack_match 0\n", "en", false},
        {"\xFF damaged line\ns _language_pack *Japanese\ns _language_pack_locale en-US\n"
         "i _language_pack_userchanged 1\n",
         "en", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept + std::string(" under ") + c.startsUnder);
        const test::TempFolder data;
        if (*c.kept) engine::files::WriteText(data / "preferences", c.kept);
        const engine::files::FolderLock otherCopy(data.Path());
        engine::OverrideSystemLanguage(c.startsUnder);
        EXPECT_EQ(StartsInJapanese(data.Path()), c.japanese);
        engine::OverrideSystemLanguage("");
        if (*c.kept) {
            EXPECT_EQ(engine::files::ReadText(data / "preferences"), c.kept) << "the folder is only read";
        }
        EXPECT_FALSE(engine::files::IsFile(data / "preferences.damaged"));
    }
}

// Standard error has the refusal on one line, in the player's language, its path whole.
TEST(StartFailure, TheLineOnStandardErrorIsInThePlayersLanguage) {
    const test::TempFolder home;
    std::string data = home / "taken";
    while (data.size() < 200) data += "/" + std::string(30, 'd');
    engine::files::MakeFolders(data);
    const engine::files::FolderLock otherCopy(data);
    try {
        engine::EngineOptions options;
        options.dataFolder = data;
        options.headless = true;
        const engine::Engine engine(options);
        FAIL() << "it started";
    } catch (const std::exception& error) {
        const std::string shown = engine::files::Resolve(data);
        EXPECT_EQ(TellStartFailureOnALine(error, true),
                  "ブリクソレードは、このデータフォルダですでに動いています。 " + shown +
                      " そちらを閉じるか、別のフォルダ（--data-dir）で起動してください。");
        EXPECT_EQ(TellStartFailureOnALine(error, false), error.what());
    }
    const engine::DataFolderError tooLong(engine::DataFolderError::Cause::PathTooLong, data, "too long");
    EXPECT_THAT(TellStartFailureOnALine(tooLong, true), HasSubstr(" " + data + " "));
    EXPECT_THAT(DescribeStartFailure(tooLong, true), Not(HasSubstr(data))) << "the box shows its two ends";
}

}  // namespace
}  // namespace brix::game

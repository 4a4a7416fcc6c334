#include "game/app/start_failure.h"

#include <algorithm>

#include "engine/charset.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/installation.h"
#include "engine/preferences.h"
#include "engine/settings.h"
#include "engine/system_info.h"
#include "framework/app/settings_failure.h"
#include "framework/i18n/language.h"
#include "framework/i18n/language_preferences.h"
#include "framework/io/file_failure.h"

namespace brix::game {
namespace {

// The game's own words, as the framework's table of its texts has them in each language.
std::string WordsFor(engine::files::Obstacle::Kind kind, bool japanese) {
    return japanese ? FileFailure::Wording(kind) : FileFailure::WordingInEnglish(kind);
}

std::string DescribeObstacle(const engine::FileError& error, bool japanese) {
    using Kind = engine::files::Obstacle::Kind;
    const auto [kind, path] = engine::files::FindObstacle(error);
    std::string told = WordsFor(kind, japanese);
    told.replace(told.find("<br><0>"), std::string::npos, "\n" + path);
    // The system's own reason is in English, and where the game has no words of its own it is the only clue.
    if (kind == Kind::Other && !japanese) told += "\n(" + std::string(error.what()) + ")";
    return told;
}

// Why the data folder cannot be written, in the game's words, as for any file; the system's own, `what`, only where
// the game has none and the player reads English.
std::string WhyNotWritable(const engine::DataFolderError& error, const std::string& what, bool japanese) {
    if (!japanese && error.Why() == engine::files::Obstacle::Kind::Other) return "(" + what + ")";
    std::string words = WordsFor(error.Why(), japanese);
    words = words.substr(0, words.find("<br>"));
    if (japanese) return "（" + words + "）";
    // The English line ends in ":" for the path, which is not repeated here.
    if (words.ends_with(':')) words.pop_back();
    return "(" + words + ")";
}

// How many bytes the escape that begins at `at` takes: a "%NN" of a shown path, or the backslash escape that a settings
// value has for a control character; 0 where none begins.
std::size_t EscapeLength(const std::string& text, std::size_t at) {
    if (text[at] == '%') return 3;
    if (text[at] != '\\' || at + 1 == text.size()) return 0;
    return text[at + 1] == 'u' ? 6 : text[at + 1] == 'U' ? 10 : 0;
}

// Its beginning and its end, `shown` bytes of each, for a path or a value too long to be read in a box; standard
// error has it whole. A cut falls between letters, never inside an escape.
std::string Shortened(const std::string& path, bool whole, std::size_t shown = 40) {
    if (whole || path.size() <= 2 * shown) return path;
    const auto letterStart = [&](std::size_t at) {
        while (at > 0 && (static_cast<unsigned char>(path[at]) & 0xC0) == 0x80) --at;
        for (std::size_t begin = at - std::min<std::size_t>(at, 9); begin < at; ++begin) {
            if (begin + EscapeLength(path, begin) > at) return begin;
        }
        return at;
    };
    return path.substr(0, letterStart(shown)) + "..." + path.substr(letterStart(path.size() - shown));
}

// The file and its line on a line of their own, then what is wrong there in the player's language, each value
// shortened to fit the box, which does not wrap; standard error has the settings' own line whole, with the reader's own
// words.
std::string DescribeRefusal(const engine::SettingsError& error, bool japanese, bool whole) {
    std::string place = Shortened(engine::ShowableText(error.Path()), whole);
    if (!place.empty() && error.Line() > 0) {
        const std::string line = std::to_string(error.Line());
        place += japanese ? "（" + line + " 行目）" : ", line " + line + ":";
    }
    // A value follows a sentence on its line, which leaves it half of a path's room.
    std::vector<std::string> details;
    for (const std::string& detail : error.Details()) details.push_back(Shortened(detail, whole, 20));
    const auto kind = error.GetKind();
    std::string words = japanese ? SettingsFailure::Wording(kind) : engine::SettingsError::EnglishWords(kind);
    // In English a sentence of its own; one that begins with a setting's name keeps it as the file must spell it.
    if (!japanese && words[0] >= 'a' && words[0] <= 'z') words[0] = static_cast<char>(words[0] - 'a' + 'A');
    return (place.empty() ? "" : place + "\n") + engine::SettingsError::Fill(words, details) + (japanese ? "" : ".");
}

// The graphics driver is what the player can mend; the system's reason, in English, goes to the English box only.
std::string DescribeNoWindow(const engine::WindowError& error, bool japanese) {
    const bool noWindow = error.GetCause() == engine::WindowError::Cause::NoWindow;
    if (japanese) {
        return (noWindow ? "ゲームのウィンドウを開けませんでした。\n\n"
                         : "このコンピューターのグラフィックスは OpenGL ES 3 "
                           "に対応していないため、ゲームを描けません。\n\n") +
               std::string("グラフィックスドライバーを入れるか新しくして、もう一度起動してください。");
    }
    return (noWindow ? "The game could not open its window.\n\n"
                     : "The game cannot draw, as this computer's graphics do not offer OpenGL ES 3.\n\n") +
           std::string("Install or update the graphics driver, and start the game again.\n(") +
           engine::ShowableText(error.what()) + ")";
}

}  // namespace

bool StartsInJapanese(const std::string& dataFolder) {
    const engine::SystemLocale locale = engine::GetSystemLocale();
    const bool byLocale = locale.language == "ja";
    std::string folder = dataFolder;
    if (folder.empty()) {
        try {
            folder = engine::DefaultDataFolder();
        } catch (const std::exception&) {
            return byLocale;
        }
    }
    const auto kept = engine::Preferences::Peek(folder + "/preferences");
    const std::string pack = kept->GetString(Language::PREF_LANG_PACK);
    if (pack != Language::VELTO_JAPANESE && pack != Language::VELTO_ENGLISH) return byLocale;
    // The start keeps the pack that the player chose, or that matched the language, for as long as the language that
    // it starts under is the one that it was chosen under; it chooses again by that language otherwise.
    const bool chosen = kept->GetInt(Language::PREF_LANG_MATCH) != 0 || kept->GetInt(Language::PREF_USER_CHANGED) != 0;
    const bool sameLanguage = kept->GetString(Language::PREF_LAST_LOCALE) == locale.language + "-" + locale.country;
    return chosen && sameLanguage ? pack == Language::VELTO_JAPANESE : byLocale;
}

std::string DescribeStartFailure(const std::exception& error) {
    return DescribeStartFailure(error, engine::GetSystemLocale().language == "ja");
}

std::string TellStartFailureOnALine(const std::exception& error, bool japanese) {
    if (!japanese) return error.what();
    // The box's lines and the gaps between its paragraphs become single spaces.
    std::string line;
    for (const char c : DescribeStartFailure(error, true, true)) {
        if (c != '\n') {
            line += c;
        } else if (!line.ends_with(' ')) {
            line += ' ';
        }
    }
    return line;
}

std::string DescribeStartFailure(const std::exception& error, bool japanese, bool whole) {
    // The paths and the reasons are made showable one by one, so that the line breaks of the box stay.
    const std::string what = engine::ShowableText(error.what());
    const auto* folder = dynamic_cast<const engine::DataFolderError*>(&error);
    const std::string folderShown = folder ? engine::ShowableText(folder->Folder()) : "";
    if (folder && folder->GetCause() == engine::DataFolderError::Cause::Taken) {
        return japanese ? "ブリクソレードは、このデータフォルダですでに動いています。\n" + folderShown +
                              "\n\nそちらを閉じるか、別のフォルダ（--data-dir）で起動してください。"
                        : "Brixolade is already running on this data folder:\n" + folderShown +
                              "\n\nClose it, or start this one with another folder (--data-dir).";
    }
    if (folder && folder->GetCause() == engine::DataFolderError::Cause::Unnamed) {
        return japanese ? "セーブするフォルダがありません（XDG_DATA_HOME も HOME もありません）。\n\n"
                          "フォルダを指定して（--data-dir）起動してください。"
                        : "The game has no folder for its saves, as neither XDG_DATA_HOME nor HOME is set.\n\n"
                          "Start the game with a folder (--data-dir).";
    }
    if (folder && folder->GetCause() == engine::DataFolderError::Cause::PathTooLong) {
        return japanese ? "このデータフォルダはパスが長すぎて、ゲームをセーブできません。\n" +
                              Shortened(folderShown, whole) + "\n\nパスの短いフォルダ（--data-dir）で起動してください。"
                        : "The game cannot save in this data folder, as its path is too long:\n" +
                              Shortened(folderShown, whole) +
                              "\n\nStart the game with a folder whose path is shorter (--data-dir).";
    }
    if (folder) {
        return (japanese ? "このデータフォルダに書き込めないので、ゲームをセーブできません。\n" + folderShown +
                               "\n\n書き込めるようにするか、別のフォルダ（--data-dir）で起動してください。\n"
                         : "The game cannot save, as this data folder cannot be written:\n" + folderShown +
                               "\n\nMake it writable, or start the game with another folder (--data-dir).\n") +
               WhyNotWritable(*folder, what, japanese);
    }
    if (const auto* installed = dynamic_cast<const engine::InstallationError*>(&error)) {
        const bool missing = installed->GetCause() == engine::InstallationError::Cause::Missing;
        return japanese ? (missing ? "ゲームのファイルがありません。\n" : "ゲームのファイルが壊れています。\n") +
                              engine::ShowableText(installed->File()) + "\n\nゲームをインストールし直してください。"
                        : (missing ? "A file of the game is missing:\n" : "A file of the game is damaged:\n") +
                              engine::ShowableText(installed->File()) + "\n\nPlease install the game again.";
    }
    const std::string heading =
        japanese ? "ブリクソレードを起動できませんでした。\n\n" : "Brixolade could not start.\n\n";
    // The settings file belongs to the player, not to the data folder, and whatever keeps it from being read stops the
    // start as a refusal inside it does, and is headed so.
    if (const auto* settings = dynamic_cast<const engine::SettingsFileError*>(&error))
        return heading + DescribeObstacle(*settings, japanese);
    if (const auto* file = dynamic_cast<const engine::FileError*>(&error)) return DescribeObstacle(*file, japanese);
    const auto* window = dynamic_cast<const engine::WindowError*>(&error);
    // Told on standard error alone, for there is no screen for the box; the English keeps the system's words.
    if (window && window->GetCause() == engine::WindowError::Cause::NoDisplay && japanese) {
        return "ブリクソレードを起動できませんでした。\n\nゲームを映すディスプレイにつながりません。\n\n"
               "デスクトップから起動するか、DISPLAY か WAYLAND_DISPLAY でディスプレイを指定してください。";
    }
    if (window && window->GetCause() != engine::WindowError::Cause::NoDisplay)
        return DescribeNoWindow(*window, japanese);
    const auto* refused = dynamic_cast<const engine::SettingsError*>(&error);
    return heading + (refused ? DescribeRefusal(*refused, japanese, whole) : what);
}

}  // namespace brix::game

// The optional settings file (TOML), by dotted key such as "hosts.service". The process has one set, empty until
// loaded; it needs no running engine. Load and Set before workers start; read on any thread.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/error.h"
#include "engine/files.h"

namespace brix::engine {

// A settings file, or a setting in it, that the game cannot use. Its kind and details let the game tell the player in
// their own language; what() tells it in English, for standard error: "<path>:<line>: <reason>".
class SettingsError : public Error {
public:
    enum class Kind {
        // The file as a whole, or a line of it.
        NotUtf8,
        LetterOutsideTexts,
        BackslashBeginsNoEscape,
        NestedTooDeep,
        LinkToNothing,
        FileTooLarge,
        Unreadable,
        GivenTwice,
        Damaged,
        KeyIntegerTooLarge,
        // A setting or table that the game does not know, the nearest that it knows after it; a table where a setting
        // belongs, or the other way round; a list of tables where the game reads one; or a setting that it cannot use
        // here.
        UnknownSetting,
        UnknownTable,
        TableNotSetting,
        SettingNotTable,
        ListOfTables,
        NoAdNetwork,
        // A setting that holds the wrong kind of value.
        NotBool,
        NotWholeNumber,
        NotText,
        NotWholeNumbers,
        NotTexts,
        // A setting whose value cannot work.
        NotHttps,
        UserOrPassword,
        BadPort,
        NoHost,
        HasQuery,
        HasFragment,
        NoAddressCharacter,
        NotPathPart,
        NotDomain,
        NotThreeBytes,
        NotFourBytes,
        NotElevenIntegers,
        NotHostPairs,
        OffsetOutOfRange,
    };
    static constexpr int KIND_COUNT = static_cast<int>(Kind::OffsetOutOfRange) + 1;

    // `details` stand for "<0>", "<1>"... in the kind's words; a line of 0 is none. `note` is the parser's own
    // English, which what() adds in brackets. Both are kept as they may be shown: control characters escaped as in a
    // text of the file ("\u0000"), and a text longer than any real setting cut short.
    SettingsError(Kind kind, std::string path, std::uint32_t line, std::vector<std::string> details,
                  const std::string& note = {});

    Kind GetKind() const { return kind_; }
    // Empty for a value that no file gave.
    const std::string& Path() const { return path_; }
    std::uint32_t Line() const { return line_; }
    const std::vector<std::string>& Details() const { return details_; }

    // What each kind says in English, "<0>", "<1>"... standing for its details.
    static const char* EnglishWords(Kind kind);
    // The words with their details in place.
    static std::string Fill(std::string_view words, const std::vector<std::string>& details);

private:
    Kind kind_;
    std::string path_;
    std::uint32_t line_;
    std::vector<std::string> details_;
};

// The settings file that cannot be opened at all (a folder, a loop of links, one that may not be read), told as any
// such file is, with what() the system's own line; the game heads it as it heads a refusal inside the file.
class SettingsFileError : public FileError {
public:
    explicit SettingsFileError(const FileError& error) : FileError(error) {}
};

class Settings {
public:
    using Value = std::variant<bool, std::int64_t, std::string, std::vector<std::int64_t>, std::vector<std::string>>;

    static Settings& Get();

    // A missing file changes nothing. Throws SettingsError, naming file and line, for one that cannot be understood,
    // and FileError for one that is no file at all (a folder, a device, a loop of links).
    void Load(const std::string& path);
    void Set(const std::string& key, Value value);
    // Back to empty, for a run that follows another in the same process.
    void Clear() {
        values_.clear();
        unusable_.clear();
        places_.clear();
        tables_.clear();
        lists_.clear();
    }

    bool Has(const std::string& key) const { return values_.contains(key) || unusable_.contains(key); }

    // Throws SettingsError at the place where the file gave the key, which stands for "<0>" in the kind's words and the
    // details for "<1>" on: "settings.toml:3: the setting hosts.service must begin with...".
    [[noreturn]] void Refuse(const std::string& key, SettingsError::Kind kind,
                             const std::vector<std::string>& details = {}) const;
    // Throws SettingsError for the setting or table that comes first in the file and is none of `known` (dotted keys)
    // or of their tables, naming the known one nearest to it; or that is a table of `known` where a setting stands, or
    // the other way round.
    void RefuseUnknown(std::span<const std::string_view> known) const;

    // Each throws SettingsError when the key holds another type, or one of none of the types above (a fraction, a
    // date, a list of tables). An empty list is a list of either kind.
    bool GetBool(const std::string& key, bool fallback = false) const;
    std::int64_t GetInt(const std::string& key, std::int64_t fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    std::vector<std::int64_t> GetInts(const std::string& key, const std::vector<std::int64_t>& fallback = {}) const;
    std::vector<std::string> GetStrings(const std::string& key) const;

private:
    template <typename T>
    T Find(const std::string& key, const T& fallback, SettingsError::Kind expected) const;

    struct Place {
        std::string path;
        std::uint32_t line;
    };

    std::map<std::string, Value> values_;
    std::set<std::string> unusable_;       // keys that a file gave a value of no type above
    std::map<std::string, Place> places_;  // for each key read from a file
    std::map<std::string, Place> tables_;  // for each table that a file opened, by its dotted name
    std::map<std::string, Place> lists_;   // for each list of tables, [[name]], which is also unusable
};

}  // namespace brix::engine

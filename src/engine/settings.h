// The optional settings file (TOML), by dotted key such as "hosts.service". The process has one set, empty until
// loaded; it needs no running engine. Load and Set before workers start; read on any thread.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/error.h"

namespace brix::engine {

// A settings file that cannot be read, or a setting that cannot work. What() is the whole English line, such as
// "settings.toml:3: the setting hosts.service must begin with ...". The parts let it be told in another language: the
// words of the kind, with "<0>" for the key and "<1>", "<2>" ... for the details, which are values, numbers and names,
// never words, but for the parser's own description of what it could not read.
class SettingsError : public Error {
public:
    enum class Kind {
        // Of the file as a whole.
        NotUtf8,
        NotAscii,  // the character
        BadEscape,
        TooDeep,   // the levels allowed
        TooLarge,  // the KiB allowed
        LinkToNothing,
        Damaged,
        NotToml,  // the parser's own English words
        // Of one setting.
        UnknownKey,    // the nearest known key
        UnknownTable,  // the nearest known table
        NeedsAdNetwork,
        NotAValue,
        KeyIntegerTooLarge,  // the integer
        NotBool,
        NotInt,
        NotText,
        NotInts,
        NotTexts,
        NoScheme,      // the value
        UserInfo,      // the value, its user and password left out
        BadPort,       // the value
        NoHost,        // the value
        HasQuery,      // the value
        HasFragment,   // the value
        BadCharacter,  // the value, the character
        BadPathPart,   // the value
        BadDomain,     // the value
        ByteCount,     // the bytes needed, the bytes given
        KeyLength,     // the integers given
        BadHostPair,   // the entry
        OutOfRange,    // the least, the most, the number given
    };

    // An empty file has no place; a line of 0 is none.
    SettingsError(Kind kind, std::string file, std::uint32_t line, std::string key, std::vector<std::string> details);

    Kind GetKind() const { return kind_; }
    const std::string& File() const { return file_; }
    std::uint32_t Line() const { return line_; }
    // The key and the details are ready to be shown: control characters are escaped as in a text of the file
    // ("\u0000"), and a text longer than any real setting is cut short.
    const std::string& Key() const { return key_; }
    const std::vector<std::string>& Details() const { return details_; }

    // The English words of a kind, with their placeholders.
    static const char* Wording(Kind kind);
    // "settings.toml:3", "settings.toml", or empty.
    std::string Place() const;

private:
    Kind kind_;
    std::string file_;
    std::uint32_t line_;
    std::string key_;
    std::vector<std::string> details_;
};

class Settings {
public:
    using Value = std::variant<bool, std::int64_t, std::string, std::vector<std::int64_t>, std::vector<std::string>>;

    static Settings& Get();

    // A missing file changes nothing. Throws SettingsError, naming file and line, for one that cannot be understood,
    // and Error for one that is no file at all (a folder, a device, a loop of links).
    void Load(const std::string& path);
    void Set(const std::string& key, Value value);
    // Back to empty, for a run that follows another in the same process.
    void Clear() {
        values_.clear();
        places_.clear();
        tables_.clear();
    }

    bool Has(const std::string& key) const { return values_.contains(key); }

    // Throws SettingsError of that kind for the key, with the place where the file gave it.
    [[noreturn]] void Refuse(const std::string& key, SettingsError::Kind kind,
                             std::vector<std::string> details = {}) const;
    // Throws SettingsError for the setting or table that comes first in the file and is none of `known` (dotted keys),
    // naming the known key or table nearest to it.
    void RefuseUnknown(std::span<const std::string_view> known) const;

    // Each throws SettingsError when the key holds another type. An empty list is a list of either kind.
    bool GetBool(const std::string& key, bool fallback = false) const;
    std::int64_t GetInt(const std::string& key, std::int64_t fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    std::vector<std::int64_t> GetInts(const std::string& key, const std::vector<std::int64_t>& fallback = {}) const;
    std::vector<std::string> GetStrings(const std::string& key) const;

    struct Place {
        std::string file;
        std::uint32_t line = 0;
    };

private:
    template <typename T>
    T Find(const std::string& key, const T& fallback, SettingsError::Kind otherwise) const;

    std::map<std::string, Value> values_;
    std::map<std::string, Place> places_;  // of each key read from a file
    std::map<std::string, Place> tables_;  // of each table that the file opened, by its dotted name
};

}  // namespace brix::engine

#include "engine/settings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>
#include <utility>

namespace brix::engine {
namespace {

// The parser asserts what it takes for granted of its input, and some damaged files break those assumptions (a table
// header "[[[a]]]", say): such a file is refused like any other, rather than stopping the game.
struct BrokenAssumption : std::exception {};

}  // namespace
}  // namespace brix::engine

#define TOML_ASSERT(expr) ((expr) ? void() : throw brix::engine::BrokenAssumption())
// Where the library asserts inside a function that throws nothing, a broken assumption still ends the program.
#pragma GCC diagnostic push
#ifdef __clang__
#pragma GCC diagnostic ignored "-Wexceptions"
#else
#pragma GCC diagnostic ignored "-Wterminate"
#endif
#include <toml++/toml.h>
#pragma GCC diagnostic pop

#include "engine/charset.h"
#include "engine/files.h"

namespace brix::engine {
namespace {

using Kind = SettingsError::Kind;

[[noreturn]] void RefuseAt(const std::string& path, std::uint32_t line, Kind kind,
                           std::vector<std::string> details = {}) {
    throw SettingsError(kind, path, line, std::move(details));
}

[[noreturn]] void RefuseAtSource(const std::string& path, const toml::source_region& where, Kind kind,
                                 std::vector<std::string> details) {
    RefuseAt(path, where.begin.line, kind, std::move(details));
}

// Far beyond what the game's settings need; the parser recurses once per level, and so does Flatten.
constexpr std::int64_t MAX_FILE_BYTES = 256 * 1024;
constexpr int MAX_NESTING = 32;

// The code point of the UTF-8 sequence at `at`, and its length; nothing for bytes that are not UTF-8.
std::optional<std::pair<char32_t, std::size_t>> DecodeUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        point = point << 6 | (next & 0x3F);
    }
    constexpr char32_t LEAST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < LEAST[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
    return std::pair(point, length);
}

std::string CodePointName(char32_t point) {
    char name[16];
    std::snprintf(name, sizeof(name), "U+%04X", static_cast<unsigned>(point));
    return name;
}

// A character beyond ASCII as an escape, which a text in double quotes reads back as the same character.
std::string Escaped(char32_t point) {
    char escape[16];
    std::snprintf(escape, sizeof(escape), point <= 0xFFFF ? "\\u%04X" : "\\U%08X", static_cast<unsigned>(point));
    return escape;
}

// The parser's test for spaces goes astray on some letters beyond ASCII (undefined behaviour in its tables), so it is
// given the file in plain ASCII: a letter beyond it becomes an escape in a text, becomes a space in a comment, and is
// refused elsewhere, where the settings are plain ASCII anyway. A text in single quotes, which has no escapes, becomes
// the same text in double quotes. Every line stays where it was, so that the parser's lines are the file's. A leading
// byte-order mark, which editors write and nobody sees, is dropped. The scan also counts the levels that the dotted
// keys and the brackets open, and refuses a file nested deeper than any real one.
std::string InPlainAscii(std::string_view text, const std::string& path) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    enum class In { Settings, Comment, Text, Texts, Literal, Literals } in = In::Settings;
    std::uint32_t line = 1;
    int brackets = 0;
    int dots = 0;
    std::string plain;
    plain.reserve(text.size());
    // The number of quotes from `at` on, up to the five that may end a text of many lines.
    const auto quotes = [&](std::size_t at, char quote) {
        std::size_t count = 0;
        while (count < 5 && at + count < text.size() && text[at + count] == quote) ++count;
        return count;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            dots = 0;
            // A comment, and a text of one line, end with it; the latter only by mistake.
            if (in == In::Comment || in == In::Text || in == In::Literal) in = In::Settings;
            plain += c;
            continue;
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            const auto decoded = DecodeUtf8(text, i);
            if (!decoded) RefuseAt(path, line, Kind::NotUtf8);
            const auto [point, length] = *decoded;
            if (in == In::Settings) RefuseAt(path, line, Kind::LetterOutsideTexts, {CodePointName(point)});
            plain += in == In::Comment ? " " : Escaped(point);
            i += length - 1;
            continue;
        }
        switch (in) {
            case In::Comment: plain += c; continue;
            case In::Text:
            case In::Texts:
                plain += c;
                if (c == '\\' && i + 1 < text.size()) {
                    // The escape takes the next character, even the end of a line, which still counts as one. No
                    // escape begins with a letter beyond ASCII.
                    const char next = text[++i];
                    if (static_cast<unsigned char>(next) >= 0x80) RefuseAt(path, line, Kind::BackslashBeginsNoEscape);
                    plain += next;
                    if (next == '\n') {
                        ++line;
                        if (in == In::Text) in = In::Settings;
                    }
                } else if (c == '"' && in == In::Text) {
                    in = In::Settings;
                } else if (c == '"' && quotes(i, '"') >= 3) {
                    const std::size_t count = quotes(i, '"');
                    plain.append(count - 1, '"');
                    i += count - 1;
                    in = In::Settings;
                }
                continue;
            case In::Literal:
            case In::Literals:
                if (c == '\'' && in == In::Literal) {
                    plain += '"';
                    in = In::Settings;
                } else if (c == '\'' && quotes(i, '\'') >= 3) {
                    const std::size_t count = quotes(i, '\'');
                    plain.append(count - 3, '\'');
                    plain += "\"\"\"";
                    i += count - 1;
                    in = In::Settings;
                } else {
                    plain += c == '\\' ? "\\\\" : c == '"' ? "\\\"" : std::string(1, c);
                }
                continue;
            case In::Settings: break;
        }
        switch (c) {
            case '"':
            case '\'':
                // Wherever it stands, even after the key 1 of 1."x". Where no quote may stand, as after a number, the
                // parser refuses the file whatever the scan took the quote for.
                if (quotes(i, c) >= 3) {
                    in = c == '"' ? In::Texts : In::Literals;
                    plain += "\"\"";
                    i += 2;
                } else {
                    in = c == '"' ? In::Text : In::Literal;
                }
                plain += '"';
                continue;
            case '#': in = In::Comment; break;
            case '[':
            case '{': ++brackets; break;
            case ']':
            case '}': brackets = std::max(0, brackets - 1); break;
            case '.': ++dots; break;
            case '=':
            case ',': dots = 0; break;
            default: break;
        }
        plain += c;
        if (brackets + dots > MAX_NESTING) RefuseAt(path, line, Kind::NestedTooDeep, {std::to_string(MAX_NESTING)});
    }
    return plain;
}

template <typename T>
std::vector<T> ToList(const toml::array& array) {
    std::vector<T> list;
    for (const toml::node& element : array) list.push_back(element.as<T>()->get());
    return list;
}

// Nothing for a value of no type that the game reads: a fraction, a date, a list of mixed or other values.
std::optional<Settings::Value> ToValue(const toml::node& node) {
    if (const auto* flag = node.as_boolean()) return flag->get();
    if (const auto* number = node.as_integer()) return number->get();
    if (const auto* text = node.as_string()) return text->get();
    if (const auto* array = node.as_array()) {
        if (array->is_homogeneous<std::int64_t>()) return ToList<std::int64_t>(*array);
        if (array->empty() || array->is_homogeneous<std::string>()) return ToList<std::string>(*array);
    }
    return std::nullopt;
}

// Each integer of a scrambling key gives four bytes of it, so a larger one would lose its upper bits unseen.
void CheckKeyTable(const toml::node& node, const std::string& key, const std::string& path) {
    if (key != "keys.record" && key != "keys.inter_app") return;
    const auto* array = node.as_array();
    if (array == nullptr) return;
    for (const toml::node& element : *array) {
        const auto* number = element.as_integer();
        if (number != nullptr && (number->get() < INT32_MIN || number->get() > UINT32_MAX)) {
            RefuseAtSource(path, element.source(), Kind::KeyIntegerTooLarge, {key, std::to_string(number->get())});
        }
    }
}

// Each value with the line that gave it, and the line of each table and list of tables.
struct Flattened {
    std::map<std::string, Settings::Value> values;
    std::set<std::string> unusable;
    std::map<std::string, std::uint32_t> lines;
    std::map<std::string, std::uint32_t> tables;
    std::map<std::string, std::uint32_t> lists;
};

// A list of tables is a value that the game cannot read, and what it holds is not looked at.
void Flatten(const toml::table& table, const std::string& prefix, const std::string& path, Flattened& settings) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        const std::uint32_t line = node.source().begin.line;
        if (const auto* section = node.as_table()) {
            settings.tables[key] = line;
            Flatten(*section, key + ".", path, settings);
        } else if (node.is_array_of_tables()) {
            settings.lists[key] = line;
            settings.unusable.insert(key);
            settings.lines[key] = line;
        } else {
            CheckKeyTable(node, key, path);
            if (auto value = ToValue(node)) {
                settings.values[key] = std::move(*value);
            } else {
                settings.unusable.insert(key);
            }
            settings.lines[key] = line;
        }
    }
}

std::string ReadSettingsFile(const std::string& path) {
    try {
        const std::vector<std::uint8_t> bytes = files::Read(path, MAX_FILE_BYTES);
        return {bytes.begin(), bytes.end()};
    } catch (const FileError& error) {
        switch (error.GetReason()) {
            case FileError::Reason::NotFound: {
                // A link that leads nowhere was meant to be read.
                std::error_code ignored;
                if (!std::filesystem::is_symlink(path, ignored)) return {};
                throw SettingsError(Kind::LinkToNothing, path, 0, {});
            }
            case FileError::Reason::TooLarge:
                RefuseAt(path, 1, Kind::FileTooLarge, {std::to_string(MAX_FILE_BYTES / 1024)});
            default: throw SettingsFileError(error);
        }
    }
}

// Control characters as a text of the file would escape them: a NUL would end the message, others garble a terminal.
// A text longer than any real setting is cut short, at the start of a letter, however many escapes it took.
std::string Shown(std::string_view text) {
    constexpr std::size_t MOST_SHOWN = 160;
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool beginsLetter = (byte & 0xC0) != 0x80;
        if (beginsLetter && shown.size() >= MOST_SHOWN) return shown + "...";
        shown += byte < 0x20 || byte == 0x7F ? Escaped(byte) : std::string(1, c);
    }
    return shown;
}

// The edits that turn one name into the other.
std::size_t Distance(std::string_view from, std::string_view to) {
    std::vector<std::size_t> row(to.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= from.size(); ++i) {
        std::size_t diagonal = std::exchange(row[0], i);
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t replaced = diagonal + (from[i - 1] == to[j - 1] ? 0 : 1);
            diagonal = std::exchange(row[j], std::min({replaced, row[j] + 1, row[j - 1] + 1}));
        }
    }
    return row.back();
}

std::string_view LastPart(std::string_view key) {
    return key.substr(key.rfind('.') + 1);
}

std::string_view TableOf(std::string_view key) {
    const std::size_t dot = key.rfind('.');
    return dot == key.npos ? std::string_view() : key.substr(0, dot);
}

std::string Lowered(std::string_view name) {
    std::string lowered(name);
    for (char& c : lowered) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lowered;
}

// How far a name is from a known one: first apart from case, for the known names are all small letters and
// "SERVICE" means "service"; then as typed. A key without its table, such as "service", is near the key that has it,
// "hosts.service". A name far longer than any known one is as far from each of them whatever its end.
std::pair<std::size_t, std::size_t> Remoteness(std::string_view name, std::string_view known) {
    constexpr std::size_t MOST_COMPARED = 64;
    name = name.substr(0, MOST_COMPARED);
    const auto apart = [known](std::string_view typed) {
        return std::min(Distance(typed, known), Distance(typed, LastPart(known)) + 1);
    };
    return {apart(Lowered(name)), apart(name)};
}

std::string_view Nearest(std::string_view name, std::span<const std::string_view> known) {
    if (known.empty()) return {};
    return *std::ranges::min_element(known, {}, [name](std::string_view other) { return Remoteness(name, other); });
}

// The settings that the game reads, and the tables that hold them.
class KnownNames {
public:
    explicit KnownNames(std::span<const std::string_view> keys) : keys_(keys) {
        // The tables that hold a known one are known already.
        for (const std::string_view key : keys) {
            for (std::string_view table = TableOf(key); !IsTable(table); table = TableOf(table)) {
                tables_.push_back(table);
            }
        }
    }

    bool IsKey(std::string_view name) const { return std::ranges::find(keys_, name) != keys_.end(); }
    // The top level is a table too.
    bool IsTable(std::string_view name) const {
        return name.empty() || std::ranges::find(tables_, name) != tables_.end();
    }
    // The outermost table of `table` that the game does not know: "host" of "host.a.b". Empty when it knows them all.
    std::string_view FirstUnknownTable(std::string_view table) const {
        std::string_view unknown;
        for (; !IsTable(table); table = TableOf(table)) unknown = table;
        return unknown;
    }
    // The known setting nearest to `name`, or the table, in brackets, when one is nearer: "hostz" is near "[hosts]".
    std::string NearestSetting(std::string_view name) const {
        const std::string_view key = Nearest(name, keys_);
        const std::string_view table = Nearest(name, tables_);
        if (table.empty() || Remoteness(name, key) <= Remoteness(name, table)) return std::string(key);
        return "[" + std::string(table) + "]";
    }
    std::string NearestTable(std::string_view name) const { return std::string(Nearest(name, tables_)); }

private:
    std::span<const std::string_view> keys_;
    std::vector<std::string_view> tables_;
};

std::vector<std::string> ShownAll(const std::vector<std::string>& texts) {
    std::vector<std::string> shown;
    for (const std::string& text : texts) shown.push_back(Shown(text));
    return shown;
}

// The name that the parser says was given before, from its "cannot redefine existing <kind> '<name>'". It garbles a
// name in quotes (the key "common" comes back as "cocommon", quotes and all), so only a bare name, dotted or not, is
// taken at its word; for another the line is told as unreadable, which is true.
std::optional<std::string> NameGivenAgain(std::string_view said) {
    constexpr std::string_view MARK = "cannot redefine existing ";
    const std::size_t at = said.find(MARK);
    if (at == said.npos) return std::nullopt;
    const std::size_t open = said.find('\'', at + MARK.size());
    if (open == said.npos) return std::nullopt;
    const std::size_t close = said.find('\'', open + 1);
    if (close == said.npos || close == open + 1) return std::nullopt;
    const std::string_view name = said.substr(open + 1, close - open - 1);
    const auto bare = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    };
    if (!std::ranges::all_of(name, bare)) return std::nullopt;
    return std::string(name);
}

}  // namespace

const char* SettingsError::EnglishWords(Kind kind) {
    switch (kind) {
        case Kind::NotUtf8: return "the file is not UTF-8 text";
        case Kind::LetterOutsideTexts:
            return "the character <0> stands outside texts in quotes and comments, where the settings are plain ASCII";
        case Kind::BackslashBeginsNoEscape: return "a backslash in a text begins no escape here";
        case Kind::NestedTooDeep: return "the settings are nested more than <0> levels deep";
        case Kind::LinkToNothing: return "the file is a link to nothing";
        case Kind::FileTooLarge: return "the file is larger than <0> KiB, which no settings file needs";
        case Kind::Unreadable: return "the settings cannot be read from column <0> on";
        case Kind::GivenTwice:
            return "<0> is given a second time here, but each setting and table may be given only once";
        case Kind::Damaged: return "the file is damaged";
        case Kind::KeyIntegerTooLarge:
            return "<0> holds <1>, but each of its integers gives four bytes: from -2147483648 to 4294967295";
        case Kind::UnknownSetting: return "the game knows no setting <0>; the nearest it knows is <1>";
        case Kind::UnknownTable: return "the game knows no table [<0>]; the nearest it knows is [<1>]";
        case Kind::TableNotSetting: return "<0> is a table, not a setting: its settings go below a line [<0>]";
        case Kind::SettingNotTable: return "<0> is a setting, not a table: it holds one value, not settings of its own";
        case Kind::ListOfTables: return "<0> is a list of tables, where the game reads one table, [<0>]";
        case Kind::NoAdNetwork: return "the setting <0> is for a phone's adverts, which the desktop cannot show";
        case Kind::NotBool: return "the setting <0> must be true or false";
        case Kind::NotWholeNumber: return "the setting <0> must be a whole number";
        case Kind::NotText: return "the setting <0> must be a text in quotes";
        case Kind::NotWholeNumbers: return "the setting <0> must be a list of whole numbers";
        case Kind::NotTexts: return "the setting <0> must be a list of texts";
        case Kind::NotHttps: return "the setting <0> must begin with \"https://\", not \"<1>\"";
        case Kind::UserOrPassword:
            return "the setting <0> names a user or a password, which the game never sends: \"<1>\"";
        case Kind::BadPort: return "the setting <0> has a port that is not a number from 1 to 65535: \"<1>\"";
        case Kind::NoHost: return "the setting <0> names no host that can be reached: \"<1>\"";
        case Kind::HasQuery: return "the setting <0> has a query (\"?\"), which a base address cannot have: \"<1>\"";
        case Kind::HasFragment:
            return "the setting <0> has a fragment (\"#\"), which a base address cannot have: \"<1>\"";
        case Kind::NoAddressCharacter:
            return "the setting <0> has a character that an address cannot hold, <2>: \"<1>\"";
        case Kind::NotPathPart: return "the setting <0> may hold only letters, digits and \"-._~/\", not \"<1>\"";
        case Kind::NotDomain: return "the setting <0> must be a domain such as example.org, not \"<1>\"";
        case Kind::NotThreeBytes: return "the setting <0> must be three bytes, not <1>";
        case Kind::NotFourBytes: return "the setting <0> must be four bytes, not <1>";
        case Kind::NotElevenIntegers: return "the setting <0> must be a list of eleven integers, not of <1>";
        case Kind::NotHostPairs:
            return "the setting <0> must list entries that read \"plain host=secure host\", not \"<1>\"";
        case Kind::OffsetOutOfRange: return "the setting <0> must be a number from 0 to 48, not <1>";
    }
    return "the settings cannot be used";
}

std::string SettingsError::Fill(std::string_view words, const std::vector<std::string>& details) {
    std::string filled;
    while (!words.empty()) {
        const std::size_t open = words.find('<');
        const std::size_t close = words.find('>', open);
        filled += words.substr(0, open);
        if (open == words.npos) break;
        const std::string_view mark = words.substr(open + 1, close == words.npos ? 0 : close - open - 1);
        const bool digit = mark.size() == 1 && mark[0] >= '0' && mark[0] <= '9';
        const std::size_t index = digit ? static_cast<std::size_t>(mark[0] - '0') : details.size();
        filled += index < details.size() ? details[index] : std::string(words.substr(open, close - open + 1));
        words.remove_prefix(close == words.npos ? words.size() : close + 1);
    }
    return filled;
}

namespace {

std::string InEnglish(SettingsError::Kind kind, const std::string& path, std::uint32_t line,
                      const std::vector<std::string>& details, const std::string& note) {
    // The line goes to a terminal too: the path's control characters and broken bytes are written as %NN.
    std::string place = ShowableText(path);
    if (!path.empty() && line > 0) place += ":" + std::to_string(line);
    return (place.empty() ? "" : place + ": ") + SettingsError::Fill(SettingsError::EnglishWords(kind), details) +
           (note.empty() ? "" : " (" + note + ")");
}

}  // namespace

SettingsError::SettingsError(Kind kind, std::string path, std::uint32_t line, std::vector<std::string> details,
                             const std::string& note)
    : Error(InEnglish(kind, path, line, ShownAll(details), Shown(note))),
      kind_(kind),
      path_(std::move(path)),
      line_(line),
      details_(ShownAll(details)) {}

Settings& Settings::Get() {
    static Settings settings;
    return settings;
}

void Settings::Load(const std::string& path) {
    if (path.empty()) return;
    const std::string plain = InPlainAscii(ReadSettingsFile(path), path);
    Flattened read;
    try {
        Flatten(toml::parse(plain), "", path, read);
    } catch (const toml::parse_error& error) {
        const toml::source_position where = error.source().begin;
        const std::string said(error.description());
        // The parser names a key that is given again as its line writes it, without the table of the header above
        // ("cannot redefine existing string 'service'" below [hosts]); the player reads that in their own words.
        if (const std::optional<std::string> again = NameGivenAgain(said)) {
            throw SettingsError(Kind::GivenTwice, path, where.line, {*again}, said);
        }
        throw SettingsError(Kind::Unreadable, path, where.line, {std::to_string(where.column)}, said);
    } catch (const BrokenAssumption&) {
        throw SettingsError(Kind::Damaged, path, 0, {});
    }
    for (auto& [key, value] : read.values) Set(key, std::move(value));
    for (const std::string& key : read.unusable) {
        values_.erase(key);
        unusable_.insert(key);
    }
    for (const auto& [key, line] : read.lines) places_[key] = {path, line};
    for (const auto& [table, line] : read.tables) tables_[table] = {path, line};
    for (const auto& [table, line] : read.lists) lists_[table] = {path, line};
}

void Settings::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    unusable_.erase(key);
    places_.erase(key);
}

void Settings::Refuse(const std::string& key, Kind kind, const std::vector<std::string>& details) const {
    std::vector<std::string> filled{key};
    filled.insert(filled.end(), details.begin(), details.end());
    const auto place = places_.find(key);
    if (place == places_.end()) throw SettingsError(kind, "", 0, std::move(filled));
    throw SettingsError(kind, place->second.path, place->second.line, std::move(filled));
}

void Settings::RefuseUnknown(std::span<const std::string_view> known) const {
    const KnownNames names(known);
    std::optional<SettingsError> first;
    const auto consider = [&](Kind kind, std::string_view name, const Place& where,
                              std::vector<std::string> more = {}) {
        // A key that the program set has no line, and comes after those of the file.
        const auto order = [](const SettingsError& error) { return error.Line() == 0 ? UINT32_MAX : error.Line(); };
        more.insert(more.begin(), std::string(name));
        SettingsError error(kind, where.path, where.line, std::move(more));
        if (!first || order(error) < order(*first)) first = std::move(error);
    };
    const auto placeOf = [](const std::map<std::string, Place>& places, std::string_view name, const Place& otherwise) {
        const auto place = places.find(std::string(name));
        return place == places.end() ? otherwise : place->second;
    };
    // Answers whether the name is in, or is itself, a table that the game does not know.
    const auto considerTable = [&](std::string_view table, const Place& where) {
        const std::string_view unknown = names.FirstUnknownTable(table);
        if (unknown.empty()) return false;
        const Place opened = placeOf(tables_, unknown, placeOf(lists_, unknown, where));
        if (names.IsKey(unknown)) {
            consider(Kind::SettingNotTable, unknown, opened);
        } else {
            consider(Kind::UnknownTable, unknown, opened, {names.NearestTable(unknown)});
        }
        return true;
    };
    const auto considerSetting = [&](const std::string& key) {
        const Place where = placeOf(places_, key, {"", 0});
        if (names.IsKey(key) || considerTable(TableOf(key), where)) return;
        if (names.IsTable(key)) {
            consider(Kind::TableNotSetting, key, where);
        } else {
            consider(Kind::UnknownSetting, key, where, {names.NearestSetting(key)});
        }
    };
    for (const auto& [key, value] : values_) considerSetting(key);
    for (const std::string& key : unusable_) {
        if (!lists_.contains(key)) considerSetting(key);
    }
    // A table that holds nothing has no key to show it by. A list of tables in place of a setting is refused when the
    // setting is read, as any value of the wrong type.
    for (const auto& [table, where] : tables_) considerTable(table, where);
    for (const auto& [list, where] : lists_) {
        if (!names.IsKey(list) && !considerTable(list, where)) consider(Kind::ListOfTables, list, where);
    }
    if (first) throw *first;
}

template <typename T>
T Settings::Find(const std::string& key, const T& fallback, Kind expected) const {
    if (unusable_.contains(key)) Refuse(key, expected);
    const auto entry = values_.find(key);
    if (entry == values_.end()) return fallback;
    if (const T* value = std::get_if<T>(&entry->second)) return *value;
    // The file cannot say which kind of list holds nothing.
    if constexpr (std::is_same_v<T, std::vector<std::int64_t>>) {
        const auto* texts = std::get_if<std::vector<std::string>>(&entry->second);
        if (texts != nullptr && texts->empty()) return {};
    }
    Refuse(key, expected);
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
    return Find(key, fallback, Kind::NotBool);
}

std::int64_t Settings::GetInt(const std::string& key, std::int64_t fallback) const {
    return Find(key, fallback, Kind::NotWholeNumber);
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    return Find(key, fallback, Kind::NotText);
}

std::vector<std::int64_t> Settings::GetInts(const std::string& key, const std::vector<std::int64_t>& fallback) const {
    return Find(key, fallback, Kind::NotWholeNumbers);
}

std::vector<std::string> Settings::GetStrings(const std::string& key) const {
    return Find<std::vector<std::string>>(key, {}, Kind::NotTexts);
}

}  // namespace brix::engine

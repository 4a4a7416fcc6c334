#include "engine/settings.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string_view>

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

#include "engine/files.h"

namespace brix::engine {
namespace {

[[noreturn]] void Refuse(const std::string& path, const toml::source_region& where, std::string_view why) {
    throw Error(path + ":" + std::to_string(where.begin.line) + ": " + std::string(why));
}

// Far beyond what the game's settings need; the parser recurses once per level, and so does Flatten.
constexpr std::int64_t MAX_FILE_BYTES = 256 * 1024;
constexpr int MAX_NESTING = 32;

// Whether a bare word that begins with this letter is a number or a date to the parser, which reads such a word on
// through a quote and tests each letter after it for a space.
bool BeginsANumber(char first) {
    return (first >= '0' && first <= '9') || first == '+' || first == '-';
}

// Refuses a file that no real one could be, before the parser sees it: it counts the levels that the dotted keys and
// the brackets outside strings and comments open, and refuses any other letters than ASCII there.
void CheckShape(const std::string& text, const std::string& path) {
    int line = 1;
    int brackets = 0;
    int dots = 0;
    std::string quote;  // the delimiter of the string that the scan is in
    bool comment = false;
    char wordStart = 0;  // the first letter of the bare word that the scan is in, or 0 between words
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            comment = false;
            dots = 0;
            wordStart = 0;
            if (quote.size() == 1) quote.clear();  // a string of one line ends with it, if only by mistake
            continue;
        }
        if (comment) continue;
        if (!quote.empty()) {
            if (c == '\\' && quote == "\"\"\"") {
                // In a text of many lines the parser puts what follows a backslash to its test for spaces, and after
                // a backslash that joins lines, the first letter past the spaces and lines that it skips: a letter
                // beyond ASCII there would break that test.
                std::size_t next = i + 1;
                while (next < text.size() && std::string_view(" \t\r\n").find(text[next]) != std::string_view::npos) {
                    line += text[next++] == '\n' ? 1 : 0;
                }
                if (next < text.size() && static_cast<unsigned char>(text[next]) >= 0x80) {
                    throw Error(path + ":" + std::to_string(line) +
                                ": after a backslash, a text in quotes goes on with plain ASCII");
                }
                // An escaped letter is taken with the backslash; what follows skipped spaces is scanned as usual.
                i = next == i + 1 ? next : next - 1;
            } else if (c == '\\' && quote[0] == '"') {
                // The escape takes the next character, even the end of a line, which still counts as one.
                if (++i < text.size() && text[i] == '\n') {
                    ++line;
                    quote.clear();
                }
            } else if (text.compare(i, quote.size(), quote) == 0) {
                i += quote.size() - 1;
                quote.clear();
            }
            continue;
        }
        if (std::string_view(" \t\r#[]{}=,").find(c) != std::string_view::npos) {
            wordStart = 0;
        } else if (wordStart == 0 && c != '"' && c != '\'') {
            wordStart = c;
        }
        switch (c) {
            case '"':
            case '\'':
                // A quote inside a number opens no string: what follows it is outside texts.
                if (BeginsANumber(wordStart)) break;
                quote = text.compare(i, 3, std::string(3, c)) == 0 ? std::string(3, c) : std::string(1, c);
                i += quote.size() - 1;
                break;
            case '#': comment = true; break;
            case '[':
            case '{': ++brackets; break;
            case ']':
            case '}': brackets = std::max(0, brackets - 1); break;
            case '.': ++dots; break;
            case '=':
            case ',': dots = 0; break;
            default:
                // Nothing else is valid there, and the parser's test for spaces breaks on some letters.
                if (static_cast<unsigned char>(c) >= 0x80) {
                    throw Error(path + ":" + std::to_string(line) +
                                ": outside texts in quotes and comments, the settings are plain ASCII");
                }
                break;
        }
        if (brackets + dots > MAX_NESTING) {
            throw Error(path + ":" + std::to_string(line) + ": the settings are nested more than " +
                        std::to_string(MAX_NESTING) + " levels deep");
        }
    }
}

template <typename T>
std::vector<T> ToList(const toml::array& array) {
    std::vector<T> list;
    for (const toml::node& element : array) list.push_back(element.as<T>()->get());
    return list;
}

Settings::Value ToValue(const toml::node& node, const std::string& key, const std::string& path) {
    if (const auto* flag = node.as_boolean()) return flag->get();
    if (const auto* number = node.as_integer()) return number->get();
    if (const auto* text = node.as_string()) return text->get();
    if (const auto* array = node.as_array()) {
        if (array->is_homogeneous<std::int64_t>()) return ToList<std::int64_t>(*array);
        if (array->empty() || array->is_homogeneous<std::string>()) return ToList<std::string>(*array);
    }
    Refuse(path, node.source(), key + " must be true or false, a whole number, a text, or a list of numbers or texts");
}

// Each integer of a scrambling key gives four bytes of it, so a larger one would lose its upper bits unseen.
void CheckKeyTable(const toml::node& node, const std::string& key, const std::string& path) {
    if (key != "keys.record" && key != "keys.inter_app") return;
    const auto* array = node.as_array();
    if (array == nullptr) return;
    for (const toml::node& element : *array) {
        const auto* number = element.as_integer();
        if (number != nullptr && (number->get() < INT32_MIN || number->get() > UINT32_MAX)) {
            Refuse(path, element.source(),
                   key + " holds " + std::to_string(number->get()) +
                       ", but each of its integers gives four bytes: from -2147483648 to 4294967295");
        }
    }
}

void Flatten(const toml::table& table, const std::string& prefix, const std::string& path, Settings& settings) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (const auto* section = node.as_table()) {
            Flatten(*section, key + ".", path, settings);
        } else {
            CheckKeyTable(node, key, path);
            settings.Set(key, ToValue(node, key, path));
        }
    }
}

}  // namespace

Settings& Settings::Get() {
    static Settings settings;
    return settings;
}

void Settings::Load(const std::string& path) {
    if (!files::IsFile(path)) return;
    if (files::Size(path) > MAX_FILE_BYTES) {
        throw Error(path + ":1: the file is larger than " + std::to_string(MAX_FILE_BYTES / 1024) +
                    " KiB, which no settings file needs");
    }
    const std::string text = files::ReadText(path);
    CheckShape(text, path);
    try {
        Flatten(toml::parse(text), "", path, *this);
    } catch (const toml::parse_error& error) {
        Refuse(path, error.source(), error.description());
    } catch (const BrokenAssumption&) {
        throw Error(path + ": the file is damaged");
    }
}

void Settings::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
}

template <typename T>
T Settings::Find(const std::string& key, const T& fallback, const char* expected) const {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return fallback;
    if (const T* value = std::get_if<T>(&entry->second)) return *value;
    throw Error("the setting " + key + " must be " + expected);
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
    return Find(key, fallback, "true or false");
}

std::int64_t Settings::GetInt(const std::string& key, std::int64_t fallback) const {
    return Find(key, fallback, "a whole number");
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
    return Find(key, fallback, "a text in quotes");
}

std::vector<std::int64_t> Settings::GetInts(const std::string& key, const std::vector<std::int64_t>& fallback) const {
    return Find(key, fallback, "a list of whole numbers");
}

std::vector<std::string> Settings::GetStrings(const std::string& key) const {
    return Find<std::vector<std::string>>(key, {}, "a list of texts");
}

}  // namespace brix::engine

/*
 * Turns the bytes of a file into numbered lines, then into words, then into a tree of statements.
 * ParseOutline calls SplitWords on each line that SplitLines made. UTF-8 is checked once, while
 * the lines are split, so the later steps can look for blanks, quotes and '#' byte by byte: no
 * byte of a longer UTF-8 character equals an ASCII one.
 */
#include "content/core/source.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>

namespace brix::content {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// A '#' with no blank after it is a colour or a pixel, unless it opens the line.
bool StartsComment(std::string_view text, std::size_t at) {
    // An indented '#' is not at position 0, so it too needs a blank after it. A lone '#' at the
    // end of a longer line is a word.
    return text[at] == '#' && (at == 0 || (at + 1 < text.size() && IsBlank(text[at + 1])));
}

std::size_t FindWordEnd(const SourceLine& line, std::size_t at) {
    bool quoted = false;
    for (; at < line.text.size() && (quoted || !IsBlank(line.text[at])); ++at) {
        // The escaped character is jumped over, so that \" does not end the quoted part. Quotes
        // may also open inside a word: a="x y" is one word.
        if (quoted && line.text[at] == '\\') {
            ++at;
        } else if (line.text[at] == '"') {
            quoted = !quoted;
        }
    }
    if (quoted) {
        Fail(line.where, "a closing quote is missing");
    }
    return at;
}

}  // namespace

std::vector<SourceLine> SplitLines(const std::string& fileName, std::string_view text) {
    if (text.starts_with(BYTE_ORDER_MARK)) {
        text.remove_prefix(BYTE_ORDER_MARK.size());
    }
    // Without this, "a\n" would yield a second, empty line.
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    std::vector<SourceLine> lines;
    for (std::string& line : Split(text, "\n")) {
        if (line.ends_with('\r')) {
            line.pop_back();
        }
        Location where{fileName, static_cast<int>(lines.size()) + 1};
        // Called for its check alone; the decoded characters are dropped.
        DecodeUtf8(where, line);
        lines.push_back({std::move(where), std::move(line)});
    }
    return lines;
}

std::vector<SourceLine> ReadLines(const Path& file) {
    return SplitLines(file.string(), ReadFile(file));
}

std::vector<std::string> SplitWords(const SourceLine& line) {
    std::vector<std::string> words;
    std::size_t at = line.text.find_first_not_of(" \t");
    while (at != std::string::npos && !StartsComment(line.text, at)) {
        const std::size_t end = FindWordEnd(line, at);
        words.push_back(line.text.substr(at, end - at));
        at = line.text.find_first_not_of(" \t", end);
    }
    return words;
}

std::string Unquote(std::string_view word) {
    if (word.size() < 2 || word.front() != '"' || word.back() != '"') {
        return std::string(word);
    }
    std::string text;
    for (std::size_t i = 1; i + 1 < word.size(); ++i) {
        const bool escaped = word[i] == '\\';
        i += escaped;
        text += escaped && word[i] == 'n' ? '\n' : escaped && word[i] == 't' ? '\t' : word[i];
    }
    return text;
}

std::vector<Statement> ParseOutline(const std::vector<SourceLine>& lines) {
    struct Level {
        std::size_t indent;
        // Points into the last statement one level up. That statement cannot move while this level
        // is open, since the list it stands in grows only after this level is popped.
        std::vector<Statement>* statements;
    };
    std::vector<Statement> outline;
    std::vector<Level> levels{{0, &outline}};
    for (const SourceLine& line : lines) {
        std::vector<std::string> words = SplitWords(line);
        if (words.empty()) {
            continue;
        }
        const std::size_t indent = line.text.find_first_not_of(" \t");
        if (indent > levels.back().indent && !outline.empty()) {
            levels.push_back({indent, &levels.back().statements->back().children});
        }
        // With indents 0, 4 and 2, the level 4 is popped and 2 then fails to match 0. The first
        // statement must stand at indent 0, as there is nothing yet for it to nest under.
        while (indent < levels.back().indent) {
            levels.pop_back();
        }
        if (indent != levels.back().indent) {
            Fail(line.where, "the indentation matches no line above");
        }
        levels.back().statements->push_back({line.where, std::move(words), {}});
    }
    return outline;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::optional<int> ParseInteger(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be one number: "12a", "+5", an empty text and a value too large for int
    // all give nullopt.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::u32string DecodeUtf8(const Location& where, std::string_view text) {
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        // The leading one bits give the length: none for ASCII, a single one for a stray
        // continuation byte, which is refused. For E3 81 82 the length is 3 and the mask 0x0F
        // leaves 3; two steps of six bits make 0xC1, then U+3042.
        char32_t character = lead & (0x7Fu >> length);
        bool clean = length != 1 && length <= 4;
        for (int i = 1; clean && i < length; ++i, ++at) {
            clean = at < text.size() && (text[at] & 0xC0) == 0x80;
            character = character << 6 | (clean ? static_cast<char32_t>(text[at] & 0x3F) : 0);
        }
        if (!clean || character == REPLACEMENT_CHARACTER) {
            Fail(where, "the text is not clean UTF-8");
        }
        characters += character;
    }
    return characters;
}

bool IsName(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsNameCharacter);
}

bool IsNameCharacter(char c) {
    // Without the cast, a byte above 0x7F could arrive as a negative number, which isalnum does
    // not allow.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

}  // namespace brix::content

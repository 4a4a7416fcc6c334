// Reading source text: as numbered lines, as words, or as an outline of statements nested by indentation.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/core/diagnostics.h"
#include "content/core/files.h"

namespace brix::content {

struct SourceLine {
    Location where;
    std::string text;
};

// A line's words, with the lines indented below it as its children.
struct Statement {
    Location where;
    std::vector<std::string> words;  // Never empty.
    std::vector<Statement> children;

    const std::string& Verb() const { return words.front(); }
};

// Every line as written, without its line end. Text that is not clean UTF-8 is refused.
std::vector<SourceLine> SplitLines(const std::string& fileName, std::string_view text);
std::vector<SourceLine> ReadLines(const Path& file);

// Splits at blanks outside double quotes, which stay in the word (see Unquote). "# " starts a comment.
std::vector<std::string> SplitWords(const SourceLine& line);

// Drops the quotes around a word and resolves \" \\ \n and \t within them. A bare word comes back as it is.
std::string Unquote(std::string_view word);

std::vector<Statement> ParseOutline(const std::vector<SourceLine>& lines);

// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::optional<int> ParseInteger(std::string_view text);
std::u32string DecodeUtf8(const Location& where, std::string_view text);

// Letters, digits and underscores, at least one.
bool IsName(std::string_view text);
bool IsNameCharacter(char c);

}  // namespace brix::content

// A statement read as one run of words that may go on in the lines indented below it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/core/source.h"

namespace brix::content {

struct Word {
    std::string text;
    Location where;

    bool IsQuoted() const { return text.starts_with('"'); }
};

using Words = std::vector<Word>;

// Leaves out the first `skip` words of the statement's own line.
Words WordsOf(const Statement& statement, std::size_t skip = 0);

struct Assignment {
    std::string key;
    std::string value;
};

// A word of the form key=value.
std::optional<Assignment> ParseAssignment(const std::string& word);

// The statements of all the files, one after another.
std::vector<Statement> ReadOutlines(const std::vector<Path>& files);

// Fails, saying what is expected, when the line ends before that word.
const std::string& WordAt(const Statement& statement, std::size_t position, const std::string& expected);

}  // namespace brix::content

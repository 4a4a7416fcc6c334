/*
 * Flattens statements into words that each keep their line's location, and gathers the outlines of
 * several files into one list.
 */
#include "content/core/words.h"

namespace brix::content {

Words WordsOf(const Statement& statement, std::size_t skip) {
    Words words;
    for (std::size_t i = skip; i < statement.words.size(); ++i) words.push_back({statement.words[i], statement.where});
    for (const Statement& child : statement.children) {
        // Children are added depth first, which is the order of their lines; `skip` does not apply
        // to them.
        for (Word& word : WordsOf(child)) words.push_back(std::move(word));
    }
    return words;
}

std::optional<Assignment> ParseAssignment(const std::string& word) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos || word.starts_with('"')) return std::nullopt;
    // Splits at the first '=', so a=b=c gives the key a and the value b=c.
    return Assignment{word.substr(0, equals), word.substr(equals + 1)};
}

std::vector<Statement> ReadOutlines(const std::vector<Path>& files) {
    std::vector<Statement> statements;
    for (const Path& file : files) {
        // Each file is parsed on its own, so indentation does not carry over from one file to the
        // next.
        for (Statement& statement : ParseOutline(ReadLines(file))) statements.push_back(std::move(statement));
    }
    return statements;
}

const std::string& WordAt(const Statement& statement, std::size_t position, const std::string& expected) {
    if (position >= statement.words.size()) Fail(statement.where, "expected " + expected);
    return statement.words[position];
}

}  // namespace brix::content

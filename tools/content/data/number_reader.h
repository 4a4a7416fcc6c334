// Reads words as the numbers that a type of the schema makes of them.
#pragma once

#include <span>

#include "content/core/words.h"
#include "content/data/row_sources.h"

namespace brix::content {

class NumberReader {
public:
    NumberReader(const Schema& schema, const Index& index, const RowSources& rows)
        : schema_(schema), index_(index), rows_(rows) {}

    // Any number of values of the type.
    std::vector<int> ReadAll(const std::string& type, const Words& words) const;
    // One value, which with its arguments must use up the words. There is at least one word.
    std::vector<int> ReadOne(const std::string& type, const Words& words) const;

private:
    using Rest = std::span<const Word>;

    void Read(const std::string& type, Rest& rest, std::vector<int>& numbers) const;
    void ReadArguments(const EnumCase& chosen, const Location& where, Rest& rest, std::vector<int>& numbers) const;
    std::vector<std::string> Alternatives(const std::string& type) const;
    std::optional<int> Lookup(const std::string& type, const Word& word) const;
    std::string Describe(const std::string& type, const Location& where) const;

    const Schema& schema_;
    const Index& index_;
    const RowSources& rows_;
};

}  // namespace brix::content

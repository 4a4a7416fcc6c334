// All the tables with every name resolved to its number.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/core/index.h"
#include "content/data/bilingual_text.h"
#include "content/data/schema.h"

namespace brix::content {

inline constexpr int NONE = -1;

struct Command {
    Words words;
    std::vector<int> numbers;
};

// One column of one row. The column's kind says which of the last three members it fills.
struct Value {
    Location where;
    Words words;
    std::vector<int> numbers;
    std::vector<BilingualText> texts;
    std::vector<Command> commands;

    int Number() const { return numbers.at(0); }
    // Whether the author wrote this word, such as the name of a flag.
    bool Has(std::string_view word) const;
};

struct Row {
    Location where;
    std::string name;
    int number = 0;
    std::map<std::string, Value> values;

    const Value& operator[](const std::string& column) const { return values.at(column); }
};

struct DataTable {
    TableSchema schema;
    std::vector<Row> rows;  // In the order of their numbers.

    const Row* Find(std::string_view name) const;
};

using Catalogue = std::map<std::string, DataTable>;

Catalogue ReadCatalogue(const std::vector<Statement>& statements, const Schema& schema, const Index& index,
                        const TextReader& texts);

}  // namespace brix::content

// What the tables look like, as content/schema declares it: columns, enumerations and rules.
#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/core/source.h"

namespace brix::content {

struct Range {
    int least = std::numeric_limits<int>::min();
    int most = std::numeric_limits<int>::max();

    // "4", "1..6" or "1..".
    static Range Parse(const std::string& text, const Location& where);

    bool Holds(int value) const { return value >= least && value <= most; }
    std::string ToString() const;
};

// How a column's values are laid into cells.
enum class Shape {
    Cells,  // Each in a cell of its own.
    List,   // All in one cell.
    Pairs,  // Two list cells: the first of each pair, and the second.
    Flags,  // Added up in one cell.
};

struct Column {
    enum class Kind { Id, RowName, Fixed, Numbers, Text, Terms, Script, ResumableScript };

    std::string name;
    Kind kind = Kind::Numbers;
    std::string type;
    Shape shape = Shape::Cells;
    Range count{1, 1};
    std::optional<std::vector<std::string>> defaultWords;  // For a Fixed column, its cells.
    // The column that names an index entry, and the fact of that entry which goes before the default.
    std::string factColumn;
    std::string fact;

    bool IsAuthored() const { return kind != Kind::Id && kind != Kind::RowName && kind != Kind::Fixed; }
    bool HoldsCommands() const { return kind == Kind::Terms || kind == Kind::Script || kind == Kind::ResumableScript; }
};

struct TableSchema {
    Location where;
    std::string name;
    std::string file;
    std::string rowSeparator;
    std::string cellSeparator;
    std::vector<Column> columns;
    std::vector<Statement> rules;  // Without the word "rule".

    const Column* FindColumn(std::string_view columnName) const;
    const Statement* FindRule(std::string_view verb) const;
};

struct EnumCase {
    int number = 0;
    std::string name;
    std::vector<std::string> arguments;  // Each a type, a [type] that may be left out, or a fixed number.
};

struct Schema {
    static Schema Read(const std::vector<Statement>& statements);

    const EnumCase* FindCase(const std::string& enumName, std::string_view caseName) const;

    std::map<std::string, TableSchema> tables;
    std::map<std::string, std::vector<EnumCase>> enums;
    std::map<std::string, std::string> typeAliases;
};

}  // namespace brix::content

/*
 * Builds the Schema from its declarations. Schema::Read takes each statement by its verb and hands
 * tables and collections to ReadTable, which reads columns and rules line by line, and enums to
 * ReadCases. Types that columns and arguments mention are kept as plain words and not looked up
 * here, so the order of declarations does not matter. The Find methods return pointers into the
 * schema's own vectors, or null, and these last only while the vectors stay unchanged.
 */
#include "content/data/schema.h"

#include <algorithm>

#include "content/core/words.h"

namespace brix::content {
namespace {

int RequireInteger(const std::string& text, const Location& where) {
    const std::optional<int> number = ParseInteger(text);
    if (!number) Fail(where, "expected a number, not " + Quoted(text));
    return *number;
}

// A type that is none of these words counts as a number type, even if nothing declares it.
Column::Kind KindOf(const std::string& type) {
    if (type == "name") return Column::Kind::RowName;
    if (type == "text") return Column::Kind::Text;
    if (type == "terms") return Column::Kind::Terms;
    if (type == "script") return Column::Kind::Script;
    if (type == "resumable_script") return Column::Kind::ResumableScript;
    return Column::Kind::Numbers;
}

// Options are read from left to right after the name and type, and "=" takes all words that
// remain, so it has to come last. "cost t list 1..3 = 5 6" gives a List of one to three values
// with the default 5 6.
void ReadColumnOptions(const Statement& line, Column& column) {
    for (std::size_t at = 2; at < line.words.size(); ++at) {
        const std::string& option = line.words[at];
        if (option == "=") {
            column.defaultWords.emplace(line.words.begin() + static_cast<std::ptrdiff_t>(at) + 1, line.words.end());
            return;
        }
        if (option == "flags") {
            column.shape = Shape::Flags;
            // Flags may be absent altogether, and the upper end stays unlimited.
            column.count = {.least = 0};
        } else if (option == "from") {
            const std::vector<std::string> path = Split(WordAt(line, ++at, "column.fact"), ".");
            column.factColumn = path.front();
            column.fact = path.back();
        } else if (option == "cells" || option == "list" || option == "pairs") {
            column.shape = option == "cells" ? Shape::Cells : option == "list" ? Shape::List : Shape::Pairs;
            column.count = Range::Parse(WordAt(line, ++at, "how many"), line.where);
        } else {
            Fail(line.where, "unknown option " + Quoted(option));
        }
    }
}

Column ReadColumn(const Statement& line) {
    Column column;
    column.name = line.Verb();
    if (column.name == "id") {
        column.kind = Column::Kind::Id;
    } else if (column.name == "unused") {
        column.kind = Column::Kind::Fixed;
        // Each word becomes one cell when the table is written, and without words the column takes
        // up no cell.
        column.defaultWords.emplace(line.words.begin() + 1, line.words.end());
    } else {
        column.type = WordAt(line, 1, "the column's type");
        column.kind = KindOf(column.type);
        ReadColumnOptions(line, column);
    }
    return column;
}

// Reads words[1] directly, as Schema::Read has already made sure of the name.
TableSchema ReadTable(const Statement& statement) {
    TableSchema table;
    table.where = statement.where;
    table.name = statement.words[1];
    table.file = WordAt(statement, 2, "the name of the table's file");
    table.rowSeparator = statement.Verb() == "collection" ? "|" : "\n";
    table.cellSeparator = statement.words.size() > 3 ? statement.words[3] : "\t";
    for (Statement line : statement.children) {
        if (line.Verb() == "rule") {
            // Guarantees two words after "rule". Once that word is erased, the rule's verb is
            // words[0] and what it concerns is words[1], which GatherRows and NumberInOrder read
            // without a check of their own.
            WordAt(line, 2, "a rule and what it concerns");
            line.words.erase(line.words.begin());
            table.rules.push_back(std::move(line));
        } else {
            table.columns.push_back(ReadColumn(line));
        }
    }
    return table;
}

std::vector<EnumCase> ReadCases(const Statement& statement) {
    std::vector<EnumCase> cases;
    for (const Statement& line : statement.children) {
        const std::string& name = WordAt(line, 1, "a number and a name");
        // WordAt has shown that two words exist, so begin() + 2 is at most the end. "3 x t" gives
        // the number 3, the name x and the one argument t.
        cases.push_back({RequireInteger(line.Verb(), line.where), name, {line.words.begin() + 2, line.words.end()}});
    }
    return cases;
}

}  // namespace

// Without ".." the first and last piece are the same, so "4" gives 4 to 4. In "1.." the last piece
// is empty and the upper end stays unlimited.
Range Range::Parse(const std::string& text, const Location& where) {
    const std::vector<std::string> ends = Split(text, "..");
    Range range{.least = RequireInteger(ends.front(), where)};
    if (!ends.back().empty()) range.most = RequireInteger(ends.back(), where);
    return range;
}

std::string Range::ToString() const {
    if (least == most) return std::to_string(least);
    return std::to_string(least) + (most == Range().most ? " or more" : " to " + std::to_string(most));
}

// Skips id, name and fixed columns, so a row cannot set them, and several columns called "unused"
// do not get in each other's way.
const Column* TableSchema::FindColumn(std::string_view columnName) const {
    const auto found = std::ranges::find_if(
        columns, [&](const Column& column) { return column.IsAuthored() && column.name == columnName; });
    return found == columns.end() ? nullptr : &*found;
}

// Gives the first rule with this verb; later ones are found only by going through the rules.
const Statement* TableSchema::FindRule(std::string_view verb) const {
    const auto found = std::ranges::find(rules, verb, &Statement::Verb);
    return found == rules.end() ? nullptr : &*found;
}

Schema Schema::Read(const std::vector<Statement>& statements) {
    Schema schema;
    for (const Statement& statement : statements) {
        const std::string& name = WordAt(statement, 1, "a name");
        // Tables, enums and type aliases share one set of names, since a type is only a word and
        // has to mean one thing.
        if (schema.tables.contains(name) || schema.enums.contains(name) || schema.typeAliases.contains(name)) {
            Fail(statement.where, Quoted(name) + " is already declared");
        }
        if (statement.Verb() == "table" || statement.Verb() == "collection") {
            schema.tables[name] = ReadTable(statement);
        } else if (statement.Verb() == "enum") {
            schema.enums[name] = ReadCases(statement);
        } else if (statement.Verb() == "type") {
            schema.typeAliases[name] = WordAt(statement, 2, "the type that it stands for");
        } else {
            Fail(statement.where, "expected table, collection, enum or type");
        }
    }
    return schema;
}

// An unknown enum gives null just as an unknown case does, so callers need a single check.
const EnumCase* Schema::FindCase(const std::string& enumName, std::string_view caseName) const {
    const auto cases = enums.find(enumName);
    if (cases == enums.end()) return nullptr;
    const auto found = std::ranges::find(cases->second, caseName, &EnumCase::name);
    return found == cases->second.end() ? nullptr : &*found;
}

}  // namespace brix::content

/*
 * Checks a table against the rules that its schema declares and fails at the first breach.
 * CheckDeclaredRules chooses the check by the rule's first word, and the check reads the other
 * words as a range, as columns or as words to look for.
 */
#include <algorithm>
#include <span>

#include "content/data/table_rules.h"

namespace brix::content {
namespace {

const std::string& ColumnAt(const DataTable& table, const Statement& rule, std::size_t position) {
    const std::string& name = rule.words[position];
    // Tested here because looking up an unknown column in a Row would throw without saying which
    // rule is at fault.
    if (!table.schema.FindColumn(name)) Fail(rule.where, "the table has no column " + Quoted(name));
    return name;
}

void CheckRowCount(const DataTable& table, const Statement& rule) {
    const Range allowed = Range::Parse(rule.words[1], rule.where);
    const Row& last = table.rows.back();
    // Rows stand in the order of their numbers, so the last number plus one is the size, gaps
    // included: rows 0, 1 and 4 count as 5.
    if (!allowed.Holds(last.number + 1)) {
        Fail(last.where, "the table " + table.schema.name + " must have " + allowed.ToString() + " rows, not " +
                             std::to_string(last.number + 1));
    }
}

void CheckSome(const DataTable& table, const Statement& rule) {
    const std::string& column = ColumnAt(table, rule, 1);
    for (const std::string& word : std::span(rule.words).subspan(2)) {
        // Each word needs a row of its column that has it, but different words may be found in
        // different rows.
        if (std::ranges::none_of(table.rows, [&](const Row& row) { return row[column].Has(word); })) {
            std::string wanted = column;
            wanted.append(" ").append(word);
            Fail(rule.where, "the game needs a " + table.schema.name + " with " + Quoted(wanted));
        }
    }
}

void CheckSameLength(const DataTable& table, const Statement& rule) {
    // A text in both languages counts as one. Lengths are compared within a row, so they may
    // differ from row to row.
    const auto length = [](const Value& value) { return value.numbers.size() + value.texts.size(); };
    const std::string& first = ColumnAt(table, rule, 1);
    for (std::size_t at = 2; at < rule.words.size(); ++at) {
        const std::string& column = ColumnAt(table, rule, at);
        for (const Row& row : table.rows) {
            if (length(row[column]) != length(row[first])) {
                Fail(row[column].where, Quoted(column) + " must be as long as " + Quoted(first));
            }
        }
    }
}

void CheckRising(const DataTable& table, const Statement& rule) {
    const std::string& column = ColumnAt(table, rule, 1);
    for (std::size_t i = 1; i < table.rows.size(); ++i) {
        const Value& value = table.rows[i][column];
        // Equal neighbours fail too: 10, 20, 20 stops at the third row. Only the first number of
        // each value is compared.
        if (value.Number() <= table.rows[i - 1][column].Number()) {
            Fail(value.where, Quoted(column) + " must rise from row to row");
        }
    }
}

}  // namespace

void CheckDeclaredRules(const DataTable& table) {
    // CheckRowCount relies on there being a last row.
    if (table.rows.empty()) return;
    for (const Statement& rule : table.schema.rules) {
        if (rule.Verb() == "rows") {
            CheckRowCount(table, rule);
        } else if (rule.Verb() == "some") {
            CheckSome(table, rule);
        } else if (rule.Verb() == "same_length") {
            CheckSameLength(table, rule);
        } else if (rule.Verb() == "rising") {
            CheckRising(table, rule);
        } else if (rule.Verb() != "index" && rule.Verb() != "skip") {  // These two steer the numbering.
            // A misspelt rule stops here instead of going unchecked.
            Fail(rule.where, "unknown rule " + Quoted(rule.Verb()));
        }
    }
}

}  // namespace brix::content

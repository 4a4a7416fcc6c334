/*
 * Turns statements into tables whose cells hold numbers, texts or commands. ReadCatalogue gathers
 * the rows of all tables before it reads the first value. RowReader then goes through each row
 * column by column, reads the cell according to the column's kind, may replace a default with a
 * fact from the index, and checks how many values there are. It holds only references, so the
 * NumberReader, the index and the TextReader must outlive it.
 */
#include "content/data/catalogue.h"

#include <algorithm>

#include "content/data/number_reader.h"
#include "content/data/row_sources.h"

namespace brix::content {
namespace {

// The game inverts only the terms up to this one.
constexpr int LAST_NEGATABLE_TERM = 5;
// The game reads a first argument for every later term up to this one, also where it compares none.
constexpr int LAST_ARGUMENT_TERM = 25;

class RowReader {
public:
    RowReader(const NumberReader& numbers, const Index& index, const TextReader& texts)
        : numbers_(numbers), index_(index), texts_(texts) {}

    Row Read(const RowSource& source, const TableSchema& table) const {
        Row row{source.where, source.name, source.number, {}};
        for (const Column& column : table.columns) {
            if (!column.IsAuthored()) continue;
            const Field& field = source.fields.at(column.name);
            Value value = ReadValue(field.statement, column);
            // Only a defaulted field takes the fact; a value written in the row stays. TakeFact
            // looks into the row built so far, so the column it refers to must come earlier in the
            // schema. The count is checked afterwards and so covers the fact's numbers.
            if (field.isDefault && !column.fact.empty()) TakeFact(value, column, row, table);
            if (!column.HoldsCommands()) CheckCount(value, column);
            row.values[column.name] = std::move(value);
        }
        return row;
    }

private:
    Value ReadValue(const Statement& field, const Column& column) const {
        // The first word is left out because it names the column.
        Value value{field.where, WordsOf(field, 1), {}, {}, {}};
        if (column.kind == Column::Kind::Text) {
            value.texts = texts_.Read(value.words);
        } else if (column.kind == Column::Kind::Numbers) {
            value.numbers = numbers_.ReadAll(column.type, value.words);
        } else {
            for (const Statement& line : field.children) {
                value.commands.push_back(column.kind == Column::Kind::Terms ? ReadTerm(line)
                                                                            : ReadAction(line, column));
            }
        }
        return value;
    }

    Command ReadTerm(const Statement& line) const {
        // A line with nothing but "not" is read as a term of that name.
        const bool negated = line.Verb() == "not" && line.words.size() > 1;
        Command term{WordsOf(line, negated ? 1 : 0), {}};
        term.numbers = numbers_.ReadOne("term", term.words);
        if (negated && term.numbers.front() > LAST_NEGATABLE_TERM) {
            Fail(line.where, "the game ignores 'not' before " + Quoted(term.words.front().text));
        }
        const int kind = term.numbers.front();
        if (kind > LAST_NEGATABLE_TERM && kind <= LAST_ARGUMENT_TERM && term.numbers.size() == 1) {
            term.numbers.push_back(0);
        }
        // Goes in last, because the checks above expect the term's number in front. A negated term
        // 3 with the argument 7 becomes {1, 3, 7}; a plain term 12 without arguments becomes {0,
        // 12, 0}.
        term.numbers.insert(term.numbers.begin(), negated ? 1 : 0);
        return term;
    }

    Command ReadAction(const Statement& line, const Column& column) const {
        if (line.Verb() == "delay" && column.kind != Column::Kind::ResumableScript) {
            Fail(line.where, "the game cannot resume this script after a delay; start an event instead");
        }
        return {WordsOf(line), numbers_.ReadOne("command", WordsOf(line))};
    }

    void TakeFact(Value& value, const Column& column, const Row& row, const TableSchema& table) const {
        const IndexList& list = IndexListOf(index_, table.FindColumn(column.factColumn)->type);
        const IndexEntry* entry = list.Find(row[column.factColumn].words.front().text);
        // An unknown name, or an entry without this fact, leaves the default in place.
        if (entry && entry->facts.contains(column.fact)) value.numbers = entry->facts.at(column.fact);
    }

    static void CheckCount(const Value& value, const Column& column) {
        // A text in both languages counts once. In a column of pairs, six numbers count as 3.
        const int count =
            static_cast<int>(value.texts.size() + value.numbers.size()) / (column.shape == Shape::Pairs ? 2 : 1);
        if (!column.count.Holds(count)) {
            Fail(value.where,
                 Quoted(column.name) + " takes " + column.count.ToString() + " values, not " + std::to_string(count));
        }
    }

    const NumberReader& numbers_;
    const Index& index_;
    const TextReader& texts_;
};

}  // namespace

bool Value::Has(std::string_view word) const {
    // Words are compared as written, so a quoted word matches only with its quotes.
    return std::ranges::find(words, word, &Word::text) != words.end();
}

const Row* DataTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(rows, name, &Row::name);
    return found == rows.end() ? nullptr : &*found;
}

Catalogue ReadCatalogue(const std::vector<Statement>& statements, const Schema& schema, const Index& index,
                        const TextReader& texts) {
    const RowSources sources = GatherRows(statements, schema, index);
    const NumberReader numbers(schema, index, sources);
    const RowReader reader(numbers, index, texts);
    Catalogue catalogue;
    for (const auto& [name, rows] : sources) {
        DataTable& table = catalogue[name];
        // A copy, since LoadCatalogue passes a schema that lives only for the call.
        table.schema = schema.tables.at(name);
        for (const RowSource& row : rows) table.rows.push_back(reader.Read(row, table.schema));
    }
    return catalogue;
}

}  // namespace brix::content

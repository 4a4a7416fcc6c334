/*
 * Lays rows out as cells, cells as records and records as the file's text. Both public functions
 * take their cells from ColumnCells: WriteTable joins them with the table's separators, and
 * PlaceTexts counts through them to tell where each text ends up. The two have to agree on how
 * records and fields are counted, so a change to the layout in one needs its match in the other.
 */
#include "content/data/table_writer.h"

#include <numeric>

namespace brix::content {
namespace {

using Cells = std::vector<std::string>;
using Language = std::string BilingualText::*;

const std::string LIST_SEPARATOR = "&";

// Takes every stride-th number from first on: of 1, 2, 3, 4 with first 1 and stride 2 it gives 2
// and 4.
Cells Decimals(const std::vector<int>& numbers, std::size_t first = 0, std::size_t stride = 1) {
    Cells cells;
    for (std::size_t i = first; i < numbers.size(); i += stride) cells.push_back(std::to_string(numbers[i]));
    return cells;
}

// The numbers 1, 2, 3, 4 give four cells as Cells, "1&2&3&4" as List, and "1&3" and "2&4" as
// Pairs. Flags are combined bit by bit, so 1, 2, 2 gives 3, and no flags give 0.
Cells NumberCells(const std::vector<int>& numbers, Shape shape) {
    switch (shape) {
        case Shape::Cells: return Decimals(numbers);
        case Shape::List: return {Join(Decimals(numbers), LIST_SEPARATOR)};
        case Shape::Pairs:
            return {Join(Decimals(numbers, 0, 2), LIST_SEPARATOR), Join(Decimals(numbers, 1, 2), LIST_SEPARATOR)};
        case Shape::Flags: return {std::to_string(std::accumulate(numbers.begin(), numbers.end(), 0, std::bit_or()))};
    }
    return {};
}

Cells TextCells(const Value& value, const Column& column, const TableSchema& table, Language language) {
    const bool isList = column.shape == Shape::List;
    // A tab is refused whatever the table's separators are, but "&" only where it parts a list or
    // is itself a separator of the table.
    const std::string separators = "\t" + table.rowSeparator + table.cellSeparator + (isList ? LIST_SEPARATOR : "");
    Cells cells;
    for (const BilingualText& text : value.texts) {
        // Both languages may be empty together, which leaves an empty cell.
        if (text.japanese.empty() != text.english.empty()) Fail(text.where, "a language is missing: its text is empty");
        const std::string& cell = text.*language;
        if (const std::size_t at = cell.find_first_of(separators); at != std::string::npos) {
            Fail(text.where, "the game would cut this text at the " + Quoted(cell.substr(at, 1)));
        }
        cells.push_back(cell);
    }
    return isList ? Cells{Join(cells, LIST_SEPARATOR)} : cells;
}

Cells ColumnCells(const Row& row, const Column& column, const TableSchema& table, Language language) {
    Cells cells;
    switch (column.kind) {
        case Column::Kind::Id: return {std::to_string(row.number)};
        case Column::Kind::RowName: return {row.name};
        case Column::Kind::Numbers: return NumberCells(row[column.name].numbers, column.shape);
        case Column::Kind::Text: return TextCells(row[column.name], column, table, language);
        case Column::Kind::Fixed:
            // ReadColumn sets defaultWords for every Fixed column, so the optional holds a value
            // here.
            for (const std::string& word : *column.defaultWords) cells.push_back(Unquote(word));
            return cells;
        case Column::Kind::Terms:
        case Column::Kind::Script:
        case Column::Kind::ResumableScript:
            // Commas part a command's numbers and "&" parts the commands: 1, 5 and then 2 give
            // "1,5&2", in one cell.
            for (const Command& command : row[column.name].commands)
                cells.push_back(Join(Decimals(command.numbers), ","));
            return {Join(cells, LIST_SEPARATOR)};
    }
    return cells;
}

// A cell that holds the separator itself, such as a list in a table whose fields are parted by "&", is as many fields
// to the game.
Cells Fields(const std::string& cell, char separator) {
    // Gives at least one field: "1&2" parted at "&" gives two, and an empty cell gives one empty
    // field, which still takes up a place.
    Cells fields;
    std::size_t start = 0;
    for (std::size_t at = cell.find(separator); at != std::string::npos; at = cell.find(separator, start)) {
        fields.push_back(cell.substr(start, at - start));
        start = at + 1;
    }
    fields.push_back(cell.substr(start));
    return fields;
}

}  // namespace

std::vector<TextPlace> PlaceTexts(const DataTable& table) {
    const TableSchema& schema = table.schema;
    const bool carriesIds = schema.columns.front().kind == Column::Kind::Id;
    const char separator = schema.cellSeparator.at(0);
    std::vector<TextPlace> places;
    int line = 0;
    for (const Row& row : table.rows) {
        // Without ids the record is the row's number, as WriteTable pads for skipped ones; with
        // ids it is the row's position. Rows numbered 0 and 2 stand at 0 and 2 without ids, but at
        // 0 and 1 with them.
        if (!carriesIds) line = row.number;
        int segment = 0;
        for (const Column& column : schema.columns) {
            const Cells japanese = ColumnCells(row, column, schema, &BilingualText::japanese);
            const bool isText = column.kind == Column::Kind::Text;
            const Cells english = isText ? ColumnCells(row, column, schema, &BilingualText::english) : Cells();
            for (std::size_t i = 0; i < japanese.size(); ++i) {
                const Cells japaneseFields = Fields(japanese[i], separator);
                const Cells englishFields = isText ? Fields(english.at(i), separator) : Cells();
                for (std::size_t k = 0; isText && k < japaneseFields.size() && k < englishFields.size(); ++k) {
                    if (japaneseFields[k].empty()) continue;
                    places.push_back({line, segment + static_cast<int>(k), japaneseFields[k], englishFields[k]});
                }
                // Counts empty fields and those of other columns too, or later texts would get too
                // low a segment. The Japanese count serves both languages, because TextCells
                // refuses separators inside a text.
                segment += static_cast<int>(japaneseFields.size());
            }
        }
        ++line;
    }
    return places;
}

// Without ids the rows have to come in ascending order of number, because the resize would
// otherwise cut off records already written. Numbers 0 and 2 give three records, the middle one
// empty.
std::string WriteTable(const DataTable& table, Language language) {
    const TableSchema& schema = table.schema;
    const bool carriesIds = schema.columns.front().kind == Column::Kind::Id;
    std::vector<std::string> records;
    for (const Row& row : table.rows) {
        Cells cells;
        for (const Column& column : schema.columns) {
            for (std::string& cell : ColumnCells(row, column, schema, language)) cells.push_back(std::move(cell));
        }
        // A record without an id is found by its position, so a skipped number leaves an empty one.
        if (!carriesIds) records.resize(static_cast<std::size_t>(row.number));
        records.push_back(Join(cells, schema.cellSeparator));
    }
    return Join(records, schema.rowSeparator);
}

}  // namespace brix::content

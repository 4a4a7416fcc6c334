/*
 * Turns the cells of one line into typed fields, left to right. Each basic ReadField overload
 * passes its own parser to ParseNext, which holds the shared cursor column_ and reports failures
 * by column.
 */
#include "game/data/row_reader.h"

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "game/data/event_data.h"

namespace brix::game {

RowReader::RowReader(const String& line) : cells_(StringUtil::Split(line, "\t")) {}

template <class Parse>
auto RowReader::ParseNext(Parse parse) {
    // The cursor moves before the parse, so columns count from 0 and a failed cell is already
    // passed.
    const int column = column_++;
    if (column >= cells_.Length()) throw FormatException(Concat("column ", column, " is missing"));
    try {
        return parse(cells_[column]);
    } catch (const Exception&) {
        // Rethrown as a FormatException, so that the message carries the column and the text of
        // the cell.
        throw FormatException(Concat("column ", column, " cannot be \"", cells_[column], "\""));
    }
}

void RowReader::ReadField(int& field) {
    field = ParseNext([](const String& cell) { return JInteger::ParseInt(cell); });
}

void RowReader::ReadField(String& field) {
    field = ParseNext([](const String& cell) { return cell; });
}

void RowReader::ReadField(Array<int>& field) {
    field = ParseNext([](const String& cell) { return StringUtil::SplitIntegers(cell, "&"); });
}

void RowReader::ReadField(Array<String>& field) {
    field = ParseNext([](const String& cell) { return StringUtil::Split(cell, "&"); });
}

void RowReader::ReadField(Script& field) {
    field = ParseNext(EventData::ReadScript);
}

}  // namespace brix::game

// Rows made from a few cells, and their save blocks.
#pragma once

#include <initializer_list>
#include <utility>

#include "framework/base/streams.h"
#include "game/app/app_data.h"
#include "game/data/base_data.h"
#include "support/records.h"

namespace brix::test {

using Cells = std::initializer_list<std::pair<int, const char*>>;

// A line wide enough for any table, with "0" in every column that is not given.
inline String Line(int id, Cells cells = {}) {
    const Array<String> columns(48, "0");
    for (const auto& [column, text] : cells) columns[column] = text;
    String line = Concat(id);
    for (int i = 1; i < columns.Length(); ++i) line += "\t" + columns[i];
    return line;
}

// Appends a row to one of the application's tables.
template <class Row>
Ref<Row> AddRow(Array<Ref<Row>>& table, Cells cells = {}) {
    auto rows = table ? Vector<Ref<Row>>::From(table) : Vector<Ref<Row>>();
    rows.Add(MakeRef<Row>(Line(rows.Size(), cells)));
    table = rows.ToArray();
    return rows.LastElement();
}

inline game::AppData& App() {
    return game::AppData::GetInstance();
}

// Gives the number of bytes left over.
int Restore(auto& row, const Bytes& block) {
    ByteArrayInputStream in(block);
    row.Deserialize(in);
    return in.Available();
}

}  // namespace brix::test

// Cuts a table's line into cells. The type of each field says how its cell is read, and a Table takes one cell for each
// element. Cells beyond the last field are ignored.
#pragma once

#include "framework/base/point.h"
#include "framework/base/string.h"
#include "framework/base/table.h"
#include "game/app/delay_event.h"

namespace brix::game {

class RowReader {
public:
    explicit RowReader(const String& line);

    // Throws a FormatException that names the column.
    template <class... Fields>
    void Read(Fields&... fields) {
        (ReadField(fields), ...);
    }

private:
    template <class Parse>
    auto ParseNext(Parse parse);

    void ReadField(int& field);
    void ReadField(String& field);
    void ReadField(Array<int>& field);
    void ReadField(Array<String>& field);
    void ReadField(Script& field);
    void ReadField(Point& field) { Read(field.X, field.Y); }
    template <class T, int N>
    void ReadField(Table<T, N>& fields) {
        for (T& field : fields) ReadField(field);
    }

    Array<String> cells_;
    int column_ = 0;
};

}  // namespace brix::game

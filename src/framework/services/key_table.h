// What the tables of achievements and of leaderboards have in common.
#pragma once

#include "framework/base/array.h"
#include "framework/base/string.h"
#include "framework/platform/log.h"

namespace brix {

// The row, or null after a log line in the name of `owner`.
template <class Row>
Row* FindKeyRow(const Array<Row>& table, int id, const char* owner) {
    if (table && id >= 0 && id < table.Length()) return &table[id];
    Log::Print(Concat(owner, ".GetKey( ", id, " )    [ERROR]",
                      table ? Concat("Array Over(", id, '/', table.Length(), ')') : "Not Set Data"));
    return nullptr;
}

}  // namespace brix

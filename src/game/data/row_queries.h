// Small questions that the rules of many tables ask.
#pragma once

#include <span>

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "game/app/game_constants.h"

namespace brix::game {

// Null for DATA_NONE.
template <class Row>
Ref<Row> RowOrNone(const Array<Ref<Row>>& table, int id) {
    return id == DATA_NONE ? nullptr : table[id];
}

// The first row that `accept` takes, or null.
template <class Rows>
typename Rows::value_type FindRow(const Rows& rows, auto accept) {
    for (const auto& row : rows) {
        if (accept(*row)) return row;
    }
    return nullptr;
}

int CountRows(const auto& rows, auto accept) {
    int count = 0;
    for (const auto& row : rows) count += accept(*row) ? 1 : 0;
    return count;
}

// The index of the first threshold above `value`, or else of the last one.
constexpr int RankByThresholds(std::span<const int> thresholds, int value) {
    int rank = 0;
    while (rank + 1 < static_cast<int>(thresholds.size()) && thresholds[rank] <= value) ++rank;
    return rank;
}

// Towards zero.
constexpr int RoundDownTo(int value, int step) {
    return value - value % step;
}

}  // namespace brix::game

// The four directions of a grid whose y axis points down.
#pragma once

#include "framework/base/point.h"
#include "framework/base/table.h"

namespace brix::Dir {

inline constexpr int UP = 0;
inline constexpr int RIGHT = 1;
inline constexpr int DOWN = 2;
inline constexpr int LEFT = 3;
inline constexpr int END = 4;

using Offsets = Table<Table<int, 2>, END>;
inline constexpr Offsets VECTOR = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
inline constexpr Offsets CELL_OFFSET = VECTOR;
inline constexpr Offsets ISOMETRIC_OFFSET = {{{2, -1}, {2, 1}, {-2, 1}, {-2, -1}}};

constexpr Location GetCellOffset(int dir) {
    return {CELL_OFFSET[dir][0], CELL_OFFSET[dir][1]};
}

constexpr Point GetIsometricOffset(int dir) {
    return {ISOMETRIC_OFFSET[dir][0], ISOMETRIC_OFFSET[dir][1]};
}

// The direction from the first cell to the second, or -1 unless that lies along a row or column (and, if
// `adjacentOnly`, next to it).
constexpr int GetDirect(int xi1, int yi1, int xi2, int yi2, bool adjacentOnly) {
    const auto step = [=](int from, int to) { return adjacentOnly ? to - from : (from < to) - (to < from); };
    for (int dir = 0; dir < END; ++dir) {
        if (GetCellOffset(dir) == Location(step(xi1, xi2), step(yi1, yi2))) return dir;
    }
    return -1;
}

constexpr int GetDirect(const Location& from, const Location& to, bool adjacentOnly) {
    return GetDirect(from.Xi, from.Yi, to.Xi, to.Yi, adjacentOnly);
}

}  // namespace brix::Dir

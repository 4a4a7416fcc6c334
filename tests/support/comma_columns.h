// Where the commas of drawn sums stand among their figures.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "framework/media/media_diagnostics.h"

namespace brix::test {

// Checks that every comma among the sums' pieces that `inSums` takes, one sum to a row, stands in a column of its own
// after the figure before it, `gap` clear of it, and answers how many there were. A figure is a piece `figure` wide,
// drawn at `unit` pixels to the layout's one; the column is two of the layout's wide.
inline int CheckCommaColumns(const std::vector<MediaDiagnostics::Mark>& marks, float figure, float unit, float gap,
                             const std::function<bool(const MediaDiagnostics::Mark&)>& inSums) {
    // The sums' pieces, row by row: a row is the pieces whose boxes' tops lie within a few pixels of its first's.
    struct Piece {
        RectangleF ink;
        bool isFigure;
        float top;
    };
    std::vector<std::vector<Piece>> rows;
    for (const MediaDiagnostics::Mark& mark : marks) {
        if (!inSums(mark) || mark.what.ToUtf8().find("[number") != 0) continue;
        const Piece piece{mark.ink.value_or(mark.box), mark.box.right - mark.box.left == figure, mark.box.top};
        // A figure drawn with its outline is told twice.
        const auto same = [&](const Piece& other) { return other.ink == piece.ink; };
        auto row = std::ranges::find_if(rows, [&](const auto& r) { return std::abs(r[0].top - piece.top) < 3 * unit; });
        if (row == rows.end()) {
            rows.push_back({piece});
        } else if (std::ranges::none_of(*row, same)) {
            row->push_back(piece);
        }
    }
    int commas = 0;
    for (std::vector<Piece>& row : rows) {
        std::ranges::sort(row, {}, [](const Piece& piece) { return piece.ink.left; });
        // A piece that is no figure between two figures is a comma.
        for (std::size_t i = 1; i + 1 < row.size(); ++i) {
            if (row[i].isFigure || !row[i - 1].isFigure || !row[i + 1].isFigure) continue;
            ++commas;
            EXPECT_GE(row[i].ink.left, row[i - 1].ink.right + gap) << "the comma lies against the figure before it";
            EXPECT_GE(row[i + 1].ink.left, row[i - 1].ink.right + 2 * unit) << "no column for the comma";
        }
    }
    return commas;
}

}  // namespace brix::test

#include "support/comma_columns.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include <gtest/gtest.h>

namespace brix::test {

int CountCommasInColumns(const std::vector<MediaDiagnostics::Mark>& marks, float unit,
                         const std::function<bool(const MediaDiagnostics::Mark&)>& inSums) {
    // A figure's piece is cropped to the sets' step of 8, so that the figures of a run stand a step apart, box to
    // box; a comma's keeps the whole cell.
    const float figure = 8 * unit;
    struct Piece {
        RectangleF box, ink;
        bool isFigure;
    };
    // The sums' pieces, row by row: a row is the pieces whose boxes' tops lie within a few pixels of its first's.
    std::vector<std::vector<Piece>> rows;
    for (const MediaDiagnostics::Mark& mark : marks) {
        if (mark.what.ToUtf8().find("[number") != 0 || !inSums(mark)) continue;
        const Piece piece{mark.box, mark.ink.value_or(mark.box), std::abs(mark.box.Width() - figure) < 0.01F};
        auto row = std::ranges::find_if(
            rows, [&](const std::vector<Piece>& r) { return std::abs(r[0].box.top - piece.box.top) < 3 * unit; });
        if (row == rows.end()) {
            rows.push_back({piece});
            // A figure drawn with its outline is told twice.
        } else if (std::ranges::none_of(*row, [&](const Piece& other) { return other.box == piece.box; })) {
            row->push_back(piece);
        }
    }
    int commas = 0;
    for (std::vector<Piece>& row : rows) {
        std::ranges::sort(row, {}, [](const Piece& piece) { return piece.box.left; });
        for (std::size_t i = 1; i + 1 < row.size(); ++i) {
            // A narrow piece that is no figure between two figures is a comma: the money's mark is no figure either,
            // but its ink is as wide as one's.
            const bool isComma = !row[i].isFigure && row[i].ink.Width() < 5 * unit;
            if (!isComma || !row[i - 1].isFigure || !row[i + 1].isFigure) continue;
            ++commas;
            // The comma shares one column of outline with the figure on either side of it, and no more: its face
            // stands in the middle of the room between them, which an odd column cannot halve by a unit.
            EXPECT_GE(row[i].ink.left, row[i - 1].ink.right - unit) << "the comma lies over the figure before it";
            const float before = row[i].ink.left - row[i - 1].box.right, after = row[i + 1].box.left - row[i].ink.right;
            // A narrow piece further from the figures than a comma's column is another sum's end.
            if (after < 2 * unit) {
                EXPECT_LE(row[i].ink.right, row[i + 1].ink.left + unit) << "the comma lies over the figure after it";
                EXPECT_LE(std::abs(before - after), unit + 0.01F)
                    << "the comma stands nearer one figure than the other";
            }
            EXPECT_GE(row[i + 1].box.left, row[i - 1].box.right + 2 * unit) << "no column for the comma";
        }
    }
    return commas;
}

int CountCommasInColumns(const std::vector<MediaDiagnostics::Mark>& marks, const RectangleF& area, float unit) {
    return CountCommasInColumns(marks, unit, [&](const MediaDiagnostics::Mark& mark) {
        const float middle = (mark.box.top + mark.box.bottom) / 2;
        return !mark.scenery && mark.box.left >= area.left && mark.box.right <= area.right && middle >= area.top &&
               middle < area.bottom;
    });
}

}  // namespace brix::test

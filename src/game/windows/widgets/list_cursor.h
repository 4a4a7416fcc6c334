// A scrolling list of rows with a cursor. Its position is the window's `select_` and `scrollValue_`, where touches
// reach it; this class is only the layout, so it can be a constant.
//
//     constexpr ListCursor kList{.touchFlags = TouchOption::FLAG_MARKER};
//     kList.Move(window, rows_.Size());                                // in Update
//     kList.Draw(window, g, rows_.Size(), [&](int index, int y) {...});  // in Draw
#pragma once

#include <functional>

#include "framework/forms/touch_option.h"
#include "game/app/draw/marks.h"

namespace brix {
class Graphics;
}

namespace brix::game {

class SubForm;

// Scrolls as little as possible to bring `row` into view.
constexpr void ScrollIntoView(int& firstRow, int row, int visibleRows) {
    if (row < firstRow) firstRow = row;
    if (row >= firstRow + visibleRows) firstRow = row - visibleRows + 1;
}

// The column of the rows' new marks.
inline constexpr int kRowNewMarkX = 10;

struct ListCursor {
    // Up and down, with wrap-around; the view follows. Answers whether the keys moved the cursor.
    bool Move(SubForm& window, int count) const;
    // After the list has changed: keeps the cursor and the view within it.
    void Fit(SubForm& window, int count) const;
    static void Reset(SubForm& window);

    // Highlight and touch area of each visible row, its content by `drawRow` (y is the row's top), the pointing hand
    // and the scroll bar.
    void Draw(SubForm& window, Graphics& g, int count, const std::function<void(int index, int y)>& drawRow) const;
    // A new mark with an arrow at the top of the list's box when a row scrolled out of view above is new, and at its
    // foot when one below is.
    void DrawNewsBeyond(const SubForm& window, Graphics& g, int count,
                        const std::function<bool(int index)>& isNew) const;
    // Whether the row is drawn on the highlight of the chosen one.
    bool Highlights(const SubForm& window, int index) const;

    int visibleRows = 5;
    // The first row's band, and the distance to the next.
    int left = 23;
    int top = 95;
    int width = 191;
    int height = 16;
    int pitch = 19;

    bool highlight = true;
    int highlightHeight = height;
    // The hand's tip, from the top left corner of the band.
    int handX = -2;
    int handY = 10;

    // Where the marks that point beyond the edges stand: the left of both, the top of the one above from the first
    // row's top, the top of the one below from the last row's foot. The lists' boxes leave six to eight clear pixels
    // beyond their rows, fewer than the mark's nine, so it lies inside the box over the edge of the first or last row,
    // at the band's right end, beside the scroll bar: there the rows' figures start three pixels or more below the
    // row's top and end above the mark below. Its arrow's outline reaches two pixels right of the mark's width.
    int newsBeyondX = left + width - NEW_MARK_BEYOND_WIDTH - 2;
    int newsAboveY = -6;
    int newsBelowY = -1;

    int touchFlags = 0;
    TouchMargin touchMargin{20, 20, 10, 10};

    // A height of 0 leaves the scroll bar out.
    int barX = 221;
    int barTop = 85;
    int barHeight = 110;
};

// For a list without a cursor, whose first row is `firstRow`: up and down move the view a row, with wrap-around.
// Answers whether it moved.
bool ScrollView(int& firstRow, int count, int visibleRows);

// The blinking new mark beside the row whose top is y.
void DrawRowNewMark(const SubForm& window, Graphics& g, int y);

}  // namespace brix::game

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

// The column of the rows' new marks, as the lists' layout sets: the window's left rim. The rows leave no room for
// the mark inside the list's box, so it stands over the window's rim and the box's border, a tag pinned on the frame.
inline constexpr int kRowNewMarkX = 10;
// How far the back of the pointing hand stands above its tip, in any of its frames; the chosen row's mark stands a
// clear row above it.
inline constexpr int kHandBackAboveTip = 4;

struct ListCursor {
    // Up and down, with wrap-around; the view follows. Answers whether the keys moved the cursor.
    bool Move(SubForm& window, int count) const;
    // After the list has changed: keeps the cursor and the view within it.
    void Fit(SubForm& window, int count) const;
    static void Reset(SubForm& window);

    // Highlight and touch area of each visible row, its content by `drawRow` (y is the row's top), the pointing hand
    // and the scroll bar.
    void Draw(SubForm& window, Graphics& g, int count, const std::function<void(int index, int y)>& drawRow) const;
    // An arrow at the top of the list's box when a row scrolled out of view above is new, and at its foot when one
    // below is.
    void DrawNewsBeyond(const SubForm& window, Graphics& g, int count,
                        const std::function<bool(int index)>& isNew) const;
    // Whether the row is drawn on the highlight of the chosen one.
    bool Highlights(const SubForm& window, int index) const;
    // How far down from its top a row takes a touch.
    int TouchHeight() const;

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

    // Where the arrows that point beyond the edges stand: the left of both, the top of the one above from the first
    // row's top, the top of the one below from the last row's foot. The lists' boxes leave eight or nine clear pixels
    // between their frame and the ink of their first or last row, too few for the new mark's nine and a pixel clear
    // on each side, so the arrow stands alone there, at the band's right end beside the scroll bar. A list with room
    // elsewhere shows the mark with its arrow.
    int newsBeyondX = left + width - NEW_ARROW_WIDTH - 2;
    int newsAboveY = -4;
    int newsBelowY = 0;
    bool newsArrowAlone = true;
    // A list whose rows fill its box to the foot shows the one below on the line of the one above, at this x, away from
    // every row, where it cannot be read as the last row's own mark.
    bool newsBelowOnTopLine = false;
    int newsBelowX = newsBeyondX;

    // Where a row's touch begins: the band's left, or further left where the row has a cell of its own before it.
    int touchLeft = left;
    int touchFlags = 0;
    // A row takes clicks on its own band and a unit round it, no further. The ten units above and below and the twenty
    // to either side that the layout gives a row reached over the padding of the list's box and onto its frame, and
    // on the right over the scroll bar beside the box: there a click marked the row and a second at the same spot
    // used it or opened it. Where rows stand apart, the middle of the gap between them takes no click.
    TouchMargin touchMargin{kRowReach, kRowReach, kRowReach, kRowReach};
    static constexpr int kRowReach = 1;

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
// The blinking new mark at (x, y) of an entry in a marked list, over the glow of a marked entry that reaches it.
void DrawNewMarkOverGlow(const SubForm& window, Graphics& g, int x, int y);

}  // namespace brix::game

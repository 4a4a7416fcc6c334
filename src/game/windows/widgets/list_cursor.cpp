#include "game/windows/widgets/list_cursor.h"

#include <optional>

#include "framework/graphics/graphics.h"
#include "game/app/clamp.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/scroll_bars.h"
#include "game/screens/game_view.h"
#include "game/screens/touch_layout.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/window_input.h"

namespace brix::game {
namespace {

// While the chosen row is drawn, its new mark waits here for the hand: see ListCursor::Draw.
bool drawingChosenRow = false;
std::optional<int> chosenRowMarkY;

}  // namespace

bool ListCursor::Move(SubForm& window, int count) const {
    const bool moved = CycleUpDown(window.select_, count);
    Fit(window, count);
    return moved;
}

void ListCursor::Fit(SubForm& window, int count) const {
    window.select_ = Clamp(window.select_, 0, count - 1);
    window.scrollValue_ = Clamp(window.scrollValue_, 0, count - visibleRows);
    ScrollIntoView(window.scrollValue_, window.select_, visibleRows);
}

void ListCursor::Reset(SubForm& window) {
    window.select_ = 0;
    window.scrollValue_ = 0;
}

void ListCursor::Draw(SubForm& window, Graphics& g, int count,
                      const std::function<void(int index, int y)>& drawRow) const {
    constexpr int kBarWidth = 4;
    const int first = window.scrollValue_;
    // The bar goes in before the rows, so that where its thumb's reach, twenty units to its left for a finger that
    // grabs it, lies over the right end of a row, where a price or a score stands, the row takes the click: the thumb
    // does nothing with one. The thumb keeps its reach over the padding beside the rows, its track and the forty units
    // to its right.
    if (barHeight > 0) DrawVerticalScroll2(g, barX, barTop, kBarWidth, barHeight, first, count - 1, visibleRows);
    for (int index = first; index < Min(count, first + visibleRows); ++index) {
        const int y = top + pitch * (index - first);
        const bool chosen = index == window.select_;
        if (Highlights(window, index)) g.FillRect(left, y, width, highlightHeight, SC_WINDOW_SELECT);
        const bool scrolls = count > visibleRows;
        const Ref<TouchOption> option = TouchOption::Create(touchFlags);
        option->margin = touchMargin;
        // The view stretches a scrolling list's first row upward and its last downward, for a finger that slides on
        // past them to scroll; those rows start short by as much, so that they reach as far as the others do and no
        // further: not onto the padding inside the list's box, its frame or the headings over it.
        if (scrolls && index == first) option->margin->top = touchMargin.top - kScrollListEndReach;
        if (scrolls && index == Min(count, first + visibleRows) - 1)
            option->margin->bottom = touchMargin.bottom - kScrollListEndReach;
        GameView::GetInstance().AddTouch(g, scrolls ? ID_SLIST : ID_LIST, touchLeft, y, left + width - touchLeft,
                                         TouchHeight(), VALUE_SELECT | index, option);
        // The layout puts the hand and a row's new mark on the same edge, the hand's tip at the band's middle and the
        // mark across it. The hand is drawn after the row, so that it points at the chosen row whole; the chosen row's
        // mark then rises to stand a clear row above the hand's back, its letters whole and still in the gap above the
        // row before: risen only to the hand's tip, its foot lay on the hand's back, or hid it where the hand stands
        // higher in its band. On a marked row the badge waits for the glow, and the hand waits with it.
        drawingChosenRow = chosen;
        chosenRowMarkY.reset();
        drawRow(index, y);
        drawingChosenRow = false;
        if (chosen) {
            const int handLeft = left + handX;
            const int handTop = y + handY;
            GameView::GetInstance().DrawOverMarkers(g, GetHandRightArea(handLeft, handTop),
                                                    [=](Graphics& over) { DrawHandRight(over, handLeft, handTop); });
            const int markTop = handTop - kHandBackAboveTip - 1 - NEW_MARK_HEIGHT;
            if (chosenRowMarkY) DrawNewMarkOverGlow(window, g, kRowNewMarkX, Min(*chosenRowMarkY, markTop));
            chosenRowMarkY.reset();
        }
    }
}

void ListCursor::DrawNewsBeyond(const SubForm& window, Graphics& g, int count,
                                const std::function<bool(int index)>& isNew) const {
    const auto anyNew = [&](int from, int to) {
        for (int index = from; index < to; ++index) {
            if (isNew(index)) return true;
        }
        return false;
    };
    const int first = window.scrollValue_;
    const int end = Min(count, first + visibleRows);
    const int bottom = top + pitch * (visibleRows - 1) + height;
    // Whether an arrow at y lies on the highlight of the visible row `index`.
    const auto onHighlight = [&](int y, int index) {
        const int band = top + pitch * (index - first);
        return index >= first && index < end && Highlights(window, index) && y < band + highlightHeight &&
               band < y + NEW_ARROW_HEIGHT;
    };
    const auto point = [&](int x, int y, bool up, int nearest) {
        if (newsArrowAlone) return Draw_newArrowBeyond(g, x, y, up, onHighlight(y, nearest));
        Draw_newMarkBeyond(g, x, y, up, window.frame2_);
    };
    if (anyNew(0, first)) point(newsBeyondX, top + newsAboveY, true, first);
    if (anyNew(end, count)) {
        if (newsBelowOnTopLine) {
            point(newsBelowX, top + newsAboveY, false, first);
        } else {
            point(newsBeyondX, bottom + newsBelowY, false, end - 1);
        }
    }
}

// The layout gives a row's touch the whole band, also where the highlight fills only its upper part: there the foot of
// the band under the fill, white like the gap between the rows, took a click, and on the chosen row one click opened
// it. A row takes the clicks on the plate that it shows when chosen.
int ListCursor::TouchHeight() const {
    return highlight ? Min(height, highlightHeight) : height;
}

bool ListCursor::Highlights(const SubForm& window, int index) const {
    return highlight && index == window.select_;
}

bool ScrollView(int& firstRow, int count, int visibleRows) {
    return CycleUpDown(firstRow, Max(count - visibleRows, 0) + 1);
}

// The place that the lists' layout gives the badge: at x 10 it starts where a 220-wide window's fill begins, just
// inside the outline at 9, and lies across the left edge of the list's box at 17, in either language and shape; the
// layout sets that place, and it stays. A marked row's glowing frame is painted after everything in the window and
// reaches three pixels and more beyond the row's band at 23, so on the marked row the badge waits for it and is
// drawn over it.
void DrawRowNewMark(const SubForm& window, Graphics& g, int y) {
    if (drawingChosenRow) {
        chosenRowMarkY = y + 4;
        return;
    }
    DrawNewMarkOverGlow(window, g, kRowNewMarkX, y + 4);
}

void DrawNewMarkOverGlow(const SubForm& window, Graphics& g, int x, int y) {
    const int frame = window.frame2_;
    GameView::GetInstance().DrawOverMarkers(g, {x, y, NEW_MARK_WIDTH, NEW_MARK_HEIGHT},
                                            [=](Graphics& over) { Draw_newMark(over, x, y, frame); });
}

}  // namespace brix::game

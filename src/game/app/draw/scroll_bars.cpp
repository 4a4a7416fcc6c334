/*
 * Registers vertical scroll bars as touch areas that carry the row count, the page and the
 * selection type, and paints the horizontal bar directly. The vertical functions do not use the
 * scroll value they are given.
 */
#include "game/app/draw/scroll_bars.h"

#include <algorithm>

#include "framework/base/color.h"
#include "framework/graphics/graphics.h"
#include "game/app/game_surface.h"

namespace brix::game {
namespace {

void AddBar(Graphics& g, int kind, const Rect& bar, int rows, int page, int selectionType) {
    AddGameTouch(g, kind, bar.X, bar.Y, bar.Width - 1, bar.Height, VALUE_SCROLL,
                 TouchOption::Create({rows, page, selectionType}));
}

}  // namespace

void DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, std::int64_t /*value*/, int maximum, int page,
                        int selectionType) {
    // `maximum` is a row index, so adding 1 turns it into a count, which is at least `page`.
    AddBar(g, ID_VSCROLLBAR, {x, y, w, h}, std::max(maximum, page - 1) + 1, page, selectionType);
}

void DrawVerticalScroll2(Graphics& g, int x, int y, int w, int h, std::int64_t value, int maximum, int page,
                         int selectionType) {
    DrawVerticalScroll(g, x, y, w, h, value, maximum, page, selectionType);
}

void DrawVerticalScroll_2line(Graphics& g, int x, int y, int w, int h, std::int64_t /*value*/, int maximum, int page,
                              int selectionType) {
    const int rows = std::max(maximum, page - 1);
    // A height below the row count is raised to one more than that count.
    AddBar(g, ID_VSCROLLBAR_2LINE, {x, y, w, h < rows ? rows + 1 : h}, rows, page, selectionType);
}

void DrawHorizontallScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum, int page) {
    constexpr Color kTrack(78, 85, 205);
    constexpr Color kThumb(53, 23, 216);
    g.SetColor(kTrack);
    g.FillRect(x, y + 1, w - 2, 1);
    g.SetColor(kThumb);
    g.FillRect(x, y, 1, h);
    g.FillRect(x + w - 3, y, 1, h);

    // At least 1, so the division holds for an empty list. With w 100, maximum 19, page 5 and
    // value 10 the thumb starts 50 pixels in and is 25 wide.
    const int rows = std::max({maximum, page - 1, 0}) + 1;
    const int left = x + value * w / rows;
    const int width = std::min(w * page / rows, x + w - left);
    if (width < 1) return;
    g.FillRect(left, y, width, h);
    g.SetColor(kTrack);
    // Track colour over the four corner pixels rounds the thumb.
    for (const int cornerX : {left, left + width - 1}) {
        for (const int cornerY : {y, y + h - 1}) g.FillRect(cornerX, cornerY, 1, 1);
    }
}

}  // namespace brix::game

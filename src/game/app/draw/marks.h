// Small signs for windows, the floor and its bars: cursors, buttons, new marks, hearts, gains, picture labels.
#pragma once

#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/graphics/graphics_constants.h"
#include "game/app/draw/window_colors.h"

namespace brix {
class Graphics;
class TouchOption;
}  // namespace brix

namespace brix::game {

// The blinking next mark. `frame` is usually the window's `frame_`; the short forms have their own places.
void Draw_btmCursor(Graphics& g, int dx, int dy, int frame);
void Draw_btmCursor(Graphics& g, int frame);
void Draw_btmCursor2(Graphics& g, int frame);
inline void Draw_btmCursor_new(Graphics& g, int dx, int dy, int frame) {
    Draw_btmCursor(g, dx, dy, frame);
}

// The hands that point right and left at a choice, by their tips. They bob unless they are `still`.
void DrawHandRight(Graphics& g, int x, int y, bool still = false);
void DrawHandLeft(Graphics& g, int x, int y, bool still = false);
// What the right-pointing hand at (x, y) covers in any of its frames.
Rect GetHandRightArea(int x, int y);
// What the left-pointing hand at (x, y) shows of itself: its drawn pixels in the frame it stands still in, or
// wherever its bobbing takes them, without the clear margins of its picture.
Rect GetHandLeftShown(int x, int y, bool still = false);

// A one-line button centred on dx, whose touch sets the window's `select_`. `str` is already translated.
void Draw_btmMsg_touch(Graphics& g, const String& str, int dx, int dy, bool flgSelect, bool flgCursor,
                       int touchSelectIndex, int color = SC_WINDOW_BLACK, const Ref<TouchOption>& tp = nullptr);
// Selected, with the hand.
void Draw_btmMsg_touch(Graphics& g, const String& str, int dx, int dy, int touchSelectIndex);
// The touch of one of a row of buttons side by side, such as the answers of a question: beyond the row's ends its
// `outerReach`, but towards a neighbour, above and below only its plate and a unit beside it. A click in the gap
// between two takes neither, and one on a message, panel or line over or under the row takes none: an answer is given
// only where it is drawn. Where the plates stand `gap` units apart or less, two units that would fill the gap between
// them, each keeps to its plate on that side. A window that takes a click anywhere lays the gaps on
// `AddTouchToIgnore`.
enum class PairSide { LEFT, RIGHT, MIDDLE };
Ref<TouchOption> PairedButtonTouch(PairSide side, int outerReach, int flags = 0, int gap = 8);
// The side of the `index`th of `count` buttons in a row of two or more.
PairSide SideInRow(int index, int count);
// How far a lone one-line button takes a click round its plate, and a row of them beyond its ends.
inline constexpr int kLoneButtonReach = 30;
// The touch of a lone button at a window's foot: its reach beside and under the plate, but above it only the unit
// round the plate, for the stats, lines or rows that stand just over it take no click: one on a machine's EXP bar
// opened its items. Along the foot row it keeps the lone button's reach, thirty units each side of its plate, for a
// finger: nothing else stands on that row, and the window's frame stops it.
Ref<TouchOption> FootButtonTouch(int flags = 0);

// Windows pass their `frame2_`.
void Draw_newMark(Graphics& g, int ox, int oy, int cnt);
inline constexpr int NEW_MARK_WIDTH = 18;
inline constexpr int NEW_MARK_HEIGHT = 9;
// The new mark with an arrow after it, which points up or down at news scrolled out of view. The arrow's outline
// stands clear of the mark: against it, the pair read as a row's mark jammed against the list's arrow.
void Draw_newMarkBeyond(Graphics& g, int ox, int oy, bool up, int cnt);
inline constexpr int NEW_MARK_ARROW_GAP = 4;
inline constexpr int NEW_MARK_BEYOND_WIDTH = NEW_MARK_WIDTH + NEW_MARK_ARROW_GAP + 9;
// The arrow alone, for a list whose box leaves too few clear rows beyond its rows for the mark. On the orange
// highlight of a chosen row, where the orange arrow fades, it is drawn in ink.
void Draw_newArrowBeyond(Graphics& g, int ox, int oy, bool up, bool onHighlight = false);
inline constexpr int NEW_ARROW_WIDTH = 9;
inline constexpr int NEW_ARROW_HEIGHT = 5;
void Draw_gSetUpStar(Graphics& g, int ox, int oy, int starNum, int anchor);
// Two points to a heart, and five hearts at most.
void Draw_heart(Graphics& g, int x, int y, int heart_param, bool green = false);
// |cnt| arrows, up or down by its sign.
void Draw_up(Graphics& g, int dx, int dy, int cnt, int padding);
// A gain or loss beside its arrow, and a multiplier. `seb` is a digit set.
void Draw_upParam(Graphics& g, int seb, int dx, int dy, int cnt, int anchor = GraphicsConstants::ANCHOR_RIGHT);
void Draw_multiParam(Graphics& g, int seb, int dx, int dy, int cnt, int anchor = GraphicsConstants::ANCHOR_RIGHT);

// The labels "income" or "medals", "setting" and "popularity".
void Draw_img_btmBarStr(Graphics& g, int ox, int oy, int imgId);
void Draw_img_rtStr02(Graphics& g, int ox, int oy);
// A window's column heads: the label pictures at (ox, oy) in Japanese, whose word is set at the heads' own size. The
// English words in the pictures are in the strips' small letters, which beside "Name" read as shrunk, so a window
// writes them at the heads' size instead, in the line that the picture's word takes.
void DrawSettingHeading(Graphics& g, int ox, int oy);
// The income or medals heading, whose English word is fitted into `room`, the columns that the figure after it
// leaves, from `fontSize` down.
void DrawIncomeHeading(Graphics& g, int ox, int oy, bool medals, int room, int fontSize);
void Draw_storePopularStr(Graphics& g, int x, int y, int anchor);

// Whether an item is restocked by itself, over its icon at (x, y).
void DrawAutoStockTag(Graphics& g, int x, int y, bool on);

}  // namespace brix::game

/*
 * Searches for the shortest shift that brings a box out from under the floor covers. KeepClear
 * first slides the box down from the top, then tries sideways and vertical moves recursively,
 * testing each position with CoverOver. It reads the shared floorCovers and view size at the time
 * of the call.
 */
#include "game/app/game_screen.h"

#include <cmath>
#include <optional>

namespace brix::game {
namespace {

// Covers are fractions of a pixel; boxes are whole.
constexpr float kSliver = 0.01f;
// Bounds the recursion: four ways a level make at most 64 positions at the last one.
constexpr int kMostMoves = 3;

// Answers the first match in list order; the pointer is good only while floorCovers is unchanged.
const RectangleF* CoverOver(const RectangleF& body) {
    for (const RectangleF& cover : GameScreen::floorCovers) {
        if (std::min(body.right, cover.right) - std::max(body.left, cover.left) > kSliver &&
            std::min(body.bottom, cover.bottom) - std::max(body.top, cover.top) > kSliver) {
            return &cover;
        }
    }
    return nullptr;
}

RectangleF Moved(const RectangleF& body, Point move) {
    return {body.left + move.X, body.top + move.Y, body.right + move.X, body.bottom + move.Y};
}

}  // namespace

Point GameScreen::KeepClear(const Rect& box) {
    // In from the view's top first, as a text balloon slides down from it.
    const Point down(0, std::max(0, kEdgeClear - box.Y));
    const RectangleF start(static_cast<float>(box.X), static_cast<float>(box.Y + down.Y),
                           static_cast<float>(box.X + box.Width), static_cast<float>(box.Y + down.Y + box.Height));
    if (!CoverOver(start)) return down;
    constexpr auto clear = static_cast<float>(kEdgeClear);
    // Widened to the start box, so one already past a side or the bottom is not rejected at once,
    // yet may go no further out.
    const RectangleF view(std::min(start.left, clear), clear,
                          std::max(start.right, static_cast<float>(GAME_VIEW_W) - clear),
                          std::max(start.bottom, static_cast<float>(GAME_VIEW_H)));
    std::optional<Point> best;
    // Straight-line length: 3 across and 4 down count as 5.
    const auto length = [](Point move) { return std::hypot(move.X, move.Y); };
    const auto consider = [&](Point move, int movesLeft, const auto& self) -> void {
        const RectangleF body = Moved(start, move);
        if (body.left < view.left || body.top < view.top || body.right > view.right || body.bottom > view.bottom)
            return;
        const RectangleF* cover = CoverOver(body);
        if (!cover) {
            // On a tie the shift found first stays.
            if (!best || length(move) < length(*best)) best = move;
            return;
        }
        if (movesLeft == 0) return;
        // Out past each of its sides, in whole pixels.
        const Point ways[] = {{static_cast<int>(std::ceil(cover->right - body.left)), 0},
                              {static_cast<int>(std::floor(cover->left - body.right)), 0},
                              {0, static_cast<int>(std::ceil(cover->bottom - body.top))},
                              {0, static_cast<int>(std::floor(cover->top - body.bottom))}};
        // Moves add up from the start box, since leaving one cover may lead under another.
        for (const Point way : ways) self(move + way, movesLeft - 1, self);
    };
    consider({}, kMostMoves, consider);
    return down + best.value_or(Point());
}

}  // namespace brix::game

/*
 * Draws a black outline and, just inside it, a one-pixel ring of four colour bands that moves two
 * pixels along the perimeter per frame, with GetPoint turning a distance along the walk into a
 * pixel.
 */
#include "game/state/color_frame.h"

#include "framework/base/arithmetic.h"
#include "framework/base/color.h"
#include "framework/base/table.h"
#include "framework/graphics/graphics.h"

namespace brix::game {

Point GetPoint(int ox, int oy, int n, int w, int h) {
    // With w 10 and h 5 the walk has 30 steps: n 0 gives step 4 on the top side, n 23 gives step
    // 27, three pixels down the left side.
    const int step = Mod(n + 4, 2 * (w + h));
    if (step < w) return {ox + step, oy};
    if (step < w + h) return {ox + w, oy + step - w};
    if (step < 2 * w + h) return {ox + 2 * w + h - step, oy + h};
    return {ox, oy + 2 * (w + h) - step};
}

void Draw_colorRect(Graphics& g, int ox, int oy, int w, int h, int frame) {
    constexpr Table<int, 4> CR_COLOR = {Color(255, 164, 0), Color(255, 206, 16), Color(255, 248, 64),
                                        Color(255, 206, 16)};
    constexpr int kSpeedPercent = 200;
    g.SetColor(0, 0, 0);
    g.DrawRect(ox - 1, oy - 1, w + 2, h + 2);
    const int perimeter = 2 * (w + h);
    for (int step = 0; step < perimeter; ++step) {
        const Point at = GetPoint(ox, oy, step + frame * kSpeedPercent / 100, w, h);
        g.SetColor(CR_COLOR[step * CR_COLOR.Length() / perimeter]);
        g.FillRect(at.X, at.Y, 1, 1);
    }
}

}  // namespace brix::game

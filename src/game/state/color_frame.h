// A frame whose colours run round it, to draw the eye to a button.
#pragma once

#include "framework/base/point.h"

namespace brix {
class Graphics;
}

namespace brix::game {

// Step `n` of the clockwise walk round a rectangle, which starts four pixels right of its top-left corner.
Point GetPoint(int ox, int oy, int n, int w, int h);
void Draw_colorRect(Graphics& g, int ox, int oy, int w, int h, int frame);

}  // namespace brix::game

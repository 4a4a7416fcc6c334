// The drawing of the screen effects over the game view and the fight: each effect by its id, at the camera's view of
// its place.
#pragma once

#include <vector>

#include "framework/base/rect.h"

namespace brix {
class Graphics;
}

namespace brix::game {

// Those whose wait is over, oldest first.
void DrawEffect(Graphics& g);

// Where the hit sparks that DrawEffect shows now stand on the game view, each the reach of its whole animation.
std::vector<Rect> HitSparksShown();

}  // namespace brix::game

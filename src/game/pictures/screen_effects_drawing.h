// The drawing of the screen effects over the game view and the fight: each effect by its id, at the camera's view of
// its place.
#pragma once

namespace brix {
class Graphics;
}

namespace brix::game {

// Those whose wait is over, oldest first.
void DrawEffect(Graphics& g);

}  // namespace brix::game

// The tournament fighters outside a fight, wherever they are shown. The second player faces left, in other colours.
#pragma once

#include "framework/base/rect.h"

namespace brix {
class Graphics;
}

namespace brix::game {

// Where the pose's pair of animations lies in a fighter's block.
enum class FighterPose { Stand = 14, Hit = 16 };

// By its feet, swaying with `count`.
void DrawStandingFighter(Graphics& g, int x, int y, int fighter, bool facingLeft, bool is2P, int count);
// What the standing picture, facing right, covers in all its frames, from its feet.
Rect GetStandingFighterRect(int fighter);
// A still picture whose top is at y.
void DrawFighterFromTop(Graphics& g, int x, int y, int fighter, FighterPose pose, bool is2P);

}  // namespace brix::game

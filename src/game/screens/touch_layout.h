// How the game view's touch areas are shaped: the margins of each kind, how neighbours share the room between them,
// and the areas that scroll lists gain once all their rows are known.
#pragma once

#include "framework/forms/touch_component.h"

namespace brix {
class SurfaceBase;
}

namespace brix::game {

class GameView;

struct TouchParams {
    TouchMargin margin;
    bool collides;  // Areas of the kind push each other apart.
    bool clipped;   // To the view.
};

const TouchParams& GetTouchParams(int kind);
bool IsScrollBarKind(int kind);
bool IsScrollRowKind(int kind);

// Splits the overlap of a new area with each older one that it collides with.
void ResolveCollisions(const SurfaceBase& surface, TouchComponent& added);
// How far the first and last rows of a scrolling list are stretched beyond their areas.
inline constexpr int kScrollListEndReach = 10;
// Stretches the first and last rows, and adds the areas beyond them that scroll while a finger slides off the list.
void CompleteScrollLists(GameView& view);

}  // namespace brix::game

// The drawing of the floor's sorted list: each request as the person, the tile, the machine or the effect that filed
// it, dimmed by the time of day where it asks to be.
#pragma once

#include "game/app/draw/z_sort.h"

namespace brix {
class Graphics;
}

namespace brix::game {

// Bit t of `typeBits` selects type t.
void DrawZSortObjects(Graphics& g, int list = ZLIST_TMP, unsigned typeBits = GOBJTYPEBITS_ALL);

}  // namespace brix::game

// The scroll bars of windows. The vertical ones are touch areas, which the game view paints as it registers them at
// the form's own scroll position. `maximum` is the last row and `page` the number of rows in view.
#pragma once

#include <cstdint>

#include "game/app/touch_ids.h"

namespace brix {
class Graphics;
}

namespace brix::game {

// `selectionType` names the touch value of the selection that follows the bar.
void DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, std::int64_t value, int maximum, int page,
                        int selectionType);
void DrawVerticalScroll2(Graphics& g, int x, int y, int w, int h, std::int64_t value, int maximum, int page,
                         int selectionType = VALUE_SELECT);
// For lists of two entries a row. Its `maximum` is the number of rows.
void DrawVerticalScroll_2line(Graphics& g, int x, int y, int w, int h, std::int64_t value, int maximum, int page,
                              int selectionType);
void DrawHorizontallScroll(Graphics& g, int x, int y, int w, int h, int value, int maximum, int page);

}  // namespace brix::game

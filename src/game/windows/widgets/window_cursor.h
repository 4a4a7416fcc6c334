// The blinking next mark of a window, at its usual place and in step with the window's frames.
#pragma once

#include "game/app/draw/marks.h"

namespace brix::game {

class SubForm;

void Draw_btmCursor(Graphics& g, const SubForm& window);

}  // namespace brix::game

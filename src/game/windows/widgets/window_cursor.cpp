/*
 * Draws the mark at one fixed spot, whatever the window's size.
 */
#include "game/windows/widgets/window_cursor.h"

#include "game/windows/sub_form.h"

namespace brix::game {

void Draw_btmCursor(Graphics& g, const SubForm& window) {
    Draw_btmCursor(g, 212, 206, window.frame_);
}

}  // namespace brix::game

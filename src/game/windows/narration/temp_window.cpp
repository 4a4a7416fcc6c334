/*
 * Draws a frame, a box and one fixed picture, and pops the window on select or back alike, keeping
 * no state between frames.
 */
#include "game/windows/narration/temp_window.h"

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/window_drawing.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/window_input.h"
#include "ids/event.h"

namespace brix::game {

bool TempWindow::Update(SubForm& window) {
    if (IsSelectPressed() || IsBackPressed()) window.Pop();
    return true;
}

void TempWindow::Draw(SubForm& /*window*/, Graphics& g) {
    DrawWindow(g, 222, 170, 0, nullptr);
    DrawBox(g, 15, 139, 224, 202);
    // Comes after the frame, which would otherwise be painted over it.
    g.DrawImage(AppData::GetInstance().resEvent_->GetImage(RESEVENT_IMG_GAMEPARTY), 30, 66);
}

}  // namespace brix::game

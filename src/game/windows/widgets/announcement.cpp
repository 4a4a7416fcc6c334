/*
 * Shared pieces of the announcement windows, timed by the window's frame: the update plays the
 * jingle and takes the confirming press, the rest draws the window, its picture and its lines.
 */
#include "game/windows/widgets/announcement.h"

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/draw/window_colors.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/translate.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/window_input.h"

namespace brix::game {

bool UpdateAnnouncement(SubForm& window, int jingle) {
    if (window.frame_ == 1) AppData::GetInstance().PlayJingle(jingle);
    // On the phone only a tap moves good news on; the keys of Back grant what it tells of as that tap does.
    return kAnnouncement.Confirm(IsMoveOnPressed(), window.frame_);
}

void DrawEventImage(Graphics& g, int x, int y, int image) {
    g.DrawImage(AppData::GetInstance().resEvent_->GetImage(image), x, y);
}

void DrawAnnouncementWindow(Graphics& g, int scene, int sceneY, const String& title, bool withBox) {
    DrawWindow(g, 222, 170, 0, LT(title));
    if (withBox) DrawBox(g, 15, 139, 224, 202);
    DrawEventImage(g, 30, sceneY, scene);
}

void DrawCentredLine(Graphics& g, const String& text, int y) {
    // Centred on x = 120, a line of this width runs from 18 to 222.
    constexpr int kWidth = 204;
    DrawFittedString(g, text, SubForm::BOX_SIZE / 2, y, kWidth, SC_WINDOW_BLACK, Graphics::ANCHOR_CENTER,
                     g.GetFont().GetSize());
}

// The clip is a member, so the object must live until the text it reveals has been drawn. Clip and
// flag share one tween: the flag is false from the frame that reaches full height.
UnrollingText::UnrollingText(Graphics& g, int frame, int top, int height)
    : clip_(g, 0, top, SubForm::BOX_SIZE, kAnnouncement.Tween(1, frame, 0, height)),
      unrolling_(kAnnouncement.Tween(1, frame, 0, height) < height) {}

}  // namespace brix::game

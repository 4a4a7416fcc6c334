#include "game/windows/widgets/paging.h"

#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/loop_picture.h"
#include "game/app/draw/window_drawing.h"
#include "game/app/translate.h"
#include "game/screens/game_view.h"
#include "game/windows/sub_form.h"
#include "game/windows/widgets/list_cursor.h"
#include "game/windows/widgets/window_input.h"
#include "ids/common.h"

namespace brix::game {

constexpr int kDriftCycle = 20;

bool TurnPage(SubForm& window, int pageCount) {
    return CycleLeftRight(window.page_, pageCount);
}

bool TurnListPage(SubForm& window, int pageCount) {
    const bool turned = TurnPage(window, pageCount);
    if (turned) ListCursor::Reset(window);
    return turned;
}

String PageTitle(const String& title, int page, int pageCount) {
    return Concat(LT(title), ' ', page + 1, '/', pageCount);
}

String FillPageTitle(const String& title, int page, int pageCount) {
    return LT(title, Concat(page + 1, '\t', pageCount));
}

// The kind's margins, 120 beside and above an arrow and 20 under it, would reach from the title bar over the window's
// headings, past its sides and up to the screen's top, onto the floor's buttons and the bar of money left in sight,
// where a click beside a window must act on nothing. So they stop at the title bar, whose halves the two arrows share.
void DrawPageArrows(Graphics& g, int leftX, int rightX, int y, const Rect& titleBar) {
    constexpr int kLeftFrame = 3;
    constexpr int kRightFrame = 0;
    const Ref<Seb>& arrows = AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_ARROW02);
    GameView& view = GameView::GetInstance();
    view.AddTouchWithin(g, ID_DLGPAGE, leftX, y, arrows, kLeftFrame, KEYID_LEFT, titleBar);
    view.AddTouchWithin(g, ID_DLGPAGE, rightX, y, arrows, kRightFrame, KEYID_RIGHT, titleBar);
}

void DrawDriftingPageArrows(const SubForm& window, Graphics& g, int leftX, int rightX, int y, const Rect& titleBar) {
    const int drift = window.frame_ % kDriftCycle / 5;
    DrawPageArrows(g, leftX - drift, rightX + drift, y, titleBar);
}

void HurryPageArrows(SubForm& window) {
    window.frame_ = (window.frame_ + 1) % kDriftCycle;
}

void Draw_titleBarArrow(const SubForm& window, Graphics& g, int windowW, int windowH) {
    const int reach = windowW / 2 - 16 + 3 * LoopPicture(window.frame_, 2, 8);
    DrawPageArrows(g, SubForm::BOX_SIZE / 2 - reach, SubForm::BOX_SIZE / 2 + reach, 139 - windowH / 2,
                   GetWindowTitleBar(windowW, windowH));
}

}  // namespace brix::game

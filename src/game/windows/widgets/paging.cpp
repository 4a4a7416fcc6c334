#include "game/windows/widgets/paging.h"

#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/loop_picture.h"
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

void DrawPageArrows(Graphics& g, int leftX, int rightX, int y) {
    constexpr int kLeftFrame = 3;
    constexpr int kRightFrame = 0;
    const Ref<Seb>& arrows = AppData::GetInstance().resCom_->GetSeb(RESCOM_SEB_ARROW02);
    GameView::GetInstance().AddTouch(g, ID_DLGPAGE, leftX, y, arrows, kLeftFrame, KEYID_LEFT);
    GameView::GetInstance().AddTouch(g, ID_DLGPAGE, rightX, y, arrows, kRightFrame, KEYID_RIGHT);
}

void DrawDriftingPageArrows(const SubForm& window, Graphics& g, int leftX, int rightX, int y) {
    const int drift = window.frame_ % kDriftCycle / 5;
    DrawPageArrows(g, leftX - drift, rightX + drift, y);
}

void HurryPageArrows(SubForm& window) {
    window.frame_ = (window.frame_ + 1) % kDriftCycle;
}

void Draw_titleBarArrow(const SubForm& window, Graphics& g, int windowW, int windowH) {
    const int reach = windowW / 2 - 16 + 3 * LoopPicture(window.frame_, 2, 8);
    DrawPageArrows(g, SubForm::BOX_SIZE / 2 - reach, SubForm::BOX_SIZE / 2 + reach, 139 - windowH / 2);
}

}  // namespace brix::game

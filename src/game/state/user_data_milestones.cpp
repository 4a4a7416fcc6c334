// What happens once in a game: the request for a review, the bonus for a photo, and the final score.
#include "framework/base/arithmetic.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/my_config.h"
#include "game/state/user_data.h"
#include "ids/common.h"
#include "ids/events.h"

namespace brix::game {
namespace {

// Asks for a review, grants and draws a one-time photo bonus, and fills in the final score. The
// photo bonus hangs on one game flag, which the grant sets and both the grant and the drawing
// test, while the review state is read from the system save. SetClearPoint pairs four results with
// their weighted points.
constexpr float W_STOREPOPULAR = 0.5f;
constexpr float W_YEARSELLRANKING_NO1 = 1000;
constexpr float W_HIGHSCORECHALLENGE_NO1 = 100;
constexpr float W_TM_WINNUM = 50;

// Keeps the raw result beside its points: a popularity of 240 at weight 0.5 gives {240, 120}. With
// FROM_DEBUGCMD set, both are 1000 whatever the input.
ClearPoint Score(int value, float weight) {
    if (MyConfig::FROM_DEBUGCMD) return {1000, 1000};
    return {value, ToLong(static_cast<float>(value) * weight)};
}

}  // namespace

bool UserData::Is_review() {
    return AppData::GetInstance().sysSave_->ints[SYSSAVEI_REVIEWED] == YES;
}

bool UserData::Is_review_getPrezent() {
    return AppData::GetInstance().sysSave_->ints[SYSSAVEI_REVIEWED_GET_PREZENT] == YES;
}

void UserData::Proc_review_chAndAct() {
    constexpr int kReviewRank = 5;
    if (nowRank_ >= kReviewRank && !Is_review()) AppData::GetInstance().ExecEventOnce(EVENT_REVIEW_PLEASE);
}

void UserData::Proc_photoBonus() {
    if (CheckGameFlag(GAMEFLAG_PHOTOBONUS)) return;
    // The flag goes up before the event, so a call made while the event runs would stop at the
    // test above.
    OnGameFlag(GAMEFLAG_PHOTOBONUS);
    AppData::GetInstance().ExecEventOnce(EVENT_INIT_PHOTOBONUS);
}

void UserData::Draw_photoBonus(Graphics& g, int ox, int oy) const {
    constexpr int kTicketIcon = 2;
    if (CheckGameFlag(GAMEFLAG_PHOTOBONUS)) return;
    Draw_icon(g, ox - 18, oy, ICON_RESEARCH, kTicketIcon);
    DrawCommonImage(g, ox - 5, oy + 3, RESCOM_IMG_WND_GET);
}

void UserData::SetClearPoint() {
    // Get_storePopular recounts the store, so this takes its popularity at the moment of the call.
    clear_point[CP_STOREPOPULAR] = Score(Get_storePopular(), W_STOREPOPULAR);
    clear_point[CP_YEARSELLRANKING_NO1] = Score(paramI_[PARAMI_YEARAWARDS_TOPNUM], W_YEARSELLRANKING_NO1);
    clear_point[CP_HIGHSCORECHALLENGE_NO1] =
        Score(paramI_[PARAMI_HIGHSCORECHALLENGE_NO1_NUM], W_HIGHSCORECHALLENGE_NO1);
    clear_point[CP_TM_WINNUM] = Score(tmTotalData_[TTD_NUM_VICTORY], W_TM_WINNUM);
}

}  // namespace brix::game

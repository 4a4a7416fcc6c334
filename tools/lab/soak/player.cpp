#include "lab/soak/player.h"

#include <algorithm>
#include <string>

#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/soft_label.h"
#include "game/screens/game_form.h"
#include "lab/play/controls.h"
#include "lab/play/looks.h"
#include "lab/play/shorthands.h"

namespace brix::lab {
namespace {

using namespace game;

// A window needs an update or two to act on the answer of one that it opened.
constexpr int kFramesPerAnswer = 3;
constexpr int kFramesPerPicture = 2 * kFramesPerAnswer;
// Backing out of these would be no answer, or would forfeit a prize.
constexpr WindowKind kKindsToConfirm[] = {TYPE_DIALOG, TYPE_NEWS, TYPE_TM_BONUS_ACHIVE, TYPE_YEAR_AWARDS_RESULT,
                                          TYPE_GAMEROOM2_FINISH_HIGHSCORECHALLENGE};

bool IsPlacingOrPosing() {
    const int state = GameForm::GetInstance().state_;
    return state == GameForm::STATE_BUILD || state == GameForm::STATE_CAPTURE;
}

}  // namespace

void Player::Play() {
    const Ref<FormBase> top = FormManagerBase::FindTopForm();
    framesOnTop_ = top == Ref<FormBase>(std::exchange(top_, top)) ? framesOnTop_ + 1 : 1;
    const bool isDue = framesOnTop_ % kFramesPerAnswer == 0;

    if (IsOnTop(FORMID_GAME) && !IsPlacingOrPosing()) {
        if (GameForm::GetInstance().state_ == GameForm::STATE_MAIN) Manage();
    } else if (const Ref<SubForm> window = TopWindow(); window && isDue) {
        if (window->loopCounter_ > 0) Canvas::GetInstance().KeyClick(Answer(*window, AnswersTo(top)++));
    } else if (isDue) {
        Canvas::GetInstance().KeyClick(kBack);
    }
    if (paintsWindows && TopWindow() && TopWindow()->type_ != TYPE_TM &&
        framesOnTop_ % kFramesPerPicture == kFramesPerAnswer - 1)
        return PaintAndLook();
    Skim(driver_);
}

// Names what is wrong with the painted window and the floor under it, as the tour names it for its screens.
void Player::PaintAndLook() {
    MediaDiagnostics::TakeMarks();
    driver_.Step();
    ++paints_;
    looks::Print("paint " + std::to_string(paints_), looks::InspectPainted());
}

// Closing a window may ask whether the player is sure, so every question gets a yes.
int Player::Answer(SubForm& window, int answers) {
    constexpr int kBacksBeforeSelect = 4;
    if (window.type_ == TYPE_DIALOG) window.select_ = DIALOG_YES;
    if (std::ranges::count(kKindsToConfirm, window.type_) > 0) return kSelect;
    const bool hasBackKey = window.GetRightSoftLabel() == softLabels_[SOFT_MODORU];
    return hasBackKey && answers % (kBacksBeforeSelect + 1) != kBacksBeforeSelect ? kBack : kSelect;
}

int& Player::AnswersTo(const Ref<FormBase>& form) {
    std::erase_if(open_, [](const OpenForm& open) {
        const Ref<FormBase> known = open.form;
        return !known || FormManager::GetInstance().GetFormIndex(known) < 0;
    });
    const auto known =
        std::ranges::find_if(open_, [&](const OpenForm& open) { return Ref<FormBase>(open.form) == form; });
    return known != open_.end() ? known->answers : open_.emplace_back(OpenForm{form}).answers;
}

}  // namespace brix::lab

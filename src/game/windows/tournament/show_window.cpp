#include "game/windows/tournament/show_window.h"

#include "framework/app/config.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/soft_label.h"
#include "game/screens/touch_effect_manager.h"
#include "game/tournament/tournament_booking.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_show.h"
#include "game/windows/sub_form.h"
#include "game/windows/tournament/tournament_widgets.h"
#include "game/windows/widgets/window_input.h"

namespace brix::game {

void ShowWindow::Init(SubForm& window) {
    if (Config::DEBUG_CMD) window.ShowSoftKeys(SOFT_DEBUG, SOFT_HINT);
    RemoveeEffect();
    TouchEffectManager::GetInstance().Clear();
}

// The show has no Back: its corner is the hint, and it plays its matches through, faster while select is held. Its
// window takes the back key and does nothing with it, so Escape and Backspace neither stop the show nor reach the
// floor's question whether to quit.
bool ShowWindow::Update(SubForm& window) {
    constexpr int kHurriedSteps = 4;
    constexpr int kFightHints = 1;
    const int steps = IsSelectHeld() && !IsMatchState(TournamentShow::GetState()) ? kHurriedSteps : 1;
    for (int step = 0; step < steps; ++step) {
        if (TournamentShow::GetInstance().Update_tm()) {
            BookTournament();
            window.Pop();
            return true;
        }
    }
    if (IsPushSoftLabel(SOFT_HINT)) window.Open(TYPE_MANUAL, kFightHints);
    if (IsPushSoftLabel(SOFT_DEBUG)) window.Open(TYPE_MATCH_MENU);
    return true;
}

void ShowWindow::Draw(SubForm& window, Graphics& g) {
    TournamentShow::GetInstance().Draw_tm(g);
    if (window.IsTop() && !IsMatchState(TournamentShow::GetState())) AddTouchToHoldSelect();
}

void ShowWindow::DrawBehind(SubForm& window, SubForm& upper, Graphics& g) {
    if (&upper != &window) TournamentShow::GetInstance().Draw_tm(g);
}

int* ShowWindow::FindTouchValue(int type) {
    return type == VALUE_TM_BUTTON ? &TournamentManager::GetInstance().buttonTouchIndex : nullptr;
}

}  // namespace brix::game

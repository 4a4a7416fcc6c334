// The user's commands to a fighter and the gauge that pays for them; guarding, combos and shouts.
#include "game/app/game_util.h"
#include "game/data/act_chara_data.h"
#include "game/data/act_data.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_player.h"

namespace brix::game {
namespace {

constexpr int kAttackButton = TournamentManager::TOUCHID_BUTTON00;
constexpr int kGuardButton = TournamentManager::TOUCHID_BUTTON02;

// The percent chance of each of a fighter's own shouts.
constexpr Table ASSIST_FUKIDASHI_RATE = {5, 5, 5, 30, 10};
constexpr int ASSIST_TIME = 15, ASSISTCOMBO_TIME = 30;
// The user's guard does not run out while it recoils from a hit.
constexpr int kRecoilActCntMax = 5;

// Each result other than kNone needs an entry in ASSIST_FUKIDASHI_RATE, which holds five.
// ASSIST_STRID_DOWN lies outside it and is set directly by AddDamage.
int ShoutOf(int actId) {
    switch (actId) {
        case ACT_ATTACK1: return TournamentPlayer::ASSIST_STRID_ATK1;
        case ACT_ATTACK2: return TournamentPlayer::ASSIST_STRID_ATK2;
        case ACT_ATTACK3: return TournamentPlayer::ASSIST_STRID_ATK3;
        case ACT_ATTACK_SPCIAL: return TournamentPlayer::ASSIST_STRID_ATKSP;
        case ACT_GUARD: return TournamentPlayer::ASSIST_STRID_GUARD;
        default: return TournamentPlayer::kNone;
    }
}

}  // namespace

void TournamentPlayer::Update_AssistGage() {
    const int count = ++assist_[ASSISTIDX_GAGE_STATECNT];
    const int state = assist_[ASSISTIDX_GAGE_STATE];
    if (state == ASSISTGAGE_STATE_RECOVER) {
        int& power = assist_[ASSISTIDX_GAGE_POWER];
        // Filling an empty gauge takes 43 frames: 42 steps of 7 make 294, and the clamp trims the
        // last to 300.
        power = Clamp(power + ASSISTGAGE_RECOVER, 0, ASSISTGAGE_POWERMAX);
    } else if (count >= (state == ASSISTGAGE_STATE_WAIT ? ASSISTGAGETIME_WAIT : ASSISTGAGETIME_GAGE0)) {
        ChangeAssistGageState(ASSISTGAGE_STATE_RECOVER);
    }
}

// A button's cost is a percentage of the full gauge: 35 comes to 105. A cost above what is left is
// not refused but empties the gauge, which then waits 30 frames before it recovers instead of 20.
void TournamentPlayer::SetAssistGageTouch(int touchId) {
    const int cost = touchId == kGuardButton
                         ? ASSISTGUARD_COST
                         : GetChara()->costParsent_[touchId - kAttackButton] * ASSISTGAGE_POWERMAX / 100;
    int& power = assist_[ASSISTIDX_GAGE_POWER];
    power = Max(power - cost, 0);
    ChangeAssistGageState(power == 0 ? ASSISTGAGE_STATE_GAGE0 : ASSISTGAGE_STATE_WAIT);
}

void TournamentPlayer::ChangeAssistGageState(int state) {
    assist_[ASSISTIDX_GAGE_STATE] = state;
    assist_[ASSISTIDX_GAGE_STATECNT] = 0;
    if (state == ASSISTGAGE_STATE_GAGE0) assist_[ASSISTIDX_GAGE0_TOUCHNUM] = 0;
}

bool TournamentPlayer::IsAssistStateGage0() const {
    // A power of 0 alone is not enough, since a gauge that has just begun to recover also stands
    // at 0.
    return assist_[ASSISTIDX_GAGE_POWER] == 0 && assist_[ASSISTIDX_GAGE_STATE] == ASSISTGAGE_STATE_GAGE0;
}

Ref<ActData> TournamentPlayer::GetAssistActionData(int touchId) const {
    const auto byButton = [&](int attack, int special, int guard = kNone) -> Ref<ActData> {
        // The button ids must follow on from kAttackButton in the order attack, special, guard;
        // any other id would index outside the table.
        const int actId = Table{attack, special, guard}[touchId - kAttackButton];
        return actId == kNone ? nullptr : GetAct(actId);
    };
    const bool hasSpecial = IsAura() || (GetChara()->flag_ & ActCharaData::FLAG_ATK02_TO_SP) != 0;
    // Without the special, the second button falls back to ACT_ATTACK3. Out of ACT_ATTACK3 itself
    // it orders the special regardless.
    const int strongest = hasSpecial ? ACT_ATTACK_SPCIAL : ACT_ATTACK3;
    switch (actId_) {
        case ACT_TATI:
        case ACT_STEP_FRONT:
        case ACT_STEP_BACK:
        case ACT_GUARD: return byButton(ACT_ATTACK1, strongest, ACT_GUARD);
        case ACT_JAMP_UP:
        case ACT_JAMP_FRONT:
        case ACT_JAMP_BACK: return isAbleAirCancel(*GetAct()) ? byButton(ACT_JAMP_ATTACK, ACT_JAMP_ATTACK) : nullptr;
        case ACT_ATTACK1: return byButton(ACT_ATTACK2, strongest);
        case ACT_ATTACK2: return byButton(ACT_ATTACK3, strongest);
        case ACT_ATTACK3: return byButton(kNone, ACT_ATTACK_SPCIAL);
        default: return nullptr;
    }
}

// A command waits until it may interrupt what the fighter is doing.
void TournamentPlayer::StartPendingCommand() {
    if (!HasAssistInput()) return;
    const Ref<ActData> command = GetAct(assist_[ASSISTIDX_INPUT_ACTID]);
    // Returning here keeps the command for the next frame. While it waits, DecideAct does nothing
    // for the user's fighter, so no choice of its own gets in between.
    if (!IsAbleCancel_Assist(*GetAct(), *command)) return;

    ActWay(command->actId_ == ACT_GUARD ? ACTWAY_GUARD : ACTWAY_ATTACK, {&command, 1});
    const int payer = assist_[ASSISTIDX_INPUT_TOUCHID];
    // Guarding is paid for frame by frame in Update_guardButton, so it is not charged here as
    // well.
    if (payer != kGuardButton) SetAssistGageTouch(payer);
    SetAssistInput(kNone);
}

void TournamentPlayer::Update_guardButton(bool held) {
    if (assist_[ASSISTIDX_GUARD_STATE] == ASSISTGUARD_STATE_GUARD) {
        // Update has already raised actCnt_; the cap holds it at 5 while UpdateGuardRecoil times
        // the recoil by a count of its own.
        actCnt_ = Min(actCnt_, kRecoilActCntMax);
        return;
    }
    if (!held) return;

    const Ref<ActData> guard = GetAct(ACT_GUARD);
    if (actId_ == ACT_GUARD) {
        // Holding the button starts the guard's time over each frame, so it begins to run out only
        // after release.
        actCnt_ = 0;
    } else if (IsAbleCancel_Assist(*GetAct(), *guard)) {
        ActWay(ACTWAY_GUARD, {&guard, 1});
    }
    // Tested again because the guard may just have begun or been refused. Each payment also
    // restarts the gauge's wait, so nothing refills while the button holds the guard.
    if (actId_ == ACT_GUARD) SetAssistGageTouch(kGuardButton);
}

void TournamentPlayer::ChangeActAtkGuard(int attackerActId) {
    ChangeAct(ACT_GUARD, false);
    const ActData& recoil = *ActData::actData_atkGuardMoveData;
    // The recoil covers a third of the row's distance over its frames: 30 in 10 frames gives a
    // speed of 1.
    SetHorizontalSpeed(static_cast<float>(recoil.moveDisX_) / 3 / recoil.moveAnimeTime_);
    ChangeAssistGuardState(ASSISTGUARD_STATE_GUARD);
    assist_[ASSISTIDX_GUARD_ACTID] = attackerActId;
}

void TournamentPlayer::UpdateGuardRecoil(const ActData& act) {
    if (assist_[ASSISTIDX_GUARD_STATE] != ASSISTGUARD_STATE_GUARD) return;
    const int count = ++assist_[ASSISTIDX_GUARD_STATECNT];
    // The recoil also ends as soon as another action has replaced the guard.
    if (act.actId_ == ACT_GUARD && count < act.moveAnimeTime_) return;
    ChangeAssistGuardState(ASSISTGUARD_STATE_NONE);
    if (!Is_enemyTeam()) SetHorizontalSpeed(0);
}

void TournamentPlayer::ChangeAssistGuardState(int state) {
    assist_[ASSISTIDX_GUARD_STATE] = state;
    assist_[ASSISTIDX_GUARD_STATECNT] = 0;
}

// The combo count, the balloon and the damage number each last for a while.
void TournamentPlayer::AgeDisplays() {
    if (++assist_[ASSISTIDX_COMBO_CNT] >= ASSISTCOMBO_TIME) ResetComboData();
    if (assist_[ASSISTIDX_FUKIDASHIID] != kNone && ++assist_[ASSISTIDX_FUKIDASHICNT] >= ASSIST_TIME) {
        SetAssistFukidashi(kNone, 0);
    }
    if (hit_[HIT_STATE] == HITSTATE_EFF && ++hit_[HIT_CNT] >= HITDATA[2]) hit_[HIT_STATE] = HITSTATE_NONE;
}

void TournamentPlayer::ResetComboData() {
    assist_[ASSISTIDX_COMBO_NUM] = 0;
    assist_[ASSISTIDX_COMBO_CNT] = 0;
}

void TournamentPlayer::SetAssistFukidashi(const ActData& act) {
    const int shout = ShoutOf(act.actId_);
    if (shout != kNone && GameUtil::Random(100) < ASSIST_FUKIDASHI_RATE[shout]) SetAssistFukidashi(shout, 0);
}

void TournamentPlayer::SetAssistFukidashi(int id, int line) {
    assist_[ASSISTIDX_FUKIDASHIID] = id;
    assist_[ASSISTIDX_FUKIDASHIINDEX] = line;
    // A new shout gets its full 15 frames even when it replaces one still on show.
    assist_[ASSISTIDX_FUKIDASHICNT] = 0;
}

}  // namespace brix::game

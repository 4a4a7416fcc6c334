/*
 * Runs a tag fight as a state machine: each step lets the four fighters decide and move, resolves
 * their collisions, then advances from the start through the fight and a knock-out or time-up to
 * the result and back to idle. Entering STATE_START rebuilds the fighters and counters from the
 * user data and the tournament's row, so the show's state, the first opponent and the chosen
 * fighters must be set before that. The power left in each team decides both the end and the
 * winner. The aura, go-go and cheer counters run beside this, each stepped by its own method.
 */
#include "game/tournament/tournament_manager.h"

#include "game/app/app_data.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/geometry.h"
#include "game/data/tournament_data.h"
#include "game/state/user_data.h"
#include "game/tournament/show_state.h"
#include "game/tournament/tournament_player.h"
#include "ids/events.h"
#include "ids/rows.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

constexpr int kStartFrames = 20;
constexpr int kFramesPerTimerCount = 25;
constexpr int kUserAbilityPercent = 50;
constexpr int kArenaWidth = 240;
constexpr Table kStartX = {95, 70, 145, 170};

// At most one tutorial runs per match: the loop stops at the first event that ExecEventOnce
// answers true for.
void RunNextTutorial() {
    for (const int event : {EVENT_INIT_TM_BATTLE, EVENT_INIT_TM_BATTLE2, EVENT_INIT_TM_BATTLE3}) {
        if (AppData::GetInstance().ExecEventOnce(event)) return;
    }
}

}  // namespace

TournamentManager& TournamentManager::Instance() {
    static TournamentManager instance;
    return instance;
}

// The first call sets the scene up, with testP_ as the mark that this is done. Instance skips the
// set-up, which EndFight relies on.
TournamentManager& TournamentManager::GetInstance() {
    TournamentManager& instance = Instance();
    if (!instance.testP_) instance.Init();
    return instance;
}

void TournamentManager::EndFight() {
    if (Instance().state_ != STATE_NONE) Instance().ChangeState(STATE_NONE);
}

Ref<TournamentData> TournamentManager::GetTournament() {
    return AppData::GetInstance().tournamentData_[UserData::GetInstance().tm_[TM_MAKER]];
}

bool TournamentManager::IsFirstMatch() {
    return UserData::GetInstance().tm_[TM_STATE] == TMSTATE_GAME_MAIN;
}

// The count must restart at 0, since AdvanceState takes 0 as the sign of a state's first step.
void TournamentManager::ChangeState(int state) {
    state_ = state;
    stateCnt_ = 0;
    if (state == STATE_START) Init();
}

void TournamentManager::Init() {
    // Comes first, so that a GetInstance call made while CreateFighters runs finds testP_ set and
    // does not start Init again.
    testP_ = MakeRef<TournamentPlayer>(SIDE_USER, 0, ROW_FIGHTER_DEFAULT, 1);
    CreateFighters();

    // With scrolling, the fighters have the whole arena, 0 to 240; without it, the walls stand at
    // the edges of the fixed view, 30 and 210.
    const bool scrolls = bgMode_ == BGMODE_SCROLL;
    WALLPX_LEFT = scrolls ? 0 : BG_SCREEN_LEFT;
    WALLPX_RIGHT = scrolls ? kArenaWidth : BG_SCREEN_RIGHT;
    bgCameraPos = {BG_SCREEN_LEFT, BG_SCREEN_RIGHT};

    firePoint_ = {};
    goGo_ = {};
    cheer_ = {};
    fightCnt_ = cheerNum_ = comboNumMax_ = 0;
    isOnButton_ = isOnKeyPad_ = {};
    paramI_ = {};
    // A cleared slot would read as PARAMFUKIDASHIID_00_ATK1, which is 0, so "no shout" has to be
    // written explicitly.
    paramI_[PARAMI_FUKIDASHI_ID] = TournamentPlayer::kNone;
    Init_userChargePoint();
}

void TournamentManager::CreateFighters() {
    const UserData& user = UserData::GetInstance();
    const Ref<TournamentData> tournament = GetTournament();
    const int firstEnemy = user.tm_[TM_FIRSTENEMYINDEX];
    setLv = {1, 1, 1};
    if (user.tm_[TM_STATE] != TMSTATE_NONE) {
        // Whole-number division drops the fraction: an ability of 75 gives 37.
        setLv = {user.GetTmCharaEva() * kUserAbilityPercent / 100, tournament->GetTournamentBossLv(firstEnemy),
                 tournament->GetTournamentBossLv()};
    }

    // Any show state but TMSTATE_GAME_MAIN takes enemy 0 and the boss's level, so the show must be
    // in that state before a first match is set up.
    const int enemy = IsFirstMatch() ? firstEnemy : 0;
    const int enemyAbility = setLv[IsFirstMatch() ? 1 : 2];
    for (int index = 0; index < 2; ++index) {
        const int own = user.paramI_[index == 0 ? PARAMI_BATTLECHARA1 : PARAMI_BATTLECHARA2];
        const int opposing = tournament->Get_battleCharaId(enemy, index == 1);
        bp_[index] = MakeRef<TournamentPlayer>(SIDE_USER, index, own, setLv[0]);
        bp_[2 + index] = MakeRef<TournamentPlayer>(SIDE_ENEMY, index, opposing, enemyAbility);
    }
    for (int i = 0; i < bp_.Length(); ++i) {
        bp_[i]->pos_.x_ = static_cast<float>(kStartX[i]);
        bp_[i]->direct_ = bp_[i]->Is_enemyTeam() ? DIRECT_LEFT : DIRECT_RIGHT;
    }
}

void TournamentManager::Update() {
    if (state_ == STATE_NONE) return;

    if (state_ == STATE_FIGHT) {
        for (const auto& fighter : bp_) fighter->DecideAct();
        ++fightCnt_;
        Proc_countOnlyOne();
        Update_userChargePoint();
    }
    // With moves and collisions stopped, no new hit lands while the result is shown.
    if (state_ == STATE_FINISH) {
        for (const auto& fighter : bp_) fighter->UpdatePowerBar();
    } else {
        for (const auto& fighter : bp_) fighter->Update();
        Collision();
    }
    AdvanceState();
    UpdateButtons();
    UpdateEffect();
}

void TournamentManager::AdvanceState() {
    // The count is raised before the tests below, so STATE_START lasts exactly 20 steps.
    const bool entered = stateCnt_++ == 0;
    switch (state_) {
        case STATE_START:
            if (stateCnt_ >= kStartFrames) ChangeState(STATE_START2);
            break;
        case STATE_START2:
            if (entered) RunNextTutorial();
            if (stateCnt_ >= START2_ANIME[4]) ChangeState(STATE_FIGHT);
            break;
        case STATE_FIGHT:
            // Tested before the time, so a side that falls on the last frame still gets the
            // knock-out state.
            if (GetPowerSum(SIDE_USER) < 1 || GetPowerSum(SIDE_ENEMY) < 1) {
                ChangeState(STATE_KO);
            } else if (IsTimeUp()) {
                ChangeState(STATE_FINISH);
            }
            break;
        case STATE_KO:
            if (stateCnt_ >= KO_ANIME[2]) ChangeState(STATE_FINISH);
            break;
        case STATE_FINISH:
            if (entered) {
                AppData::GetInstance().PlayJingle(Is_1PWin() ? RESSOUND_SND_SE_YOROKOBI_SMALL
                                                             : RESSOUND_SND_SE_KANASHIMI_SMALL);
            }
            if (stateCnt_ >= FINISH_ANIME[2]) ChangeState(STATE_NONE);
            break;
        default: break;
    }
}

int TournamentManager::GetDispCnt() const {
    // Rounds down: 2475 frames left give 99, 2474 give 98, and the last 24 frames show 0.
    return (kFightFrames - fightCnt_) / kFramesPerTimerCount;
}

int TournamentManager::GetPowerSum(int side) const {
    int sum = 0;
    for (const auto& fighter : GetTeam(side)) sum += fighter->powerP_[TournamentPlayer::POWERP_NOW];
    return sum;
}

const Ref<TournamentPlayer>& TournamentManager::Get_user_tournamentPlayer() const {
    // With both fighters down, this falls back to the first.
    return bp_[0]->Is_powerP_0() && !bp_[1]->Is_powerP_0() ? bp_[1] : bp_[0];
}

void TournamentManager::Proc_countOnlyOne() {
    if (bp_[0]->Is_powerP_0() != bp_[1]->Is_powerP_0()) ++paramI_[PARAMI_COUNT_ONLYONE];
}

void TournamentManager::AddScore(int side, int points) {
    UserData::GetInstance().tm_[side == SIDE_USER ? TM_GAMEPLAY_SCORE_1P : TM_GAMEPLAY_SCORE_2P] += points;
}

void TournamentManager::Add_firePoint(int side, int points) {
    auto& fire = firePoint_[side];
    // Points earned during an aura are lost. Otherwise 95 plus 10 makes 105, which reaches 100 and
    // starts one.
    if (fire[FIREPOINT_STATE] == FIREPOINTSTATE_AURA) return;
    fire[FIREPOINT_POINT] += points;
    if (fire[FIREPOINT_POINT] < FIREPOINT_AURA_POINT) return;
    fire[FIREPOINT_STATE] = FIREPOINTSTATE_AURA;
    fire[FIREPOINT_STATECNT] = 0;
}

void TournamentManager::Update_firePoint(int side) {
    auto& fire = firePoint_[side];
    ++fire[FIREPOINT_STATECNT];
    // Clears the points with the state, so the next aura is earned from zero.
    if (fire[FIREPOINT_STATE] == FIREPOINTSTATE_AURA && fire[FIREPOINT_STATECNT] >= FIREPOINT_AURA_TIME[side])
        fire = {};
}

void TournamentManager::Update_gogo(int side) {
    if (state_ != STATE_FIGHT) return;
    auto& goGo = goGo_[side];
    ++goGo[GOGO_STATECNT];
    // The count also runs in the normal state, so whatever starts a go-go has to zero it to get
    // the full 100 frames. GOGO_NUM is kept when it ends.
    if (!IsGoGo(side) || goGo[GOGO_STATECNT] < GOGOTIME) return;
    goGo[GOGO_STATE] = GOGOSTATE_NORMAL;
    goGo[GOGO_STATECNT] = 0;
}

void TournamentManager::Update_cheer() {
    if (cheer_[CHEER_STATE] != CHEERSTATE_CHEER) return;
    if (++cheer_[CHEER_STATECNT] >= CHEER_ANIME[5]) ChangeCheerState(CHEERSTATE_NONE);
}

// Leaves the bubble and guest slots of cheer_ as they were.
void TournamentManager::ChangeCheerState(int state) {
    cheer_[CHEER_STATE] = state;
    cheer_[CHEER_STATECNT] = 0;
}

}  // namespace brix::game

/*
 * Carries one fighter through a frame: counters advance, the fighter turns to its target, the
 * user's guard button and pending command get their turn, then speed moves the body and a finished
 * action gives way. Actions are rows of ActData picked by actId_. ChangeAct enters a row, restarts
 * its counts and turns its distances into v_ and a_; Move adds these up, and landing or the row's
 * duration leads back to ChangeAct. Without power the path differs: the fighter goes to ACT_DOWN
 * once it is on the floor.
 */
#include "game/tournament/tournament_player.h"

#include <cmath>

#include "framework/base/arithmetic.h"
#include "game/app/game_util.h"
#include "game/data/act_chara_data.h"
#include "game/data/act_data.h"
#include "game/data/attack_data.h"
#include "game/data/tournament_data.h"
#include "game/tournament/tournament_manager.h"

namespace brix::game {
namespace {

// After a hit the meter holds until the first of these frames, and has slid to the new value by the second.
constexpr Table POWERBAR_TIME = {30, 40};
constexpr int POWEREFF_TIME_RED = 0, POWEREFF_TIME_ICON = 8;

// Indexed by actType_, so the entries must keep the order of the ACT_TYPE values.
constexpr Table<int, ACT_TYPE_MAX> kAnimeOfType = {
    ANIMESEB_TATI,       ANIMESEB_ATTACK1,      ANIMESEB_ATTACK2, ANIMESEB_ATTACK3, ANIMESEB_SPECIAL,
    ANIMESEB_JAMPKICK,   ANIMESEB_STEP,         ANIMESEB_JAMP,    ANIMESEB_GUARD,   ANIMESEB_YARARE,
    ANIMESEB_YARARE_AIR, ANIMESEB_YARARE_BLOWN, ANIMESEB_DOWN};

void CountDown(int& frames) {
    if (frames > 0) --frames;
}

}  // namespace

TournamentPlayer::TournamentPlayer(int teamId, int teamIndex, int charaId, int ability)
    : teamId_(teamId), teamIndex_(teamIndex), charaId_(charaId), playerAbilityEva_(ability) {
    Init();
}

void TournamentPlayer::Init() {
    pos_ = oldPos_ = v_ = a_ = {};
    // Facing comes before ChangeAct, because SetHorizontalSpeed takes the sign of the speed from
    // it.
    direct_ = DIRECT_RIGHT;
    ChangeAct(ACT_TATI);

    const int power = GetPowerMax();
    powerP_ = {power, power, power, 0, 0, 0};
    coatPosEva_ = {};
    stamina_ = STAMINA_MAX;
    targetingPosList_ = {};
    targetingPosAverage_ = 0;
    score_ = 0;
    hit_ = {};
    assist_ = {};
    // Zero is a real shout, ASSIST_STRID_ATK1, so after the clearing both slots need kNone to
    // count as empty. The gauge keeps its zeros: it starts empty and recovering.
    assist_[ASSISTIDX_FUKIDASHIID] = assist_[ASSISTIDX_INPUT_ACTID] = kNone;
    paramI_ = {};
}

void TournamentPlayer::Update() {
    // Read once, before anything can change the action. The later steps keep this row even if a
    // new action starts on the way; its actCnt_ of 0 then stays below the old row's positive
    // duration, so it is not ended at once.
    const Ref<ActData> act = GetAct();
    ++updateCnt_;
    ++actCnt_;
    ++animeStateCnt_;
    CountDown(paramI_[PARAMI_ARMORCNT]);
    paramI_[PARAMI_NOTYARARE_CNT] = isYarare() ? 0 : paramI_[PARAMI_NOTYARARE_CNT] + 1;
    UpdatePowerBar();
    Update_AssistGage();
    if (!Is_powerP_0()) FaceTarget();

    using Scene = TournamentManager;
    const Scene& scene = Scene::GetInstance();
    if (scene.state_ == Scene::STATE_FIGHT && Is_userChara()) {
        Update_guardButton(Scene::isOnButton_[Scene::BUTTON_GUARD] || scene.isOnKeyPad_[Scene::BUTTON_GUARD]);
    }
    UpdateGuardRecoil(*act);
    if (Is_userChara()) StartPendingCommand();
    AgeDisplays();
    Move(*act);
    EndActWhenDue(*act);
}

void TournamentPlayer::FaceTarget() {
    const Vector3D toTarget = Get_target_tournamentPlayer()->pos_ - pos_;
    direct_ = toTarget.x_ >= 0 ? DIRECT_RIGHT : DIRECT_LEFT;
    battleLen_ = std::sqrt(toTarget.Dot(toTarget));
}

void TournamentPlayer::Move(const ActData& act) {
    // StartMotion spread the distance of such an attack over moveTime_; without this stop it would
    // slide on until the action ends.
    if (act.attackJudge_ == 1 && actCnt_ >= act.moveTime_) SetHorizontalSpeed(0);
    v_.Add(a_);
    pos_.Add(v_);
    // Standing is exactly 0, so only a position below the floor is a landing. It ends the action
    // whatever its count.
    if (pos_.y_ >= 0) return;
    pos_.y_ = 0;
    ChangeAct(ACT_TATI);
    SetAssistInput(kNone);
}

void TournamentPlayer::EndActWhenDue(const ActData& act) {
    const int duration = act.moveAnimeTime_;
    // Without power, a base action on the floor is not played out: raising the count to the
    // duration lets ACT_DOWN start in this frame, unless the duration is TIME_INFINITE.
    if (Is_powerP_0() && !IsInAir() && act.actType_ == ACT_TYPE_BASE) actCnt_ = Max(actCnt_, duration);
    if (duration == TIME_INFINITE || actCnt_ < duration) return;

    if (Is_powerP_0()) {
        if (!IsInAir()) ChangeAct(ACT_DOWN);
        return;
    }
    // A jump ends by landing, and so does the fall after a rising attack.
    if (act.actType_ == ACT_TYPE_MOVE_JAMP) return;
    // A rising attack covers just the way up. ACT_JAMP_UP takes over without its own motion, so
    // v_.y_ and a_.y_ carry on and bring the fighter down.
    if (act.actType_ != ACT_TYPE_BASE && act.moveSpInfo_ == ActData::MOVESPINFO_UPPERATK) {
        SetHorizontalSpeed(0);
        ChangeAct(ACT_JAMP_UP, false);
    } else if (!IsInAir()) {
        ChangeAct(ACT_TATI);
    }
}

void TournamentPlayer::ChangeAct(int actId, bool withMotion) {
    // Set first because GetAct() below reads it.
    actId_ = actId;
    actCnt_ = 0;
    actAttackHitNum_ = 0;
    const Ref<ActData> act = GetAct();
    if (withMotion) StartMotion(*act);
    ChangeAnimeSeb(kAnimeOfType[act->actType_]);
    if (act->actType_ >= ACT_TYPE_YARARE && act->actType_ <= ACT_TYPE_YARARE_BLOWN) SetAssistInput(kNone);
}

void TournamentPlayer::StartMotion(const ActData& act) {
    const auto travel = [&](const ActData& row, int frames) {
        SetHorizontalSpeed(static_cast<float>(row.moveDisX_) / frames);
    };
    const auto rise = [&](int frames) {
        v_.y_ = GameUtil::SetVStop(act.moveDisY_, frames);
        a_.y_ = GameUtil::SetAStop(act.moveDisY_, frames);
    };

    if (act.moveAnimeTime_ > 0) {
        const int frames = act.attackJudge_ == 1 ? act.moveTime_ : act.moveAnimeTime_;
        travel(act, frames);
        // Outside a rising attack the climb gets half of the frames and the fall the rest: of 40
        // frames, rise() is given 20. A ground stagger leaves the vertical speed alone.
        if (act.actType_ != ACT_TYPE_YARARE)
            rise(act.moveSpInfo_ == ActData::MOVESPINFO_UPPERATK ? frames : frames / 2);
    } else if (act.actType_ == ACT_TYPE_YARARE_AIR) {
        const Ref<ActData> tumble = GetAct(ACT_YARARE_AIR);
        travel(*tumble, tumble->animeTime_[tumble->animeTime_.Length() - 1]);
        if (v_.y_ > 0) v_.y_ /= 2;
        // A body with neither fall nor downward pull would hang in the air. If v_.y_ was 6 and
        // a_.y_ 0, they become 3 and -1, and Move then changes the height by 2, 1, 0, -1 and so on
        // down.
        if (v_.y_ >= 0 && a_.y_ >= 0) a_.y_ -= 1;
    } else if (act.actType_ == ACT_TYPE_YARARE_BLOWN) {
        travel(act, act.moveAirTime_);
        rise(act.moveAirTime_ / 2);
    } else if (act.actType_ == ACT_TYPE_DOWN) {
        // Lying down never ends, so the speed of the last stagger would carry the body off.
        SetHorizontalSpeed(0);
    }
}

void TournamentPlayer::SetHorizontalSpeed(float forward) {
    v_.x_ = IsFacingLeft() ? -forward : forward;
    a_.x_ = 0;
}

void TournamentPlayer::ChangeAnimeSeb(int animeState) {
    animeState_ = animeState;
    animeStateCnt_ = 0;
}

Ref<ActCharaData> TournamentPlayer::GetChara() const {
    return ActCharaData::GetActChara(charaId_);
}

Ref<ActData> TournamentPlayer::GetAct(int actId) const {
    return ActData::GetActData(charaId_, actId);
}

bool TournamentPlayer::IsFacingLeft() const {
    return direct_ == DIRECT_LEFT;
}

bool TournamentPlayer::IsInAir() const {
    return pos_.y_ > 0;
}

bool TournamentPlayer::IsAttackCollision() const {
    const Ref<ActData> act = GetAct();
    return act->attackJudge_ != 0 && act->GetAttackData()->CanHit(actCnt_, actAttackHitNum_);
}

bool TournamentPlayer::IsAura() const {
    using Scene = TournamentManager;
    if (Is_enemyTeam() && (Scene::GetTournament()->flag_ & TournamentData::FLAG_BACKBOSS) != 0) return true;
    return Scene::GetInstance().firePoint_[teamId_][Scene::FIREPOINT_STATE] == Scene::FIREPOINTSTATE_AURA;
}

int TournamentPlayer::GetHitEffIndex() const {
    constexpr int kLight = 0, kHeavy = 1, kBlazing = 2;
    if (actId_ == ACT_ATTACK_SPCIAL) return IsAura() ? kBlazing : kHeavy;
    return actId_ == ACT_ATTACK3 ? kHeavy : kLight;
}

int TournamentPlayer::GetPowerMax() const {
    // The factor runs from 1 at ability 0 to 10 at kAbilityMax, so the maximum goes from 650 to
    // 6500.
    return ToInt(GameUtil::RateConvert(playerAbilityEva_, 0, kAbilityMax, 1.0f, TP_LVRATE_POWER) * POWERMAX);
}

void TournamentPlayer::UpdatePowerBar() {
    powerP_[POWERP_METER] = GameUtil::RateConvert(powerP_[POWERP_CNT], POWERBAR_TIME[0], POWERBAR_TIME[1],
                                                  powerP_[POWERP_OLD], powerP_[POWERP_NOW]);
    ++powerP_[POWERP_CNT];
    CountDown(powerP_[POWERP_EFFRED_CNT]);
    CountDown(powerP_[POWERP_EFFICON_CNT]);
}

void TournamentPlayer::AddDamage(int damage) {
    // Noted before the loss, so that the shout comes from the hit that takes the last power and
    // not from later ones.
    const bool stood = !Is_powerP_0();
    // The slide starts from what the bar shows, so a second hit in mid-slide causes no jump.
    powerP_[POWERP_OLD] = powerP_[POWERP_METER];
    powerP_[POWERP_NOW] = Max(powerP_[POWERP_NOW] - damage, 0);
    powerP_[POWERP_CNT] = 0;
    powerP_[POWERP_EFFRED_CNT] = POWEREFF_TIME_RED;
    powerP_[POWERP_EFFICON_CNT] = POWEREFF_TIME_ICON;
    if (stood && Is_powerP_0()) SetAssistFukidashi(ASSIST_STRID_DOWN, GameUtil::Random(ASSIST_FUKIDASHI_DOWN.Length()));
}

Ref<TournamentPlayer> TournamentPlayer::Get_target_tournamentPlayer() {
    const TournamentManager::Team opponents = TournamentManager::GetInstance().GetTeam(1 - teamId_);
    const auto distanceTo = [&](const Ref<TournamentPlayer>& other) { return std::abs(other->pos_.x_ - pos_.x_); };
    Ref<TournamentPlayer> target;
    for (const auto& opponent : opponents) {
        if (!opponent->Is_powerP_0() && (!target || distanceTo(opponent) < distanceTo(target))) target = opponent;
    }
    // With every opponent down the last target stays. Before any choice it is opponents[0], which
    // needs a team that is not empty.
    if (!target) target = save_targetTournamentPlayer ? save_targetTournamentPlayer.Lock() : opponents[0];
    save_targetTournamentPlayer = target;
    return target;
}

Ref<TournamentPlayer> TournamentPlayer::Get_saveTarget_tournamentPlayer() {
    return save_targetTournamentPlayer ? save_targetTournamentPlayer.Lock() : Get_target_tournamentPlayer();
}

bool TournamentPlayer::Is_userChara() const {
    return Is_samePlayer(*TournamentManager::GetInstance().Get_user_tournamentPlayer());
}

}  // namespace brix::game

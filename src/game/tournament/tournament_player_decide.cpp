// Which action may interrupt which, and how a fighter chooses among those that may.
#include <initializer_list>

#include "framework/base/arithmetic.h"
#include "game/app/app_util.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/game_util.h"
#include "game/data/act_chara_data.h"
#include "game/data/act_data.h"
#include "game/data/attack_data.h"
#include "game/data/tournament_data.h"
#include "game/state/user_data.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_player.h"

namespace brix::game {
namespace {

using GameUtil::RateConvert;
using Scene = TournamentManager;

// By the type of the current action, a bit for each type that may follow it.
using FollowUps = Table<int, ACT_TYPE_MAX>;

// One bit for each type: Types(0, 2) is 5. Allows tests a table entry against such a mask.
constexpr int Types(auto... types) {
    return ((1 << types) | ...);
}

constexpr int kPlainAttacks = Types(ACT_TYPE_ATTACK_GROUND1, ACT_TYPE_ATTACK_GROUND2, ACT_TYPE_ATTACK_GROUND3);
constexpr int kGroundAttacks = kPlainAttacks | Types(ACT_TYPE_ATTACK_SPECIAL);

// Types without an entry keep 0, so a fighter's own choice cannot break off
// ACT_TYPE_ATTACK_SPECIAL or ACT_TYPE_GUARD, for example; those have to end by themselves.
constexpr FollowUps ACT_ABLE_DATA = [] {
    FollowUps next{};
    next[ACT_TYPE_BASE] =
        kGroundAttacks | Types(ACT_TYPE_BASE, ACT_TYPE_MOVE_GROUND, ACT_TYPE_MOVE_JAMP, ACT_TYPE_GUARD);
    next[ACT_TYPE_ATTACK_GROUND1] = kPlainAttacks;
    next[ACT_TYPE_ATTACK_GROUND2] = Types(ACT_TYPE_ATTACK_GROUND3);
    next[ACT_TYPE_MOVE_JAMP] = Types(ACT_TYPE_ATTACK_JAMP);
    return next;
}();

// The user's commands may do all that, and more.
constexpr FollowUps ACT_ABLE_DATA_ASSIST = [] {
    FollowUps next = ACT_ABLE_DATA;
    for (const int type : {ACT_TYPE_ATTACK_GROUND1, ACT_TYPE_ATTACK_GROUND2, ACT_TYPE_ATTACK_GROUND3}) {
        next[type] |= Types(ACT_TYPE_ATTACK_SPECIAL);
    }
    next[ACT_TYPE_MOVE_GROUND] = next[ACT_TYPE_GUARD] = kGroundAttacks | Types(ACT_TYPE_GUARD);
    return next;
}();

bool Allows(const FollowUps& table, const ActData& current, const ActData& next) {
    return (table[current.actType_] & Types(next.actType_)) != 0;
}

// These two are held to the time windows in the cancel checks below. ACT_TYPE_ATTACK_GROUND3 is
// not among them, so on the ground a command for the special may cut it at any frame.
bool OpensChain(const ActData& act) {
    return act.actType_ == ACT_TYPE_ATTACK_GROUND1 || act.actType_ == ACT_TYPE_ATTACK_GROUND2;
}

// The frames between two decisions. The bounds shrink from a MIN pair at no ability to the MAX pair at full ability.
struct DecidePace {
    int upper;
    int lower;
};

constexpr DecidePace DECIDE_INTERVAL_MIN_USER = {12, 1}, DECIDE_INTERVAL_MIN_CPU = {12, 1};
constexpr DecidePace DECIDE_INTERVAL_MIN_CPU_START = {16, 3}, DECIDE_INTERVAL_MIN_CPU_LOSE = {13, 2};
constexpr DecidePace DECIDE_INTERVAL_MAX = {0, 0};

DecidePace Blend(int x, int from, int to, DecidePace first, DecidePace last) {
    return {RateConvert(x, from, to, first.upper, last.upper), RateConvert(x, from, to, first.lower, last.lower)};
}

// The computer goes easy on a beginner, and a little on a user who keeps losing.
DecidePace GetComputerInterval() {
    constexpr int kBeginnerWins = 2, kMercilessLevel = 700;
    const auto& record = UserData::GetInstance().tmTotalData_;
    // With 0 wins the pair is {16, 3}, with 1 it is {14, 2}, and with 2 it arrives at {12, 1}, the
    // usual pace that the cases below start from.
    if (record[TTD_NUM_VICTORY] <= kBeginnerWins) {
        return Blend(record[TTD_NUM_VICTORY], 0, kBeginnerWins, DECIDE_INTERVAL_MIN_CPU_START, DECIDE_INTERVAL_MIN_CPU);
    }
    if (Scene::GetTournament()->Get_battleCharaLv(0) >= kMercilessLevel) return DECIDE_INTERVAL_MIN_CPU;
    return Blend(record[TTD_NUM_LOSE_CONTINUE], 2, 5, DECIDE_INTERVAL_MIN_CPU, DECIDE_INTERVAL_MIN_CPU_LOSE);
}

// The mean reach of the three plain attacks.
int GetReach(const TournamentPlayer& fighter) {
    int sum = 0;
    for (const int actId : {ACT_ATTACK1, ACT_ATTACK2, ACT_ATTACK3}) {
        const Ref<ActData> act = fighter.GetAct(actId);
        const Table<int, 4> range = act->GetAttackData()->atk_range_;
        // An attack gets as far as its offset, its width and its own forward travel together: 20,
        // 50 and 30 make 100.
        sum += range[AttackData::RANGE_OX] + range[AttackData::RANGE_W] + act->moveDisX_;
    }
    return sum / 3;
}

// What the user's charge adds to a weight: `least` when it is fully negative, `most` when it is full.
int GetChargeBias(int least, int most) {
    const int point = Scene::GetInstance().paramI_[Scene::PARAMI_USER_CHARGE_POINT];
    // The two sides are scaled apart, so that a charge of 0 adds nothing although the limits
    // differ, as with -45 and 60.
    return point >= 0 ? RateConvert(point, 0, Scene::USERCHARGEPOINT_MAX, 0, most)
                      : RateConvert(point, Scene::USERCHARGEPOINT_MIN, 0, least, 0);
}

Ref<ActData> DrawAct(int way, std::span<const Ref<ActData>> candidates) {
    int sum = 0;
    for (const auto& act : candidates) {
        if (act->actWay_ == way) sum += act->actSelectValue_;
    }
    // A way with no weighted candidate yields no action, and the draw below needs a positive sum.
    if (sum == 0) return nullptr;
    int rest = GameUtil::Random(sum);
    for (const auto& act : candidates) {
        if (act->actWay_ != way) continue;
        // With weights 30, 50 and 20 and a draw of 65, the first takes 30 off and the remaining 35
        // falls within the second. A weight of 0 is never drawn.
        if (rest < act->actSelectValue_) return act;
        rest -= act->actSelectValue_;
    }
    return nullptr;
}

}  // namespace

bool TournamentPlayer::isAbleAirCancel(const ActData& current) const {
    if (current.actType_ != ACT_TYPE_MOVE_JAMP) return true;
    // The middle of the jump: of 40 frames, those from 12 to 31.
    return actCnt_ >= current.moveAnimeTime_ * 3 / 10 && actCnt_ < current.moveAnimeTime_ * 8 / 10;
}

bool TournamentPlayer::IsAbleCancel(const ActData& current, const ActData& next) const {
    if (!Allows(ACT_ABLE_DATA, current, next)) return false;
    if (!OpensChain(current)) return isAbleAirCancel(current);
    const Ref<AttackData> attack = current.GetAttackData();
    // Left to itself, a fighter goes on with a chain only after a hit and once the active frames
    // are over: a start of 5 and a length of 10 open it at frame 15.
    return actAttackHitNum_ > 0 && actCnt_ >= attack->atk_start_ + attack->atk_continue_;
}

bool TournamentPlayer::IsAbleCancel_Assist(const ActData& current, const ActData& next) const {
    if (!Allows(ACT_ABLE_DATA_ASSIST, current, next)) return false;
    // Keeps ground attacks out of the air whatever the current action is. The jump attack is not
    // in the mask and passes.
    if (IsInAir() && (Types(next.actType_) & kGroundAttacks) != 0) return false;
    if (!OpensChain(current)) return isAbleAirCancel(current);
    const Ref<AttackData> attack = current.GetAttackData();
    // A command needs no hit and waits for just six tenths of the active frames, so a start of 5
    // and a length of 10 open it at frame 11.
    return actCnt_ >= attack->atk_start_ + attack->atk_continue_ * 6 / 10;
}

void TournamentPlayer::DecideAct() {
    if (HasAssistInput() && Is_userChara()) return;
    // After an interval of 0 the count is already below 1 here, so such a fighter decides on each
    // call.
    if (--decideActCnt_ > 0 || Is_powerP_0()) return;
    decideActCnt_ = GetDecideInterval();

    const Ref<ActData> current = GetAct();
    Table<Ref<ActData>, ACT_MAX> candidates{};
    int count = 0;
    for (int actId = 0; actId < ACT_MAX; ++actId) {
        const Ref<ActData> act = GetAct(actId);
        if (IsAbleCancel(*current, *act)) candidates[count++] = act;
    }
    if (count > 0) ActWay(ChooseWay(), {candidates.data(), candidates.data() + count});
}

int TournamentPlayer::ChooseWay() const {
    constexpr int kEngage = 0, kGuard = 1;
    constexpr int kUserInitiativePercent = 30, kGoGoBonusPercent = 120;

    const bool far = battleLen_ > GetReach(*this);
    const Array<int> rates = far ? GetChara()->actRate_lenFar_ : GetChara()->actRate_lenNear_;
    // A working copy in the order of `ways` below: engage, guard, stop, back off. Engaging means
    // walking up when far and attacking when near.
    Table weights = {rates[0], rates[1], rates[2], rates[3]};
    if (Is_userChara()) {
        // Close in, the user's fighter leaves most attacking and guarding to the buttons.
        if (!far) {
            for (const int way : {kEngage, kGuard}) weights[way] = weights[way] * kUserInitiativePercent / 100;
        }
        weights[kEngage] += far ? GetChargeBias(-45, 60) : GetChargeBias(-10, 30);
    }
    // Comes after the charge so that it scales that too: 40 becomes 88.
    if (Scene::GetInstance().IsGoGo(teamId_)) weights[kEngage] += weights[kEngage] * kGoGoBonusPercent / 100;

    const Table ways = {far ? ACTWAY_M_FRONT : ACTWAY_ATTACK, ACTWAY_GUARD, ACTWAY_STOP, ACTWAY_M_BACK};
    return ways[GameUtil::GetAryRateIndex2(std::span<const int>(weights))];
}

int TournamentPlayer::GetDecideInterval() const {
    const DecidePace slowest = Is_userChara() ? DECIDE_INTERVAL_MIN_USER : GetComputerInterval();
    const auto [upper, lower] = Blend(playerAbilityEva_, 0, kAbilityMax, slowest, DECIDE_INTERVAL_MAX);
    if (upper == 0 && lower == 0) return 0;
    // The pair {12, 1} gives 1 plus a draw below 12, so 1 to 12 frames with both ends included.
    return Max(lower + AppUtil::Random(upper - lower + 1), 0);
}

void TournamentPlayer::ActWay(int way, std::span<const Ref<ActData>> candidates) {
    constexpr int kDustlessRise = 10;
    const Ref<ActData> act = DrawAct(way, candidates);
    // Drawing the current action changes nothing; entering it again would restart its count and
    // its motion.
    if (!act || act->actId_ == actId_) return;
    ChangeAct(act->actId_);
    SetAssistFukidashi(*act);
    if (act->actType_ == ACT_TYPE_MOVE_JAMP || act->moveDisY_ > kDustlessRise) RaiseDust();
}

void TournamentPlayer::RaiseDust() {
    const bool targetIsRight = pos_.x_ <= Get_target_tournamentPlayer()->pos_.x_;
    // The dust rises behind the fighter, on the side away from the target: with a width of 80 and
    // the target to the right, the offset is -36.
    const int heel = GetChara()->width_ * (targetIsRight ? -45 : 45) / 100;
    const Point stage = Scene::GetStageOrigin();
    AddEffectAnime(EFID_TM_JUMPSMOKE, stage.X + Scene::ToStageX(ToInt(pos_.x_)) + heel,
                   stage.Y + Scene::GetInstance().GetBaseDrawY() + Scene::kFloorY + 3, 0, targetIsRight ? 0 : 1);
}

}  // namespace brix::game

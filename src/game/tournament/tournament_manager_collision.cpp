// The collision pass of a fight: hits and their damage, bodies that push each other, the walls, and the view.
#include <algorithm>
#include <cmath>

#include "framework/base/arithmetic.h"
#include "game/app/app_data.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/game_util.h"
#include "game/data/act_chara_data.h"
#include "game/data/act_data.h"
#include "game/data/attack_data.h"
#include "game/tournament/tournament_manager.h"
#include "game/tournament/tournament_player.h"
#include "ids/common.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

using Fighter = TournamentPlayer;

// Relative to a fighter's feet; it hangs down from its top.
struct Box {
    int left;
    int top;
    int width;
    int height;
};

constexpr int COLLISION_W = 18, COLLISION_H = 26;
// Reaches 9 to each side of the feet and from 26 above them down to the floor.
constexpr Box kCommonBody = {-COLLISION_W / 2, COLLISION_H, COLLISION_W, COLLISION_H};
// Indexed by charaId_, so a new character needs its entry at the matching place.
constexpr Table COLLISION_DATA = {kCommonBody,         kCommonBody,          kCommonBody,
                                  kCommonBody,         Box{-9, 28, 18, 28},  Box{-22, 50, 44, 50},
                                  Box{-9, 22, 18, 22}, Box{-13, 29, 26, 29}, Box{-11, 31, 23, 31}};

constexpr int ADDSCORE_ATK1 = 10, ADDSCORE_ATK2 = 20, ADDSCORE_ATK3 = 30, ADDSCORE_SP = 50, ADDSCORE_JATK = 20;
constexpr int FIREADD_ATTACKHIT = 3, FIREADD_DAMAGE = 12, FIREADD_GUARD = 10;
// Percentages of the damage.
constexpr int FIREBONUS_ATTACK = 200, FIREBONUS_DAMAGE = 50, GOGOBONUS_ATTACK = 130, GOGOBONUS_DAMAGE = 70;
// At 100 armour leaves the damage itself unchanged; what it alters is the target's reaction, in
// LandHit.
constexpr int ARMOR_DAMAGE_RATE = 100, kExhaustedRate = 50, kUserSideRate = 90;
// Indexed by the length of the run with this hit counted: the second hit does 90 percent, and the
// fourth and later ones 70.
constexpr Table ASSIST_ACTRATE_COMBO = {100, 100, 90, 80, 70};
// A target that has only just recovered still continues a combo.
constexpr int kComboGraceFrames = 5;

const Box& BodyOf(const Fighter& fighter) {
    return COLLISION_DATA[fighter.charaId_];
}

// Whole pixels, rounded down: a body 23 wide gives 11.
int HalfWidthOf(const Fighter& fighter) {
    return BodyOf(fighter).width / 2;
}

// The attacker's present act must have attack data. The range is stored for facing right and
// mirrored about the feet otherwise: a left of 5 with a width of 20 becomes -25, which spans -25
// to -5.
Box HitBoxOf(const Fighter& attacker) {
    const Table<int, 4> range = attacker.GetAct()->GetAttackData()->atk_range_;
    Box box = {range[AttackData::RANGE_OX], range[AttackData::RANGE_OY], range[AttackData::RANGE_W],
               range[AttackData::RANGE_H]};
    if (attacker.IsFacingLeft()) box.left = -box.left - box.width;
    return box;
}

// Serves both blows, with the hit box of a, and bodies, with the body of a.
bool Touches(const Fighter& a, const Box& box, const Fighter& b) {
    const Box& body = BodyOf(b);
    return GameUtil::ChRectHitRect(a.pos_.x_ + box.left, a.pos_.y_ + box.top, box.width, box.height,
                                   b.pos_.x_ + body.left, b.pos_.y_ + body.top, body.width, body.height, true);
}

struct Impact {
    int sound;
    int score;
};

Impact ImpactOf(int actId) {
    switch (actId) {
        case ACT_ATTACK1: return {RESSOUND_SND_SE_ATK_LV1, ADDSCORE_ATK1};
        case ACT_ATTACK2: return {RESSOUND_SND_SE_ATK_LV2, ADDSCORE_ATK2};
        case ACT_ATTACK3: return {RESSOUND_SND_SE_ATK_LV3, ADDSCORE_ATK3};
        case ACT_ATTACK_SPCIAL: return {RESSOUND_SND_SE_ATK_HISSATU, ADDSCORE_SP};
        // The jump attack lands here: it sounds like the third attack but has a score of its own.
        default: return {RESSOUND_SND_SE_ATK_LV3, ADDSCORE_JATK};
    }
}

// Answers the new count.
int StepCombo(Fighter& attacker, const Fighter& target) {
    int& combo = attacker.assist_[Fighter::ASSISTIDX_COMBO_NUM];
    // A hit that comes too late sets the run to 0 instead of 1, so the hit after it is the one
    // that starts a new run.
    const bool continues =
        combo == 0 || target.isYarare() || target.paramI_[Fighter::PARAMI_NOTYARARE_CNT] < kComboGraceFrames;
    const int count = continues ? combo + 1 : 0;
    attacker.ResetComboData();
    // The count is worked out before the reset and written after it, so it stands whatever the
    // reset does to the combo data.
    return combo = count;
}

int DamageOf(const TournamentManager& scene, const Fighter& attacker, const Fighter& target, int base, bool armour) {
    const float rate =
        GameUtil::RateConvert(attacker.playerAbilityEva_, 0, Fighter::kAbilityMax, 1.0f, Fighter::TP_LVRATE_ATK);
    // Ability can only add to the base damage, never take from it.
    int damage = Max(ToInt(rate * base), base);
    // Each step drops its fraction, so changing the order can change the result. A base of 10 with
    // the attacker's aura becomes 20, the user side's rate makes it 18, and the second hit of a
    // run makes it 16, if the character's attack is 100 and nothing else applies.
    const auto scale = [&](int percent, bool applies = true) {
        if (applies) damage = damage * percent / 100;
    };
    scale(FIREBONUS_ATTACK, attacker.IsAura());
    scale(GOGOBONUS_ATTACK, scene.IsGoGo(attacker.teamId_));
    scale(ARMOR_DAMAGE_RATE, armour);
    scale(kExhaustedRate, attacker.IsAssistStateGage0());
    scale(FIREBONUS_DAMAGE, target.IsAura());
    scale(GOGOBONUS_DAMAGE, scene.IsGoGo(target.teamId_));
    scale(attacker.GetChara()->attack_);
    scale(kUserSideRate, !attacker.Is_enemyTeam());
    const int combo = attacker.assist_[Fighter::ASSISTIDX_COMBO_NUM];
    scale(ASSIST_ACTRATE_COMBO[Clamp(combo, 0, ASSIST_ACTRATE_COMBO.Length() - 1)]);
    const int defence = target.GetChara()->deffence_;
    // A defence of 100 leaves the damage as it is and 200 halves it. Zero is answered apart, as it
    // cannot be divided by.
    return defence == 0 ? 0 : damage * 100 / defence;
}

void ShowSpark(const TournamentManager& scene, const Fighter& attacker, const Fighter& target) {
    const int floorY = scene.GetBaseDrawY() + TournamentManager::kFloorY;
    const auto onStage = [&](const Fighter& fighter, const Box& box) {
        // Heights in the arena grow upwards and on the stage downwards, hence the subtraction from
        // the floor.
        return Rect(TournamentManager::ToStageX(ToInt(fighter.pos_.x_ + box.left)),
                    floorY - ToInt(fighter.pos_.y_ + box.top), box.width, box.height);
    };
    const Point at =
        TournamentManager::GetHitEffect(onStage(attacker, HitBoxOf(attacker)), onStage(target, BodyOf(target)));
    const Point stage = TournamentManager::GetStageOrigin();
    AddEffectAnime(EFID_TM_HIT, stage.X + at.X, stage.Y + at.Y, 0, attacker.GetHitEffIndex());
}

bool AimsAt(Fighter& fighter, const Fighter& other) {
    return fighter.Get_saveTarget_tournamentPlayer()->Is_samePlayer(other);
}

}  // namespace

void TournamentManager::Collision() {
    for (const auto& p1 : Get_tournamentPlayerList1()) {
        for (const auto& p2 : Get_tournamentPlayerList2()) {
            // The first side's blow is settled first and may already have changed the other's act
            // when the answering blow is tested.
            Collision_attack(*p1, *p2);
            Collision_attack(*p2, *p1);
            Collision_proc(*p1, *p2, COLLISIONMODE_DIV);
            // The walls come after the pushing, since that may have moved a body into one.
            Collision_wall(*p1, *p2);
        }
    }
    Fighter& user = *Get_user_tournamentPlayer();
    Collision_wall_cameraTarget(user, *user.Get_target_tournamentPlayer());

    // The pairs above leave the beaten out, who would otherwise be blown through a wall.
    for (const auto& fighter : bp_) {
        if (!fighter->Is_powerP_0()) continue;
        const int half = HalfWidthOf(*fighter);
        fighter->pos_.x_ = std::clamp<float>(fighter->pos_.x_, WALLPX_LEFT + half, WALLPX_RIGHT - half);
    }
}

// A guarded blow brings the target's side fire, but no score, no combo step and no damage from
// here; everything else goes through LandHit.
void TournamentManager::Collision_attack(Fighter& attacker, Fighter& target) {
    if (!attacker.IsAttackCollision() || attacker.Is_powerP_0() || target.Is_powerP_0()) return;
    // With an invincibleTime_ of 10, counts 0 to 9 of the target's act let the blow pass and count
    // 10 can be hit.
    if (target.actCnt_ < target.GetAct()->invincibleTime_) return;
    if (!Touches(attacker, HitBoxOf(attacker), target)) return;

    ++attacker.actAttackHitNum_;
    if (target.actId_ == ACT_GUARD) {
        target.ChangeActAtkGuard(attacker.actId_);
        Add_firePoint(target.teamId_, FIREADD_GUARD);
    } else {
        LandHit(attacker, target);
    }
}

void TournamentManager::LandHit(Fighter& attacker, Fighter& target) {
    AppData& app = AppData::GetInstance();
    const Ref<AttackData> attack = attacker.GetAct()->GetAttackData();
    const bool exhausted = attacker.IsAssistStateGage0();
    // Armour comes from the attack's data: one flag grants it outright, the other only while the
    // attacker's assist gauge is empty.
    const bool armour = (attack->flag_ & AttackData::FLAG_ARMOR_CHARGE) != 0 ||
                        (exhausted && (attack->flag_ & AttackData::FLAG_ARMOR_CHARGE_STAMINA0) != 0);

    const Impact impact = ImpactOf(attacker.actId_);
    app.PlaySe(impact.sound);
    AddScore(attacker.teamId_, impact.score);
    // This must come before the target's act changes: StepCombo asks whether the target is still
    // reeling from an earlier hit, and afterwards this very hit would answer yes. DamageOf then
    // reads the new count.
    const int combo = StepCombo(attacker, target);
    if (!attacker.Is_enemyTeam()) comboNumMax_ = Max(comboNumMax_, combo);

    if (armour) {
        target.Start_armorCnt();
    } else {
        // The attack names its reactions by their place in actData_, not by act id, so the id is
        // looked up there.
        target.ChangeAct(app.actData_[target.IsInAir() ? attack->atk_yarareAir_ : attack->atk_yarareGround_]->actId_);
    }
    const int damage = DamageOf(*this, attacker, target, attack->atk_damage_, armour);
    target.AddDamage(damage);

    ShowSpark(*this, attacker, target);
    // The count starts at 0, so a new hit replaces a number that is still rising and begins its
    // rise afresh.
    target.hit_ = {Fighter::HITSTATE_EFF, 0, damage, exhausted ? RESCOM_SEB_NUMBER27 : RESCOM_SEB_NUMBER11};
    Add_firePoint(attacker.teamId_, FIREADD_ATTACKHIT);
    Add_firePoint(target.teamId_, FIREADD_DAMAGE);
}

// On each axis the point lies midway between the two inner edges, which is the middle of the
// overlap, or of the gap if there is none. Spans of 10 to 30 and 20 to 50 sort to 10, 20, 30, 50
// and give 25.
Point TournamentManager::GetHitEffect(const Rect& a, const Rect& b) {
    const auto middle = [](Table<int, 4> edges) {
        std::sort(edges.begin(), edges.end());
        return (edges[1] + edges[2]) / 2;
    };
    return {middle({a.Left(), a.Right(), b.Left(), b.Right()}), middle({a.Top(), a.Bottom(), b.Top(), b.Bottom()})};
}

// A beaten fighter is walked through, unless the other still aims at it.
bool TournamentManager::AreSolid(Fighter& p1, Fighter& p2) const {
    const bool firstStands = !p1.Is_powerP_0();
    const bool secondStands = !p2.Is_powerP_0();
    // During the K.O. state everyone is solid, even a beaten pair; otherwise at least one of the
    // two must still stand.
    return state_ == STATE_KO || (firstStands && AimsAt(p1, p2)) || (secondStands && AimsAt(p2, p1)) ||
           (firstStands && secondStands);
}

void TournamentManager::Collision_proc(Fighter& p1, Fighter& p2, int mode) const {
    if (!AreSolid(p1, p2) || !Touches(p1, BodyOf(p1), p2)) return;
    // Only the half of p2's body counts, so bodies may overlap in part before they are parted. Two
    // common bodies 4 apart overlap by 5, move 2.5 each and end 9 apart.
    const float overlap = BodyOf(p2).left + BodyOf(p2).width - std::abs(p2.pos_.x_ - p1.pos_.x_);
    if (overlap <= 0) return;

    // Positive when p1 is on the left. At equal positions p1 counts as the left one, so the two
    // still come apart.
    const float apart = p1.pos_.x_ <= p2.pos_.x_ ? overlap : -overlap;
    if (mode == COLLISIONMODE_DIV) {
        p1.pos_.x_ -= apart / 2;
        p2.pos_.x_ += apart / 2;
    } else {
        // Here p1 holds its place and p2 takes the whole distance.
        p2.pos_.x_ += apart;
    }
}

void TournamentManager::Collision_wall(Fighter& p1, Fighter& p2) const {
    if (!AreSolid(p1, p2)) return;

    Fighter& left = p1.pos_.x_ < p2.pos_.x_ ? p1 : p2;
    const float pastLeft = WALLPX_LEFT + HalfWidthOf(left) - left.pos_.x_;
    if (pastLeft > 0) PushOffWall(left, &left == &p1 ? p2 : p1, ToInt(pastLeft));

    // Chosen afresh, because the push off the left wall may have moved both.
    Fighter& right = p1.pos_.x_ > p2.pos_.x_ ? p1 : p2;
    const float pastRight = right.pos_.x_ + HalfWidthOf(right) - WALLPX_RIGHT;
    if (pastRight > 0) PushOffWall(right, &right == &p1 ? p2 : p1, -ToInt(pastRight));
}

// One who cannot recoil any further passes half of the recoil on to the attacker.
void TournamentManager::PushOffWall(Fighter& cornered, Fighter& other, int push) const {
    // A positive push goes right, off the left wall, and a negative one left.
    cornered.pos_.x_ += push;
    const int type = cornered.GetAct()->actType_;
    if ((type == ACT_TYPE_GUARD || type == ACT_TYPE_YARARE) && AimsAt(cornered, other)) other.pos_.x_ += push / 2;
    // The step off the wall may have run into the other. Pushing only the other keeps the cornered
    // one from going back into the wall.
    Collision_proc(cornered, other, COLLISIONMODE_PUSH);
}

// The view follows the pair; where it cannot hold both, the one who would leave it is pushed back.
void TournamentManager::Collision_wall_cameraTarget(Fighter& user, Fighter& target) {
    if (state_ != STATE_FIGHT || bgMode_ != BGMODE_SCROLL) return;

    const int half = HalfWidthOf(user);
    const bool userIsLeft = user.pos_.x_ < target.pos_.x_;
    // References to the live positions, so the corrections below move the fighters themselves.
    float& leftX = (userIsLeft ? user : target).pos_.x_;
    float& rightX = (userIsLeft ? target : user).pos_.x_;

    int left = Clamp(bgCameraPos.left, 0, WALLPX_RIGHT - BG_SCREEN_W);
    if (leftX - half < left) {
        // The view would move just far enough to show the left body: with its edge at 100, a
        // position of 95 and a half width of 9, to 86.
        const int wanted = left - ToInt(half - leftX + left);
        // The furthest left that the view can go with the right fighter still inside. If more is
        // wanted, the left fighter is moved right by the difference.
        const int limit = ToInt(rightX) - BG_SCREEN_W + half;
        if (wanted < limit) leftX += limit - wanted;
        left = std::max({wanted, limit, WALLPX_LEFT});
    }
    // Starts from the left edge as just corrected, then mirrors the same steps for the right
    // fighter.
    int right = left + BG_SCREEN_W;
    if (rightX + half > right) {
        const int wanted = right + ToInt(rightX + half - right);
        const int limit = ToInt(leftX) + BG_SCREEN_W - half;
        if (limit < wanted) rightX -= wanted - limit;
        right = std::min({wanted, limit, WALLPX_RIGHT});
    }
    // Both edges are derived from the right one, so the view keeps its width exactly.
    bgCameraPos = {right - BG_SCREEN_W, right};
}

}  // namespace brix::game

// The list of what floats over a person's head.
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/game_util.h"
#include "game/data/store.h"
#include "game/sim/balloon_lines.h"
#include "game/sim/human.h"
#include "game/sim/human_util.h"
#include "ids/common.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

// Balloons share one list with all other effects and differ in their lifetime: theirs is in the
// effect's own duration, not in EFFECT_DATA.
bool IsBalloon(const HumanEffect& effect) {
    return effect.id == EFID_H_FUKIDASHI;
}

// False once the effect has ended.
bool Advance(HumanEffect& effect) {
    const EffectData& data = EFFECT_DATA[effect.id];
    // A negative count is a wait, during which nothing moves. The speed changes before it is
    // applied: a speed of -8 with an acceleration of 1 moves y by -7 on the first tick. After
    // data.time the effect stands still until data.end.
    if (data.type == EFTYPE_VSTOP && effect.count >= 0 && effect.count < data.time) {
        effect.speed += effect.acceleration;
        effect.y += effect.speed;
    }
    // The count passes 0 once, on the tick when the wait is over, so the sound plays once and
    // together with the balloon's start.
    if (IsBalloon(effect) && effect.count == 0 && effect.value == Human::CF_ID_ROGER_ADVERTISE) {
        AppData::GetInstance().PlaySe(RESSOUND_SND_SE_KIRAN2);
    }
    // The wait comes on top of the lifetime: a balloon with a wait of 10 and a duration of 60
    // starts at -10 and ends on its 70th advance.
    return ++effect.count < (IsBalloon(effect) ? effect.duration : data.end);
}

}  // namespace

// The way in for balloons that keeps them to one per person. A newcomer is dropped, not queued,
// even if the present balloon is still waiting. Without rateTerm the kind's rate is ignored.
void Human::Regist_charaFukidashi(int charaFukidashiId, int wait, bool rateTerm, int value1) {
    const BalloonLines& lines = CF_DATA[charaFukidashiId];
    if (rateTerm && GameUtil::Random(BalloonLines::kCertain) >= lines.rate) return;
    if (IsExist_fukidashi()) {
        Log::Info(String("A balloon is already showing; dropped kind ") + charaFukidashiId);
        return;
    }
    AddEffectFukidashi(lines.time, charaFukidashiId, GameUtil::Random(lines.Count()), wait, value1);
}

// Adds without looking for a balloon already there; that check is made in Regist_charaFukidashi.
void Human::AddEffectFukidashi(int fukidashiTime, int fukidashiId, int fukidashiIndex, int wait, int value1) {
    effect_.AddElement({.id = EFID_H_FUKIDASHI,
                        .count = -wait,
                        .duration = fukidashiTime,
                        .value = fukidashiId,
                        .value2 = fukidashiIndex,
                        .value3 = value1});
}

void Human::AddEffectHeart(int id, int sx, int sy, int wait, int type) {
    AddEffectAnime(id, sx, sy, wait, type);
}

// The position is stored as given, unlike in AddEffectVStop, which scales y.
void Human::AddEffectAnime(int id, int sx, int sy, int wait, int value, int value2) {
    effect_.AddElement({.id = id, .count = -wait, .x = sx, .y = sy, .value = value, .value2 = value2});
}

void Human::AddEffectVelocity(int id, int sx, int sy, int wait, int value) {
    AddEffectAnime(id, sx, sy, wait, value);
}

void Human::AddEffectVStop(int id, int sx, int sy, int wait, int value, int value2, int value3) {
    AddEffectVStop(id, sx, sy, wait, value, value2, value3, RESCOM_SEB_NUMBER08);
}

void Human::AddEffectVStop(int id, int sx, int sy, int wait, int value, int value2, int value3, int value4) {
    // Only y is in subpixels, the unit in which Advance adds the speed; x stays unscaled. The
    // movement takes place only if EFFECT_DATA lists the id as EFTYPE_VSTOP.
    effect_.AddElement({.id = id,
                        .count = -wait,
                        .x = sx,
                        .y = sy * Effect::kSubpixels,
                        .speed = GetEffectV0(id),
                        .acceleration = GetEffectA(id),
                        .value = value,
                        .value2 = value2,
                        .value3 = value3,
                        .value4 = value4});
}

// Shows the hearts and credits them as research points at once, without waiting for the effect to
// end. IsExist_effHeart recognises the effect by the icon values passed here, so both must change
// together.
void Human::GiveHearts(int hearts) {
    AddEffectVStop(EFID_GETVALUE_ICON_HUMAN, 0, 0, 0, ICON_STATUS, people::kHeartIcon, hearts, RESCOM_SEB_NUMBER05);
    store::Add_researchPoint(RESEARCHPOINT_HEART, hearts);
}

bool Human::IsExist_fukidashi() const {
    for (const HumanEffect& effect : effect_) {
        if (IsBalloon(effect)) return true;
    }
    return false;
}

bool Human::IsExist_effHeart() const {
    for (const HumanEffect& effect : effect_) {
        // The same id can carry other icons, so the id alone does not prove a heart.
        if (effect.id != EFID_GETVALUE_ICON_HUMAN) continue;
        if (effect.value == ICON_STATUS && effect.value2 == people::kHeartIcon) return true;
    }
    return false;
}

// Hearts, balloon and experience plate share one place over the head, and take it in that order.
bool Human::Check_effStop(int effStopId) const {
    // A plate that is still waiting does not hold back a balloon. kWaiting must therefore rank
    // below kOpening, or plate and balloon would wait for each other.
    if (effStopId == EFFSTOP_FUKIDASHI) return exp_.state >= ExpDisplay::kOpening || IsExist_effHeart();
    return effStopId == EFFSTOP_EXP && exp_.state == ExpDisplay::kWaiting &&
           (IsExist_fukidashi() || IsExist_effHeart());
}

void Human::Remove_fukidashiAll() {
    effect_.RemoveIf(IsBalloon);
}

void Human::Remove_fukidashi(int charaFukidashiId) {
    effect_.RemoveIf([&](const HumanEffect& effect) { return IsBalloon(effect) && effect.value == charaFukidashiId; });
}

void Human::UpdateEffect() {
    for (int i = 0; i < effect_.Size();) {
        // A held balloon does not count on, so it keeps its remaining time. The question is put
        // anew for each entry: a heart that ends earlier in this pass frees a balloon behind it at
        // once.
        const bool isFrozen = IsBalloon(effect_[i]) && Check_effStop(EFFSTOP_FUKIDASHI);
        if (isFrozen || Advance(effect_[i])) {
            ++i;
        } else {
            // The index stays, because the next effect has moved into this place.
            effect_.RemoveElementAt(i);
        }
    }
}

}  // namespace brix::game

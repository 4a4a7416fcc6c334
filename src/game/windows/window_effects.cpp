/*
 * Runs the short-lived effects that a window shows over itself, such as gains, hearts and
 * sparkles. The Add methods append entries to one list, UpdateEffect moves and ages them and
 * erases those that are over, and DrawEffect paints the rest. An entry's count starts at minus its
 * wait, so it is drawn from count 0 on. The type in EFFECT_DATA picks how an entry moves, while
 * its id picks how it is drawn, and the meaning of its values depends on that id.
 */
#include "game/windows/window_effects.h"

#include <algorithm>
#include <cstdlib>

#include "framework/graphics/graphics.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/number_drawing.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/draw/sprite_drawing.h"
#include "game/app/draw/value_drawing.h"
#include "game/app/game_util.h"
#include "game/data/item_data.h"
#include "ids/effect.h"

namespace brix::game {
namespace {

using GameUtil::RateConvert;

constexpr int kSubpixels = Effect::kSubpixels;
// Drift is kept in ten-thousandths of a pixel, because a step in whole pixels would round to 0: 3
// pixels over 60 frames are 500 units a frame.
constexpr int kDriftUnits = 10000;
constexpr int kCentre = Graphics::ANCHOR_CENTER;
constexpr int kRight = Graphics::ANCHOR_RIGHT;
constexpr int kExperiencePlusPadding = 1;

// A heart wobbles three pixels to one side, and rests for its last frames.
void Drift(WindowEffect& effect, int duration) {
    constexpr int kRestFrames = 6;
    constexpr int kLeftwardHeart = 2;
    constexpr int kDistance = 3 * kDriftUnits;
    constexpr int kWobble = kDriftUnits / 10;
    if (effect.count >= duration - kRestFrames) return;
    // The sideways step adds up over the frames, so a zero duration must be kept out of the
    // division.
    if (duration != 0) effect.drift += (effect.value == kLeftwardHeart ? -kDistance : kDistance) / duration;
    effect.drift += RateConvert(GameUtil::Random(100), 0, 99, -kWobble, kWobble);
}

// Works the place out afresh from start and goal instead of adding steps, so rounding errors do
// not pile up.
void Fly(WindowEffect& effect, int time) {
    effect.position.X = RateConvert(effect.count, 0, time, effect.start.X, effect.goal.X);
    effect.position.Y = RateConvert(effect.count, 0, time, effect.start.Y, effect.goal.Y);
}

// Answers whether the effect lives on.
bool Advance(WindowEffect& effect) {
    const EffectData& kind = EFFECT_DATA[effect.id];
    // The slowing kinds move during their first `time` frames, then stand still until `end`.
    const bool slowing = effect.count >= 0 && effect.count < kind.time;
    switch (kind.type) {
        case EFTYPE_VSTOP:
            // The speed changes before it is applied: at speed 100 and acceleration -10, the first
            // step is 90. Y is in subpixels here and shrinks as the effect rises.
            if (slowing) effect.position.Y -= effect.speed += effect.acceleration;
            break;
        case EFTYPE_VSTOP_YOKO:
            if (slowing) effect.position.X += effect.speed += effect.acceleration;
            break;
        case EFTYPE_H_FUKIDASHI: return effect.count < effect.position.X;
        case EFTYPE_HEART2: Drift(effect, kind.end); break;
        case EFTYPE_MOVEPOS: Fly(effect, kind.end); break;
        case EFTYPE_MOVEPOS_PARABOLLA:
            Fly(effect, effect.time);
            // Fly has just set Y anew, so the arc's lift must come after it and does not build up
            // from frame to frame.
            effect.position.Y -= static_cast<int>(GameUtil::GetParabolaValue(effect.height, effect.time, effect.count));
            // Lasts the effect's own time, not the kind's, and tests the count before raising it:
            // with a time of 10, the updates at counts 0 to 9 keep it and the one at 10 ends it.
            return effect.count++ < effect.time;
        default: break;
    }
    return ++effect.count < kind.end;
}

// An icon and a number side by side reach this far from their middle.
int HalfPairWidth(int value) {
    // The sign is dropped before the digits are counted, so -25 and 25 take the same room.
    return GetFig(std::abs(value)) * kFixedDigitWidth / 2 + 14;
}

// `value` and `value2` name the icon, `value3` is the amount and `value4` its digit set.
void DrawGain(Graphics& g, const WindowEffect& effect, int x, int y) {
    const int amount = effect.value3;
    if (effect.value == ICON_STOREPOPULAR) {
        Draw_icon(g, x - 16, y - 19, ICON_STOREPOPULAR, effect.value2);
        Draw_plusValue(g, x, y - 7, amount, effect.value4, kCentre);
    } else if (amount < 2) {
        // An amount below 2 shows the icon alone, without a number.
        Draw_icon(g, x - 8, y - 16, effect.value == ICON_ITEM ? ICON_ITEM_BACK : effect.value, effect.value2);
    } else {
        const int half = HalfPairWidth(amount);
        Draw_icon(g, x - half, y - 16, effect.value, effect.value2);
        Draw_multiValue(g, x + half, y - 13, amount, effect.value4, kRight, 2, DIGIT_TIMES);
    }
}

// Unlike DrawGain, writes a number for any amount. A loss of 30 is passed on as 30 to the minus
// drawing, and zero counts as a gain.
void DrawSignedGain(Graphics& g, const WindowEffect& effect, int x, int y) {
    const int amount = effect.value3;
    const int half = HalfPairWidth(amount);
    Draw_icon(g, x - half, y - 16, effect.value, effect.value2);
    if (amount < 0) {
        Draw_minusValue(g, x + half, y - 13, -amount, RESCOM_SEB_NUMBER12, kRight);
    } else {
        Draw_plusValue(g, x + half, y - 13, amount, RESCOM_SEB_NUMBER08, kRight);
    }
}

// Shared by the drawing and by GetExperienceWidth, so that the measured width fits the picture
// drawn.
Ref<Image> ExperienceLabel() {
    return AppData::GetInstance().resCom_->GetImage(RESCOM_IMG_WND_GDAY_OBJ4);
}

void DrawExperience(Graphics& g, int amount, int x, int y) {
    const Ref<Image> label = ExperienceLabel();
    g.DrawImage(label, x - label->GetWidth() / 2, y - 18);
    Draw_plusValue(g, x, y - 6, amount, RESCOM_SEB_NUMBER_BADGE, kCentre, DIGIT_PLUS, kExperiencePlusPadding);
}

void DrawOne(Graphics& g, const WindowEffect& effect) {
    const AppData& app = AppData::GetInstance();
    const int x = effect.position.X;
    const int y = effect.position.Y;
    // For ids whose Y was stored in subpixels. A case below must read the coordinate in the unit
    // its Add method stored, or the effect lands far from its place.
    const int risenY = y / kSubpixels;
    const auto sparkle = [&](int hold) {
        // Goes round three pictures, each held for `hold` frames: with 4, counts 0 to 3 show
        // picture 0, 4 to 7 picture 1, and 12 starts again.
        DrawSeb(g, x, y, app.resEffect_, RESEFFECT_SEB_DROPITEM, RESEFFECT_IMG_DROPITEM, effect.count / hold % 3);
    };
    switch (effect.id) {
        case EFID_HEART_MINI:
            DrawCommonSeb(g, x + effect.drift / kDriftUnits, y - GetHeartRise(effect.count), RESCOM_SEB_HEART,
                          RESCOM_IMG_HEART, effect.value);
            break;
        case EFID_GET_ICON: Draw_icon(g, x - 8, risenY - 16, effect.value, effect.value2); break;
        case EFID_GETVALUE_ICON: DrawGain(g, effect, x, risenY); break;
        case EFID_GETVALUE_ICON_DEVEL: DrawSignedGain(g, effect, x, risenY); break;
        case EFID_GETVALUE_EXP: DrawExperience(g, effect.value, x, risenY); break;
        case EFID_SUBW_ICONMOVE: Draw_icon(g, x, y, effect.value, effect.value2); break;
        // The value is an index into the item table here, so it must be that of an existing item.
        case EFID_SUBW_PARABOLLA_MOVE: app.itemData_[effect.value]->Draw_icon(g, x, y); break;
        case EFID_SUBW_DEVELSAT:
            DrawSeb(g, x, y, app.resEffect_, RESEFFECT_SEB_SATSMOKE03, RESEFFECT_IMG_SATSMOKE03,
                    GetEffectFrame(effect.id, effect.count));
            break;
        case EFID_SUBW_GETSCORE:
            Draw_scoreValue(g, x, risenY - 13, effect.value, effect.value2, kCentre, DIGIT_UNIT);
            break;
        case EFID_SUBW_GETSCORE_YOKO: Draw_plusValue(g, x / kSubpixels, y, effect.value, effect.value2); break;
        case EFID_KIRAN: sparkle(4); break;
        case EFID_KIRAN_9: sparkle(3); break;
        case EFID_TM_DAMAGE: DrawNumImage(g, RESCOM_SEB_NUMBER11, effect.value, x, risenY - 20, 0, kCentre); break;
        default: break;
    }
}

// The caller scales the axis of movement to subpixels beforehand; speed and acceleration come from
// the id.
WindowEffect MakeSlowingEffect(int id, Point position, int wait, int value, int value2, int value3, int value4) {
    return {.id = id,
            .count = -wait,
            .position = position,
            .speed = GetEffectV0(id),
            .acceleration = GetEffectA(id),
            .value = value,
            .value2 = value2,
            .value3 = value3,
            .value4 = value4};
}

}  // namespace

// The wider of the label and the number, which stand one above the other on the same middle.
int GetExperienceWidth(int amount) {
    return std::max(ExperienceLabel()->GetWidth(),
                    GetPlusValueWidth(amount, RESCOM_SEB_NUMBER_BADGE, kExperiencePlusPadding));
}

void WindowEffects::AddEffectAnime(int id, int sx, int sy, int wait, int value) {
    effects_.push_back({.id = id, .count = -wait, .position = {sx, sy}, .value = value});
}

void WindowEffects::AddEffectHeart(int id, int sx, int sy, int wait, int type) {
    AddEffectAnime(id, sx, sy, wait, type);
}

void WindowEffects::AddEffectVStop(int id, int sx, int sy, int wait, int value, int value2, int value3, int value4) {
    // Only Y is scaled, as the movement is vertical; X stays in whole pixels.
    effects_.push_back(MakeSlowingEffect(id, {sx, sy * kSubpixels}, wait, value, value2, value3, value4));
}

void WindowEffects::AddEffectVStopYoko(int id, int sx, int sy, int wait, int value, int value2, int value3) {
    // The sideways counterpart scales X and leaves Y in whole pixels.
    effects_.push_back(MakeSlowingEffect(id, {sx * kSubpixels, sy}, wait, value, value2, value3, 0));
}

void WindowEffects::AddEffectIconMove(int iconType, int iconIndex, int x1, int y1, int x2, int y2, int wait) {
    // Height and time are passed as 0, which suits a kind that flies straight for the length in
    // its table; an arcing kind would end as soon as its wait is over.
    AddEffectMoveParabolla(EFID_SUBW_ICONMOVE, x1, y1, x2, y2, 0, 0, wait, iconType, iconIndex);
}

void WindowEffects::AddEffectMoveParabolla(int effId, int sx, int sy, int goalX, int goalY, int dis, int time, int wait,
                                           int value1, int value2) {
    // The start is kept beside the position, which the flight overwrites in each update.
    effects_.push_back({.id = effId,
                        .count = -wait,
                        .position = {sx, sy},
                        .start = {sx, sy},
                        .goal = {goalX, goalY},
                        .height = dis,
                        .time = time,
                        .value = value1,
                        .value2 = value2});
}

void WindowEffects::UpdateEffect() {
    for (auto effect = effects_.begin(); effect != effects_.end();) {
        // Erasing already yields the next entry, so stepping on as well would skip one.
        effect = Advance(*effect) ? effect + 1 : effects_.erase(effect);
    }
}

void WindowEffects::DrawEffect(Graphics& g) const {
    for (const WindowEffect& effect : effects_) {
        // Waiting effects are still advanced by UpdateEffect, which brings their count up to 0.
        if (effect.count >= 0) DrawOne(g, effect);
    }
}

}  // namespace brix::game

/*
 * Keeps the running screen effects in one list and ages them frame by frame. The AddEffect
 * functions append an entry whose count starts at minus its wait; UpdateEffect then moves each
 * entry, raises its count and drops it once the count reaches the end given in EFFECT_DATA. Rising
 * gains take their start speed and acceleration from two tables that SetEffectData fills, so it
 * has to run before the first AddEffectVStop.
 */
#include "game/app/draw/screen_effects.h"

#include "framework/base/arithmetic.h"
#include "game/app/app_data.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

Vector<Effect> effect_;
int updates_ = 0;
Table<int, EFID_MAX> effectV0_{};
Table<int, EFID_MAX> effectA_{};

// A timing table lists the ends of its steps in rising order, so the last one is the lifetime:
// EFTIME_SMOKE gives 7.
template <int N>
constexpr int EndOf(const Table<int, N>& timing) {
    return timing[N - 1];
}

// Adds one frame's sideways drift: an even share of the total plus a random jitter. With a
// lifetime of 18 the share is 60000 / 18 = 3333, and from count 12 on the heart no longer drifts.
void SwayHeart(Effect& heart, int lifetime) {
    constexpr int kLastStillFrames = 6;
    constexpr int kTotalDrift = 60000;
    constexpr int kJitter = 10000;
    constexpr int kLeftward = 2;
    if (heart.count >= lifetime - kLastStillFrames) return;
    heart.drift += (heart.value == kLeftward ? -kTotalDrift : kTotalDrift) / lifetime +
                   GameUtil::RateConvert(GameUtil::Random(100), 0, 99, -kJitter, kJitter);
}

void Move(Effect& effect) {
    const EffectData& data = EFFECT_DATA[effect.id];
    const auto accelerate = [&](int& position) {
        effect.speed += effect.acceleration;
        position += effect.speed;
    };
    // This stands before the wait check, so a heart gathers drift while its count is still
    // negative.
    if (data.type == EFTYPE_HEART) SwayHeart(effect, data.end);
    if (effect.count < 0) return;
    if (data.type == EFTYPE_VSTOP && effect.count < data.time) accelerate(effect.y);
    if (data.type == EFTYPE_VSTOP_YOKO && effect.count < data.time) accelerate(effect.x);
    // There is no limit by data.time here: the values bring the coin to a halt at frame 12, and
    // going on with the same acceleration until frame 24 lets it fall back.
    if (data.type == EFTYPE_COIN_AROUND) {
        effect.x += effect.drift;
        accelerate(effect.y);
    }
}

}  // namespace

// Indexed by effect id, so the rows must keep the order of the ids. The header's extern
// declaration gives the table external linkage, which constexpr alone would not.
constexpr Table<EffectData, EFID_MAX> EFFECT_DATA = {{
    {EFTYPE_VSTOP, 10, 7, 25},                             // EFID_GETMONEY
    {EFTYPE_VSTOP, 5, 7, 25},                              // EFID_GETMONEY00
    {EFTYPE_VSTOP, 15, 7, 25},                             // EFID_GETMONEY01
    {EFTYPE_VSTOP, 25, 7, 25},                             // EFID_GETMONEY02
    {EFTYPE_VSTOP, 35, 7, 25},                             // EFID_GETMONEY03
    {EFTYPE_VSTOP, 45, 7, 25},                             // EFID_GETMONEY04
    {EFTYPE_VSTOP, 55, 7, 25},                             // EFID_GETMONEY05
    {EFTYPE_VSTOP, 65, 7, 25},                             // EFID_GETMONEY06
    {EFTYPE_VSTOP, 10, 7, 25},                             // EFID_GETMEDAL_NEW
    {EFTYPE_VSTOP, 6, 7, 25},                              // EFID_GETMEDAL
    {EFTYPE_ANIME, 0, 0, EndOf(EFTIME_SMOKE)},             // EFID_SMOKE00
    {EFTYPE_H_FUKIDASHI, 0, 0, 0},                         // EFID_H_FUKIDASHI
    {EFTYPE_H_FUKIDASHI, 0, 0, 0},                         // EFID_H_FUKIDASHI2
    {EFTYPE_H_FUKIDASHI, 0, 0, 0},                         // EFID_H_FUKIDASHI_GENRE
    {EFTYPE_HEART, 0, 0, EndOf(EFTIME_HEART)},             // EFID_HEART
    {EFTYPE_HEART2, 0, 0, EndOf(EFTIME_HEART)},            // EFID_HEART_MINI
    {EFTYPE_VSTOP, 16, 12, 16},                            // EFID_COIN
    {EFTYPE_COIN_AROUND, 16, 12, 24},                      // EFID_COIN_AROUND
    {EFTYPE_ANIME, 0, 0, 48},                              // EFID_LVUP
    {EFTYPE_VSTOP, 16, 12, 24},                            // EFID_GET_TECH
    {EFTYPE_VSTOP, 12, 10, 19},                            // EFID_GET_GENRE
    {EFTYPE_VSTOP, 12, 10, 19},                            // EFID_GET_ICON
    {EFTYPE_VSTOP, 12, 10, 19},                            // EFID_GET_EXP
    {EFTYPE_VSTOP, 12, 10, 19},                            // EFID_GETVALUE_ICON
    {EFTYPE_VSTOP, 12, 6, 26},                             // EFID_GETVALUE_ICON_HUMAN
    {EFTYPE_VSTOP, 30, 12, 24},                            // EFID_GETVALUE_ICON_DEVEL
    {EFTYPE_VSTOP, 12, 10, 19},                            // EFID_GETVALUE_EXP
    {EFTYPE_MOVEPOS, 0, 0, 12},                            // EFID_SUBW_ICONMOVE
    {EFTYPE_MOVEPOS_PARABOLLA, 0, 0, 12},                  // EFID_SUBW_PARABOLLA_MOVE
    {EFTYPE_ANIME, 0, 0, EndOf(EFTIME_DEVELSAT)},          // EFID_SUBW_DEVELSAT
    {EFTYPE_VSTOP, 12, 10, 19},                            // EFID_SUBW_GETSCORE
    {EFTYPE_VSTOP_YOKO, 8, 4, 16},                         // EFID_SUBW_GETSCORE_YOKO
    {EFTYPE_NO, 7, 10, 38},                                // EFID_GET_STOREPOPULAR: hops along its own parabola
    {EFTYPE_ANIME, 0, 0, EndOf(EFF_RECOVER02_TIME)},       // EFID_RECOVER02
    {EFTYPE_ANIME, 0, 0, EndOf(EFF_RECOVER00_TIME)},       // EFID_RECOVER00
    {EFTYPE_ANIME, 0, 0, EndOf(EFF_RECOVER01_TIME)},       // EFID_RECOVER01
    {EFTYPE_ANIME, 0, 0, 9},                               // EFID_KIRAN
    {EFTYPE_ANIME, 0, 0, 9},                               // EFID_KIRAN_9
    {EFTYPE_ANIME, 0, 0, 15},                              // EFID_KIRAKIRA
    {EFTYPE_ANIME, 0, 0, 6},                               // EFID_TM_HIT
    {EFTYPE_ANIME, 0, 0, 6},                               // EFID_TM_JUMPSMOKE
    {EFTYPE_ANIME, 0, 0, 40},                              // EFID_GET_HEART
    {EFTYPE_ANIME, 0, 0, EndOf(EFTIME_FIREBAR)},           // EFID_DISP_FIREBAR
    {EFTYPE_VSTOP, -10, 5, 10},                            // EFID_TM_DAMAGE
    {EFTYPE_ANIME, 0, 0, EndOf(EFTIME_OPEN)},              // EFFID_OPEN
    {EFTYPE_ANIME, 0, 0, EndOf(CONTINUECOIN_ANIME_TIME)},  // EFFID_CONTINUECOIN
    {EFTYPE_ANIME, 0, 0, BUILD_ANIME_TIME},                // EFFID_BUILD
}};

void SetEffectData() {
    for (int id = 0; id < EFID_MAX; ++id) {
        const EffectData& data = EFFECT_DATA[id];
        // A distance of 10 goes in as 1000 hundredths over 7 frames. Scattered coins are skipped
        // because AddEffectCoinAround works out values for each coin.
        if (data.type != EFTYPE_VSTOP && data.type != EFTYPE_VSTOP_YOKO) continue;
        effectV0_[id] = ToInt(GameUtil::SetVStop(data.distance * Effect::kSubpixels, data.time));
        effectA_[id] = ToInt(GameUtil::SetAStop(data.distance * Effect::kSubpixels, data.time));
    }
}

int GetEffectV0(int id) {
    return effectV0_[id];
}

int GetEffectA(int id) {
    return effectA_[id];
}

// The curve is built once, on the first call, for the 18 frames of EFTIME_HEART. The count is used
// directly as the index, so it has to be that of a heart whose wait is over.
int GetHeartRise(int count) {
    static const Array<float> EFPY_HEART = GameUtil::SetMoveData1(10, EFTIME_HEART[EFTIME_HEART.Length() - 1]);
    return ToInt(EFPY_HEART[count]);
}

// For the one animated id, count 7 lies past 3 and 6 but before 9 and gives step 2; from 12 on the
// answer falls back to step 0.
int GetEffectFrame(int id, int count) {
    return id == EFID_SUBW_DEVELSAT ? TimingStep(EFTIME_DEVELSAT, count, 0) : 0;
}

// y is kept in hundredths because Move adds the speed to it, while startY stays in whole pixels.
// With a wait of 3 added at update 100, `shows` is 103, the update in which the count reaches 0.
void AddEffectVStop(int id, int sx, int sy, int wait, int value, int value2, int value3) {
    effect_.Add({.id = id,
                 .count = -wait,
                 .x = sx,
                 .y = sy * Effect::kSubpixels,
                 .speed = GetEffectV0(id),
                 .acceleration = GetEffectA(id),
                 .value = value,
                 .value2 = value2,
                 .value3 = value3,
                 .startY = sy,
                 .added = updates_,
                 .shows = updates_ + wait});
}

void AddEffectAnime(int id, int sx, int sy, int wait, int value) {
    effect_.Add({.id = id, .count = -wait, .x = sx, .y = sy, .value = value});
}

void AddEffectParabola(int id, int sx, int sy, int wait, int value) {
    AddEffectAnime(id, sx, sy, wait, value);
}

void AddEffectVelocity(int id, int sx, int sy, int wait, int value) {
    AddEffectAnime(id, sx, sy, wait, value);
}

void AddEffectHeart(int id, int sx, int sy, int wait, int drift, int direction) {
    effect_.Add({.id = id, .count = -wait, .x = sx, .y = sy, .drift = drift, .value = direction});
}

// A sideways draw of 2 gives -3 pixels, or -300 / 12 = -25 hundredths a frame. The rise varies
// around 16 pixels, so speed and acceleration are worked out per coin instead of read from the
// tables.
void AddEffectCoinAround(int id, int sx, int sy, int wait, int /*value*/) {
    const EffectData& data = EFFECT_DATA[EFID_COIN_AROUND];
    const int sideways = (GameUtil::Random(10) - 5) * Effect::kSubpixels;
    const int rise = (data.distance + GameUtil::Random(6) - 3) * Effect::kSubpixels;
    effect_.Add({.id = id,
                 .count = -wait,
                 .x = sx * Effect::kSubpixels,
                 .y = sy * Effect::kSubpixels,
                 .speed = ToInt(GameUtil::SetVStop(rise, data.time)),
                 .acceleration = ToInt(GameUtil::SetAStop(rise, data.time)),
                 .drift = sideways / data.time});
}

void UpdateEffect() {
    // Nothing ages during a capture; updates_ stops too, which keeps `shows` in line with the
    // counts.
    if (GameScreen::Get().Is_captureState()) return;
    ++updates_;
    for (Effect& effect : effect_) {
        Move(effect);
        // The count passes this value once, so the sound plays a single time, as the first step
        // ends.
        if (effect.id == EFFID_CONTINUECOIN && effect.count == CONTINUECOIN_ANIME_TIME[0]) {
            AppData::GetInstance().PlaySe(RESSOUND_SND_SE_04_KIRAN3);
        }
        ++effect.count;
    }
    // Runs after the loop, since removing inside it would upset the iteration. With an end of 25
    // an effect is moved at counts 0 to 24.
    effect_.RemoveIf([](const Effect& effect) { return effect.count >= EFFECT_DATA[effect.id].end; });
}

void RemoveeEffect() {
    effect_.Clear();
}

const Vector<Effect>& GetEffects() {
    return effect_;
}

Vector<Effect>& GetEffectsToPaint() {
    return effect_;
}

}  // namespace brix::game

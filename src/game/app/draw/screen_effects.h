// Short animations over the game view: rising gains, smoke, coins, sparkles, hit sparks. Positions are map
// coordinates of the camera, with y growing upwards, except for the few kinds that belong to a window or a bar.
// They are drawn above the store (pictures/screen_effects_drawing.h).
#pragma once

#include "framework/base/table.h"
#include "framework/base/vector.h"
#include "game/app/draw/effect_ids.h"
#include "game/app/draw/label_lift.h"

namespace brix {
class Graphics;
}

namespace brix::game {

enum EffectType {
    EFTYPE_NO,
    EFTYPE_VSTOP,       // slows to a halt along y
    EFTYPE_VSTOP_YOKO,  // the same along x
    EFTYPE_PARABOLA,
    EFTYPE_VELOCITY,
    EFTYPE_ANIME,
    EFTYPE_H_FUKIDASHI,
    EFTYPE_HEART,
    EFTYPE_HEART2,
    EFTYPE_COIN_AROUND,
    EFTYPE_MOVEPOS,
    EFTYPE_MOVEPOS_PARABOLLA,
};

// An effect covers `distance` pixels in `time` frames and is gone after `end` frames.
struct EffectData {
    EffectType type;
    int distance;
    int time;
    int end;
};

// Timing tables: the frame count at which each step of an animation ends.
inline constexpr Table EFTIME_SMOKE = {1, 2, 4, 6, 7};
inline constexpr Table EFTIME_SMOKE_BIG = {4, 8, 12};
inline constexpr Table EFTIME_OPEN = {2, 4, 8, 43};
inline constexpr Table EFTIME_DEVELSAT = {3, 6, 9, 12};
inline constexpr Table EFTIME_HEART = {18};
inline constexpr Table EFF_RECOVER00_TIME = {4, 8, 12, 16, 20, 24};
inline constexpr Table EFF_RECOVER00_SEBF = {0, 1, 2, 3, -1, -1};
inline constexpr Table EFF_RECOVER01_TIME = {4, 8, 12, 16};
inline constexpr Table EFF_RECOVER02_TIME = {4, 8, 12, 16, 20, 24};
inline constexpr Table EFF_RECOVER02_SEBF = {0, 1, 2, 1, 2, 3};
inline constexpr Table CONTINUECOIN_ANIME_TIME = {14, 24};
inline constexpr int CONTINUECOIN_ANIME_HEIGHT = 29;
inline constexpr int BUILD_ANIME_TIME = 14;
// The fire bar over a person: the bar rises, hops, and is gone (Human::FIREBAR_ANIME).
inline constexpr Table EFTIME_FIREBAR = {20, 28, 58};

extern const Table<EffectData, EFID_MAX> EFFECT_DATA;

// A coordinate along which an effect moves, with its speed and acceleration, is kept in hundredths of a pixel.
struct Effect {
    static constexpr int kSubpixels = 100;

    int id = 0;
    int count = 0;  // Negative while the effect waits.
    int x = 0;
    int y = 0;
    int speed = 0;
    int acceleration = 0;
    int drift = 0;  // Sideways, for hearts and scattered coins.
    int value = 0;
    int value2 = 0;
    int value3 = 0;
    int startY = 0;  // Whole pixels, for the rising ones.
    // The update in which the effect was added: the gains added together at one point are one play's run of
    // payments, while a gain added later there is another payment, with its own place among the floor's labels.
    int added = 0;
    // The update in which it shows, once its wait is over: each of a medal game's payments, added together with
    // their own waits, takes its place among the floor's labels from then, as its own.
    int shows = 0;
    LabelLift lift;  // Over the floor's other labels, for the rising gains.
};

void AddEffectVStop(int id, int sx, int sy, int wait, int value, int value2 = 0, int value3 = 0);
void AddEffectAnime(int id, int sx, int sy, int wait, int value);
void AddEffectParabola(int id, int sx, int sy, int wait, int value);
void AddEffectVelocity(int id, int sx, int sy, int wait, int value);
void AddEffectHeart(int id, int sx, int sy, int wait, int drift, int direction);
void AddEffectCoinAround(int id, int sx, int sy, int wait, int value);

void UpdateEffect();
void RemoveeEffect();
// Oldest first.
const Vector<Effect>& GetEffects();
// The same list for its painter, which keeps in each rising gain the lift that it chose.
Vector<Effect>& GetEffectsToPaint();

// Works out the start speed and acceleration of every kind.
void SetEffectData();
int GetEffectV0(int id);
int GetEffectA(int id);
int GetEffectFrame(int id, int count);
// How far a heart has risen, in pixels, `count` frames after it appeared; shared by the floor and the windows.
int GetHeartRise(int count);

// The first step of a timing table that has not ended at `count`, else `pastEnd`.
template <int N>
constexpr int TimingStep(const Table<int, N>& ends, int count, int pastEnd = N - 1) {
    for (int step = 0; step < N; ++step) {
        if (count < ends[step]) return step;
    }
    return pastEnd;
}

}  // namespace brix::game

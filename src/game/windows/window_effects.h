// The short-lived effects that a window draws over itself: rising numbers, flying icons, sparkles. They move like the
// screen effects of the same EffectId, in the window's own coordinates, and appear after `wait` updates.
#pragma once

#include <vector>

#include "framework/base/point.h"
#include "ids/common.h"

namespace brix {
class Graphics;
}

namespace brix::game {

struct WindowEffect {
    int id = 0;
    // Negative while the effect waits.
    int count = 0;
    // On the axis along which an effect slows to a halt, in hundredths of a pixel.
    Point position;
    int speed = 0;
    int acceleration = 0;
    // Sideways, in ten-thousandths of a pixel.
    int drift = 0;

    // A flight from one point to another, along an arc if it has a height.
    Point start;
    Point goal;
    int height = 0;
    int time = 0;

    // What is shown; each kind reads them in its own way.
    int value = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
};

// How wide the experience that rises as an `EFID_GETVALUE_EXP` of this amount stands, its label or its number.
int GetExperienceWidth(int amount);

class WindowEffects {
public:
    void AddEffectAnime(int id, int sx, int sy, int wait, int value);
    void AddEffectVelocity(int id, int sx, int sy, int wait, int value) { AddEffectAnime(id, sx, sy, wait, value); }
    void AddEffectHeart(int id, int sx, int sy, int wait, int type);
    void AddEffectVStop(int id, int sx, int sy, int wait, int value, int value2 = 0, int value3 = 0,
                        int value4 = RESCOM_SEB_NUMBER08);
    void AddEffectVStopYoko(int id, int sx, int sy, int wait, int value, int value2 = 0, int value3 = 0);
    void AddEffectIconMove(int iconType, int iconIndex, int x1, int y1, int x2, int y2, int wait);
    void AddEffectMoveParabolla(int effId, int sx, int sy, int goalX, int goalY, int dis, int time, int wait,
                                int value1, int value2);

    void UpdateEffect();
    void DrawEffect(Graphics& g) const;
    void RemoveeEffect() { effects_.clear(); }

    // Oldest first.
    const std::vector<WindowEffect>& GetEffects() const { return effects_; }

private:
    std::vector<WindowEffect> effects_;
};

}  // namespace brix::game

#include "game/state/speed_up_mode.h"

#include "game/app/game_util.h"
#include "game/app/translate.h"
#include "game/state/month_clock.h"
#include "ids/plazmora.h"

namespace brix::game {

// Starting from none, it clears a leftover stop and leftover minutes. Adding to a stock that is
// not empty keeps both.
void SpeedUpMode::Add_speedUpMode(int num) {
    if (Get_speedUpModeNum() == 0) {
        speedUpAry_[SPEEDUPIDX_STATE] = SPEEDUP_STATE_ACTIVE;
        speedUpAry_[SPEEDUPIDX_MINUTE] = 0;
    }
    speedUpAry_[SPEEDUPIDX_NUM] = Get_speedUpModeNum() + num;
}

bool SpeedUpMode::Is_speedUpMode() const {
    return Get_speedUpModeNum() > 0 && !IsStopped();
}

// Minutes past the end carry over to the next speed-up: 5 short of SPEEDUP_TIME, a step of 8 takes
// one off and leaves 3 used. One call takes off at most one.
void SpeedUpMode::Proc_speedUp(int minute) {
    if (!Is_speedUpMode()) return;
    int used = GetMinutesUsed() + minute;
    if (used >= SPEEDUP_TIME) {
        used -= SPEEDUP_TIME;
        speedUpAry_[SPEEDUPIDX_NUM] = Get_speedUpModeNum() - 1;
    }
    speedUpAry_[SPEEDUPIDX_MINUTE] = used;
}

void SpeedUpMode::Proc_touchButton_speedUp() {
    speedUpAry_[SPEEDUPIDX_STATE] = IsStopped() ? SPEEDUP_STATE_ACTIVE : SPEEDUP_STATE_STOP;
}

int SpeedUpMode::Get_speedUp_drawSebId() const {
    if (Get_speedUpModeNum() <= 0) return RESPLAZMORA_SEB_SPEEDUP_NONE;
    return IsStopped() ? RESPLAZMORA_SEB_SPEEDUP_STOP : RESPLAZMORA_SEB_SPEEDUP_ACTIVE;
}

// With a third used, 66.67 is left and gives 66; under one percent left gives 0.
int SpeedUpMode::Get_speedUp_rate() const {
    // In floats, so that what is left is truncated, not what is used.
    return static_cast<int>(GameUtil::RateConvert(GetMinutesUsed(), 0, SPEEDUP_TIME, 100.0f, 0.0f));
}

String SpeedUpMode::Get_ableMonthStr() {
    return LT("<0>ヵ月", SPEEDUP_TIME / kMinutesPerMonth);
}

}  // namespace brix::game

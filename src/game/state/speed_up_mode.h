// The bought charges that run the game at double speed, three months each.
#pragma once

#include <array>

#include "framework/base/string.h"
#include "framework/io/secure/secure_number.h"

namespace brix::game {

inline constexpr int SPEEDUPIDX_STATE = 0;
inline constexpr int SPEEDUPIDX_MINUTE = 1;  // used of the current charge
inline constexpr int SPEEDUPIDX_NUM = 2;

inline constexpr int SPEEDUP_STATE_ACTIVE = 0;
inline constexpr int SPEEDUP_STATE_STOP = 1;

// The clock minutes of one charge.
inline constexpr int SPEEDUP_TIME = 4320;

class SpeedUpMode {
public:
    // The first charge starts running at once.
    void Add_speedUpMode(int num);
    int Get_speedUpModeNum() const { return speedUpAry_[SPEEDUPIDX_NUM]; }
    bool Is_speedUpMode() const;
    void Proc_speedUp(int minute);
    void Proc_touchButton_speedUp();

    int Get_speedUp_drawSebId() const;
    // What is left of the current charge, in percent.
    int Get_speedUp_rate() const;
    static String Get_ableMonthStr();

    std::array<SecureInt, 3> speedUpAry_{};

private:
    int GetMinutesUsed() const { return speedUpAry_[SPEEDUPIDX_MINUTE]; }
    bool IsStopped() const { return static_cast<int>(speedUpAry_[SPEEDUPIDX_STATE]) != SPEEDUP_STATE_ACTIVE; }
};

}  // namespace brix::game

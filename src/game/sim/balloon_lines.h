// What people say: for each kind of balloon, how likely it is to show, for how long, and the lines to choose from.
#pragma once

#include "framework/base/table.h"
#include "game/sim/human_constants.h"

namespace brix::game {

inline constexpr int CF_TIME_NORMAL = 30;

struct BalloonLines {
    static constexpr int kCertain = 10000;

    int Count() const;

    int rate;  // out of kCertain
    int time;
    Table<const char*, 11> str_fukidashi;
};

extern const Table<BalloonLines, HumanConstants::CF_ID_MAX> CF_DATA;

}  // namespace brix::game

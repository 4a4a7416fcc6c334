// The timing and the layout of the tournament's show.
#pragma once

#include "framework/base/point.h"
#include "framework/base/table.h"

namespace brix::game {

// The frame marks of the curtain's first opening, and of its later moves.
inline constexpr Table TMTIME_CURTAION_OPEN = {10, 28, 38};
inline constexpr Table TMTIME_CURTAION_OPEN2 = {5, 23, 38};
// The top, middle and bottom of its picture, as x, y, w, h.
inline constexpr Table<Table<int, 4>, 3> TBDATA_CURTAIN = {{{0, 0, 40, 7}, {0, 7, 40, 19}, {0, 26, 40, 4}}};

// The frames that each state of the show lasts; -1 where a condition ends it.
inline constexpr auto TMSTATE_TIME = [] {
    constexpr int opening = TMTIME_CURTAION_OPEN[2];
    constexpr int curtain = TMTIME_CURTAION_OPEN2[2];
    // clang-format off
    return Table{-1, 0, opening, 20, 20, 60, 60, 20, 50, -1, 30, 40, curtain,  // to the end of the first match
                 curtain, 20, 60, 60, 20, 50, -1, 30, 40, curtain,             // the second
                 curtain, -1, 30, 30, 10, -1, -1, -1, 30, 30, -1, 30, 12};     // the award
    // clang-format on
}();
inline constexpr Table ANIME_AWARD = {15, 30, 10, 30, 10, 10, 5, 30, 5, 0, 0, -1};

// The two machines, and where the two teams enter.
inline constexpr int TM_POS_AX = 15;
inline constexpr int TM_POS_AY = 2;
inline constexpr Table TM_GAMEMACHINE_PX = {TM_POS_AX + 14, 226 - TM_POS_AX};
inline constexpr int TM_GAMEMACHINE_PY = TM_POS_AY + 144;
inline constexpr Table<Point, 2> TM_APPEARSETPOS = {{{17, 167}, {223, 167}}};

inline constexpr Table GALLERYFUKIDASHI_STR = {"ウォー", "キャー", "ワー", "ステキ―"};

}  // namespace brix::game

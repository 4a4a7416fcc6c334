// The constants of the event screens, the game room, the high-score challenge and the yearly awards. Times are in
// frames; a stage of -1 ends on a condition.
#pragma once

#include "framework/base/point.h"
#include "framework/base/table.h"

namespace brix::game {

// The x positions of people who line up left and right of the middle.
inline constexpr Table YOKOLINE_POS_L = {95, 40};
inline constexpr Table YOKOLINE_POS_R = {145, 200};
inline constexpr Table YOKOLINE_POS_L2 = {80, 50};
inline constexpr Table YOKOLINE_POS_R2 = {160, 190};

inline constexpr Table GAMEROOM_ANIME_START = {10, 40};
inline constexpr Table GAMEROOM_BONUS_RATE = {50, 0, 10, 10};
inline constexpr Table GR_SIMPLEANIME = {10, -1, 10};
inline constexpr Table GAMEEVENT_LISTUP_TERM = {1, 4, 9, 16, 24, 36, 50, 65};
inline constexpr Table gameRoomUp_activiy = {5, 30};
inline constexpr Table gameRoomUp_genrePoint = {5, 20};

inline constexpr Table<Table<int, 7>, 4> EFFV_POS = {{
    {25, 167, 20, 148, 187, 66, 0},
    {52, 158, 18, 99, 148, 62, -1},
    {52, 94, 21, 83, 142, 62, -1},
    {43, 176, 19, 116, 153, 66, -1},
}};
inline constexpr Table EFFVALUE_ANIME = {0, 15, -1, 12, -1, 12, 0};

// Three ranges of bonuses for each band of levels.
inline constexpr Table CAP_GETBONUS_TERMLV = {1, 4, 7, 9};
inline constexpr Table<Table<Table<int, 2>, 3>, 4> CAP_GETBONUS_DATA = {{
    {{{1, 3}, {1, 3}, {3, 10}}},
    {{{2, 6}, {2, 6}, {6, 20}}},
    {{{3, 9}, {3, 9}, {9, 40}}},
    {{{4, 12}, {4, 12}, {12, 80}}},
}};

inline constexpr Point HCPOS_GAMEMACHINE{105, 123};
inline constexpr Point HCPOS_OLDER{104, 141};
inline constexpr Point HCPOS_ASSO{190, 137};

inline constexpr Table YEARAWARDS_ANIME_CHARAMOVE = {20, 30};
inline constexpr Table YEARAWARDS_ANIME = {5, 30, 5, 50, YEARAWARDS_ANIME_CHARAMOVE[1], 30, 30};

// A jump for joy: standing, in the air, and standing again.
inline constexpr Table CAP_JUMP_TIME = {4, 14, 18};

}  // namespace brix::game

// The constants of the game-development windows. Texts are untranslated, and times are in frames.
#pragma once

#include "framework/base/table.h"

namespace brix::game {

// The three base values behind DEVELMODE_RANDOM_DATA; changing one shifts its column in all six
// rows.
inline constexpr int DRD_B00 = 210;
inline constexpr int DRD_B01 = 450;
inline constexpr int DRD_B02 = 900;

inline constexpr auto DEVELMODE_RANDOM_DATA = [] {
    const auto row = [](int tenths) {
        // Multiplies before dividing, since 15 / 10 alone would truncate to 1: row(15) gives 315,
        // 675, 1350.
        return Table{DRD_B00 * tenths / 10, DRD_B01 * tenths / 10, DRD_B02 * tenths / 10};
    };
    return Table{row(10), row(20), row(20), row(20), row(20), row(15)};
}();

inline constexpr Table DEVEL_CLERKWORK_INTERVAL = {7, 5, 3};
// Entries 0 to 2 hold text; the five empty ones line up with the 100s and 40s in the two tables
// below.
inline constexpr Table DEVEL_FUKIDASHI_STR = {"うーむ", "やるぞ!", "まかせて!", "", "", "", "", ""};
inline constexpr Table DEVEL_FUKIDASHI_RATE = {20, 20, 20, 100, 100, 100, 100, 100};
inline constexpr Table DEVEL_FUKIDASHI_TIME = {30, 30, 30, 40, 40, 40, 40, 40};
// Ascending pairs that never overlap but leave gaps: 7 and 12 fall in none.
inline constexpr Table<Table<int, 2>, 4> DEVEL_GAMEPARAMUP_DATA = {{{1, 3}, {4, 6}, {8, 11}, {13, 18}}};
inline constexpr int DEVEL_INCOME_EVARATE = 50;

inline constexpr int ANIME_DEVEL_MSG_SGROLLTIME = 20;
inline constexpr int ANIME_GAMEDEVEL_ITEMTHROW_TIME = 12;
inline constexpr Table ANIME_GAMEDEVEL_ITEMUP_TIME = {12, 24};
inline constexpr Table ANIME_LOCATIONTEST_ONE = {12, 22, 32};
// Both rows are equal, so either index gives the same four numbers.
inline constexpr Table<Table<int, 4>, 2> DRAW_WB_POSDATA = {{{34, 70, 56, 38}, {34, 70, 56, 38}}};

}  // namespace brix::game

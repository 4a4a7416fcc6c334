// The ids of the game's forms.
#pragma once

namespace brix::game {

// No two ids share a value. They run from 0 to 9 without a gap.
inline constexpr int FORMID_BOOT = 0;
inline constexpr int FORMID_TITLE = 1;
inline constexpr int FORMID_SOCCER = 2;
inline constexpr int FORMID_RANK = 3;
inline constexpr int FORMID_SUB = 4;
inline constexpr int FORMID_DEBUG = 5;
inline constexpr int FORMID_TEST = 6;
inline constexpr int FORMID_RACE = 7;
inline constexpr int FORMID_PRINT = 8;
inline constexpr int FORMID_GAME = 9;
// From here the ids jump to the 900s and have gaps: 904, 906, 911 and 914 are not defined here. An
// array indexed by form id would be mostly empty.
inline constexpr int FORMID_CONNECT = 902;
inline constexpr int FORMID_LINEUP = 903;
inline constexpr int FORMID_INSTALL_BONUS = 905;
inline constexpr int FORMID_TAPJOY = 907;
inline constexpr int FORMID_LANGUAGE = 908;
inline constexpr int FORMID_HTTP = 909;
inline constexpr int FORMID_KEYBOARD = 910;
inline constexpr int FORMID_RANKING = 912;
inline constexpr int FORMID_NEWS = 913;
inline constexpr int FORMID_MIGRATION = 915;

}  // namespace brix::game

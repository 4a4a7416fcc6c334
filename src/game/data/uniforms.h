// The clerks' uniforms.
#pragma once

#include "framework/base/table.h"

namespace brix::game {

inline constexpr Table UNIFORM_NAME = {"ﾌﾞﾙｰ", "ﾊﾟｰﾌﾟﾙ", "ｲｴﾛｰ", "ｸﾞﾘｰﾝ", "ﾚｯﾄﾞ", "ﾌﾞﾗｯｸ", "着ぐるみ"};
// The frame of the badge, by uniform and gender.
inline constexpr Table<Table<int, 2>, 7> UNIFORM_FRAME = {{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 7}}};
// Added to a clerk's body image.
inline constexpr Table UNIFORM_IMGOFF = {1, 3, 5, 2, 4, 0, 6};

}  // namespace brix::game

// An icon by its sheet and its place in the sheet, and the icons that several tables show.
#pragma once

#include "game/app/draw/icons.h"

namespace brix::game {

struct IconRef {
    int sheet;
    int index;
};

inline constexpr IconRef kHeartIcon = {ICON_STATUS, 0};
inline constexpr IconRef kActivityIcon = {ICON_STATUS, 1};
inline constexpr IconRef kDevelIcon = {ICON_STATUS, 2};
inline constexpr IconRef kInterestIcon = {ICON_STATUS, 4};
inline constexpr IconRef kDifficultyIcon = {ICON_STATUS, 5};
inline constexpr IconRef kPopularIcon = {ICON_STATUS, 6};
inline constexpr IconRef kMoneyIcon = {ICON_MONEY, 0};

}  // namespace brix::game

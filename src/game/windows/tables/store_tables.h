// The constants of the store's information, rank-up, score and shop windows. Texts are untranslated.
#pragma once

#include "framework/base/point.h"
#include "framework/base/table.h"

namespace brix::game {

inline constexpr Table INFOTOWN_STR_FRONT = {"お客数", "ｹﾞｰﾑ機数", "店員数", "対戦勝利数", "ﾊｲｽｺｱﾁｬﾚﾝｼﾞ"};
inline constexpr Table INFOTOWN_STR_FRONT2 = {"お店人気", "ｻｰﾋﾞｽLv"};

inline constexpr Table<Point, 2> BASE_POS = {{{107, 142}, {139, 142}}};
inline constexpr Table<Point, 5> BASESTAR_POS = {{{133, 130}, {129, 131}, {119, 131}, {116, 130}, {116, 130}}};
inline constexpr Table POPICONSCR_WAIT = {30, 10};
inline constexpr Table CLEARPOINT_ANIME = {15, -1, 15};

// The popularity that a window last showed. A new game resets it.
inline int PUPULARVALUE_NOW = 0;

inline constexpr Table SHOPMODE_HELPMSGS = {"何を買いますか", "何を売りますか"};
// The ticket packs, and the price of each in money.
inline constexpr Table TICKET_SHOP_NUMS = {1, 5, 10, 50, 100, 500};
inline constexpr Table TICKET_SHOP_PRICES_MONEY = {5000, 25000, 50000, 250000, 500000, 2500000};

}  // namespace brix::game

// The constants of the store's information, rank-up, score and shop windows. Texts are untranslated.
#pragma once

#include "framework/base/point.h"
#include "framework/base/table.h"

namespace brix::game {

inline constexpr Table INFOTOWN_STR_FRONT = {"お客数", "ｹﾞｰﾑ機数", "店員数", "対戦勝利数", "ﾊｲｽｺｱﾁｬﾚﾝｼﾞ"};
inline constexpr Table INFOTOWN_STR_FRONT2 = {"お店人気", "ｻｰﾋﾞｽLv"};

inline constexpr Table<Point, 2> BASE_POS = {{{107, 142}, {139, 142}}};
inline constexpr Table<Point, 5> BASESTAR_POS = {{{133, 130}, {129, 131}, {119, 131}, {116, 130}, {116, 130}}};
// The places of the celebration's crowd on the pavement before the storefront, in three rows that leave the middle
// to the president and the presenter: x, y, two unused, facing (1 right, 2 left). TROLDER2 fills them from the
// middle of the front row outwards and backwards.
inline constexpr Table<Table<int, 5>, 18> TORUNRANKUP_POS2 = {{
    {{44, 150, 0, 0, 1}},
    {{68, 150, 0, 0, 1}},
    {{90, 150, 0, 0, 1}},
    {{156, 150, 0, 0, 2}},
    {{178, 150, 0, 0, 2}},
    {{202, 150, 0, 0, 2}},
    {{38, 144, 0, 0, 1}},
    {{62, 144, 0, 0, 1}},
    {{86, 144, 0, 0, 1}},
    {{160, 144, 0, 0, 2}},
    {{184, 144, 0, 0, 2}},
    {{208, 144, 0, 0, 2}},
    {{50, 138, 0, 0, 1}},
    {{74, 138, 0, 0, 1}},
    {{98, 138, 0, 0, 1}},
    {{148, 138, 0, 0, 2}},
    {{172, 138, 0, 0, 2}},
    {{196, 138, 0, 0, 2}},
}};
inline constexpr Table TROLDER2 = {1, 2, 5, 4, 3, 6, 0, 8, 11, 7, 10, 9, 12, 16, 14, 15, 13, 17};
enum CrowdField { TRUIDX_PX, TRUIDX_PY, TRUIDX_DATA, TRUIDX_CHARATYPE, TRUIDX_DIRECT, TRUIDX_MAX };
inline constexpr Table POPICONSCR_WAIT = {30, 10};
inline constexpr Table CLEARPOINT_ANIME = {15, -1, 15};

// The popularity that a window last showed. A new game resets it.
inline int PUPULARVALUE_NOW = 0;

// The ticket packs, and the price of each in money.
inline constexpr Table TICKET_SHOP_NUMS = {1, 5, 10, 50, 100, 500};
inline constexpr Table TICKET_SHOP_PRICES_MONEY = {5000, 25000, 50000, 250000, 500000, 2500000};

}  // namespace brix::game

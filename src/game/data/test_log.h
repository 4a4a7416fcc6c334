// The columns of the monthly statistics, which the save keeps for balancing the game.
#pragma once

#include "framework/base/table.h"

namespace brix::game {

// The values are column positions and run from 0 to 33 without a gap. The number inside a name is
// a label and not the position, so go by the value. Since the save keeps these columns, moving one
// or inserting one in the middle would give numbers saved earlier another meaning.
inline constexpr int TESTLOG_00_DAY = 0;
inline constexpr int TESTLOG_01_MONEY = 1;
inline constexpr int TESTLOG_02_HEART = 2;
inline constexpr int TESTLOG_03_TICKET = 3;
inline constexpr int TESTLOG_04_RANK = 4;
inline constexpr int TESTLOG_05_STOREPOPULAR = 5;
inline constexpr int TESTLOG_06_GAMEMACHINENUM = 6;
// From here on the number in the name and the column part: 061 takes column 7, which pushes 07 to
// column 9.
inline constexpr int TESTLOG_061_MONTH_SALE = 7;
inline constexpr int TESTLOG_062_RIVAL7_POPULAR = 8;
inline constexpr int TESTLOG_07_YEARRANKING_NO1_SALE = 9;
// The label of this column speaks of the rival in first place, while the constant says NAME.
// Column 15 has the same pair of wordings for the high score challenge.
inline constexpr int TESTLOG_071_YEARRANKING_NO1_NAME = 10;
inline constexpr int TESTLOG_08_YEARRANKING_MY_SALE = 11;
inline constexpr int TESTLOG_09_YEARRANKING_MY_ORDER = 12;
inline constexpr int TESTLOG_099_HIGHSCORECHALLENGE_GAME = 13;
inline constexpr int TESTLOG_10_HIGHSCORECHALLENGE_NO1_SCORE = 14;
inline constexpr int TESTLOG_101_HIGHSCORECHALLENGE_NO1_NAME = 15;
inline constexpr int TESTLOG_11_HIGHSCORECHALLENGE_MY_SCORE = 16;
inline constexpr int TESTLOG_12_HIGHSCORECHALLENGE_MY_ORDER = 17;
inline constexpr int TESTLOG_30_BUILD_NUM = 18;
inline constexpr int TESTLOG_31_GAMEEVENT_NUM = 19;
inline constexpr int TESTLOG_32_BATTLE_NUM = 20;
inline constexpr int TESTLOG_33_SERVICE_NUM = 21;
inline constexpr int TESTLOG_34_USEITEM_NUM = 22;
// This name and the next share the number 35 and differ in their ending: column 23 is for items
// bought in the shop, column 24 for games.
inline constexpr int TESTLOG_35_SHOPBUY_ITEM_NUM = 23;
inline constexpr int TESTLOG_35_SHOPBUY_GAME_NUM = 24;
inline constexpr int TESTLOG_36_DIFFICULTCHANGE_ALL = 25;
inline constexpr int TESTLOG_37_DIFFICULTCHANGE_ONE = 26;
inline constexpr int TESTLOG_38_UFOPRIZE_CHANGE_NUM = 27;
inline constexpr int TESTLOG_39_MONTH_CUSTOMERNUM = 28;
// By their labels, this column is the month's rating of the store, and the three that follow are
// the ratings for guests, extensions and game machines.
inline constexpr int TESTLOG_40_MONTH_STOREEVA = 29;
inline constexpr int TESTLOG_41_MONTH_STOREEVA_GUEST = 30;
inline constexpr int TESTLOG_42_MONTH_STOREEVA_EXTEND = 31;
inline constexpr int TESTLOG_43_MONTH_STOREEVA_GAMEMACHINE = 32;
inline constexpr int TESTLOG_100_SKIPRATE = 33;
// The number of columns, not a column itself: one more than the last position, 33. It sizes the
// table of labels, so a new column has to raise it.
inline constexpr int TESTLOG_MAX = 34;

// One label for each column, found by position, so the order must follow the constants above:
// TESTLOG_03_TICKET picks the fourth entry, "ﾁｹｯﾄ". A new column needs its label at the same
// place, or the labels after it name the wrong numbers.
inline constexpr Table<const char*, TESTLOG_MAX> TESTLOG_NAME = {"日付",
                                                                 "所持金",
                                                                 "ﾊｰﾄ",
                                                                 "ﾁｹｯﾄ",
                                                                 "ﾗﾝｸ",
                                                                 "全体人気",
                                                                 "ｹﾞｰﾑ機数",
                                                                 "月の売り上げ",
                                                                 "遊園地の人気",
                                                                 "年間ﾗﾝｷﾝｸﾞの1位の売上",
                                                                 "年間ﾗﾝｷﾝｸﾞの1位のﾗｲﾊﾞﾙ",
                                                                 "年間ﾗﾝｷﾝｸﾞの自分の売上",
                                                                 "年間ﾗﾝｷﾝｸﾞの順位",
                                                                 "ﾊｲｽｺｱﾁｬﾚﾝｼﾞのｹﾞｰﾑ",
                                                                 "ﾊｲｽｺｱﾁｬﾚﾝｼﾞの1位のｽｺｱ",
                                                                 "ﾊｲｽｺｱﾁｬﾚﾝｼﾞの1位のﾗｲﾊﾞﾙ",
                                                                 "ﾊｲｽｺｱﾁｬﾚﾝｼﾞの自分のｽｺｱ",
                                                                 "ﾊｲｽｺｱﾁｬﾚﾝｼﾞの順位",
                                                                 "建設数",
                                                                 "ｹﾞｰﾑｲﾍﾞﾝﾄ",
                                                                 "対戦数",
                                                                 "ｻｰﾋﾞｽ数",
                                                                 "ｹﾞｰﾑ機にｱｲﾃﾑを使う",
                                                                 "ｼｮｯﾌﾟ購入数_ｱｲﾃﾑ",
                                                                 "ｼｮｯﾌﾟ購入数_ｹﾞｰﾑ",
                                                                 "難易度変更_ALL",
                                                                 "難易度変更_1つづつ",
                                                                 "UFOの景品変更",
                                                                 "月_来客数",
                                                                 "月_お店評価",
                                                                 "月_お店評価_お客",
                                                                 "月_お店評価_拡張",
                                                                 "月_お店評価_ｹﾞｰﾑ機",
                                                                 "ｽｷｯﾌﾟ率"};

}  // namespace brix::game

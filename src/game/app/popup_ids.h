// The popup messages of the game screen.
#pragma once

#include <initializer_list>

#include "framework/base/table.h"

namespace brix::game {

// An id is the position of its message in PUP_STR, whose rows carry no names: id 2 picks the third
// row, the one about upkeep. Inserting or renumbering an id means moving the rows to match.
// PUP_WAIT is filled by name and follows a renumbering by itself, as long as the id stays within
// its size.
inline constexpr int PUPID_GET_ITEM = 0;
inline constexpr int PUPID_GET_TROPHY = 1;
inline constexpr int PUPID_KEEPCOST = 2;
inline constexpr int PUPID_AUTOSTOCKCOST = 3;
inline constexpr int PUPID_GET_MONEY = 4;
inline constexpr int PUPID_GET_ACTIVITY = 5;
inline constexpr int PUPID_GET_ACTIVITY2 = 6;
inline constexpr int PUPID_GET_ACTIVITY_SEASON = 7;
inline constexpr int PUPID_ADD_MENU = 8;
inline constexpr int PUPID_ADD_RIVAL = 9;
inline constexpr int PUPID_GET_HEART = 10;
inline constexpr int PUPID_GET_TICKET = 11;
inline constexpr int PUPID_GET_DEVEL = 12;
inline constexpr int PUPID_GET_GAME = 13;
inline constexpr int PUPID_ACTIVITY_START = 14;
inline constexpr int PUPID_GUEST_LVUP = 15;
inline constexpr int PUPID_GUEST_ADDFRIEND = 16;
inline constexpr int PUPID_GUEST_TMRANKUP = 17;
inline constexpr int PUPID_EMPLOY = 18;
inline constexpr int PUPID_GAMEDEVEL_START = 19;
inline constexpr int PUPID_GAME_RECYCLE = 20;
inline constexpr int PUPID_SERVICE = 21;
inline constexpr int PUPID_HSC_FIND = 22;
inline constexpr int PUPID_GET_ITEM1 = 23;
// Its text takes a third value, <2>, for the number of pieces; the text of PUPID_GET_ITEM1 stops
// at <1>.
inline constexpr int PUPID_GET_ITEM2 = 24;
// The 0 in its text is written out, and the row has no numbered place to fill.
inline constexpr int PUPID_CREAN_PRIZE0 = 25;
inline constexpr int PUPID_START_LOCATIONTEST = 26;
inline constexpr int PUPID_ABLE_MOVETENANT = 27;
inline constexpr int PUPID_RANKUP_OK = 28;
inline constexpr int PUPID_SEASON = 29;
inline constexpr int PUPID_FINISH_BOOM = 30;
inline constexpr int PUPID_FINISH_BOOM2 = 31;
inline constexpr int PUPID_STORE_OPEN = 32;
inline constexpr int PUPID_STORE_CLOSE = 33;
inline constexpr int PUPID_TENANT_LVUP = 34;
inline constexpr int PUPID_BREAKDOWN = 35;
inline constexpr int PUPID_PRIPARE_GAMEEVENT = 36;
inline constexpr int PUPID_FINISH_GAMEEVENT = 37;
inline constexpr int PUPID_FIND_SPCORNER = 38;
inline constexpr int PUPID_APPEAR_RIVAL = 39;
inline constexpr int PUPID_TOURNAMENT_HOLD = 40;
inline constexpr int PUPID_YEARAWARDS_RESULT = 41;
inline constexpr int PUPID_TOURNAMENT_WIN = 42;
inline constexpr int PUPID_YEARAWARDS = 43;
// No id is 44, yet PUP_STR keeps a row at that position. Without it the texts from here on would
// each sit one place too low.
inline constexpr int PUPID_SHOP_NEWGAME = 45;
inline constexpr int PUPID_HIGHSCORECHALLENGE_START = 46;
inline constexpr int PUPID_HIGHSCORECHALLENGE_RESULT = 47;
inline constexpr int PUPID_HIGHSCORE = 48;
// The highest id, and the last of the 50 rows of PUP_STR. An id of 50 would need a new row and a
// larger size there.
inline constexpr int PUPID_CREATE_CONTINUEDATA = 49;

// The texts, before translation.
inline constexpr Table<const char*, 50> PUP_STR = {
    "<0><co=0064ff><1></co>を入手しました!",
    "<co=0064ff><0></co>を手に入れました!",
    "維持費 <co=ff6895><0></co>支払いました",
    "<0>景品の自動入荷 <1> <co=FF6895><2></co>",
    "<co=0064FF><0></co> 入手しました",
    "ｻｰﾋﾞｽの<0><co=0064FF><1></co>を入手",
    "<0><co=0064FF><1></co>が実行可能です",
    "<0>の<co=0064FF>ｻｰﾋﾞｽ</co>が追加されました!",
    "ﾒﾆｭｰに<co=0064FF><0></co>が追加",
    "<co=0064ff><0></co>が追加",
    "<pic=pic_icon_status0><0>を<co=0064FF><1></co>入手しました",
    "<pic=pic_icon_research2><0>を<co=0064FF><1></co>入手しました",
    "開発ﾎﾟｲﾝﾄを<co=0064FF><0></co>入手しました",
    "<0><co=0064FF><1></co>を入手しました",
    "<0><co=0064FF><1></co>の準備を開始",
    "",
    "<0>さんに友達が増えました",
    "<0>の大会ﾗﾝｸが<co=0064FF><1></co>になりました!",
    "<co=0064FF><0></co>さんを雇用しました",
    "ゲーム開発をスタートしました",
    "<0>をﾘｻｲｸﾙしました",
    "ｻｰﾋﾞｽの提供で<0>が<co=0064FF><1></co>上昇",
    "ﾊｲｽｺｱﾁｬﾚﾝｼﾞに<0><co=0064FF><1></co>が追加",
    "<0><co=0064FF><1></co>を入手しました",
    "<0><co=0064FF><1></co>を<2>個入手しました",
    "景品在庫が<co=FF6895>0</co>個のｹﾞｰﾑ機があります!",
    "ﾛｹｰｼｮﾝﾃｽﾄが開始されました!",
    "<co=0064FF><0></co>が可能になりました!",
    "お店のﾗﾝｸｱｯﾌﾟが可能です!",
    "<0><co=0064FF><1></co>になりました!",
    "<pic=pic_icon_businessAction0>ブームが落ち着きました",
    "<pic=pic_icon_businessAction0>ﾌﾞｰﾑ中の売上は<co=0064FF><0></co>でした!",
    "開店です！ 本日もよろしく",
    "本日の営業は終了しました",
    "<0> <co=0064FF><1></co>にｱｯﾌﾟ",
    "<0>が<co=FF6895>故障</co>しました",
    "<0>ｹﾞｰﾑｲﾍﾞﾝﾄの準備を開始します",
    "<0>ｹﾞｰﾑｲﾍﾞﾝﾄ大成功! <pic=pic_icon_popular0><co=0064FF>+<1></co>",
    "<pic=pic_icon_secret0><0>を発見しました!",
    "<co=0064FF><0></co>が出店してきました!",
    "今月は<co=0064FF><0></co>で大会開催中!",
    "年間売上ﾗﾝｷﾝｸﾞは<co=0064FF><0></co>でした!",
    "<0>に勝利! <pic=pic_icon_popular0><co=0064FF>+<1></co>",
    "今月は<co=0064FF>年間売上ﾗﾝｷﾝｸﾞ</co>の発表会があります",
    "",
    "<pic=pic_icon_chara_merchant0>新しいゲーム機が入荷しました!",
    "<0><co=0064FF>ﾊｲｽｺｱﾁｬﾚﾝｼﾞ</co>のｽﾀｰﾄです!",
    "<0><co=0064FF>ﾊｲｽｺｱﾁｬﾚﾝｼﾞ</co>は<1> <2>",
    "ﾊｲｽｺｱは<co=0064FF><0></co>でした",
    "<co=0064FF>引継ぎデータ</co>が作成されました!",
};

// The steps that each waits before it shows.
inline constexpr auto PUP_WAIT = [] {
    // Has 53 places for ids that end at 49, so each id has an entry, and the three places beyond
    // them keep the default.
    Table<int, 53> wait{};
    // The default has to be set before the exceptions, as filling later would wipe them out. An id
    // that is not named below, such as PUPID_SEASON, keeps 1. No id is named twice, so the order
    // of the assignments after this one does not matter.
    wait.Fill(1);
    wait[PUPID_GET_ACTIVITY_SEASON] = 3;
    // PUPID_GET_ITEM1 and PUPID_GET_ITEM2 are not in this group and wait 1, although their texts
    // also report an item received.
    for (int id : {PUPID_GET_ITEM, PUPID_GET_TROPHY, PUPID_ADD_MENU, PUPID_ADD_RIVAL, PUPID_GET_HEART, PUPID_GET_TICKET,
                   PUPID_GET_DEVEL, PUPID_GET_GAME})
        wait[id] = 5;
    // The start of a high score challenge waits 10, but its result,
    // PUPID_HIGHSCORECHALLENGE_RESULT, keeps 1.
    for (int id : {PUPID_PRIPARE_GAMEEVENT, PUPID_FINISH_GAMEEVENT, PUPID_FIND_SPCORNER, PUPID_SHOP_NEWGAME,
                   PUPID_HIGHSCORECHALLENGE_START})
        wait[id] = 10;
    // Applies to the notice that the awards will be held; PUPID_YEARAWARDS_RESULT keeps 1.
    wait[PUPID_YEARAWARDS] = 50;
    // The longest wait in the table. PUPID_FINISH_BOOM, the other message about the end of a boom,
    // keeps 1.
    wait[PUPID_FINISH_BOOM2] = 100;
    return wait;
}();

}  // namespace brix::game

// The vocabulary of the machine table. Code reaches it through the row class: GameData::PLAYHOW_UFO.
#pragma once

#include "framework/base/point.h"
#include "framework/base/table.h"
#include "game/data/icon_ref.h"

namespace brix::game {

// Gives the row class its codes, limits and lookup tables as static constants, so inheriting it
// adds names but no state. Many of the codes are positions, either in the row's own arrays, as
// PARAMI_ is for paramI_, or in a table declared beside them, so a renumbered code has to take its
// table entry along. Others are bits that are tested with a mask, as GAMEFLAG_SHOPSEE is, and must
// stay powers of two.
struct GameDataConstants {
    // --- Columns ---

    static constexpr int FLAG_BUILDABLE = 1 << 1, FLAG_ROTATE = 1 << 2, FLAG_BUILDANIME = 1 << 3, FLAG_ROAD = 1 << 4,
                         FLAG_BASEROAD = 1 << 5, FLAG_TMUSE = 1 << 6, FLAG_BATTLEGAME = 1 << 7,
                         FLAG_ACTIONGAME = 1 << 8, FLAG_PLAYFUKIDASHI = 1 << 9, FLAG_UFO = 1 << 10,
                         FLAG_UFO_SWEET = 1 << 11, FLAG_TENANT_OSHIBORI = 1 << 12, FLAG_TENANT_TAKOYAKI = 1 << 13,
                         FLAG_TENANT_DRIVE = 1 << 14, FLAG_TENANT_RACE = 1 << 15, FLAG_TENANT_SHOTING = 1 << 16,
                         FLAG_TENANT_PLANT = 1 << 17;
    // Bits, since IsSpProc masks spProcType_ with them: a column value of 3 answers to both, and a
    // further type would have to be 4.
    static constexpr int SPPROCTYPE_COOPERATE_NORMAL = 1, SPPROCTYPE_COOPERATE_FIGHT = 2;
    static constexpr int PLAYINFO_TENANT = 0, PLAYINFO_GAMEMACHINE = 1;
    static constexpr int GAMETYPE_VIDEO = 0, GAMETYPE_UFOCATCHER = 1, GAMETYPE_ELSE = 2;
    static constexpr int TYPE_TENANT = 0, TYPE_ROAD = 1;
    // ROAD is 0 here but 1 among the TYPE_ codes above, so type_ and buildType_ cannot be tested
    // with each other's constants.
    static constexpr int BUILDTYPE_ROAD = 0, BUILDTYPE_OBJ = 1;
    static constexpr int PREPARATION_STAND = 0, PREPARATION_SIT = 1;
    // The order carries meaning: GetInfoType takes the whole run from BENCH to TALK for
    // facilities, except MEDAL and UFO. A new playable way numbered inside that run would need the
    // same exception.
    static constexpr int PLAYHOW_GAMEPLAY = 0, PLAYHOW_BENCH = 1, PLAYHOW_MEDAL = 2, PLAYHOW_MEDAL_EXCHANGE = 3,
                         PLAYHOW_UFO = 4, PLAYHOW_OBJ = 5, PLAYHOW_VIEW = 6, PLAYHOW_OBJ_EAT = 7, PLAYHOW_TALK = 8;
    static constexpr int GRUPVALUE_TYPE = 0, GRUPVALUE_VALUE = 1, GRUPVALUE_MAX = 2;
    // OUTGROUNDINFO_MAX sizes gameData_outGround, which has one slot per value, so it has to stay
    // one above the last of them.
    static constexpr int OUTGROUNDINFO_OUT = 0, OUTGROUNDINFO_OUTWALK = 1, OUTGROUNDINFO_OUTSP1 = 2,
                         OUTGROUNDINFO_OUTSP2 = 3, OUTGROUNDINFO_ENTRANCE00 = 4, OUTGROUNDINFO_ENTRANCE01 = 5,
                         OUTGROUNDINFO_ENTRANCE02 = 6, OUTGROUNDINFO_ENTRANCE03 = 7, OUTGROUNDINFO_FENCE00 = 8,
                         OUTGROUNDINFO_FENCE01 = 9, OUTGROUNDINFO_MAX = 10;
    static constexpr int USEDIRECTINFO_NORMAL = 0, USEDIRECTINFO_ALL = 1, USEDIRECTINFO_NORMAL_REVERSE = 2;
    static constexpr int GAMEGENRE_MAX = 32;

    // --- Parameters and growth ---

    static constexpr int PARAM_QUALITY = 0, PARAM_DIFFICULT = 1, PARAM_ENDURANCE = 2, PARAM_PRICE = 3, PARAM_UPKEEP = 4,
                         PARAM_MAX = 5;
    static constexpr Table PARAM_NAME = {"面白さ", "難しさ", "耐久値", "1ﾌﾟﾚｲ", "電気代"};
    static constexpr const char* PARAM_NAME_MEDAL = "ﾚｰﾄ";
    // In the order of the PARAM_ codes: 999 for quality, difficulty and endurance, 9900 for price
    // and upkeep.
    static constexpr Table PARAM_MAXVALUE = {999, 999, 999, 9900, 9900};
    // The thresholds of the ranks of a price, of a medal rate and of any other parameter.
    static constexpr Table<Table<int, 7>, 3> PARAMRANK_DATA = {
        {{150, 220, 310, 420, 550, 700, 700}, {30, 60, 100, 150, 210, 280, 280}, {25, 45, 70, 100, 135, 175, 175}}};

    static constexpr int PARAMI_LV = 0, PARAMI_EXP = 1, PARAMI_REPUTE = 2, PARAMI_GAMEEVENTNUM = 3,
                         PARAMI_GAMEVENTBONUS_REPUTE = 4, PARAMI_GAMEFLAG = 5, PARAMI_HIGHSCORE = 6,
                         PARAMI_HIGHSCORE_PRI_ORDER = 7, PARAMI_HIGHSCORE_PRI_SCORE = 8,
                         PARAMI_HIGHSCORE_GUESTDATAID = 9, PARAMI_MAX = 10;
    static constexpr int GAMEFLAG_SHOPSEE = 1;
    static constexpr int FLAGINFO_DEVELDATA = 1;
    static constexpr int GAMELV_MAX = 30;
    static constexpr int GAMEPOPULAR_MIN = 1, GAMEPOPULAR_MAX = 300;
    static constexpr int RELEASEINFO_OLD_WEEK = 8;
    static constexpr int MEDAL_PRICE_RATE = 30;
    static constexpr int GAMEPLAY_CAPTURE_MAX = 100;
    static constexpr int LIMIT_RATE = 3;
    // By info type and difficulty setting: the percentage of experience that a play earns.
    static constexpr Table<Table<int, 5>, 3> SETUP_DATA = {
        {{50, 75, 100, 125, 150}, {50, 75, 100, 125, 150}, {50, 75, 100, 125, 150}}};

    // ClampRepute cuts a repute to this range: 80 raised by 60 becomes 100, not 140.
    static constexpr int REPUTE_MIN = -100, REPUTE_CNETER = 0, REPUTE_MAX = 100;
    // Why a repute changes, and by how much.
    struct ADDREPUTE {
        static constexpr int GAMEEVENT = 0, BUILD_NEW = 1, BUILD_NORMAL = 2, BUILD_DESTRUCT = 3, GAMECLEAR = 4,
                             GAMEOVER = 5, COOPERATE_FIGHT = 6, COOPERATE_NORMAL = 7, LVUP = 8, USEITEM = 9;
    };
    // Indexed by the ADDREPUTE reasons, so the order must match theirs: slot 3, BUILD_DESTRUCT,
    // takes 25 away and slot 5, GAMEOVER, takes 15. Slot 0 has to stay, although the caller of
    // Add_repute passes the change for GAMEEVENT, because without it the other reasons would shift
    // by one.
    static constexpr Table ADDREPUTE_DATA = {50, 60, 15, -25, 5, -15, 10, 2, 12, 10};
    // The codes do not rise with the repute: BAD is 3 and BEST is 2. Compare them for equality,
    // not by size. REPUTE_NAME follows the same order.
    static constexpr int REPUTEICON_NORMAL = 0, REPUTEICON_GOOD = 1, REPUTEICON_BEST = 2, REPUTEICON_BAD = 3,
                         REPUTEICON_BOOM = 4;
    static constexpr Table REPUTE_NAME = {"普通", "好調", "最高", "不調", "ﾌﾞｰﾑ"};

    // --- Development and game events ---

    static constexpr int DATA_GENREP = 0, DATA_MAX = 1;
    static constexpr Table<const char*, DATA_MAX> DATA_NAME = {"開発P"};
    static constexpr int DEVELLV_MIN = 1, DEVELLV_MAX = 10;
    static constexpr int DEVELMETERLV_MIN = 1, DEVELMETERLV_MAX = 99;
    static constexpr int DEVELMETER_VALUE = 0, DEVELMETER_LV = 1, DEVELMETER_MAX = 2;
    static constexpr int GAMEROOM_JOINMAX = 7, GAMEROOM_GUEST_FIREUP = 10;
    static constexpr const char* GAMEROOM_STR = "ゲームイベント";

    // --- Building ---

    static constexpr int TBMODE_B_TENANT = 0, TBMODE_B_ROAD1 = 1, TBMODE_B_ROAD2 = 2, TBMODE_D_TENANT = 3,
                         TBMODE_D_ROAD1 = 4, TBMODE_D_ROAD2 = 5, TBMODE_M_TENANT1 = 6, TBMODE_M_TENANT2 = 7;
    // One prompt for each TBMODE_ value, in the same order. Laying and removing floors take two
    // modes each, so entry 1 asks where to start and entry 2 where to end.
    static constexpr Table TBMODE_HELPMSGS = {"どこに設置しますか", "どこから敷きますか",   "どこまで敷きますか",
                                              "どこを撤去しますか", "どこから撤去しますか", "どこまで撤去しますか",
                                              "どれを移動しますか", "どこに移動しますか"};
    static constexpr const char* TBMODE_HELPMSG_OUTTOWN = "敷地内を選択してください";
    static constexpr const char* TBMODE_HELPMSG_NOTSELECT = "そこは設置できません";
    static constexpr const char* TBMODE_HELPMSG_NOTMOVE = "そこは移動できません";
    static constexpr const char* TBMODE_HELPMSG_STOREENTRANCE = "入口には設置できません";
    static constexpr const char* TBMODE_HELPMSG_DESTRUCT = "撤去しました";
    static constexpr const char* TBMODE_HELPMSG_BUILD = "設置しました";
    // The remove and move tools pass for kinds.
    static constexpr int TENANTID_DESTRUCT = -1, TENANTID_MOVE = -2;
    static constexpr int COST_DESTRUCT = 0, COST_MOVE = 300;
    static constexpr const char* MOVETENANT_NAME = "配置移動";

    // By footprint pattern: how many tiles, and for each of the two turns their offsets from the placed tile.
    static constexpr Table SETMAPCHIP_SIZE = {1, 2, 4};
    // The placed tile, {0, 0}, comes last among the offsets in use. With pattern 1 placed at (5,
    // 5), the first turn covers (5, 6) and (5, 5), the second (4, 5) and (5, 5). Pattern 2 covers
    // the same four tiles in both turns, but in a different order. Smaller patterns leave the rest
    // of their four slots at the default, so read no more entries than SETMAPCHIP_SIZE gives.
    static constexpr Table<Table<Table<Point, 4>, 2>, 3> SETMAPCHIP_ADDRESS = {{
        {{{{{0, 0}}}, {{{0, 0}}}}},
        {{{{{0, 1}, {0, 0}}}, {{{-1, 0}, {0, 0}}}}},
        {{{{{-1, 1}, {-1, 0}, {0, 1}, {0, 0}}}, {{{-1, 1}, {0, 1}, {-1, 0}, {0, 0}}}}},
    }};
    static constexpr int ADDRESSTYPE_ENTRANCE = 0, ADDRESSTYPE_POOL = 1;
    // Numbered the other way round from ADDRESSTYPE_, where the entrance is 0 and the pool 1, so a
    // value of one set must not be passed for the other.
    static constexpr int BUILDINFO_TYPE_POOL = 0, BUILDINFO_TYPE_ENTRANCE = 1;

    // --- Windows ---

    static constexpr int INFOTYPE_GAME = 0, INFOTYPE_MEDAL = 1, INFOTYPE_UFO = 2, INFOTYPE_MAPCHIP_EXPLAIN = 3;
    static constexpr int INFOMETERMODE_GREEN = 0, INFOMETERMODE_RED = 1, INFOMETERMODE_BOTH = 2;
    static constexpr int ACTGM_MOVEHOUSEWARE = 0, ACTGM_BUY = 1, ACTGM_SET = 2;
    static constexpr int SETINFO_PLAIN = 0, SETINFO_DEVELOP = 1;
    static constexpr int TENANTINFO_TYPE_TENANT = 3;
    // By info type: the words for the five difficulty settings, and their heading.
    static constexpr Table<Table<const char*, 5>, 3> INFO_DIFFICULTSTR3 = {
        {{"超簡単", "簡単", "普通", "難しい", "激ﾑｽﾞ"},
         {"最高", "高い", "普通", "低い", "最低"},
         {"最高", "高い", "普通", "低い", "最低"}}};
    // Three entries, as in INFO_DIFFICULTSTR3 and SETUP_DATA. GetInfoTypeIndex stays within them,
    // while GetInfoType gives 3 for a facility, which is past the end.
    static constexpr Table INFO_DIFFICULTSTR4 = {"ゲーム難易度", "当たる確率", "アームの強さ"};
    // Four icons, so PARAM_UPKEEP (4) has no entry here. Draw_paramIcon uses a table of its own
    // with five, whose third icon differs from this one.
    static constexpr Table<IconRef, 4> PARAM_ICON_DATA = {{kPopularIcon, kDifficultyIcon, kInterestIcon, kMoneyIcon}};
    static constexpr const char* PIC_BATTLE_STR = "<pic=pic_icon_genre3>";
};

}  // namespace brix::game

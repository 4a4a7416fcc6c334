// The vocabulary of the character table. Code reaches it through the row class: GuestData::PARAM_FIRE.
#pragma once

#include "framework/base/table.h"
#include "ids/clerk.h"

namespace brix::game {

struct GuestDataConstants {
    // --- Columns ---

    static constexpr int FLAG_INIT_APPEARGUEST = 2, FLAG_INIT_APPEARCLERK = 4, FLAG_VOZIRUZ = 8, FLAG_HERO = 16,
                         FLAG_HERO2 = 32, FLAG_PASSER_OK = 64;
    // Set by a new game, never by the table, on a manager who kept the name offered rather than typing one.
    static constexpr int FLAG_BUILTIN_NAME = 128;
    static constexpr int STATE_DISMISSAL = 2;
    static constexpr int GENDER_MALE = 0, GENDER_WOMAN = 1;
    static constexpr Table GENDER_STR = {"男", "女"};
    static constexpr int CHARATYPE_GUEST = 0, CHARATYPE_CLERK = 1, CHARATYPE_PASSER = 2;
    static constexpr int W_GOSELECT_GAME_DIFFICULT = 0, W_GOSELECT_GAME_ATTRACT = 1, W_GOSELECT_GENERATION = 2,
                         W_GOSELECT_GENDER = 3, W_GOSELECT_MAX = 4;
    static constexpr int APPEARACTGROUP_LV = 0, APPEARACTGROUP_ORDER = 1;

    // --- Parameters and experience ---

    // PARAM_FIRE, the enthusiasm, comes and goes; the others follow the level.
    static constexpr int PARAM_GAME = 0, PARAM_BRAIN = 1, PARAM_FIRE = 2, PARAM_LUCK = 3, PARAM_MAX = 4;
    static constexpr Table PARAM_NAME = {"ｹﾞｰﾑ", "頭脳", "熱中", "運"};
    static constexpr Table PARAM_VALUE_MAX2 = {9999, 9999, 100, 9999};
    static constexpr int GAMELV_MIN = 1, GAMELV_MAX = 99;

    static constexpr int EXP_STATE = 0, EXP_STATECNT = 1, EXP_VALUE_NOW = 2, EXP_VALUE_START = 3, EXP_VALUE_STOCK = 4,
                         EXP_VALUE_ADD = 5, EXP_LVUPSTATE = 6, EXP_LVUPSTATECNT = 7, EXP_MAX = 8;
    static constexpr int EXPSTATE_0_NONE = 0, EXPSTATE_6_WAIT = 6;
    static constexpr Table EXP_ANIME = {0, 0, 5, 12, 5, -1, 12};
    static constexpr int EXPADD_TIMEMAX = 30;

    // --- Enthusiasm ---

    static constexpr int FIRE_APPEAR_INITVALUE = 30, FIRE_AFTER_AURA = 10;
    // The weights of 0, 10, 20 and 30 more on arrival.
    static constexpr Table APPEAR_FIRE_BONUS = {40, 30, 20, 10};
    // Below this enthusiasm, this percentage of guests go home after a play.
    static constexpr Table<Table<int, 2>, 11> FIRE_RETURN_DATA = {
        {{0, 100}, {10, 90}, {20, 80}, {30, 70}, {40, 30}, {50, 30}, {60, 20}, {70, 10}, {80, 0}, {90, 0}, {100, 0}}};
    static constexpr Table FIRE_PLAYUP_VALUE = {0, 35};
    static constexpr Table FIREAURA_INCOMEADD = {1, 4};

    // --- Friends, money and medals ---

    static constexpr int DIFFERENTGENDER_MULTI = 4;
    static constexpr Table CONVERT_ADDFRIENDPOINT_DATA = {1, 2, 2, 3, 3, 4, 4, 5};
    static constexpr int GF_GENDER = 0, GF_GAP = 1, GF_CLERK = 2;
    static constexpr int ADDPLAYMONEY_TYPE_GOODFRIEND = 0, ADDPLAYMONEY_TYPE_ELSE = 1;
    static constexpr int UFOGETPARAM_NUM = 0, UFOGETPARAM_BONUS = 1;

    static constexpr int MEDAL_NUM = 0, MEDAL_PHASE = 1, MEDAL_PHASECNT = 2, MEDAL_ADD = 3, MEDAL_ADD_GOAL = 4,
                         MEDAL_ADD_V = 5, MEDAL_STOCK = 6, MEDAL_NUM_GAME = 7, MEDAL_MAX = 8;
    static constexpr int ADDMEDALSTATE_NONE = 0, ADDMEDALSTATE_05_NOTDISPWAIT = 1, ADDMEDALSTATE_0_WAIT = 2,
                         ADDMEDALSTATE_1_EFUP = 3, ADDMEDALSTATE_2_EFWAIT = 4, ADDMEDALSTATE_3_CNTANIME = 5,
                         ADDMEDALSTATE_4_ENDWAIT = 6;
    static constexpr Table ADDMEDAL_ANIME = {0, 3, 3, 6, 3, 60, 10};

    // --- Clerks ---

    static constexpr int CLERKDATA_SALARY = 0, CLERKDATA_GAME = 1, CLERKDATA_SERVICE = 2, CLERKDATA_MAINTENANCE = 3,
                         CLERKDATA_APPEARRANK = 4, CLERKDATA_MAX = 5;
    static constexpr Table CLERKDATA_NAME = {"給料", "ｲﾍﾞﾝﾄ", "ｻｰﾋﾞｽ", "ﾒﾝﾃﾅﾝｽ", "出現RANK"};
    static constexpr int PARAMI_CLERK_POLICY = 0, PARAMI_CLERK_POLICY_XLSVALUE = 1, PARAMI_CLERK_WORKNUM_GAME = 2,
                         PARAMI_CLERK_WORKNUM_SERVICE = 3, PARAMI_CLERK_WORKNUM_MAINTENANCE = 4, PARAMI_MAX = 5;
    // The kinds of work, which are also the policies that favour them.
    static constexpr int WORK_GAME = 1, WORK_SERVICE = 2, WORK_MAINTENANCE = 3;
    // What a clerk does, and the work points it earns.
    struct CLERKWORKNUM {
        static constexpr int TALK_HEART = 0, TALK_GAME = 1, NORMAL_SERVICE = 2, MAINTENANCE = 3, GAMEEVENT = 4;
    };
    static constexpr Table CLERKWORKNUM_DATA = {1, 3, 1, 1, 20};
    static constexpr Table CLERKWORKNUM_RANK_DATA = {100, 200, 400, 700, 1100, 1600, 2200};
    // By tens of skill: the weights of the amounts 1 to 5.
    static constexpr Table<Table<int, 5>, 10> CLERK_HEART_DATA = {{
        {100, 0, 0, 0, 0},
        {90, 10, 0, 0, 0},
        {82, 15, 3, 0, 0},
        {65, 27, 5, 3, 0},
        {52, 36, 8, 4, 0},
        {50, 35, 10, 5, 1},
        {40, 40, 12, 7, 2},
        {35, 35, 15, 10, 3},
        {30, 30, 20, 12, 4},
        {25, 25, 20, 15, 5},
    }};

    // --- Tournaments and game events ---

    static constexpr Table RANK_STR = {"F", "E", "D", "C", "B", "A", "S"};
    static constexpr Table RANK_VALUE = {100, 200, 400, 700, 1100, 1600, 2000};
    static constexpr int TMRET_WINNUM = 0, TMRET_LOSENUM = 1, TMRET_MAX = 2;
    static constexpr int JOINNUM_GAMEROOM = 0, JOINNUM_TM = 1, JOINNUM_MAX = 2;
    static constexpr int TMINFOIDX_STATE = 0, TMINFOIDX_WEEKNUM = 1, TMINFOIDX_MAX = 2;
    static constexpr int TMINFOSTATE_NORMAL = 0, TMINFOSTATE_HOLIDAY = 1;
    static constexpr int TMINFO_HOLIDAY_WEEKNUM = 3;

    // --- Windows ---

    static constexpr int INFO_MEDAL = 0, INFO_PRIZENUM = 1, INFO_CLEARNUM = 2, INFO_TITLE = 3;
    static constexpr int GR_GAME = 0, GR_BRAIN = 1, GR_FIRE = 2, GR_LUCK = 3, GR_EXP = 4, GR_MAX = 5;
    static constexpr int D_DX = 0, D_DY = 1, D_SEB = 2, D_ANIMEINDEX = 3, D_DIRECT = 4, D_CNT = 5, D_MAX = 6;
    static constexpr int WORKI_GAMEROOMFRIEND_JOINNUM = 0, WORKI_GAMEROOMFRIEND_MAN = 1, WORKI_GAMEROOMFRIEND_WOMAN = 2;

    // The looks that a new game offers for a hero.
    struct HeroLook {
        int gender;
        int faceImg;
        int faceIndex;
    };
    static constexpr Table<HeroLook, 8> INIT_SELECT_FACEDATA = {{
        {GENDER_MALE, RESCLERK_IMG_FACE_MAN, 0},
        {GENDER_MALE, RESCLERK_IMG_FACE_MAN, 12},
        {GENDER_MALE, RESCLERK_IMG_FACE_MAN, 13},
        {GENDER_MALE, RESCLERK_IMG_FACE_MAN, 14},
        {GENDER_WOMAN, RESCLERK_IMG_FACE_WOMAN, 0},
        {GENDER_WOMAN, RESCLERK_IMG_FACE_WOMAN, 12},
        {GENDER_WOMAN, RESCLERK_IMG_FACE_WOMAN, 13},
        {GENDER_WOMAN, RESCLERK_IMG_FACE_WOMAN, 14},
    }};
    static constexpr int HERO_NUM = 2;
};

}  // namespace brix::game

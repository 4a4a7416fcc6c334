// The store's parameter words and flag bits. The numbers are part of the save.
#pragma once

namespace brix::game {

// --- UserData::paramI_ ---

inline constexpr int PARAMI_GUEST_FORCUS_ID = 0;
inline constexpr int PARAMI_GAMEFLAG = 1;
inline constexpr int PARAMI_MONTHCNT = 2;  // steps of the month so far
inline constexpr int PARAMI_MONTHCNT_OLD = 3;
inline constexpr int PARAMI_MONTH_TOURNAMENT_JOINNUM = 4;
inline constexpr int PARAMI_STORE_OPENSTATE = 5;
inline constexpr int PARAMI_STORE_OPENSTATECNT = 6;   // steps since the store opened or closed
inline constexpr int PARAMI_STORE_OPEN_CLERKUID = 7;  // -1 while nobody is sent
inline constexpr int PARAMI_STORE_CLOSE_CLERKUID = 8;
inline constexpr int PARAMI_ENDMONTH_STATE = 9;
inline constexpr int PARAMI_ENDMONTH_STATECNT = 10;
inline constexpr int PARAMI_ENDMONTH_SET_TOPVALUE = 11;
inline constexpr int PARAMI_ENDMONTH_SET_TOPVALUE_CUSTOMERNUM = 12;
inline constexpr int PARAMI_ENDMONTH_START_YEAR = 13;
inline constexpr int PARAMI_ENDMONTH_START_MONTH = 14;
inline constexpr int PARAMI_ENDMONTH_START_MONTHCNT = 15;
inline constexpr int PARAMI_ENDMONTH_SEASON = 16;
inline constexpr int PARAMI_1DAYSALE_TOP = 17;  // the best month so far
inline constexpr int PARAMI_1DAYCUSTOMERNUM_TOP = 18;
inline constexpr int PARAMI_GUESTNUMALL = 19;
inline constexpr int PARAMI_POPULARALL_OLD_GOALVALUE = 20;  // the popularity one step ago
inline constexpr int PARAMI_POPULARALL_GOALVALUE = 21;
inline constexpr int PARAMI_POPULARALL_DISPVALUE = 22;  // what the gauge shows
inline constexpr int PARAMI_POPULARALL_ADDSPEED = 23;
inline constexpr int PARAMI_POPULARALL_ADDVALUE = 24;  // the rise shown beside the gauge
inline constexpr int PARAMI_POPULARALL_ANIMESTATE = 25;
inline constexpr int PARAMI_POPULARALL_ANIMESTATECNT = 26;
inline constexpr int PARAMI_POPULARALL_METERLOCK = 27;        // 1 while a popularity bonus holds the gauge full
inline constexpr int PARAMI_POPULARALL_INIT_MINUSVALUE = 28;  // makes a new game start at INIT_STOREPULAR
inline constexpr int PARAMI_REPUTE_STORE = 29;                // from the machines
inline constexpr int PARAMI_REPUTE_ELSE = 30;
inline constexpr int PARAMI_POPULARBONUS_LASTVALUE = 31;  // the highest popularity that gave a bonus
inline constexpr int PARAMI_GAME_BUILDNUM = 32;
inline constexpr int PARAMI_BOOM_INCOME = 33;
inline constexpr int PARAMI_BATTLECHARA1 = 34;
inline constexpr int PARAMI_BATTLECHARA2 = 35;
inline constexpr int PARAMI_SETPRIZENUM = 36;
inline constexpr int PARAMI_BATTLE_EXP = 37;            // the player's strength as a fighter
inline constexpr int PARAMI_RIVAL_CHALLENGE_RATE = 38;  // percent
inline constexpr int PARAMI_RIVAL_CHALLENGE_ACTMATCH = 39;
inline constexpr int PARAMI_YEARAWARDS_PRI_RIVALDATAID = 40;
inline constexpr int PARAMI_YEARAWARDS_PRI_RECORD = 41;
inline constexpr int PARAMI_TUTORIAL_USEITEMNUM = 42;
inline constexpr int PARAMI_MONTHUPDATE_CNT = 43;
inline constexpr int PARAMI_MONTHUPDATE_SKIPCNT = 44;
inline constexpr int PARAMI_CUSTOMERNUM = 45;
inline constexpr int PARAMI_HIGHSCORECHALLENGE_NO1_NUM = 46;
inline constexpr int PARAMI_ROUTESEARCH_GAMEMACHINE_OK = 47;  // 1: machines can be reached from every side
inline constexpr int PARAMI_YEARAWARDS_TOPNUM = 48;

inline constexpr int STORE_OPENSTATE_OPEN = 0;
inline constexpr int STORE_OPENSTATE_CLOSE = 1;

// --- Bits of PARAMI_GAMEFLAG ---

inline constexpr int GAMEFLAG_CLOSE_WAIT = 1 << 0;
inline constexpr int GAMEFLAG_RIVAL_CHALLENGE_MATCH = 1 << 1;
inline constexpr int GAMEFLAG_AROUNDAREA_TOP = 1 << 2;
inline constexpr int GAMEFLAG_SPUNIFORM = 1 << 3;
inline constexpr int GAMEFLAG_PHOTOBONUS = 1 << 4;

// --- Bits of UserData::eventActFlg_: which menus are open, and which of them are marked as new ---

inline constexpr int EVENTFLG_MENU_ASSOCIATION = 1 << 0;
inline constexpr int EVENTFLG_MENU_ASSOCIATION_NEW = 1 << 1;
inline constexpr int EVENTFLG_MENU_HIGHSCORE = 1 << 2;
inline constexpr int EVENTFLG_MENU_HIGHSCORE_NEW = 1 << 3;
inline constexpr int EVENTFLG_MENU_RIVAL = 1 << 4;
inline constexpr int EVENTFLG_MENU_RIVAL_NEW = 1 << 5;
inline constexpr int EVENTFLG_MENU_INVERSION = 1 << 6;
inline constexpr int EVENTFLG_MENU_INSPIRE_NEW = 1 << 7;
inline constexpr int EVENTFLG_MENU_GAMEROOM = 1 << 8;
inline constexpr int EVENTFLG_MENU_GAMEROOM_NEW = 1 << 9;
inline constexpr int EVENTFLG_MENU_DEVELOP = 1 << 10;
inline constexpr int EVENTFLG_MENU_DEVELOP_NEW = 1 << 11;
inline constexpr int EVENTFLG_MENU_SHOP = 1 << 12;
inline constexpr int EVENTFLG_MENU_SHOP_NEW = 1 << 13;
inline constexpr int EVENTFLG_ACTIVITY_FINISH = 1 << 14;
inline constexpr int EVENTFLG_MOVETENANT = 1 << 15;
inline constexpr int EVENTFLG_MOVETENANT_NEW = 1 << 16;
inline constexpr int EVENTFLG_RANKUP_OK = 1 << 17;

}  // namespace brix::game

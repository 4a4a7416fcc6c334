// What the store counts: money records, currencies, meters, popularity, ranks and the final score.
#pragma once

#include "framework/base/table.h"

namespace brix::game {

// --- Money records: UserData::records_[month][kind][side] ---

inline constexpr int RECORD_ID_GAMEMACHINE = 0;
inline constexpr int RECORD_ID_BUILD = 1;
inline constexpr int RECORD_ID_CLERK = 2;
inline constexpr int RECORD_ID_SHOP = 3;
inline constexpr int RECORD_ID_ELSE = 4;
// One past the last kind, and so their count. RECORD_NAME lists its five names in the order of
// these ids.
inline constexpr int RECORD_ID_END = 5;
inline constexpr Table RECORD_NAME = {"ｹﾞｰﾑ機", "建設", "店員", "ｼｮｯﾌﾟ", "その他"};
// The kinds that count towards the month's balance.
inline constexpr Table RECORD_MONTH_ID = {RECORD_ID_GAMEMACHINE, RECORD_ID_CLERK};

inline constexpr int RECORD_INCOME = 0;
inline constexpr int RECORD_EXPENSE = 1;

// --- Currencies ---

inline constexpr int COSTTYPE_MONEY = 0;
// The cost types and the RESEARCHPOINT_ indices below are ordered differently: tickets are 2 here
// and 0 there, while hearts are 1 in both. Convert by case, not by subtracting an offset.
inline constexpr int COSTTYPE_RP_HEART = 1;
inline constexpr int COSTTYPE_RP_TICKET = 2;

inline constexpr int RESEARCHPOINT_TICKET = 0;
inline constexpr int RESEARCHPOINT_HEART = 1;
// Both tables follow the RESEARCHPOINT_ order, so tickets stop at 999 and hearts at 9999.
inline constexpr Table RESEARCHPOINT_NUM_MAX = {999, 9999};
inline constexpr Table RESEARCHPOINT_NAME = {"チケット", "満足ﾎﾟｲﾝﾄ"};

// What asks to be paid in tickets instead of money.
enum class CHECKPAYTICKET { BUILD };

// --- Meters ---

inline constexpr int ACTM_VALUE = 0;
inline constexpr int ACTM_VALUESUM = 1;
inline constexpr int ACTM_LV = 2;
inline constexpr int ACTM_LV_EVENTCH = 3;
inline constexpr int ACTM_MODE_ONE = 0;
inline constexpr int ACTMLV_MIN = 1;
inline constexpr int ACTMLV_MAX = 99;

// Value, sum and level have the same numbers as in ACTM_, but there is no counterpart to
// ACTM_LV_EVENTCH.
inline constexpr int SHOPM_VALUE = 0;
inline constexpr int SHOPM_VALUESUM = 1;
inline constexpr int SHOPM_LV = 2;
inline constexpr int SHOPLV_MIN = 1;
inline constexpr int SHOPLV_MAX = 99;

// --- The month's summary ---

inline constexpr int UPKEEPIDX_CHARA = 0;
inline constexpr int UPKEEPIDX_GAMEMACHINE = 1;
inline constexpr int UPKEEPIDX_ACTIVITY = 2;

// These indices begin at 1, so no name stands for 0. MDISP_MAX is one past the last index, and a
// new entry has to go in before it.
inline constexpr int MDISP_ADD = 1;
inline constexpr int MDISP_SUB = 2;
inline constexpr int MDISP_SUM = 3;
inline constexpr int MDISP_CHARADATAID = 4;
inline constexpr int MDISP_ACTIVITY_ADV = 5;
inline constexpr int MDISP_ACTIVITY_SERVICE = 6;
inline constexpr int MDISP_POPU_OLD = 7;
inline constexpr int MDISP_POPU_NOW = 8;
inline constexpr int MDISP_POPU_ADD = 9;
inline constexpr int MDISP_POPU_MSGID = 10;
inline constexpr int MDISP_MAX = 11;
// Comments on a rise in popularity, and on none.
inline constexpr Table<Table<const char*, 3>, 2> MDISP_POPU_MSG = {
    {{"やりました!", "うれしいです", "その調子です"}, {"がんばろう"}}};

inline constexpr int MWSTATE_NOTDISP = 0;
inline constexpr int MWSTATE_MONSTER = 1;
inline constexpr int MWSTATE_INCOME = 2;
inline constexpr int MWSTATE_ACTIVITY = 3;
inline constexpr int MWSTATE_NEXTSEASON = 4;
inline constexpr int MWSTATE_POPULAR = 5;

// --- Popularity ---

inline constexpr int INIT_STOREPULAR = 20;
inline constexpr int ADD_STOREPOPULAR_LVUP_GUEST = 3;
inline constexpr int ADD_STOREPOPULAR_LVUP_GAMEMACHINE = 5;
inline constexpr int ADD_STOREPOPULAR_LVUP_WAIT = 96;  // steps until a level-up's share arrives
inline constexpr int ADD_STOREPOPULAR_GAMEEVENT = 10;

// The breakdown, UserData::storePopularData_.
inline constexpr int STOREPOPULAR_GAMEMACHINE = 0;
inline constexpr int STOREPOPULAR_ACTBONUS = 1;
// GENE00 to GENE05 are a run of six slots of which only the ends are named; the third one, for
// example, is STOREPOPULAR_GENE00 + 2 = 4. Moving either end shifts the slots between them.
inline constexpr int STOREPOPULAR_GENE00 = 2;
inline constexpr int STOREPOPULAR_GENE05 = 7;
inline constexpr int STOREPOPULAR_GENDER00 = 8;
inline constexpr int STOREPOPULAR_GENDER01 = 9;
// Sizes the table that store::StorePopularData returns, so it must stay one above the highest
// slot.
inline constexpr int STOREPOPULAR_MAX = 10;

// --- Ranks ---

inline constexpr Table PRANK_NAME = {"何もなし", "RANK1", "RANK2", "RANK3", "RANK4", "RANK5"};
// Indexed by rank like PRANK_NAME, with an entry for having no rank: rank 0 allows 5 clerks and
// rank 5 allows 10. A further rank needs an entry in both tables.
inline constexpr Table CLERK_CAPACITY = {5, 6, 7, 8, 9, 10};
inline constexpr int TPCLEAR_TRANK = 0;
inline constexpr int TPCLEAR_QRANK = 1;

// --- The final score ---

inline constexpr int CP_STOREPOPULAR = 0;
inline constexpr int CP_YEARSELLRANKING_NO1 = 1;
inline constexpr int CP_HIGHSCORECHALLENGE_NO1 = 2;
inline constexpr int CP_TM_WINNUM = 3;
// The length of CPOINT_STR, whose labels stand in the order of the CP_ indices; a new score needs
// its index, this count and a label together.
inline constexpr int CP_MAX = 4;

struct ClearPointLabel {
    const char* title;
    const char* unit;
};
// Popularity has an empty unit because it is a plain value, while the other three count times.
inline constexpr Table<ClearPointLabel, CP_MAX> CPOINT_STR = {
    {{"お店人気", ""}, {"年間売上ﾗﾝｷﾝｸﾞ1位", "回"}, {"ﾊｲｽｺｱﾁｬﾚﾝｼﾞ1位", "回"}, {"対戦勝利数", "回"}}};

}  // namespace brix::game

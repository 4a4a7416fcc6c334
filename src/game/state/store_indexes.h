// Where the store's small arrays keep each value. The numbers are part of the save.
#pragma once

#include "framework/base/table.h"

namespace brix::game {

// --- UserData::timeDay_[row][column] ---

inline constexpr int TIMEDAY_NOW = 0;
inline constexpr int TIMEDAY_OLD = 1;

inline constexpr int TIMEDAY2_MINUTE = 0;
inline constexpr int TIMEDAY2_DISP_HOUR = 1;
inline constexpr int TIMEDAY2_DISP_MINUTE = 2;
inline constexpr int TIMEDAY2_TIMEDAYID = 3;
inline constexpr int TIMEDAY2_LIGHT_ALPHA = 4;
inline constexpr int TIMEDAY2_NIGHT_STOP = 5;
inline constexpr int TIMEDAY2_TENANT_LIGHT = 6;
// The number of columns, one past the last index, so it has to grow with a column added at the
// end.
inline constexpr int TIMEDAY2_MAX = 7;

// --- miniMenu_ ---

inline constexpr int MINIMENU_STATE = 0;
inline constexpr int MINIMENU_STATECNT = 1;
inline constexpr int MINIMENU_INDEX = 2;
inline constexpr int MINIMENU_TOUCH = 3;
inline constexpr int MINIMENU_MAX = 4;

inline constexpr int MINIMENUSTATE_HIDE = 0;
inline constexpr int MINIMENUSTATE_DISP = 1;

// --- tm_, the running tournament ---

inline constexpr int TM_STATE = 0;
inline constexpr int TM_STATECNT = 1;
inline constexpr int TM_MAKER = 2;
// Slots 3 to 8 have no name here, so the jump from 2 to 9 is no sign that they are free.
inline constexpr int TM_GAMEPLAY_SCORE_1P = 9;
inline constexpr int TM_GAMEPLAY_SCORE_2P = 10;
inline constexpr int TM_FIRSTENEMYINDEX = 11;

// --- tmTotalData_ ---

inline constexpr int TTD_NUM_JOIN = 0;
inline constexpr int TTD_NUM_VICTORY = 1;
inline constexpr int TTD_NUM_LOSE_CONTINUE = 2;
inline constexpr int TTD_DATA_POINT = 3;
inline constexpr int TTD_DATA_RANK = 4;
inline constexpr int TTD_DATA_BATTLEPOINT = 5;
// Slots 7 to 11, between this and the next, have no names here, so do not take them as free for a
// new total.
inline constexpr int TTD_WINNUM_RANK_F = 6;
inline constexpr int TTD_WINNUM_RANK_S = 12;

// Tournament points by the kind of result.
inline constexpr Table TMDATA_ADDPOINT = {5, 10, 30};

// --- tHold_, a tournament that the store holds ---

inline constexpr int THOLD_STATE = 0;
inline constexpr int THOLD_STATECNT = 1;
inline constexpr int THOLD_ENTRYCH_CNT = 2;
inline constexpr int THOLD_TM_MAKER = 3;
inline constexpr int THOLD_TM_TMINDEX = 4;
inline constexpr int THOLD_TM_MONTH = 5;

// --- animeData_ ---

inline constexpr int ANIME_STATE = 0;
inline constexpr int ANIME_STATECNT = 1;
inline constexpr int ANIME_VALUE1 = 2;
inline constexpr int ANIME_VALUE1_DISP = 3;

// --- activityCapData_ and grData_ ---

inline constexpr int ACTCAP_CONTENT = 0;
inline constexpr int ACTCAP_GAMEDATAID = 1;
inline constexpr int ACTCAP_STATE = 2;
inline constexpr int ACTCAP_STATECNT = 3;

// Not the slot of ACTCAP_GAMEDATAID, which is 1: the two arrays lay out their values differently,
// so an index of one must not be used on the other.
inline constexpr int GRDATA_GAMEDATAID = 0;

// --- develParam_ ---

inline constexpr int DEVELPARAM_DEVELOPER = 0;
inline constexpr int DEVELPARAM_GAMEDATAID = 1;
inline constexpr int DEVELPARAM_ITEM1 = 2;
inline constexpr int DEVELPARAM_STATE = 3;
inline constexpr int DEVELPARAM_STARTWEEKNUM = 4;
inline constexpr int DEVELPARAM_DEVELNUM = 5;

// Values to keep in slot DEVELPARAM_STATE, not indexes; DEVELPARAMSTATE_LOCATIONTEST happens to
// share the number 3 with that slot itself.
inline constexpr int DEVELPARAMSTATE_NOTHING = 0;
inline constexpr int DEVELPARAMSTATE_DEVEL_FINISH = 1;
inline constexpr int DEVELPARAMSTATE_DEVELPARAUP_FINISH = 2;
inline constexpr int DEVELPARAMSTATE_LOCATIONTEST = 3;

// --- mPlan_ ---

inline constexpr int MPLAN_STATE = 0;
// Update_monthPlan counts this up once a step while the state is MPLANSTATE_UPDATE. The step that
// brings it from 114 to 115 clears the whole array.
inline constexpr int MPLAN_STATECNT = 1;

// Has to stay 0: Update_monthPlan ends an update by resetting all of mPlan_, and the zeroed state
// then reads as this one.
inline constexpr int MPLANSTATE_NONE = 0;
inline constexpr int MPLANSTATE_UPDATE = 1;

// --- The columns of tpplay_stock ---

inline constexpr int TPPLAY_ID_TOWNRANK = 0;
inline constexpr int TPPLAY_ID_INCOME_CHARA = 9;

// --- Notices ---

inline constexpr int RTWINTYPE_GOODFRIEND = 0;

}  // namespace brix::game

// The player's store as the tables' rules and the floor see it: the values of UserData that they read or change, and
// the few rules of the store that they set going. UserData holds all of it, and state/store.cpp answers each function
// by handing on to it; the folders below the store's state reach it only through this header.
#pragma once

#include <cstdint>

#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/base/table.h"
#include "framework/base/vector.h"
#include "game/data/store_accounts.h"

namespace brix::game {

class AutoDoors;
class GameData;
class GameMachine;
class GuestData;
class HighScoreRankingData;
class ItemData;
struct BenchTask;

// What GetOyBtmBar answers the top of, and the kinds of the bottom bar's messages.
inline constexpr int BTMBAR_OY_BAR = 1;
inline constexpr int BTMBAR_OY_TUTORIAL = 2;
inline constexpr int BTMBARMSG_MODE_ARRIVE = 0;
inline constexpr int BTMBARMSG_MODE_DEPART = 1;

// The kinds of notice that a new friendship slides in.
inline constexpr int FRIENDBONUSTYPE_BEFRIEND = 0;
inline constexpr int FRIENDBONUSTYPE_REQUESTOK = 1;

}  // namespace brix::game

namespace brix::game::store {

// --- Values ---

int NowRank();
int ExtendNum();
int Frame();
int MapchipFloorId();
int& UniformFlag();
int& BuildNum();
// A word of UserData::paramI_ (PARAMI_).
int& ParamI(int index);
// What the last Get_storePopular found, by STOREPOPULAR_.
const Table<int, STOREPOPULAR_MAX>& StorePopularData();

// --- Flags and the opening state ---

bool ChEventFlg(int bits);
void OnEventFlg(int bits);
bool CheckGameFlag(int bits);
void OnGameFlag(int bits);
bool Is_storeOpenState(int state);
void Change_storeOpenState(int state);
bool Is_boom();

// --- Lists, and the doors ---

// Every machine on the floor, in building order.
Vector<Ref<GameMachine>>& GameMachineList();
Vector<Ref<GuestData>>& EmployClerkDataList();
// The clerks who host the game event.
Vector<Ref<GuestData>>& ActivityCapList();
Vector<Ref<HighScoreRankingData>>& HighScoreRankingDataList();
Vector<Ref<ItemData>>& CreanItemAutoStockList();
const Vector<BenchTask>& BenchTaskList();
AutoDoors& Doors();

// --- Questions ---

int Get_storePopular();
int Get_storeRepute();
std::int64_t Get_monthSales();
std::int64_t Get_yearSales();
int Get_saleValue_fromUserStoreSaleInfo(int popular);
int Get_appearEva();
int GetTmCharaEva();
int Get_enConvertTicket(int value);
Ref<GameData> GetGameRoomGameData();
Ref<GameData> Get_talkGameData();
// How long a charge of the speed-up mode lasts, as a text.
String Get_ableMonthStr();

// --- Rules that the rows and the floor set going ---

void Add_storePopularCommon(int amount, int wait = 0);
void Add_reputeElse(int add);
void Progress_month_reputeElse();
void AddActivityMeter(int activityId, int amount);
void Add_researchPoint(int id, int add);
void Count_testLogParam(int id, int add);
void Count_guestNumAll(int num);
void Regist_locationTestParam(const Ref<GuestData>& guest);
void Regist_friendBonus(int type, int dataId1, int dataId2, int value1, int value2, int addHaveMoney);
// Only if whoever stands at that point of the screen is in view.
void PlaySeMain(int se, const Point& cpos);
// Replaces `machine` by one whose level-up mark is under the touch.
void Proc_updateTouchLvUpTenant(float sx, float sy, Ref<GameMachine>& machine);

// --- The time bar and the bottom bar ---

bool Is_pripareGameEvent();
void Add_pripareGameEvent_joinNum(const Ref<GuestData>& guest);
void SetDispBtmBar(bool isStart);
int GetOyBtmBar(int type);
void Regist_btmBarMsg(int mode, int charaDataId);

}  // namespace brix::game::store

namespace brix::game {

// The clerks who host a game event (state/event_hosts.cpp): fills UserData::activityCapList_ by lot with clerks whom
// the store's hearts pay for, or failing that with any.
void Proc_activityCapListSuffle();

}  // namespace brix::game

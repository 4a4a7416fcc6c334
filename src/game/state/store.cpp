// The store as the tables and the floor see it (data/store.h), answered by UserData.
#include "game/data/store.h"

#include "game/state/user_data.h"

namespace brix::game::store {
namespace {

UserData& Store() {
    // Looked up on each call, not kept. UserData::Reset assigns a new value over this same object,
    // so a reference to a plain field stays valid across a reset, while one to a list's element
    // need not.
    return UserData::GetInstance();
}

}  // namespace

int NowRank() {
    return Store().nowRank_;
}

int ExtendNum() {
    return Store().extendNum_;
}

int Frame() {
    // Runs from 0 to INT_MAX - 1 and then from 0 again, so a later step can have the smaller
    // number.
    return Store().frame_;
}

int MapchipFloorId() {
    return Store().mapchipFloorId_;
}

int& UniformFlag() {
    return Store().uniformFlag_;
}

int& BuildNum() {
    return Store().buildNum_;
}

int& ParamI(int index) {
    // A reference, for reading and writing. Some slots also change elsewhere: EndBoom takes
    // PARAMI_BOOM_INCOME and leaves 0, and Update_main adds one to PARAMI_STORE_OPENSTATECNT each
    // step.
    return Store().paramI_[index];
}

const Table<int, STOREPOPULAR_MAX>& StorePopularData() {
    return UserData::storePopularData_;
}

bool ChEventFlg(int bits) {
    return Store().ChEventFlg(bits);
}

void OnEventFlg(int bits) {
    Store().OnEventFlg(bits);
}

bool CheckGameFlag(int bits) {
    return Store().CheckGameFlag(bits);
}

void OnGameFlag(int bits) {
    Store().OnGameFlag(bits);
}

bool Is_storeOpenState(int state) {
    return Store().Is_storeOpenState(state);
}

void Change_storeOpenState(int state) {
    // Go through this rather than ParamI: it also restarts the state's step count at 0 and clears
    // a clerk's uid, PARAMI_STORE_OPEN_CLERKUID on closing and PARAMI_STORE_CLOSE_CLERKUID
    // otherwise.
    Store().Change_storeOpenState(state);
}

bool Is_boom() {
    return Store().Is_boom();
}

Vector<Ref<GameMachine>>& GameMachineList() {
    return Store().gameMachineList_;
}

Vector<Ref<GuestData>>& EmployClerkDataList() {
    return Store().employClerkDataList_;
}

Vector<Ref<GuestData>>& ActivityCapList() {
    return Store().activityCapList_;
}

Vector<Ref<HighScoreRankingData>>& HighScoreRankingDataList() {
    return Store().highScoreRankingDataList_;
}

Vector<Ref<ItemData>>& CreanItemAutoStockList() {
    return Store().creanItemAutoStockList_;
}

const Vector<BenchTask>& BenchTaskList() {
    // Rebuilt from nothing in each Update_main, before the people move: one entry per bench
    // machine, raised by the size of sub_ for each group whose leader uses it. Two such groups of
    // 1 and 3 add 4.
    return Store().benchTask_;
}

AutoDoors& Doors() {
    return Store().doors_;
}

int Get_storePopular() {
    return Store().Get_storePopular();
}

int Get_storeRepute() {
    return Store().Get_storeRepute();
}

std::int64_t Get_monthSales() {
    return Store().Get_monthSales();
}

std::int64_t Get_yearSales() {
    return Store().Get_yearSales();
}

int Get_saleValue_fromUserStoreSaleInfo(int popular) {
    return Store().Get_saleValue_fromUserStoreSaleInfo(popular);
}

int Get_appearEva() {
    return Store().Get_appearEva();
}

int GetTmCharaEva() {
    return Store().GetTmCharaEva();
}

int Get_enConvertTicket(int value) {
    return UserData::Get_enConvertTicket(value);
}

Ref<GameData> GetGameRoomGameData() {
    return Store().GetGameRoomGameData();
}

Ref<GameData> Get_talkGameData() {
    // Null when no machine's game qualifies. A game with three of the four qualifying machines
    // fills three of the four places in the draw.
    return Store().Get_talkGameData();
}

String Get_ableMonthStr() {
    return SpeedUpMode::Get_ableMonthStr();
}

void Add_storePopularCommon(int amount, int wait) {
    Store().Add_storePopularCommon(amount, wait);
}

void Add_reputeElse(int add) {
    Store().Add_reputeElse(add);
}

void Progress_month_reputeElse() {
    Store().Progress_month_reputeElse();
}

void AddActivityMeter(int activityId, int amount) {
    Store().AddActivityMeter(activityId, amount);
}

void Add_researchPoint(int id, int add) {
    Store().Add_researchPoint(id, add);
}

void Count_testLogParam(int id, int add) {
    Store().Count_testLogParam(id, add);
}

void Count_guestNumAll(int num) {
    Store().Count_guestNumAll(num);
}

void Regist_locationTestParam(const Ref<GuestData>& guest) {
    Store().Regist_locationTestParam(guest);
}

void Regist_friendBonus(int type, int dataId1, int dataId2, int value1, int value2, int addHaveMoney) {
    Store().friendBonus_.Regist_friendBonus(type, dataId1, dataId2, value1, value2, addHaveMoney);
}

void PlaySeMain(int se, const Point& cpos) {
    Store().PlaySeMain(se, cpos);
}

void Proc_updateTouchLvUpTenant(float sx, float sy, Ref<GameMachine>& machine) {
    // machine is written only on a hit, so set it to null beforehand to tell a miss; the first
    // match in list order wins.
    Store().Proc_updateTouchLvUpTenant(sx, sy, machine);
}

bool Is_pripareGameEvent() {
    return Store().timeBar_.Is_pripareGameEvent();
}

void Add_pripareGameEvent_joinNum(const Ref<GuestData>& guest) {
    // Appends without looking for an earlier sign-up; the list is cleared when the next
    // preparation starts.
    Store().timeBar_.Add_pripareGameEvent_joinNum(guest);
}

void SetDispBtmBar(bool isStart) {
    Store().btmBar_.SetDispBtmBar(isStart);
}

int GetOyBtmBar(int type) {
    return Store().btmBar_.GetOyBtmBar(type);
}

void Regist_btmBarMsg(int mode, int charaDataId) {
    Store().btmBar_.Regist_btmBarMsg(mode, charaDataId);
}

}  // namespace brix::game::store

/*
 * Keeps the growing side of a kind of machine: its values, levels, popularity, reputation and the
 * costs that follow from them. Gains collect in paramUp_ without the limits of PARAM_MAXVALUE, and
 * UpdateParam copies them, capped, to param_, which GetParam reads; after a gain it must run
 * before the new value shows. A level-up pays with experience, rolls the gains, keeps them for the
 * notice and then raises the reputation. Reputation fades each month, and the store's own is the
 * mean over the kinds it has.
 */
#include "game/data/game_data.h"

#include <climits>

#include "framework/base/arithmetic.h"
#include "game/app/app_data.h"
#include "game/app/draw/popup_messages.h"
#include "game/app/game_util.h"
#include "game/app/popup_ids.h"
#include "game/data/guest_data.h"
#include "game/data/hsc_data.h"
#include "game/data/row_queries.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/sim/game_machine.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

// The need for experience reaches the second value of xls_lvUpNum_ at this level.
constexpr int kExpCurveLastLevel = 10;
constexpr int kDevelPointsMax = 99999;
constexpr int kReputeGuestsMax = 5;

// What chance adds to a level's gain.
int RollGainBonus() {
    // Of 100 rolls, 10 give 2, 30 give 1, 40 give nothing and 20 take 1 away, which is 0.3 on
    // average.
    const int roll = GameUtil::Random(100);
    if (roll < 10) return 2;
    if (roll < 40) return 1;
    return roll >= 80 ? -1 : 0;
}

// Between 0 and `max`, however large the terms are.
int AddWithin(int value, int amount, int max) {
    // Adds in 64 bits, so INT_MAX plus 1 is clamped to `max` instead of overflowing.
    return static_cast<int>(Clamp(std::int64_t{value} + amount, 0, max));
}

int DataLimit(int index) {
    return index == GameData::DATA_GENREP ? kDevelPointsMax : INT_MAX;
}

}  // namespace

void GameData::UpdateParam() {
    // paramUp_ itself keeps what lies above the maximum.
    for (int i = 0; i < PARAM_MAX; ++i) param_[i] = Min(paramUp_[i], PARAM_MAXVALUE[i]);
}

int GameData::GetParam(int index) const {
    // Endurance is the same for every kind and doesn't grow with param_.
    return index == PARAM_ENDURANCE ? GameMachine::ENDURANCE_MAX : param_[index];
}

void GameData::AddParam(int index, int amount) {
    paramUp_[index] = AddWithin(paramUp_[index], amount, INT_MAX);
}

int GameData::GetParamEva(int index) const {
    return GameUtil::ConvertGameEva(GetParam(index));
}

String GameData::Get_paramName(int index, bool isMedal) {
    return isMedal && index == PARAM_PRICE ? PARAM_NAME_MEDAL : PARAM_NAME[index];
}

int GameData::Get_paramRank(int index, int value, bool isMedal) {
    // `isMedal` comes first: its thresholds are used whatever the index is.
    const auto& [price, medalRate, other] = PARAMRANK_DATA.elements;
    return RankByThresholds(isMedal ? medalRate : index == PARAM_PRICE ? price : other, value);
}

int GameData::Get_needLvUpExp() const {
    // With 10 and 100 as the two values, level 1 needs 10, level 4 needs 40 and level 10 needs
    // 100.
    return GameUtil::RateConvert(Get_lv(), 1, kExpCurveLastLevel, xls_lvUpNum_[0], xls_lvUpNum_[1]);
}

bool GameData::Is_lvUpAble() const {
    return Is_playInfo_gameMachine() && Get_lv() < GAMELV_MAX && Get_exp() >= Get_needLvUpExp();
}

// Gains at most one level per call; experience left over stays for the next. Without a touched
// machine the level still rises, but nothing is celebrated.
void GameData::Proc_lvUp(const Ref<GameMachine>& touched) {
    if (!Is_lvUpAble()) return;
    // Must come before the level rises, since the price depends on the current level.
    Add_exp(-Get_needLvUpExp());
    const int oldLevel = paramI_[PARAMI_LV]++;
    for (int i = 0; i < PARAM_MAX; ++i) {
        // Kept apart from the sum because Get_lvUpNoticeParam reports these gains; they have to be
        // set before the celebration.
        saveParamUp_[i] = RollLvUpGain(i, oldLevel);
        paramUp_[i] += saveParamUp_[i];
    }
    if (touched) CelebrateLvUp(*touched);
    Add_repute(ADDREPUTE::LVUP);
}

int GameData::RollLvUpGain(int index, int oldLevel) const {
    const auto valueAt = [&](int level) {
        return GameUtil::RateConvert(level, 1, GAMELV_MAX, initParam_[index][0], initParam_[index][1]);
    };
    // As a difference of two points on the same line, rounding doesn't pile up: over all levels
    // these gains add up to the whole span of initParam_.
    const int gain = valueAt(oldLevel + 1) - valueAt(oldLevel);
    // Price and upkeep get no chance part and move in tens: a gain of 27 becomes 20.
    if (index == PARAM_PRICE || index == PARAM_UPKEEP) return RoundDownTo(gain, 10);
    // A gain of 0 with a roll of -1 stays 0, so a level never lowers a value.
    return Max(gain + RollGainBonus(), 0);
}

void GameData::CelebrateLvUp(GameMachine& touched) const {
    touched.RegistFukidashi(GameMachine::TF_TYPE_LVUP, GameMachine::kLastInQueue, 0, 0);
    AppData::GetInstance().PlaySe(RESSOUND_SND_SE_LVUP);
    // The bubble appears on the touched machine alone, but this effect starts on every machine of
    // the kind.
    for (const auto& machine : store::GameMachineList()) {
        if (machine->gameDataId_ == id_) machine->Start_buildAroundBonusEff();
    }
    AddPopuupMessage_tenantLvUp(PUPID_TENANT_LVUP, "", Get_lvUpNoticeParam());
    store::Add_storePopularCommon(ADD_STOREPOPULAR_LVUP_GAMEMACHINE, ADD_STOREPOPULAR_LVUP_WAIT);
}

Array<int> GameData::Get_lvUpNoticeParam() const {
    // The gains take the last PARAM_MAX places, so no other entry may be put behind
    // PUP_TENANTLVUP_GAIN.
    Array<int> param(PUP_TENANTLVUP_GAIN + PARAM_MAX);
    param[PUP_LVUP_ARY_DATA1] = id_;
    param[PUP_TENANTLVUP_LV] = Get_lv();
    for (int i = 0; i < PARAM_MAX; ++i) param[PUP_TENANTLVUP_GAIN + i] = saveParamUp_[i];
    return param;
}

int GameData::Get_expMeterRate_2(int exp) const {
    return GameUtil::RateConvert(exp, 0, Get_needLvUpExp(), 0, 100);
}

int GameData::Get_generationPopular(int generation) const {
    return xls_generationPopular_[generation] + generationUp_[generation];
}

int GameData::Get_genderPopular(int gender) const {
    return xls_generationGenderPopular_[gender] + genderUp_[gender];
}

void GameData::AddGenerationPopuar(int generation, int amount) {
    // What was gained can be lost again, but the total doesn't fall below the kind's starting
    // value.
    generationUp_[generation] = Max(generationUp_[generation] + amount, 0);
}

void GameData::AddGenderPopuar(int gender, int amount) {
    genderUp_[gender] = Max(genderUp_[gender] + amount, 0);
}

int GameData::GetPopular() const {
    int sum = Get_genderPopular(GuestData::GENDER_MALE) + Get_genderPopular(GuestData::GENDER_WOMAN);
    for (int i = 0; i < AppData::GetInstance().generationData_.Length(); ++i) sum += Get_generationPopular(i);
    return sum;
}

// Each kind loses 1, and 1 more for every 2 copies in the store, or every 4 for cranes. Five
// copies cost a crane 2 points and another kind 3.
int GameData::Get_dispPopular() const {
    const int copiesPerPointLost = playHow_ == PLAYHOW_UFO ? 4 : 2;
    return Max(GetPopular() - 1 - Get_inStore_buildNum() / copiesPerPointLost, GAMEPOPULAR_MIN);
}

void GameData::Add_repute(int reason, int value) {
    // `value` is used for GAMEEVENT only; the other reasons take their change from the table.
    int change = reason == ADDREPUTE::GAMEEVENT ? value : ADDREPUTE_DATA[reason];
    if (reason == ADDREPUTE::GAMEOVER) {
        // Both reductions can apply: a change of -12 becomes -4 and then -2. The division drops
        // fractions, so a small loss can vanish.
        if (paramI_[PARAMI_GAMEVENTBONUS_REPUTE] > 0) change /= 3;
        if (playHow_ == PLAYHOW_UFO) change /= 2;
    }
    paramI_[PARAMI_REPUTE] = ClampRepute(paramI_[PARAMI_REPUTE] + change);
}

int GameData::Get_repute() const {
    const int repute = paramI_[PARAMI_REPUTE];
    // A kind not yet built answers with the bonus for a new build already added, but the stored
    // value stays as it is.
    return buildNum_ == 0 ? ClampRepute(repute + ADDREPUTE_DATA[ADDREPUTE::BUILD_NEW]) : repute;
}

void GameData::Progress_month_repute() {
    constexpr int kKeptPercent = 70;
    // Moves towards 0 from both sides: 50 becomes 35 and -5 becomes -3.
    paramI_[PARAMI_REPUTE] = paramI_[PARAMI_REPUTE] * kKeptPercent / 100;
    if (paramI_[PARAMI_GAMEVENTBONUS_REPUTE] > 0) --paramI_[PARAMI_GAMEVENTBONUS_REPUTE];
}

void GameData::Set_createStoreRepute() {
    Vector<int> counted;
    int sum = 0;
    for (const auto& machine : store::GameMachineList()) {
        // Each kind counts once, however many copies of it stand in the store.
        if (counted.Contains(machine->gameDataId_)) continue;
        const Ref<GameData> kind = machine->Get_gameData();
        if (!kind->Is_playInfo_gameMachine()) continue;
        counted.Add(kind->id_);
        sum += kind->Get_repute();
    }
    store::ParamI(PARAMI_REPUTE_STORE) = Div(sum, counted.Size());
}

// From -20 to 19 is normal, from 20 to 59 good, and 60 or more best.
int GameData::Get_reputeIconIndex(int value) {
    if (value < -20) return REPUTEICON_BAD;
    if (value < 20) return REPUTEICON_NORMAL;
    return value < 60 ? REPUTEICON_GOOD : REPUTEICON_BEST;
}

void GameData::Set_reputeGuestDataList() {
    const AppData& app = AppData::GetInstance();
    reputeGuestDataList.Clear();
    for (const auto& kind : app.gameData_) kind->Set_inStore_buildNum_fast();
    for (const auto& guest : app.guestData_) {
        if (guest->state_ == STATE_UNFINDED || !guest->Is_charaType_guest()) continue;
        // Done for each guest found so far, even when the list is full, so this loop must not stop
        // early.
        guest->Set_mostReputeHighGameData();
        if (guest->mostReputeHighGameDataId == id_ && reputeGuestDataList.Size() < kReputeGuestsMax) {
            reputeGuestDataList.Add(guest);
        }
    }
}

void GameData::AddDataParam(int index, int amount) {
    data_[index] = AddWithin(data_[index], amount, DataLimit(index));
}

// Tells what the value would be after adding, under the same upper limit as AddDataParam, without
// storing it.
int GameData::GetVirtualAddData(int index, int amount) const {
    return Min(data_[index] + amount, DataLimit(index));
}

int GameData::GetDevelCost() const {
    constexpr int kPercentPerItem = 5;
    // Each item adds 5 percent of the base cost: 1000 with three items comes to 1150. The
    // percentage is rounded down before it is multiplied.
    return develCost_ + GetDevelItemNum() * (develCost_ * kPercentPerItem / 100);
}

int GameData::GetDevelCapacity() const {
    // 600 points give 15; the limit of 99 is reached at 5640.
    return Min(data_[DATA_GENREP] / 60 + 5, 99);
}

int GameData::Get_gameRoomCost() const {
    return Get_lv() * 5 + 5;
}

int GameData::GetActivityJoinCost() const {
    constexpr Table kSurchargeByRank = {0, 1000, 3000, 5000, 7000, 10000};
    const Ref<HscData> challenge = HscData::GetHscDataFromGameData(*this);
    // The rank must be from 0 to 5. Without a challenge for this game there is no surcharge.
    const int surcharge = challenge ? kSurchargeByRank[challenge->rank_] : 0;
    // A build cost of 3000 at rank 1 gives 150 + 1000, rounded down to 1100. Without a surcharge,
    // a build cost below 2000 comes to 0.
    return RoundDownTo(Get_buildCost() * 5 / 100 + surcharge, 100);
}

}  // namespace brix::game

// A machine's numbers: parameters, difficulty, its books, popularity and wear.
#include <climits>

#include "framework/base/graph.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/sp_corner_data.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"

namespace brix::game {
namespace {

using GameUtil::RateConvert;

constexpr int kBestEva = 1000;
// Scale of the whole-number rates below; products are taken before dividing by it, so fractions
// are cut off.
constexpr int kPercent = 100;

// How far each setting moves the difficulty; the quality moves as far the other way.
constexpr Table kSettingLean = {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f};

// What the easiest and the hardest setting make of the lowest and the highest evaluation.
constexpr Table<Table<int, 2>, 2> GAMEMACHINE_DIFFICULT_DATA = {{{0, 100}, {300, 1000}}};
// The two weights are summed into the divisor of Get_difficultEva, so they must never add up to
// zero.
constexpr float w_difficult_param = 1;
constexpr float w_difficult_setting = 0;

// Percentages on the easiest and on the hardest machine.
struct ClearRange {
    // The rate against a difficulty evaluation of 0; `hard` is the rate against one of 1000.
    int easy;
    int hard;
};
struct ClearRates {
    // The player's side of the table: `novice` holds the rates at a player evaluation of 0,
    // `master` those at 1000.
    ClearRange novice;
    ClearRange master;
};
using ClearRateTable = Table<ClearRates, GameMachine::kDifficultySettings>;

// One row per difficulty setting, easiest first. In the middle row a novice clears 60 on an easy
// machine and 1 on a hard one, a master 90 and 60.
constexpr ClearRateTable GAME_CLEARRATE_DATA = {
    {{{80, 5}, {99, 80}}, {{70, 3}, {95, 70}}, {{60, 1}, {90, 60}}, {{33, 0}, {85, 33}}, {{5, 0}, {80, 5}}}};
constexpr ClearRateTable MEDAL_CLEARRATE_DATA = GAME_CLEARRATE_DATA;
constexpr ClearRateTable UFO_CLEARRATE_DATA = {
    {{{60, 2}, {70, 40}}, {{37, 1}, {62, 35}}, {{33, 1}, {55, 30}}, {{19, 0}, {47, 16}}, {{5, 0}, {40, 2}}}};

// For the lowest and the highest rank of clerk.
constexpr Table ENDURANCE_RECOVERDATA = {3, 15};

// Kinds of play other than the two named share the UFO table. The tables live as long as the
// program, so the reference stays valid.
const ClearRateTable& ClearRatesOf(int playHow) {
    switch (playHow) {
        case GameData::PLAYHOW_GAMEPLAY: return GAME_CLEARRATE_DATA;
        case GameData::PLAYHOW_MEDAL: return MEDAL_CLEARRATE_DATA;
        default: return UFO_CLEARRATE_DATA;
    }
}

// The shift grows with the value, from 15 at nothing to 200 at 1000, and the lean scales and signs
// it: 1000 at a lean of -0.5 becomes 900. The result is at least 1 even when the shift would take
// it lower.
int Leaned(int value, float lean) {
    return Max(ToInt(lean * RateConvert(value, 0, kBestEva, 15, 200, false)) + value, 1);
}

// The rules that read a machine take it by handle.
Ref<GameMachine> HandleOf(const GameMachine& machine) {
    // The const is dropped only to build the handle, so whatever receives it must not write to the
    // machine.
    return RefOf(const_cast<GameMachine*>(&machine));
}

// Goes through every corner on each call and keeps no result, so the answer follows the machine's
// present state. ParamsWith causes two such passes, one of them through GetUpkeepCutRate.
Vector<Ref<SpCornerData>> CornersOf(const GameMachine& machine) {
    Vector<Ref<SpCornerData>> corners;
    const Ref<GameMachine> member = HandleOf(machine);
    for (const Ref<SpCornerData>& corner : AppData::GetInstance().spCornerData_) {
        if (SpCornerData::ChSpCornerData(corner, member)) corners.AddElement(corner);
    }
    return corners;
}

// What a copy gains beyond the row's own value counts three tenths.
int Damped(int amount, int rowValue, int gained) {
    constexpr int kLeastAllowance = 20;
    // A row value under 20 would leave almost no room for full raises, so the allowance is at
    // least 20.
    const int base = Max(rowValue, kLeastAllowance);
    if (gained + amount <= base) return amount;
    if (gained > base) return amount * 3 / 10;
    // The raise straddles the allowance: the part below it counts in full, the rest three tenths.
    // With a base of 100, 90 gained and 20 to add, 10 count fully and 10 give 3, so 13 comes back.
    return base + (gained + amount - base) * 3 / 10 - gained;
}

// A copy's own raise never goes below nothing or past the figure's most.
void Raise(Table<int, 5>& raises, int paramId, int add) {
    raises[paramId] = Clamp(raises[paramId] + add, 0, GameData::PARAM_MAXVALUE[paramId]);
}

int SaturatingSum(std::int64_t a, std::int64_t b) {
    // The 64-bit parameters keep the addition of two ints from overflowing before it is cut to
    // INT_MAX.
    return static_cast<int>(Min(a + b, INT_MAX));
}

}  // namespace

// Endurance is the live figure that Add_endurance changes; the others come from param_, which is
// only as fresh as the last UpdateParam.
int GameMachine::GetParam(int paramId) const {
    return paramId == GameData::PARAM_ENDURANCE ? paramI_[PARAMI_ENDURANCE] : param_[paramId];
}

int GameMachine::GetParamEva(int paramId) const {
    return GameUtil::ConvertGameEva(GetParam(paramId));
}

void GameMachine::UpdateParam() {
    // The row goes first, because ParamsWith builds on the values it returns.
    Get_gameData()->UpdateParam();
    param_ = ParamsWith(paramUp_);
}

// The row's own values and the copy's raises, with its corners, its prize and its setting.
Table<int, 5> GameMachine::ParamsWith(const Table<int, 5>& raises) const {
    // The raises come in as an argument so that GetRaisedParam can try out a set without touching
    // the machine. Corners and prize are added before the setting's lean, whose size depends on
    // the sum, and the caps come last.
    const Ref<GameData> row = Get_gameData();
    Table<int, 5> params{};
    for (int id = 0; id < GameData::PARAM_MAX; ++id) params[id] = row->GetParam(id) + raises[id];
    int& quality = params[GameData::PARAM_QUALITY];
    int& difficulty = params[GameData::PARAM_DIFFICULT];
    int& price = params[GameData::PARAM_PRICE];
    int& upkeep = params[GameData::PARAM_UPKEEP];

    // Corner bonuses to the price are scaled by this rate, which differs for medal machines.
    const int priceRate = row->playHow_ == GameData::PLAYHOW_MEDAL ? GameData::MEDAL_PRICE_RATE : kPercent;
    for (const Ref<SpCornerData>& corner : CornersOf(*this)) {
        quality += corner->efValue1_;
        price += corner->efValue2_ * priceRate / kPercent;
    }
    if (row->Check(GameData::FLAG_UFO | GameData::FLAG_UFO_SWEET)) {
        const ItemData& prize = *AppData::GetInstance().itemData_[ufoItem_];
        difficulty += prize.ufoParam_[ItemData::UFOPIDX_DIFFICULT];
        price += prize.ufoParam_[ItemData::UFOPIDX_PRICE];
    }
    // Quality takes the opposite sign to difficulty, so a harder setting costs quality and an
    // easier one adds to it.
    quality = Leaned(quality, -kSettingLean[difficultSetting_]);
    difficulty = Leaned(difficulty, kSettingLean[difficultSetting_]);
    upkeep -= upkeep * GetUpkeepCutRate() / kPercent;
    // Rounds down to a multiple of ten after the cut: 1234 less 10 percent is 1111, which becomes
    // 1110.
    upkeep -= upkeep % 10;
    for (int id = 0; id < GameData::PARAM_MAX; ++id) params[id] = Min(params[id], GameData::PARAM_MAXVALUE[id]);
    return params;
}

void GameMachine::AddParam(int paramId, int add) {
    Raise(paramUp_, paramId, add);
    // Without this param_ would go on showing the figures from before the raise.
    UpdateParam();
}

int GameMachine::GetVirtualUpParam(int paramId, int add) const {
    // Adds to the finished figure, so the lean is not worked out again; GetRaisedParam runs the
    // full calculation instead.
    return Min(GetParam(paramId) + add, GameData::PARAM_MAXVALUE[paramId]);
}

int GameMachine::GetRaisedParam(int paramId, int add) const {
    // Endurance is not built from raises, so a raise leaves the live figure as it is.
    if (paramId == GameData::PARAM_ENDURANCE) return GetParam(paramId);
    // Works on a copy; paramUp_ stays untouched by the preview.
    Table<int, 5> raises = paramUp_;
    Raise(raises, paramId, add);
    return ParamsWith(raises)[paramId];
}

int GameMachine::GetVirtualAddData(int dataId, int add) const {
    // The row's figure and this copy's are joined first and then the addition, each step stopping
    // at INT_MAX.
    return SaturatingSum(SaturatingSum(Get_gameData()->GetDataParam(dataId), data_[dataId]), add);
}

void GameMachine::AddDataParam(int dataId, int add) {
    data_[dataId] = SaturatingSum(data_[dataId], add);
}

int GameMachine::GetUpkeepCutRate() const {
    int rate = 0;
    // The first two corners cut 5 each and later ones 3, since the step drops once the rate
    // reaches 10: three corners give 13, four give 16.
    for (int corners = CornersOf(*this).Size(); corners > 0; --corners) rate += rate < 10 ? 5 : 3;
    return Min(rate, kPercent);
}

// The three arguments are both input and result. Each is damped against the row's plain value and
// the raises gained so far, so corners and setting play no part. It has to run before AddParam,
// which would otherwise count the new raise as already gained.
void GameMachine::Proc_updateItemAddValue(int& addPrice, int& addPopular, int& addDifficult) const {
    const Ref<GameData> row = Get_gameData();
    const int price = row->GetParam(GameData::PARAM_PRICE);
    const int quality = row->GetParam(GameData::PARAM_QUALITY);
    const int difficulty = row->GetParam(GameData::PARAM_DIFFICULT);
    addPrice = Damped(addPrice, price, paramUp_[GameData::PARAM_PRICE]);
    addPopular = Damped(addPopular, quality, paramUp_[GameData::PARAM_QUALITY]);
    addDifficult = Damped(addDifficult, difficulty, paramUp_[GameData::PARAM_DIFFICULT]);
    Log::Info(String("■GameMachine Proc_updateItemAddValue() gameDataParam = ") + price + ", " + quality + ", " +
              difficulty);
}

int GameMachine::Get_difficultEva() const {
    return Get_difficultEva(GetParamEva(GameData::PARAM_DIFFICULT), difficultSetting_);
}

int GameMachine::Get_difficultEva(int paramEva, int setting) {
    const auto within = [&](const Table<int, 2>& range) {
        // Places the parameter evaluation between the two ends of a range.
        return RateConvert(paramEva, 0, kBestEva, range[0], range[1]);
    };
    // The ends move with the parameter evaluation: at 1000 the easiest setting stands for 100 and
    // the hardest for 1000.
    const int settingEva = RateConvert(setting, 0, kDifficultySettings - 1, within(GAMEMACHINE_DIFFICULT_DATA[0]),
                                       within(GAMEMACHINE_DIFFICULT_DATA[1]));
    return ToInt((w_difficult_param * paramEva + w_difficult_setting * settingEva) /
                 (w_difficult_param + w_difficult_setting));
}

int GameMachine::Get_gameClearRate(const Ref<Human>& human) const {
    // With nobody at the machine there is no evaluation to use, and the rate is 0.
    if (!human) return 0;
    const int playerEva = human->GetPlayGameEva(HandleOf(*this));
    return Get_gameClearRate(Get_gameData()->playHow_, difficultSetting_, playerEva, Get_difficultEva());
}

int GameMachine::Get_gameClearRate(int playHow, int setting, int playerEva, int difficultEva) {
    // The setting is a direct subscript and must lie from 0 to kDifficultySettings - 1.
    const auto& [novice, master] = ClearRatesOf(playHow)[setting];
    // Player skill is settled first, once for each end of the difficulty, and the difficulty then
    // picks a point between the two. On the middle game setting a player at 1000 gets 90 and 60,
    // so difficulty 0 gives 90 and 1000 gives 60.
    const int easy = RateConvert(playerEva, 0, kBestEva, novice.easy, master.easy);
    const int hard = RateConvert(playerEva, 0, kBestEva, novice.hard, master.hard);
    return RateConvert(difficultEva, 0, kBestEva, easy, hard);
}

int GameMachine::GetAddExp() const {
    const int base = RateConvert(GetParamEva(GameData::PARAM_DIFFICULT), 0, kBestEva, 0, 150);
    const int settingRate = GameData::SETUP_DATA[Get_gameData()->GetInfoTypeIndex()][difficultSetting_];
    // Anything but a win earns four fifths; the factors for playing in pairs multiply on top.
    float resultFactor = gameAnime_->Is_resultWin() ? 1.0f : 0.8f;
    if (gameAnime_->Is_resultCooperateFight()) resultFactor *= 1.7f;
    if (gameAnime_->Is_resultCooperateNormal()) resultFactor *= 1.2f;
    // The first turn is not a further one, and a count of 0 is treated like 1, so the easing never
    // starts below zero.
    const float furtherTurns = Max(gameAnime_->game_[GameAnime::COMMON_GAME_PLAYNUM], 1) - 1;
    const float turnFactor = Graph::Easing(1.0f, 2.0f, 9.0f, furtherTurns, 50.0f);
    // The bracket is whole-number arithmetic, so 75 at a rate of 50 is cut to 37 before the
    // factors apply. Even the poorest play earns 1.
    return Max(ToInt(resultFactor * turnFactor * (base * settingRate / kPercent)), 1);
}

void GameMachine::RecordAddValue(int value, int month) {
    records_[month].income += value;
    // The running total takes income alone; RecordSubValue leaves it as it is.
    recordsTotal_ = SaturatingSum(recordsTotal_, value);
}

void GameMachine::RecordSubValue(int value, int month) {
    records_[month].expense += value;
}

int GameMachine::GetRecordIncome(bool isTotal) const {
    // The total is income without expenses, while the sum over the months below is profit and can
    // be negative.
    if (isTotal) return recordsTotal_;
    int profit = 0;
    for (const MonthRecord& month : records_) profit += month.income - month.expense;
    return profit;
}

int GameMachine::GetPopular() const {
    return Get_gameData()->GetPopular() + popular_[0];
}

void GameMachine::AddPopular(int addValue) {
    constexpr int kMostPopular = 1000;
    // The limit holds for this copy's own share; GetPopular adds the row's popularity on top and
    // may return more.
    popular_[0] = Min(popular_[0] + addValue, kMostPopular);
}

void GameMachine::Add_dayPopularPoint() {
    // Subscripted by the repute icon, so there must be one entry for each icon index.
    constexpr Table kPointsByReputeIcon = {2, 3, 4, 1};
    paramI_[PARAMI_DAY_POPULARPOINT] +=
        kPointsByReputeIcon[GameData::Get_reputeIconIndex(Get_gameData()->Get_repute())];
}

void GameMachine::Add_repute(int addReputeId) {
    const Ref<GameData> row = Get_gameData();
    row->Add_repute(addReputeId);
    // The repute goes to the row in any case, and to the guest's own data only when someone is at
    // the front.
    if (const Ref<Human> player = GetTopHuman()) player->Get_guestData()->Add_repute(addReputeId, row, player);
}

void GameMachine::Add_endurance(int value) {
    // A repair goes half as fast again as maintenance.
    if (value > 0 && Is_breakDown()) value = value * 15 / 10;
    int& endurance = paramI_[PARAMI_ENDURANCE];
    endurance = Clamp(endurance + value, ENDURANCE_MIN, ENDURANCE_MAX);
    // Only full endurance ends a breakdown; a partly repaired machine stays flagged.
    if (endurance == ENDURANCE_MAX) flag_ &= ~FLAG_BREAKDOWN;
}

int GameMachine::Get_recoverEndurance(const Ref<Human>& clerk) {
    const int rank = clerk->Get_guestData()->Get_clerkWorkNum_rankAndMeter(GuestData::CLERKWORKNUM::MAINTENANCE).rank;
    // The lowest rank restores 3 and the highest 15, with the ranks between spread over that
    // range.
    return RateConvert(rank, 0, GuestData::RANK_STR.Length() - 1, ENDURANCE_RECOVERDATA[0], ENDURANCE_RECOVERDATA[1]);
}

bool GameMachine::IsCreanGameLackPrize() const {
    // The kind is tested first, so the prize is looked up for UFO machines only.
    return Get_gameData()->GetInfoType() == GameData::INFOTYPE_UFO &&
           AppData::GetInstance().itemData_[ufoItem_]->IsLackPrize();
}

}  // namespace brix::game

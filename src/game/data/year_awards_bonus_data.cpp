/*
 * Presents the yearly award for a place from the row of the store's rank: money for each place,
 * and for the first also a random item from the row's list.
 */
#include "game/data/year_awards_bonus_data.h"

#include "framework/base/exceptions.h"
#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/app/reward_kind.h"
#include "game/app/window_request.h"
#include "game/data/row_reader.h"
#include "game/data/store.h"

namespace brix::game {
namespace {

constexpr int kLeastPrize = 1000;

void PresentAward(int kind, int value) {
    OpenWindow({.type = TYPE_GET_OBJ_FROM_AWARD, .getObjType = kind, .getObjValue = value});
}

}  // namespace

void YearAwardsBonusData::Load(const String& line) {
    RowReader(line).Read(id_, name_, prize_, prize2Data_, prizeItem_, prizeItem2_, flag_);
    // These checks let the later code pick an item and index both prize entries without testing
    // the lengths.
    if (prizeItem_.Length() == 0) throw FormatException("no item for the winner");
    if (prize2Data_.Length() != 2) throw FormatException("the other places need a base and a step");
}

// With a base of 5000 and a step of 1500, third place gets 3500, and fifth gets 1000 because 500
// is under the floor. The first prize has no floor.
int YearAwardsBonusData::GetPrizeMoney(int order) const {
    return order == 1 ? prize_ : Max(prize2Data_[0] - prize2Data_[1] * (order - 2), kLeastPrize);
}

void YearAwardsBonusData::Proc_exeYearAwardsBonus(int order) {
    const auto& rows = AppData::GetInstance().yearAwardsBonusData_;
    // A rank beyond the table uses the last row.
    const YearAwardsBonusData& row = *rows[Clamp(store::NowRank(), 0, rows.Length() - 1)];
    PresentAward(ITEMGETTYPE_MONEY, row.GetPrizeMoney(order));
    if (order == 1) PresentAward(ITEMGETTYPE_ITEM, GameUtil::RandomElement(row.prizeItem_));
}

}  // namespace brix::game

// The steady player's purse.
#pragma once

#include "lab/play/shorthands.h"

namespace brix::lab::strategy {

// The money that is left once the bill of the month's end has been put aside.
inline std::int64_t SpareMoney() {
    constexpr int kPocketMoney = 500;
    const auto bill = Store().Get_monthUpKeep();
    return App().GetMoney() - kPocketMoney - bill[game::UPKEEPIDX_CHARA] - bill[game::UPKEEPIDX_GAMEMACHINE];
}

// Pays nothing.
inline bool CanAfford(int costType, int price) {
    if (costType == game::COSTTYPE_MONEY) return price <= SpareMoney();
    return Store().CheckPay_costType_value(costType, price, false, false, 0);
}

}  // namespace brix::lab::strategy

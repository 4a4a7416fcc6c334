// What the windows of the shop have in common.
#pragma once

#include "game/app/draw/characters.h"
#include "game/state/user_data.h"
#include "ids/common.h"

namespace brix::game {

inline bool CanPay(int costType, int price) {
    return UserData::GetInstance().CheckPay_costType_value(costType, price, false, false, RECORD_ID_SHOP);
}

// These two tell the player of a shortage.
inline bool RequireFunds(int costType, int price) {
    return UserData::GetInstance().CheckPay_costType_value(costType, price, true, false, RECORD_ID_SHOP);
}
inline bool PayMoney(int price) {
    return UserData::GetInstance().CheckPay_costType_value(COSTTYPE_MONEY, price, true, true, RECORD_ID_SHOP);
}

// The digit set of a price: red when it is beyond the store's means.
inline int GetPriceDigits(int costType, int price, int usual = RESCOM_SEB_NUMBER08) {
    return CanPay(costType, price) ? usual : RESCOM_SEB_NUMBER12;
}

inline void DrawMerchantFace(Graphics& g, int x, int y) {
    Draw_eventCharaClip(g, x, y, EVENTCHARA_ID_MERCHANT, FACING_RIGHT, 18, 18, EVENTCHARA_SEB_MOVE);
}

}  // namespace brix::game

// The line at the foot of the shop that thanks the player for the last deal.
#pragma once

#include "framework/base/string.h"

namespace brix::game {

struct ShopHelpLine {
    static constexpr int kShownFor = 40;

    // `text` is untranslated.
    void SetHelpMsg(const String& text, int itemId, int price, int num) {
        *this = {text, kShownFor, itemId, price, num};
    }

    // Back to the question of the mode, buying or selling.
    void SetHelpMsgInit(int index);
    void UpdateHelpMsg(int index);
    bool IsThanking() const { return shopMode_helpMsgCnt > 0; }
    // A press during the thanks does nothing but end them. Answers whether there were any.
    bool Dismiss(int index);

    String shopMode_helpMsg;
    // The updates left to show it.
    int shopMode_helpMsgCnt = 0;
    int shopMode_helpMsg_itemId = 0;
    int shopMode_helpMsg_price = 0;
    int shopMode_helpMsg_num = 0;
};

inline ShopHelpLine shopHelpLine;

}  // namespace brix::game

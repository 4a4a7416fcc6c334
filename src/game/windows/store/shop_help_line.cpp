/*
 * Brings the shop's usual help line back after a thank-you, either when its countdown ends or at
 * once when dismissed.
 */
#include "game/windows/store/shop_help_line.h"

#include "game/app/form_manager.h"
#include "game/windows/tables/store_tables.h"

namespace brix::game {

void ShopHelpLine::SetHelpMsgInit(int index) {
    shopMode_helpMsg = SHOPMODE_HELPMSGS[index];
    shopMode_helpMsgCnt = 0;
}

void ShopHelpLine::UpdateHelpMsg(int index) {
    if (!IsThanking() || --shopMode_helpMsgCnt > 0) return;
    SetHelpMsgInit(index);
    FormManager::GetInstance().DrawAllForms();
}

bool ShopHelpLine::Dismiss(int index) {
    // Asked before the reset, which replaces the message and its count.
    const bool wasThanking = IsThanking();
    SetHelpMsgInit(index);
    return wasThanking;
}

}  // namespace brix::game

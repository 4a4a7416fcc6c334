/*
 * Switches the shop's line from the thanks back to the mode's question, after a countdown or at a
 * press.
 */
#include "game/state/shop_help_line.h"

#include "framework/base/table.h"
#include "game/app/form_manager.h"

namespace brix::game {
namespace {

// Untranslated, by the shop's mode.
constexpr Table SHOPMODE_HELPMSGS = {"何を買いますか", "何を売りますか"};

}  // namespace

void ShopHelpLine::SetHelpMsgInit(int index) {
    shopMode_helpMsg = SHOPMODE_HELPMSGS[index];
    shopMode_helpMsgCnt = 0;
}

// From a count of 40, the fortieth call restores the question and redraws; without thanks nothing
// is counted.
void ShopHelpLine::UpdateHelpMsg(int index) {
    if (!IsThanking() || --shopMode_helpMsgCnt > 0) return;
    SetHelpMsgInit(index);
    FormManager::GetInstance().DrawAllForms();
}

bool ShopHelpLine::Dismiss(int index) {
    const bool wasThanking = IsThanking();
    SetHelpMsgInit(index);
    return wasThanking;
}

}  // namespace brix::game

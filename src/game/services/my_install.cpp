/*
 * Pays the install bonus in tickets: ExecuteApplyBonus announces the amount in a dialog, then
 * Provisioning adds it to the ticket counter and hands the item on to the base class. Both reach
 * game state through RunOnUiThread, which returns once the lambda has run.
 */
#include "game/services/my_install.h"

#include "framework/app/main_thread.h"
#include "framework/i18n/language.h"
#include "game/app/app_data.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"

namespace brix::game {
namespace {

// Among the store's research points.
constexpr int TICKET_COUNTER = 0;

}  // namespace

MyInstall& MyInstall::GetInstance() {
    static MyInstall bonus;
    return bonus;
}

MyInstall::MyInstall() {
    BONUS_NAME = Language::LT("ﾁｹｯﾄ");
    BONUS_MAX = 9999;
}

Array<Array<int>> MyInstall::GetBonusItemRateTable() const {
    if (LAYOUT_ID == LAYOUT_VELTO_POINT_TASTE) return Array<Array<int>>(1, Array<int>{20});
    return {{0, 500}, {100, 500}};
}

bool MyInstall::ExecuteApplyBonus(const Ref<BonusItem>& item) {
    MainThread::RunOnUiThread([&] {
        // The dialog names the full bonusValue_, even where the counter's limit takes in less.
        AppData::GetInstance().Push(
            SubForm::MakeDialog(Language::LT("ボーナスを<0>受け取りました!", item->bonusValue_)));
    });
    Provisioning(item);
    return true;
}

void MyInstall::Provisioning(const Ref<BonusItem>& item) {
    MainThread::RunOnUiThread([&] { UserData::GetInstance().Add_researchPoint(TICKET_COUNTER, item->bonusValue_); });
    InstallManager::Provisioning(item);
}

}  // namespace brix::game

// The rules of the install bonus, and its exchange with the companion app.
#include <algorithm>

#include "framework/app/main_thread.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_calendar.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/io/intent_util.h"
#include "framework/platform/clock_time.h"
#include "framework/services/velto_base.h"
#include "framework/services/velto_club.h"
#include "game/app/form_manager.h"
#include "game/app/lib.h"
#include "game/services/ib_helper.h"
#include "game/services/install_form.h"
#include "game/services/install_manager.h"

namespace brix::game {
namespace {

// After the last attempt the grant stays in memory, for the next save.
void SaveGrant() {
    // A successful save returns at once from inside the loop. Each failure is followed by the
    // pause, so three of them hold the calling thread for 3 * 500 = 1500 ms; it must be a worker.
    constexpr int ATTEMPTS = 3;
    constexpr int PAUSE_MILLIS = 500;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        try {
            return MainThread::RunOnUiThread([] { VeltoBase::GetInstance().SaveAll(); });
        } catch (const std::exception& error) {
            ReportIgnored(error);
            Lib::Gc();
            JThread::Sleep(PAUSE_MILLIS);
        }
    }
}

// The wait form closes itself as soon as it is told to.
void WaitForCompanionToClose() {
    constexpr int WAIT_MILLIS = 1000;
    // A form made from its type alone has no code, so it starts no job and just covers the screen.
    // Drawing in the same task puts it up before the sleep begins.
    MainThread::RunOnUiThread([] {
        FormManager::GetInstance().Push(MakeRef<InstallForm>(InstallForm::TYPE_BOOT_WAIT));
        FormManager::GetInstance().DrawAllForms();
    });
    JThread::Sleep(WAIT_MILLIS);
    InstallForm::close_ = true;
}

}  // namespace

Array<Array<int>> InstallManager::GetBonusItemRateTable() const {
    return {{0, 100}, {100, 300}};
}

// A time of 0 means nothing has been received yet, and a negative one refuses the bonus. Otherwise
// the next bonus opens at the midnight after the last: one received on the 10th at 23:50 allows
// another from the 11th at 0:00, ten minutes later.
bool InstallManager::EnableTodayBonus() const {
    if (LAYOUT_ID != LAYOUT_TYPE_ONEDAY_ONCE || lastReceivedTimeMillis_ < 0) return false;
    if (lastReceivedTimeMillis_ == 0) return true;
    JCalendar nextDay;
    nextDay.SetTimeInMillis(lastReceivedTimeMillis_);
    nextDay.Set(nextDay.Get(JCalendar::YEAR), nextDay.Get(JCalendar::MONTH), nextDay.Get(JCalendar::DATE) + 1, 0, 0, 0);
    // The call above sets nothing finer than seconds, so the milliseconds of the last grant would
    // stay and push midnight back by up to 999 ms.
    nextDay.Set(JCalendar::MILLISECOND, 0);
    return ClockTime::GetTime() >= nextDay.GetTimeInMillis();
}

// This tests the item alone, not the day; EnableTodayBonus is a separate question for the caller.
// A null item is refused.
bool InstallManager::EnableBonusItemData(const Ref<BonusItem>& item) {
    return item && LAYOUT_ID == LAYOUT_TYPE_ONEDAY_ONCE && SearchInstallDataInfo(item->installDataGid_) == nullptr;
}

// The pointer leads into installList_ itself, so it must be used before anything is added to that
// list. Null means the id has no grant.
InstallManager::InstallDataInfo* InstallManager::SearchInstallDataInfo(int gid) {
    auto& grants = installList_.List();
    const auto found = std::ranges::find(grants, gid, &InstallDataInfo::gid_);
    return found == grants.end() ? nullptr : &*found;
}

// The item must not be null. It is clamped in place before Provisioning, so an override of that
// sees the reduced value as well: 300 becomes 100 with the default BONUS_MAX.
bool InstallManager::ExecuteApplyBonus(const Ref<BonusItem>& item) {
    item->ClampBonusValue(BONUS_MAX);
    Provisioning(item);
    return true;
}

void InstallManager::Provisioning(const Ref<BonusItem>& item) {
    MainThread::RunOnUiThread([&] {
        // The comparison is by reference, not by content. The exchange empties the pending slot,
        // so a second call with the same item records nothing and only saves.
        if (item == ibBonus_) RecordGrant(*std::exchange(ibBonus_, nullptr));
    });
    SaveGrant();
}

void InstallManager::RecordGrant(const BonusItem& item) {
    // The maximum keeps an older grant that arrives late from moving the time back and reopening
    // the day.
    lastReceivedTimeMillis_ = std::max(lastReceivedTimeMillis_, item.receivedTimeMillis_);
    const auto isSettled = [](int state) { return state == STATE_NONE || state == STATE_RECEIVE; };
    // The state moves only between STATE_NONE and STATE_RECEIVE; with STATE_PROVISION on either
    // side it stays as it is.
    if (isSettled(state_) && isSettled(item.state_)) state_ = item.state_;
    // A known id gets the new time instead of a second entry, so each id stays unique for the
    // search.
    if (InstallDataInfo* known = SearchInstallDataInfo(item.installDataGid_)) {
        known->gottenTime_ = item.receivedTimeMillis_;
    } else {
        installList_.Add({item.installDataGid_, item.receivedTimeMillis_});
    }
    // The item's list replaces the former one entirely; nothing is merged.
    gameAppliStateList_ = item.gameAppliStateList_;
}

bool InstallManager::LaunchBonusFlow() {
    VeltoBase& service = VeltoBase::GetInstance();
    service.SetReserveSaveEnable(false);
    // Reserved saving comes back on however the function is left, including by the exception at
    // the end.
    const ScopeExit done([&] { service.SetReserveSaveEnable(true); });
    if (VeltoClub::FinishActivity()) WaitForCompanionToClose();

    const auto [result, item] =
        IbHelper::LaunchBonusFlow(IntentUtil::PackSendData(WriteSendData(nullptr)), REQUEST_CODE);
    ibResult_ = result;
    ibBonus_ = item;
    if (result.response_ == IbHelper::IBHELPER_ACTIVITY_NOT_FOUND_EXCEPTION) {
        FormManager::GetInstance().Push(MakeRef<InstallForm>(InstallForm::TYPE_NO_INSTALL));
    }
    if (item) ExecuteApplyBonus(item);
    // Saving comes before the throw, so it happens for a reported failure too. An item that did
    // arrive is granted and suppresses the exception, whatever the result says.
    service.Save();
    if (!item && !result.IsSuccess()) throw IOException(Concat(result.response_, ',', result.message_));
    return true;
}

}  // namespace brix::game

/*
 * Answers whether rows of the data tables carry a "new" mark, and clears those marks a whole table
 * at a time. The checks look at the rows afresh on each call, except the build menu's, which reads
 * one stored flag per tab. SetIsExistBuildNew works those flags out, so a changed mark shows there
 * only after it has run again.
 */
#include "game/state/new_marks.h"

#include <algorithm>

#include "game/data/activity_data.h"
#include "game/data/game_data.h"
#include "game/data/item_data.h"
#include "game/data/sp_corner_data.h"
#include "game/data/tournament_data.h"
#include "game/sim/game_machine.h"
#include "game/state/store_rows.h"
#include "game/state/user_data.h"

namespace brix::game {
namespace {

// `counts` is asked only about rows that carry the mark; an empty table gives false.
bool AnyNew(const auto& rows, const auto& counts) {
    return std::ranges::any_of(rows, [&](const auto& row) { return row->new_ && counts(*row); });
}

bool AnyNew(const auto& rows) {
    return AnyNew(rows, [](const BaseData&) { return true; });
}

void ClearMarks(const auto& rows) {
    for (const auto& row : rows) row->new_ = false;
}

}  // namespace

bool IsExistNew_activity() {
    return AnyNew(AppData::GetInstance().activityData_);
}

void RefreshNew_activity() {
    ClearMarks(AppData::GetInstance().activityData_);
}

bool IsExistNew_spCornerData() {
    return AnyNew(AppData::GetInstance().spCornerData_);
}

void RefreshNew_spCornerData() {
    ClearMarks(AppData::GetInstance().spCornerData_);
}

bool IsExistNew_tm() {
    return AnyNew(AppData::GetInstance().tournamentData_);
}

void RefreshNew_tm() {
    ClearMarks(AppData::GetInstance().tournamentData_);
}

bool IsExistNew_item() {
    return ItemData::IsExistShopItemNew();
}

bool IsExistItemNew() {
    return AnyNew(AppData::GetInstance().itemData_,
                  [](const ItemData& item) { return item.state_ != BaseData::STATE_UNFINDED; });
}

// Clears the marks of unfound items too, which IsExistItemNew passes over.
void RefreshNewItem() {
    ClearMarks(AppData::GetInstance().itemData_);
}

bool IsExistGuestNew() {
    return AnyNew(GetFoundGuests());
}

bool IsExistClerktNew() {
    return AnyNew(AppData::GetInstance().guestData_,
                  [](const GuestData& row) { return IsFound(row) && row.Is_charaType_clerk(); });
}

void RefreshNewGuest() {
    ClearMarks(AppData::GetInstance().guestData_);
}

void SetIsExistBuildNew() {
    const UserData& user = UserData::GetInstance();
    for (auto& tab : UserData::buildList) tab.Clear();
    for (const Ref<GameData>& game : AppData::GetInstance().gameData_) {
        // Every count must be back at zero before the machines are counted below, or a second run
        // would add to the first.
        game->buildNumInStore_ = 0;
        if (game->state_ != BaseData::STATE_UNFINDED && game->Check(GameData::FLAG_BUILDABLE)) {
            UserData::buildList[game->buildTabType_].AddElement(game);
        }
    }
    // Counts machines, not kinds: two machines sharing a row leave 2 in it.
    for (const Ref<GameMachine>& machine : user.gameMachineList_) ++machine->Get_gameData()->buildNumInStore_;

    for (int tab = 0; tab < UserData::isBuildNew.Length(); ++tab) {
        UserData::isBuildNew[tab] = AnyNew(UserData::buildList[tab]);
    }
    // The entry for moving machines is on the first tab.
    if (user.ChEventFlg(EVENTFLG_MOVETENANT_NEW)) UserData::isBuildNew[0] = true;
}

bool IsExistBuildNew() {
    return std::ranges::count(UserData::isBuildNew, true) > 0;
}

void RefreshNewGameData() {
    ClearMarks(AppData::GetInstance().gameData_);
    UserData::GetInstance().OffEventFlg(EVENTFLG_MOVETENANT_NEW);
}

}  // namespace brix::game

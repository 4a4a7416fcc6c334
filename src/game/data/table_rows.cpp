/*
 * Looks up guest and item rows in AppData; the argument is used directly as the table index.
 */
#include "game/app/table_rows.h"

#include "game/app/app_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"

namespace brix::game {

int GetGuestRowId(int guest) {
    return AppData::GetInstance().guestData_[guest]->id_;
}

int GetItemRank(int item) {
    return AppData::GetInstance().itemData_[item]->Get_rank();
}

}  // namespace brix::game

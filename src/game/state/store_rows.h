// Selections of table rows that several of the store's rules start from.
#pragma once

#include "framework/base/vector.h"
#include "game/app/app_data.h"
#include "game/data/guest_data.h"

namespace brix::game {

inline bool IsFound(const BaseData& row) {
    return row.state_ == BaseData::STATE_FINDED;
}

// In table order.
template <class Row>
Vector<Ref<Row>> SelectRows(const Array<Ref<Row>>& table, const auto& wanted) {
    Vector<Ref<Row>> rows;
    for (const Ref<Row>& row : table) {
        if (wanted(*row)) rows.AddElement(row);
    }
    return rows;
}

inline Vector<Ref<GuestData>> GetFoundGuests() {
    return SelectRows(AppData::GetInstance().guestData_,
                      [](const GuestData& row) { return IsFound(row) && row.Is_charaType_guest(); });
}

}  // namespace brix::game

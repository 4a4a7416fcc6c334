/*
 * Loads a popularity bonus, resets its state for a new game and finds the guest its script brings.
 */
#include "game/data/popular_bonus_data.h"

#include "game/app/app_data.h"
#include "game/data/event_data.h"
#include "game/data/guest_data.h"
#include "game/data/row_reader.h"

namespace brix::game {

void PopularBonusData::Load(const String& line) {
    RowReader(line).Read(id_, name_, termValue_, execsScript_, flag_);
}

void PopularBonusData::NewGame() {
    // Must come first, as it would undo the state set below.
    Init();
    if (Check(FLAG_INIT)) ChangeState(STATE_FINDED);
}

void PopularBonusData::ChangeState(int state) {
    MarkNewIfFound(state);
    state_ = state;
}

Ref<GuestData> PopularBonusData::Get_scriptGuestData() const {
    for (const ScriptLine& line : execsScript_) {
        // The length is tested first because line[1] holds the guest's index.
        if (line.Length() > 1 && line[0] == EventData::SCR_GUEST_APPEAR_STOREPOPULAR) {
            return AppData::GetInstance().guestData_[line[1]];
        }
    }
    return nullptr;
}

}  // namespace brix::game

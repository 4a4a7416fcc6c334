// The clerks who host a game event (declared with the store, in data/store.h).
#include "game/data/store.h"

#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/state/user_data.h"

namespace brix::game {
namespace {

using Clerks = Vector<Ref<GuestData>>;

constexpr int kMostHosts = 7;
constexpr int kAttempts = 10;
constexpr int kVeteranWeight = 10;
constexpr int kNewcomerWeight = 30;

// Draws up to seven different clerks, adding their costs to the game room's own. The first clerk
// who takes the total past the store's hearts ends the draw and is left out, so a draw whose first
// clerk is too dear answers an empty list.
Clerks DrawHosts(Clerks candidates, bool ignoresCost) {
    const UserData& store = UserData::GetInstance();
    int cost = store.GetGameRoomGameData()->Get_gameRoomCost();
    Clerks hosts;
    while (!candidates.IsEmpty() && hosts.Size() < kMostHosts) {
        Vector<int> weights;
        for (const Ref<GuestData>& clerk : candidates) {
            weights.AddElement(clerk->isJoinGameRoom_ ? kVeteranWeight : kNewcomerWeight);
        }
        const Ref<GuestData> drawn = candidates[GameUtil::GetAryRateIndex2(weights)];
        cost += drawn->Get_gameRoomCost();
        if (!ignoresCost && !store.Ch_payResearchPoint(RESEARCHPOINT_HEART, cost)) break;
        hosts.AddElement(drawn);
        candidates.RemoveElement(drawn);
    }
    return hosts;
}

}  // namespace

void Proc_activityCapListSuffle() {
    Clerks candidates;
    for (const Ref<GuestData>& row : AppData::GetInstance().guestData_) {
        if (row->Is_charaType_clerk() && row->state_ == GuestData::STATE_FINDED) candidates.AddElement(row);
    }
    Clerks hosts;
    // Nine tries keep to the budget and the tenth ignores it, so the list ends up empty only if
    // there are no candidates. Each try works on its own copy of them, so a failed one uses nobody
    // up.
    for (int attempt = 1; attempt <= kAttempts && hosts.IsEmpty(); ++attempt) {
        hosts = DrawHosts(candidates, attempt == kAttempts);
    }
    UserData::GetInstance().activityCapList_ = hosts;
}

}  // namespace brix::game

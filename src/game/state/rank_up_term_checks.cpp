// Whether the store meets the conditions of its next rank, and the rank-up itself.
#include "game/data/rank_up_term.h"

#include <optional>

#include "game/app/app_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/row_queries.h"
#include "game/data/sp_corner_data.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"

namespace brix::game {
namespace {

// With clerksOnly false, clerks are counted along with everyone else, so the two conditions on
// people overlap.
int CountKnownPeople(bool clerksOnly) {
    return CountRows(AppData::GetInstance().guestData_, [=](const GuestData& row) {
        return row.state_ == GuestData::STATE_FINDED && (!clerksOnly || row.Is_charaType_clerk());
    });
}

int CountCornersInStore() {
    int count = 0;
    for (const Ref<SpCornerData>& corner : AppData::GetInstance().spCornerData_) count += corner->IsInStore() ? 1 : 0;
    return count;
}

// Nothing for a kind of condition that is no count.
std::optional<int> Measure(int kind) {
    UserData& store = UserData::GetInstance();
    switch (kind) {
        // The best month so far, which each month's end raises: the running month counts only once it has ended,
        // and a poorer month leaves the best standing. The goal's explanation says so.
        case RankUpTerm::TERMTYPE_MONTHSELL: return store.monthSellTop;
        case RankUpTerm::TERMTYPE_TENANTNUM:
            // Counts machines rather than kinds, so two of the same kind add two; those whose row
            // is not IsPlayed add nothing.
            return CountRows(store.gameMachineList_,
                             [](const GameMachine& machine) { return machine.Get_gameData()->IsPlayed(); });
        case RankUpTerm::TERMTYPE_CHARANUM: return CountKnownPeople(false);
        case RankUpTerm::TERMTYPE_TOWNPOPULAR: return store.Get_storePopular();
        case RankUpTerm::TERMTYPE_ACTIVITYLV: return store.actMeter_[ACTM_LV];
        case RankUpTerm::TERMTYPE_TM_VICTORYNUM: return store.tmTotalData_[TTD_NUM_VICTORY];
        case RankUpTerm::TERMTYPE_HSC_ACHIEVENUM: return store.hscAchieveNum_;
        case RankUpTerm::TERMTYPE_GR_NUM: return store.grNum_;
        case RankUpTerm::TERMTYPE_SPCORNER_NUM: return CountCornersInStore();
        case RankUpTerm::TERMTYPE_DEVEL_NUM: return store.develParam_[DEVELPARAM_DEVELNUM];
        case RankUpTerm::TERMTYPE_CLERK_NUM: return CountKnownPeople(true);
        // Differs from a count of 0, which is still compared with its target.
        default: return std::nullopt;
    }
}

// One machine of the kind on the floor is enough.
bool IsPlaced(int kindId) {
    return CountRows(UserData::GetInstance().gameMachineList_,
                     [=](const GameMachine& machine) { return machine.gameDataId_ == kindId; }) > 0;
}

}  // namespace

// Fills rankUpTerm_value and rankUpTerm_ch for each slot as well as answering. The row is looked
// up by the present rank, so it holds the conditions for leaving that rank. At RANK_MAX it returns
// before either array is touched, and they keep what they held.
bool RankUpTerm::ChRankUpTerm(int nowRank) {
    if (nowRank >= RANK_MAX) return false;
    const RankUpTerm& row = *AppData::GetInstance().rankUpTerm_[nowRank];
    bool allMet = true;
    for (int slot = 0; slot < TERM_NUM; ++slot) {
        const int target = row.termValues_[slot];
        const std::optional<int> value = Measure(row.terms_[slot]);
        rankUpTerm_value[slot] = value.value_or(0);
        // A count is met on reaching its target: with a target of 10, 10 passes and 9 fails. For
        // TERMTYPE_TENANT the target is a machine kind's id instead, and the value stored above is
        // 0. Any other kind without a count is not met.
        rankUpTerm_ch[slot] = value ? *value >= target : row.terms_[slot] == TERMTYPE_TENANT && IsPlaced(target);
        // The loop goes on after a failed slot, so that the later slots get their results too.
        allMet = allMet && rankUpTerm_ch[slot];
    }
    return allMet;
}

// Does not check the conditions itself; the caller has to have asked ChRankUpTerm.
void RankUpTerm::UpRank() {
    const AppData& app = AppData::GetInstance();
    UserData& store = UserData::GetInstance();
    if (store.nowRank_ >= RANK_MAX) return;
    // Takes the rank before raising it: going from rank 2 to 3, the month and date are recorded at
    // index 2, the rank being left.
    const int left = store.nowRank_++;
    store.pRankMonth_[left] = app.Get_monthNum();
    store.tpClear_[TPCLEAR_TRANK][left] = {app.GetYear(), app.GetMonth()};
}

}  // namespace brix::game

// What the steady player buys, starts and enters.
#include <algorithm>

#include "game/data/activity_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/item_data.h"
#include "game/data/rank_up_term.h"
#include "game/data/rival_data.h"
#include "game/data/shop_list.h"
#include "game/data/tournament_data.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/state/store_rows.h"
#include "game/windows/store/service_list.h"
#include "lab/soak/budget.h"
#include "lab/soak/strategy.h"

namespace brix::lab::strategy {
namespace {

using namespace game;

constexpr int kMachinesPerClerk = 8;
// With this many free spots or fewer, an extension counts as useful.
constexpr int kFreeSpotsBeforeExtending = 4;
constexpr int kServicesAtOnce = 3;
constexpr int kTicketsPerChallenge = 5;
constexpr int kMonthsBetweenEvents = 3;
// Parts and extra events are bought only by one who has so many times their price.
constexpr int kLuxuryShare = 4;

// A spot is free when the map has no machine at its address.
bool IsCrowded() {
    const auto isFree = [](const Spot& spot) { return !Map::GetMachineAt(spot.address); };
    return std::ranges::count_if(FindSpots(), isFree) <= kFreeSpotsBeforeExtending;
}

// Recruiting and extending depend on the state of the store; any other service is worth starting.
bool IsUseful(const ActivityData& service) {
    switch (service.effect_[ActivityData::EFFECTIDX_ROOT]) {
        case ActivityData::EFFECTROOT_CLERKRECRUIT: return WantsAnotherClerk();
        case ActivityData::EFFECTROOT_EXTENSION: return IsCrowded();
        default: return true;
    }
}

// UseItem leaves out items with either of these flags too. Keep the two in step, or a part chosen
// here may have no row there.
bool IsPart(const ItemData& item) {
    return item.ufoItemType_ == ItemData::UFOITEMTYPE_NONE &&
           !item.Check(ItemData::FLAG_BUY_ONCE | ItemData::FLAG_GAMESPEEDUP);
}

// The placed game for which `key` is the least, or null.
Ref<GameMachine> FindGame(const auto& key) {
    // Among equal keys the machine placed earlier in the list wins, because only a smaller key
    // replaces it.
    Ref<GameMachine> best;
    for (const Ref<GameMachine>& machine : Store().gameMachineList_) {
        if (machine->Get_gameData()->IsPlayed() && (!best || key(*machine) < key(*best))) best = machine;
    }
    return best;
}

Errand RankUp() {
    const bool isDue = Store().ChEventFlg(EVENTFLG_MENU_ASSOCIATION) && RankUpTerm::ChRankUpTerm(Store().nowRank_);
    return isDue ? ApplyForRank() : Errand{};
}

Errand Services() {
    // Running services are counted on the time bar, and at three no more are started.
    if (Store().timeBar_.Count(TIMEBAR_TYPE_BUSINESSACTION) >= kServicesAtOnce) return {};
    Vector<Ref<ActivityData>> offered;
    Set_activityList(offered);
    // Takes the first in the list's order that has not been started, can be paid for and is
    // useful. One round starts one service at most.
    for (const auto& service : offered) {
        if (service->paramI_[ActivityData::PARAMI_ACTSTATE] == ActivityData::ACTSTATE_YET &&
            CanAfford(service->costType_, service->GetCost()) && IsUseful(*service)) {
            return StartService(service);
        }
    }
    return {};
}

Errand NewKinds() {
    if (!Store().ChEventFlg(EVENTFLG_MENU_SHOP)) return {};
    Vector<Ref<GameData>> offered;
    Set_shop_gameSellList(offered);
    const auto cheapest = std::ranges::min_element(offered, {}, [](const auto& kind) { return kind->buyCost_; });
    // The empty list must be ruled out before the iterator is read. The purse has to cover the
    // purchase and the building of one machine: 3000 and 500 need 3500 to spare.
    if (cheapest == offered.end() || (*cheapest)->buyCost_ + (*cheapest)->Get_buildCost() > SpareMoney()) return {};
    return BuyKind(*cheapest);
}

// Despite the name `dearest`, the rarest part wins, not the costliest, and the first of equals is
// kept. A part for 250 needs 1000 in hand. Those priced in tickets are passed over, which leaves
// the tickets to Tournaments.
void ShopForParts() {
    Ref<ItemData> dearest;
    for (const auto& item : ItemData::GetShopItemList()) {
        const bool isWanted = IsPart(*item) && item->costType_ != COSTTYPE_RP_TICKET &&
                              CanAfford(item->costType_, item->GetPrice() * kLuxuryShare);
        if (isWanted && (!dearest || item->rareRank_ > dearest->rareRank_)) dearest = item;
    }
    if (dearest) Store().BuyItem2(dearest, 1);
}

// Each part goes into the least popular game.
Errand Parts() {
    // A function rather than a stored list, so that the second call sees a part that ShopForParts
    // has just bought. Nothing is bought while a part is still held.
    const auto held = [] {
        return SelectRows(App().itemData_, [](const ItemData& item) { return IsPart(item) && item.haveNum_ > 0; });
    };
    if (held().IsEmpty() && Store().ChEventFlg(EVENTFLG_MENU_SHOP)) ShopForParts();
    const Ref<ItemData> part = held().FirstElement();
    const Ref<GameMachine> machine = FindGame([](const GameMachine& game) { return game.GetPopular(); });
    return part && machine ? UseItem(part, machine) : Errand{};
}

Errand GameEvents() {
    if (!Store().ChEventFlg(EVENTFLG_MENU_GAMEROOM) || Store().timeBar_.Is_pripareGameEvent()) return {};
    const Ref<GameMachine> machine = FindGame([](const GameMachine& game) {
        const Ref<GameData> kind = game.Get_gameData();
        // False sorts before true, so kinds with data for a high score challenge come first, and
        // fewer past events decide among them: (false, 5) beats (true, 0).
        return std::pair(!kind->Is_highScoreChallengeData(), kind->paramI_[GameData::PARAMI_GAMEEVENTNUM]);
    });
    if (!machine) return {};
    int price = machine->Get_gameData()->Get_gameRoomCost();
    // Every clerk employed adds to the price, so the same event costs more with a larger staff.
    for (const auto& clerk : Store().employClerkDataList_) price += clerk->Get_gameRoomCost();
    // Months count from 0, so 0, 3, 6 and 9 are due. In the others an event for 30 hearts needs
    // 120.
    const bool isDue = App().GetMonth() % kMonthsBetweenEvents == 0;
    return CanAfford(COSTTYPE_RP_HEART, isDue ? price : price * kLuxuryShare) ? HoldGameEvent(machine->Get_gameData())
                                                                              : Errand{};
}

// At most one a month: a cup that is being held, or else a challenge to the weakest rival.
Errand Tournaments() {
    if (!Store().ChEventFlg(EVENTFLG_MENU_RIVAL) || Store().paramI_[PARAMI_MONTH_TOURNAMENT_JOINNUM] > 0) return {};
    if (!Store().CheckGameFlag(GAMEFLAG_AROUNDAREA_TOP)) return LookAtTown();
    // A cup comes before the check on tickets, which applies only to challenges.
    if (const Ref<RivalData> host = RivalData::Get_tournamentHoldRival()) return EnterTournament(host);

    const auto rivals = SelectRows(App().rivalData_,
                                   [](const RivalData& rival) { return IsFound(rival) && !rival.Is_userStoreData(); });
    // Also keeps the search below from reading the least of an empty list.
    if (rivals.IsEmpty() || !CanAfford(COSTTYPE_RP_TICKET, kTicketsPerChallenge)) return {};
    return EnterTournament(*std::ranges::min_element(
        rivals, {}, [](const auto& rival) { return rival->Get_tournamentData()->GetTMLv(0, false); }));
}

}  // namespace

// The steady player walks this list by index, each plan once a round, so an earlier plan spends
// before a later one looks at the purse.
const std::vector<Plan>& Plans() {
    static const std::vector<Plan> plans = {RankUp, Tournaments, GameEvents, Services, NewKinds, Parts};
    return plans;
}

bool WantsAnotherClerk() {
    // Two clerks are enough for 16 machines; the 17th calls for a third.
    return Store().IsAbleClerkRecruit() &&
           Store().employClerkDataList_.Size() * kMachinesPerClerk < Store().gameMachineList_.Size();
}

int ChooseContest(int season) {
    const auto& contests = Store().highScoreRankingDataList_;
    for (int row = 0; row < contests.Size(); ++row) {
        // A contest counts only if its game stands in the store. The row is the place in the whole
        // list, not among the season's contests.
        if (contests[row]->Get_season() == season && contests[row]->Get_gameData()->Get_inStore_buildNum() > 0)
            return row;
    }
    return -1;
}

}  // namespace brix::lab::strategy

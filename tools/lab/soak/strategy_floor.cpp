// What the steady player builds, and where.
#include <algorithm>
#include <optional>

#include "game/data/game_data.h"
#include "game/data/item_data.h"
#include "game/data/sp_corner_data.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/state/store_rows.h"
#include "lab/soak/budget.h"
#include "lab/soak/strategy.h"

namespace brix::lab::strategy {
namespace {

using namespace game;
using Kinds = Vector<Ref<GameData>>;

// More machines than so many for each guest that the floor takes would only run up the power bill.
constexpr int kMachinesPerGuest = 2;
constexpr int kLeastMachines = 12;
// A game is worth building so many times as often as a facility.
constexpr int kGamesPerFacility = 3;
// A floor is a luxury: it may take one part in so many of the spare money.
constexpr int kFloorShare = 3;

bool IsAvailable(const GameData& kind, int buildType) {
    return IsFound(kind) && kind.Check(GameData::FLAG_BUILDABLE) && kind.buildType_ == buildType;
}

bool IsInCorner(const GameMachine& machine) {
    return std::ranges::any_of(machine.spCornerFlag_, [](int bits) { return bits != 0; });
}

// The fewer copies, the more a further one is wanted.
int Saturation(const GameData& kind, int moreCopies) {
    return (kind.Get_inStore_buildNum() + moreCopies) * (kind.IsPlayed() ? 1 : kGamesPerFacility);
}

// 0 for a free place; nothing where the machine is to stay.
std::optional<int> LossAt(const Spot& spot, int tolerance) {
    const Ref<GameMachine> machine = Map::GetMachineAt(spot.address);
    if (!machine) return 0;
    if (IsInCorner(*machine) || Saturation(*machine->Get_gameData(), -1) <= tolerance) return std::nullopt;
    return machine->GetPopular() + 1;
}

// The places within one block of two by two tiles that cost the least to clear; none when no block has enough.
std::vector<Spot> FindRoom(std::size_t count, int tolerance) {
    std::vector<std::pair<Spot, int>> usable;
    for (const Spot& spot : FindSpots()) {
        if (const std::optional<int> loss = LossAt(spot, tolerance)) usable.emplace_back(spot, *loss);
    }
    std::ranges::stable_sort(usable, {}, &std::pair<Spot, int>::second);

    std::vector<Spot> best;
    int leastLoss = 0;
    for (const auto& [anchor, anchorLoss] : usable) {
        std::vector<Spot> room;
        int sum = 0;
        for (const auto& [spot, loss] : usable) {
            const int dx = spot.address.X - anchor.address.X;
            const int dy = spot.address.Y - anchor.address.Y;
            if (room.size() == count || dx < 0 || dx > 1 || dy < 0 || dy > 1) continue;
            room.push_back(spot);
            sum += loss;
        }
        if (room.size() < count || (!best.empty() && sum >= leastLoss)) continue;
        best = room;
        leastLoss = sum;
    }
    return best;
}

bool BuildTogether(const Kinds& kinds, int tolerance) {
    int price = 0;
    for (const auto& kind : kinds) price += kind->Get_buildCost();
    if (price > SpareMoney()) return false;
    const std::vector<Spot> room = FindRoom(kinds.Size(), tolerance);
    for (std::size_t i = 0; i < room.size(); ++i) Build(kinds[static_cast<int>(i)], room[i]);
    return !room.empty();
}

bool BuildCorner() {
    for (const auto& corner : App().spCornerData_) {
        Kinds kinds;
        for (const int id : corner->tenantList_) kinds.Add(App().gameData_[id]);
        const bool hasAll = std::ranges::all_of(kinds, [](const auto& kind) { return IsFound(*kind); });
        if (hasAll && !corner->IsInStore() && BuildTogether(kinds, 0)) return true;
    }
    return false;
}

void BuildMachine() {
    const Kinds kinds =
        SelectRows(App().gameData_, [](const GameData& kind) { return IsAvailable(kind, GameData::BUILDTYPE_OBJ); });
    const Ref<GameData> kind = *std::ranges::min_element(
        kinds, {}, [](const auto& one) { return std::pair(Saturation(*one, 0), -one->Get_dispPopular()); });
    const int wanted = std::max(kMachinesPerGuest * Store().Get_appearMax(Store().Get_appearEva()), kLeastMachines);
    const bool isNew = kind->Get_inStore_buildNum() == 0;
    const bool isRich = SpareMoney() > Store().monthSellTop;
    if (isNew || isRich || Store().gameMachineList_.Size() < wanted) BuildTogether({kind}, Saturation(*kind, 0));
}

void LayBestFloor() {
    const Kinds floors =
        SelectRows(App().gameData_, [](const GameData& kind) { return IsAvailable(kind, GameData::BUILDTYPE_ROAD); });
    const Ref<GameData> floor =
        *std::ranges::max_element(floors, {}, [](const auto& one) { return one->GetPopular(); });
    const int price = PriceOfFloor(floor);
    if (floor != GameData::gameData_initBaseRoad && price > 0 && price * kFloorShare < SpareMoney()) LayFloor(floor);
}

// The prize that raises the price of a play the most, of those that restock themselves.
void ChoosePrize(GameMachine& crane) {
    const bool holdsSweets = crane.Get_gameData()->Check(GameData::FLAG_UFO_SWEET);
    const auto prizes = SelectRows(App().itemData_, [&](const ItemData& item) {
        return item.IsAutoStockChangeAble() && (item.ufoItemType_ == ItemData::UFOITEMTYPE_SWEET) == holdsSweets;
    });
    const auto best =
        std::ranges::max_element(prizes, {}, [](const auto& item) { return item->ufoParam_[ItemData::UFOPIDX_PRICE]; });
    if (best != prizes.end()) SetPrize(crane, **best);
}

}  // namespace

void TendTheFloor() {
    for (const Ref<GameMachine>& machine : Store().gameMachineList_) {
        const Ref<GameData> kind = machine->Get_gameData();
        if (kind->Is_lvUpAble()) kind->Proc_lvUp(machine);
        if (kind->playHow_ == GameData::PLAYHOW_UFO) ChoosePrize(*machine);
    }
    if (!BuildCorner()) BuildMachine();
    LayBestFloor();
}

}  // namespace brix::lab::strategy

// What a player can do from the floor, each through the game's own operation and at its price. Whether it is wise,
// or affordable, is the caller's business.
#pragma once

#include "game/windows/sub_form.h"
#include "lab/play/floor_plan.h"

namespace brix::lab {

// Removes whatever stands there first.
void Build(const Ref<game::GameData>& kind, const Spot& spot);
// How much it costs to lay the floor over the whole store.
int PriceOfFloor(const Ref<game::GameData>& floor);
void LayFloor(const Ref<game::GameData>& floor);
// With automatic restocking.
void SetPrize(game::GameMachine& crane, game::ItemData& prize);

// A window to open, and the row to choose in it.
struct Errand {
    static constexpr int kJustLook = -1;

    Ref<game::SubForm> window;
    int row = kJustLook;

    explicit operator bool() const { return window != nullptr; }
};

Errand ApplyForRank();
Errand StartService(const Ref<game::ActivityData>& service);
Errand BuyKind(const Ref<game::GameData>& kind);
Errand UseItem(const Ref<game::ItemData>& item, const Ref<game::GameMachine>& machine);
Errand HoldGameEvent(const Ref<game::GameData>& kind);
Errand LookAtTown();
Errand EnterTournament(const Ref<game::RivalData>& rival);

}  // namespace brix::lab

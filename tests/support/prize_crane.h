// A prize crane on the floor, for the tests that open its windows.
#pragma once

#include "framework/base/point.h"
#include "framework/base/ref.h"
#include "game/app/app_data.h"
#include "game/data/game_data.h"
#include "game/screens/game_form.h"
#include "game/sim/game_machine.h"

namespace brix::test {

// A prize crane, not a sweets one, built on the floor's front row; null when the content has none.
inline Ref<game::GameMachine> BuildCrane() {
    for (const Ref<game::GameData>& game : game::AppData::GetInstance().gameData_) {
        if (game->playHow_ != game::GameData::PLAYHOW_UFO || game->Check(game::GameData::FLAG_UFO_SWEET)) continue;
        const Point address = game::GameForm::inStoreLeftTopAddress;
        return game::GameData::Build({address.X + 2, game::GameForm::inStoreRightBtmAddress.Y + 4}, game, 0, false);
    }
    return nullptr;
}

}  // namespace brix::test

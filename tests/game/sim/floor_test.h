// A new game whose floor a test furnishes by hand.
#pragma once

#include "game/app/app_data.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/screens/game_form.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/sim/route_links.h"
#include "game/state/user_data.h"
#include "support/game_test.h"

namespace brix::game {

class FloorTest : public test::GameTest {
protected:
    void SetUp() override { StartNewGame(); }

    // A tile of the starting store, counted from its left corner.
    static Point Inside(int x, int y) {
        return {GameForm::inStoreLeftTopAddress.X + x, GameForm::inStoreRightBtmAddress.Y + 1 + y};
    }

    static Ref<GameData> Row(const String& tag) {
        for (const Ref<GameData>& row : App().gameData_) {
            if (row->tag_ == tag) return row;
        }
        throw std::runtime_error("No machine is tagged " + tag.ToUtf8());
    }

    static Ref<GameMachine> Place(const String& tag, Point address, int frame = 0) {
        Ref<GameMachine> machine = GameData::Build(address, Row(tag), frame, false);
        Map::Proc_updateGameMapInfo();
        Update_isNotRoute();
        return machine;
    }

    // A new game in a 480 × 720 window with a Star Shooter placed alone, no people on the floor and no window open:
    // the shape where a first click's glide carries a machine farthest.
    Ref<GameMachine> AStarShooterAloneInAnUprightWindow() {
        StartNewGame();
        driver.Resize(480, 720);
        const Ref<GameMachine> machine = Place("star_shooter", Inside(2, 3));
        DismissWindows();
        App().humans_.Clear();
        return machine;
    }
};

}  // namespace brix::game

/*
 * Lists where machines may stand, by walking the store's rows once for each facing and keeping the
 * addresses that hold a machine or that the game would let one be built on.
 */
#include "lab/play/floor_plan.h"

#include <algorithm>

#include "game/app/app_data.h"
#include "game/data/game_data.h"
#include "game/screens/game_form.h"
#include "game/sim/map.h"

namespace brix::lab {
namespace {

using namespace game;

// Two rows of machines and one aisle: with the front at 10, rows 11 and 14 face the viewer, 12 and
// 15 face away, and 13 stays free.
constexpr int kRowPeriod = 3;
constexpr int kColumnPeriod = 7;
constexpr int kFacingViewer = 0;
constexpr int kFacingAway = 2;

bool IsByEntrance(Point at) {
    return std::ranges::any_of(AppData::GetInstance().map_->entranceAddressList_,
                               [&](Point door) { return std::abs(door.X - at.X) + std::abs(door.Y - at.Y) <= 1; });
}

}  // namespace

std::vector<Spot> FindSpots() {
    // The front wall never moves, and the aisles are counted from the door.
    const int front = GameForm::inStoreRightBtmAddress.Y;
    const int back = GameForm::inStoreLeftTopAddress.Y;
    const int door = AppData::GetInstance().map_->entranceAddressList_[0].X;

    std::vector<Spot> spots;
    for (const int frame : {kFacingViewer, kFacingAway}) {
        const int firstRow = front + (frame == kFacingViewer ? 1 : 2);
        // A row facing away stops one short of the back, which leaves it a free row to face.
        const int lastRow = frame == kFacingViewer ? back : back - 1;
        for (int y = firstRow; y <= lastRow; y += kRowPeriod) {
            for (int x = GameForm::inStoreLeftTopAddress.X; x <= GameForm::inStoreRightBtmAddress.X; ++x) {
                // With the door at column 10, columns 3, 10 and 17 stay free.
                if ((x - door) % kColumnPeriod == 0 || IsByEntrance({x, y})) continue;
                if (Map::GetMachineAt({x, y}) ||
                    GameForm::GetInstance().ChBuild(x, y, GameData::TBMODE_B_TENANT, false)) {
                    spots.push_back({{x, y}, frame});
                }
            }
        }
    }
    return spots;
}

}  // namespace brix::lab

/*
 * Fills the build window's tabs from the catalogue rows that are found, buildable and not
 * location-test games, then adds the tools and the padding. The same pass zeroes every row's
 * installed count before the store's machines are tallied.
 */
#include "game/state/build_list.h"

#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/data/game_data.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"

namespace brix::game {

void CreateBuldList() {
    AppData& app = AppData::GetInstance();
    const UserData& store = UserData::GetInstance();
    for (Vector<int>& tab : buildList_) tab.Clear();
    for (const Ref<GameData>& row : app.gameData_) {
        row->buildNumInStore_ = 0;
        if (row->state_ != GameData::STATE_UNFINDED && row->Check(GameData::FLAG_BUILDABLE) &&
            !row->IsLocationTestGameData()) {
            buildList_[row->buildTabType_].Add(row->id_);
        }
    }
    for (const Ref<GameMachine>& machine : store.gameMachineList_) ++machine->Get_gameData()->buildNumInStore_;

    Vector<int>& equipment = buildList_[0];
    // The tools follow the first entry, or lead an empty tab. Five rows and both tools make 7
    // entries, which the padding brings to 8.
    const int toolPosition = Min(1, equipment.Size());
    equipment.InsertElementAt(GameData::TENANTID_DESTRUCT, toolPosition);
    if (store.ChEventFlg(EVENTFLG_MOVETENANT)) equipment.InsertElementAt(GameData::TENANTID_MOVE, toolPosition + 1);

    for (Vector<int>& tab : buildList_) {
        while (tab.Size() % BUILD_COLUMNS != 0 || tab.Size() < BUILD_COLUMNS * BUILD_VISIBLE_ROWS)
            tab.Add(TENANTID_EMPTY);
    }
}

}  // namespace brix::game

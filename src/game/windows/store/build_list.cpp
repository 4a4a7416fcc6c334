/*
 * Rebuilds the tabs of entries that the build window shows, and puts a chosen row in hand for
 * placing. Entries from zero up are row ids, which the window uses as indexes into `gameData_`;
 * the tools and the padding lie below zero.
 */
#include "game/windows/store/build_list.h"

#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/data/game_data.h"
#include "game/screens/game_form.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"

namespace brix::game {

void CreateBuldList() {
    AppData& app = AppData::GetInstance();
    const UserData& store = UserData::GetInstance();
    for (Vector<int>& tab : buildList_) tab.Clear();
    for (const Ref<GameData>& row : app.gameData_) {
        // Reset for rows left out of the tabs too, since the machines are counted only after this
        // pass.
        row->buildNumInStore_ = 0;
        if (row->state_ != GameData::STATE_UNFINDED && row->Check(GameData::FLAG_BUILDABLE) &&
            !row->IsLocationTestGameData()) {
            buildList_[row->buildTabType_].Add(row->id_);
        }
    }
    for (const Ref<GameMachine>& machine : store.gameMachineList_) ++machine->Get_gameData()->buildNumInStore_;

    Vector<int>& equipment = buildList_[0];
    // On an empty tab this gives 0, which keeps the insertion in range; otherwise 7, 9 becomes 7,
    // destruct, move, 9.
    const int toolPosition = Min(1, equipment.Size());
    equipment.InsertElementAt(GameData::TENANTID_DESTRUCT, toolPosition);
    if (store.ChEventFlg(EVENTFLG_MOVETENANT)) equipment.InsertElementAt(GameData::TENANTID_MOVE, toolPosition + 1);

    // Padding comes last, so the tools count towards full rows; the drawing indexes every visible
    // cell unchecked.
    for (Vector<int>& tab : buildList_) {
        while (tab.Size() % BUILD_COLUMNS != 0 || tab.Size() < BUILD_COLUMNS * BUILD_VISIBLE_ROWS)
            tab.Add(TENANTID_EMPTY);
    }
}

void Proc_changeBuildState(const Ref<GameData>& gameData, int gameDataId) {
    // The caller must pass the id of this same row.
    GameData::buildGameDataId = gameDataId;
    GameData::buildGameData = gameData;
    GameData::buildMapchipFrame = 0;
    GameData::ChangeTBMode(gameData->buildType_ == GameData::BUILDTYPE_ROAD ? GameData::TBMODE_B_ROAD1
                                                                            : GameData::TBMODE_B_TENANT);

    GameForm& screen = GameForm::GetInstance();
    screen.Update_buildable();
    screen.Update_rotateInfo();
    screen.ChangeState(GameForm::STATE_BUILD);
    AppData::GetInstance().Push(MakeRef<SubForm>(TYPE_CHANGE_MAINFORM));
}

}  // namespace brix::game

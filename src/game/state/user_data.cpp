// The store's step, and its questions about the floor.
#include "game/state/user_data.h"

#include <algorithm>
#include <climits>

#include "framework/base/exceptions.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/tutorial_data.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/state/new_marks.h"
#include "ids/events.h"

namespace brix::game {
namespace {

void RemoveFromFloor(const Ref<Human>& human) {
    human->LeaveDoorLines();
    AppData::GetInstance().humans_.RemoveElement(human);
}

void Leave(const Ref<Human>& human) {
    if (human->group_ && human->IsLeader()) {
        human->group_->ChangeState(Group::STATE_FINISH);
        AppData::GetInstance().groups_.RemoveElement(human->group_);
    }
    human->ReflectFireParam();
    human->ReflectMedalData();
    RemoveFromFloor(human);
}

void FollowLeaderOut(const Ref<Human>& human) {
    if (human->group_ && !human->IsLeader() && human->group_->state_ == Group::STATE_FINISH) RemoveFromFloor(human);
}

// Both passes walk from the end, so that removing a person leaves the indexes still to visit as they are.
// Each holds its person by a copy, which the removal from the list would otherwise free.
void ControlPeople(const Vector<Ref<Human>>& humans) {
    for (int i = humans.Size() - 1; i >= 0; --i) {
        const Ref<Human> human = humans[i];  // NOLINT(performance-unnecessary-copy-initialization)
        try {
            if (human->Control()) {
                Leave(human);
            } else {
                FollowLeaderOut(human);
            }
        } catch (const std::exception& e) {
            ReportIgnored(e);
            Log::Info(String("■UserData update() error i=") + i + ", human.state=" + human->state_ +
                      ", E_LINE = " + Human::E_LINE);
        }
    }
}

void UpdatePeople(const Vector<Ref<Human>>& humans) {
    for (int i = humans.Size() - 1; i >= 0; --i) {
        const Ref<Human> human = humans[i];  // NOLINT(performance-unnecessary-copy-initialization)
        if (human->Update()) {
            if (const auto machine = human->Get_usingGameMachine_fromAddress()) machine->Remove_useInfo(human);
            Leave(human);
        } else {
            FollowLeaderOut(human);
        }
    }
}

bool CanLevelUp(const Ref<GameMachine>& machine) {
    return machine->Get_gameData()->Is_lvUpAble();
}

bool IsBench(const Ref<GameMachine>& machine) {
    return machine && machine->Get_gameData()->playHow_ == GameData::PLAYHOW_BENCH;
}

}  // namespace

UserData& UserData::GetInstance() {
    static UserData instance;
    return instance;
}

void UserData::Reset() {
    *this = UserData();
}

void UserData::Update_main() {
    AppData& app = AppData::GetInstance();
    frame_ = (frame_ + 1) % INT_MAX;
    ++btmBar_.cntDispBtmBar;
    ++paramI_[PARAMI_STORE_OPENSTATECNT];

    monthEnd_.Update_endMonth();
    Update_monthPlan();
    UpdateRTWindow();
    app.map_->Update_mapEva();
    doors_.Update_autoDoor();
    Update_appear();
    Update_popularAllAnime();
    SetIsExistBuildNew();
    Update_addStorePopularList();
    GameData::Set_createStoreRepute();
    friendBonus_.Update_friendBonus();
    if (!app.CheckAlreadyEvent(EVENT_INIT_GAMEMACHINE_LVUP) && std::ranges::any_of(gameMachineList_, CanLevelUp)) {
        app.QueueEvent(EVENT_INIT_GAMEMACHINE_LVUP);
    }
    Update_benchTask();
    btmBar_.Update_btmBarMsg();
    TutorialData::Update_tutorial();

    ControlPeople(app.humans_);
    UpdatePeople(app.humans_);
    // A machine may be added during the pass.
    for (int i = 0; i < gameMachineList_.Size(); ++i) gameMachineList_.ElementAt(i)->Update();
}

void UserData::Update_benchTask() {
    benchTask_.Clear();
    for (const Ref<GameMachine>& machine : gameMachineList_) {
        if (IsBench(machine)) benchTask_.AddElement({.uid = machine->uid_});
    }
    if (benchTask_.IsEmpty()) return;
    for (const Ref<Human>& human : AppData::GetInstance().humans_) {
        if (!human->group_ || !human->IsLeader()) continue;
        const Ref<GameMachine> machine = human->GetUsingGameMachine();
        if (!IsBench(machine)) continue;
        for (BenchTask& bench : benchTask_) {
            if (bench.uid == machine->uid_) bench.num += human->group_->sub_.Size();
        }
    }
}

void UserData::Update_monthPlan() {
    constexpr Table MPLAN_ANIME = {40, 65, 115};
    if (mPlan_[MPLAN_STATE] == MPLANSTATE_UPDATE && ++mPlan_[MPLAN_STATECNT] >= MPLAN_ANIME[2]) mPlan_ = {};
}

void UserData::Draw(Graphics& g) {
    for (int index = 0; const Ref<Human>& human : AppData::GetInstance().humans_) human->Draw(g, index++);
}

void UserData::Draw_afterZSort(Graphics& g) {
    // Each machine draws its screen's animation and then what it shows above it, as the game sets; the cranes' claws
    // and prizes of all the machines come first here, and then the plays' clear and game-over marks and the balloons
    // and status marks: else a crane later in the list would lay its claw and prizes over the level-up mark, "CLEAR"
    // or balloon of a neighbour drawn before it, and cut its words.
    for (const Ref<GameMachine>& machine : gameMachineList_) machine->Draw_screenAfterZSort(g);
    for (const Ref<GameMachine>& machine : gameMachineList_) machine->Draw_marksAfterZSort(g);
    if (!DEBUG_DISP_MAPCHIPCOST) return;
    for (const auto& row : AppData::GetInstance().mapchip_) {
        for (const Ref<Mapchip>& tile : row) tile->Draw_afterZSort(g);
    }
}

void UserData::PlaySeMain(int se, const Point& cpos) {
    if (GameUtil::ChRectHitRect(cpos.X - Human::IMG_W / 2, cpos.Y - Human::IMG_H, Human::IMG_W, Human::IMG_H, 0, 0,
                                GameScreen::VIEW_W, GameScreen::VIEW_H, false)) {
        AppData::GetInstance().PlaySe(se);
    }
}

void UserData::Change_storeOpenState(int state) {
    paramI_[PARAMI_STORE_OPENSTATE] = state;
    paramI_[PARAMI_STORE_OPENSTATECNT] = 0;
    paramI_[state == STORE_OPENSTATE_CLOSE ? PARAMI_STORE_OPEN_CLERKUID : PARAMI_STORE_CLOSE_CLERKUID] = DATA_NONE;
}

Ref<Human> UserData::GetCharaInTownFromCharaInfoWindow(const Ref<GuestData>& chara) {
    for (const Ref<Human>& human : AppData::GetInstance().humans_) {
        if (human->charaDataId_ == chara->id_) return human;
    }
    return nullptr;
}

bool UserData::ProcChaseCommandFromInfoWindow(const Ref<GuestData>& chara) {
    const Ref<Human> human = GetCharaInTownFromCharaInfoWindow(chara);
    if (!human) return false;
    GameScreen::MakeCurrent();
    GameScreen::Get().ChangeState(GameScreen::STATE_CHASE_CHARA);
    Camera::GetInstance().ChangeState(Camera::STATE_CHASE);
    Camera::GetInstance().subPlayer_ = human;
    return true;
}

int UserData::GetTenantRootNum() {
    for (const Ref<GameData>& game : AppData::GetInstance().gameData_) game->baseGameNum_ = 0;
    int kinds = 0;
    for (const Ref<GameMachine>& machine : gameMachineList_) {
        if (machine->Get_gameData()->baseGameNum_++ == 0) ++kinds;
    }
    return kinds;
}

Ref<GameData> UserData::Get_talkGameData() const {
    // A game is listed once for each machine, so common games are likelier topics.
    Vector<Ref<GameData>> topics;
    for (const Ref<GameMachine>& machine : gameMachineList_) {
        if (machine->Get_gameData()->Is_playInfo_gameMachine()) topics.AddElement(machine->Get_gameData());
    }
    return topics.IsEmpty() ? nullptr : GameUtil::RandomElement(topics);
}

// The mark is found where it is drawn. A wider box about the machine's tile, 74 by 36, reached well past the mark on
// every side, so a click beside it or above it, meant for a guest or the floor, levelled the machine up.
void UserData::Proc_updateTouchLvUpTenant(float sx, float sy, Ref<GameMachine>& machine) const {
    constexpr int kTouchSize = 8;
    for (const Ref<GameMachine>& candidate : gameMachineList_) {
        if (!CanLevelUp(candidate)) continue;
        const Rect mark = candidate->GetLvUpMarkRect();
        if (GameUtil::ChRectHitRect(mark.X, mark.Y, mark.Width, mark.Height, sx - kTouchSize / 2, sy + kTouchSize / 2,
                                    kTouchSize, kTouchSize, true)) {
            machine = candidate;
            return;
        }
    }
}

void UserData::UpdateGameSettingLvInfo() {
    isExistGameSettingLvInfo = {};
    for (const Ref<GameMachine>& machine : gameMachineList_) {
        const bool easiest = machine->difficultSetting_ == 0;
        const bool hardest = machine->difficultSetting_ == GameMachine::kDifficultySettings - 1;
        if (easiest || hardest) isExistGameSettingLvInfo[machine->Get_gameData()->GetInfoTypeIndex()][hardest] = true;
    }
}

int UserData::GetGameStartWeekNum() {
    const AppData& app = AppData::GetInstance();
    return app.Get_monthNum() * WEEKDAY_NUM + app.GetWeek();
}

}  // namespace brix::game

// Waiting in line, for a machine or at the store's door.
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/sim/auto_doors.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/sim/human_util.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"

namespace brix::game {
namespace {

// Moves a waiting person on by one step per call, in a machine's line or in a line at the store's
// door. Proc_order checks that the wait still makes sense, tries to start a talk or a game, and
// failing both walks the person to a place worked out from lineNo_ to watch. Proc_orderEntrance
// uses a list per door, where the person's index decides both where to stand and who goes in. Both
// send the person home when their conditions fail, and return true when the person may play or
// enter.
constexpr int kLongestLine = 20;
constexpr int kMachineFront = 50;
constexpr int kRowSpacing = 20;
constexpr int kChatterPerMille = 10;

bool IsWorthWaitingFor(const Ref<Human>& human, const GameMachine& machine) {
    // The person is in the list too and is left out of the count: a line of 20 is kept, while in
    // one of 21 whoever is checked gives up, wherever they stand in it.
    const int others = machine.orderHumanList_.Size() - 1;
    if (!machine.orderHumanList_.Contains(human) || others >= kLongestLine || machine.IsCreanGameLackPrize())
        return false;
    // A clerk waits at any hour and at a broken machine, but the tests above still apply to
    // clerks.
    return human->Is_charaType_clerk() || (people::IsTime(GameScreen::TIMEJUDGE_PLAY) && !machine.Is_breakDown());
}

// The first in the line of a talk corner joins whoever is waiting there.
bool JoinTalker(const Ref<Human>& human, GameMachine& corner) {
    const Ref<Human> talker = corner.GetTopHuman();
    if (corner.orderHumanList_[0] != human || !talker || talker->state_ != Human::STATE_TALK) return false;
    // Reserving the talker keeps a second comer out: once the step is TALK_RESERVE1, only a person
    // who already carries this talker's uid gets through.
    if (talker->stateStep_ == Human::STATESTEP_TALK_WAIT) {
        talker->ChangeStateStep(Human::STATESTEP_TALK_RESERVE1);
    } else if (talker->stateStep_ != Human::STATESTEP_TALK_RESERVE1 ||
               human->paramI_[Human::PARAMI_TALK_HUMAN_UID] != talker->uid_) {
        return false;
    }
    human->ClearScript();
    people::SetOutToMeet(*human, *talker, Human::STATESTEP_TALK_MOVE2_TALKPOS);
    corner.Remove_useInfo(human);
    return true;
}

Vector3D GetLinePlace(const Human& human, int facing) {
    const int perRow = Human::LINE_OX.Length();
    const auto placeAt = [&](int distance) {
        return Map::GetGlobalPosFromAddressCenter(human.GetDestination()) +
               Human::Get_gamePlayOffPos(MapchipData::GetDirectChange(facing), -distance,
                                         Human::LINE_OX[human.lineNo_ % perRow]);
    };
    // The first row stands 70 from the centre of the destination tile and each further row 20
    // more. If LINE_OX had three entries, lineNo_ 4 would fall in row 1, at 90, with the sideways
    // offset at index 1.
    const Vector3D place = placeAt(kMachineFront + kRowSpacing * (human.lineNo_ / perRow + 1));
    const Ref<Mapchip> tile = Map::Get_mapchip(Camera::ConvertGlobalToAddress(place));
    // A place with no tile counts as open. A blocked one falls back to 50, which keeps the
    // sideways offset but drops the row.
    const bool isBlocked = tile && (tile->gameMachine_ || !tile->GetMapchipData()->Check(MapchipData::FLAG_ROAD));
    return isBlocked ? placeAt(kMachineFront) : place;
}

void WatchPlay(Human& human, const GameMachine& machine) {
    const Ref<Human> player = machine.GetTopHuman();
    const bool isUnderRepair = player && player->Is_charaType_clerk();
    int& chatter = human.paramI_[Human::PARAMI_EFF_TALKCNT];
    if (machine.Get_gameData()->Is_playInfo_gameMachine() && !isUnderRepair && chatter == 0) {
        human.Regist_charaFukidashi(Human::CF_ID_LINEUP);
        // About one call in a hundred starts the chatter. The variable is a reference, so this
        // writes the person's own counter, and this block is skipped while that is not zero.
        if (!human.IsExist_fukidashi() && GameUtil::Random(1000) < kChatterPerMille) chatter = Human::kChatterTime;
    }
    people::KeepSequence(human, machine.isGameAnimeWin_ ? Human::SEB_H_CHEER : Human::SEB_H_WALK);
    if (machine.isGameAnimeWin_) {
        human.OnFlag(Human::FLAG_ANIME);
    } else {
        human.OffFlag(Human::FLAG_ANIME);
    }
}

}  // namespace

bool Human::Proc_order() {
    const Ref<Human> self = RefOf(this);
    const Ref<GameMachine> machine = people::GetMachineAtDestination(*this);
    if (!machine || !IsWorthWaitingFor(self, *machine)) {
        GoHome();
        return false;
    }
    if (machine->Get_gameData()->playHow_ == GameData::PLAYHOW_TALK && JoinTalker(self, *machine)) return false;
    // Tested ahead of the walk, so a person can start playing without first reaching a place in
    // line.
    if (IsGamePlayable(machine)) {
        machine->orderHumanList_.RemoveElement(self);
        machine->Add_playHuman(self);
        return true;
    }
    const int facing = MapchipData::GetDirectFromMapchipFrame(machine->mapchipFrame_);
    goalPos_ = GetLinePlace(*this, facing);
    if (!Proc_move(goalPos_, MOVE_SPEEDEVA_GAMEMACHINE)) return false;
    ChangeDirect(facing);
    WatchPlay(*this, *machine);
    return false;
}

bool Human::Proc_orderEntrance() {
    const int x = paramI_[PARAMI_ORDER_ADDRESS_X];
    const int y = paramI_[PARAMI_ORDER_ADDRESS_Y];
    QueuePoint* door = store::Doors().Get_orderObj(x, y);
    if (door == nullptr || !people::IsTime(GameScreen::TIMEJUDGE_SELECTABLE_PLAY)) {
        GoHome();
        return false;
    }
    const Ref<Human> self = RefOf(this);
    if (!door->humanList.Contains(self)) door->humanList.AddElement(self);
    // The index is read on each call, so the person moves up as those ahead leave the list.
    const int place = door->humanList.IndexOf(self);
    const bool hasArrived = Proc_move(store::Doors().Get_orderPos(place, x, y).value());
    if (hasArrived) {
        ChangeDirect(store::Doors().Get_orderDirect(x, y));
        OffFlag(FLAG_ANIME);
    }
    Regist_charaFukidashi(CF_ID_LINEUP_ENTRANCE);
    if (place > 0 || !hasArrived || !people::IsStoreOpen() || !people::IsTime(GameScreen::TIMEJUDGE_SHUTTER_OPEN))
        return false;

    AddCommandGoTenant(GOMODE_FREE);
    LeaveDoorLines();
    // A guest is counted on going in, not on joining the line, so one who goes home from the door
    // adds nothing here.
    store::Count_guestNumAll(1);
    OnFlag(FLAG_ANIME);
    return true;
}

void Human::LeaveDoorLines() {
    const Ref<Human> self = RefOf(this);
    for (QueuePoint& door : store::Doors().autoDoorOrderList_) door.humanList.RemoveElement(self);
}

}  // namespace brix::game

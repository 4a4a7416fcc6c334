/*
 * Draws a person's next machine at random, by weight. Construction gathers the candidates once.
 * Unless a wish for a medal game settles it first, Pick weighs them, lets a clerk's repair work go
 * ahead, draws a title and then draws again among that title's copies. Both draws read
 * `selectRateValue`, which sits on the store's shared machines, so weights must be set anew right
 * before each draw.
 */
#include "game/sim/machine_choice.h"

#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/sim/game_machine.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/sim/human_util.h"

namespace brix::game {
namespace {

constexpr int kIgnoresReputeChance = 70;
constexpr int kMostWornFirstChance = 50;
// The weight of one copy of a title, by how many people are heading for it.
constexpr ShortRow kWeightByCrowd = {100, 30, 20, 10};
constexpr int kWaitingPartnerWeight = 200;

// Takes each weight off the draw until it falls below zero. With weights 100, 30 and 20, a draw of
// 110 leaves 10 after the first and -20 after the second, which wins. A weight of 0 cannot win, as
// the draw is still 0 or more at its turn.
Ref<GameMachine> DrawByWeight(const Vector<Ref<GameMachine>>& machines) {
    int total = 0;
    for (const Ref<GameMachine>& machine : machines) total += machine->selectRateValue;
    if (total <= 0) return nullptr;
    int draw = GameUtil::Random(total);
    for (const Ref<GameMachine>& machine : machines) {
        draw -= machine->selectRateValue;
        if (draw < 0) return machine;
    }
    return nullptr;
}

}  // namespace

MachineChoice::MachineChoice(Human& human) : human_(human) {
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        if (machine->state_ == GameMachine::STATE_BUILD || machine->baseAddress_ == human.address_) continue;
        // Broken machines stay on a clerk's list and drop off a guest's.
        if (machine->IsCreanGameLackPrize() || (human.Is_charaType_guest() && machine->Is_breakDown())) continue;
        nextUseList.AddElement(machine);
        const int playHow = machine->Get_gameData()->playHow_;
        if (playHow == GameData::PLAYHOW_MEDAL) nextMedalList.AddElement(machine);
        if (playHow == GameData::PLAYHOW_MEDAL_EXCHANGE) nextMedalExchangeList.AddElement(machine);
    }
}

Ref<GameMachine> MachineChoice::Pick(bool prefersMedalGame) const {
    if (prefersMedalGame && !nextMedalList.IsEmpty()) return GameUtil::RandomElement(nextMedalList);
    // FindRepairJob starts from element 0, so an empty list has to leave here.
    if (IsEmpty()) return nullptr;
    SetWeights();
    if (Ref<GameMachine> job = FindRepairJob()) return job;
    const Ref<GameMachine> drawn = DrawByWeight(nextUseList);
    if (!drawn) return nullptr;

    Ref<GameMachine> machine = SpreadOverCopies(drawn);
    if (NeedsMedalsFor(*machine)) {
        return nextMedalExchangeList.IsEmpty() ? nullptr : GameUtil::RandomElement(nextMedalExchangeList);
    }
    const Ref<GameData> title = machine->Get_gameData();
    if (human_.Is_charaType_guest() && !human_.CheckFlag(Human::FLAG_GOHOME) && title->Is_playInfo_gameMachine()) {
        human_.Regist_charaFukidashi(Human::CF_ID_NEXTPLAY_MOVE, 0, true, title->icon_);
    }
    return machine;
}

void MachineChoice::SetWeights() const {
    // Rolled once per choice, so that all candidates are weighed by the same rule.
    const bool ignoresRepute = people::Chance(kIgnoresReputeChance);
    const int lastId = human_.Is_charaType_guest() ? human_.paramI_[Human::PARAMI_LASTUSE_GAMEDATAID] : people::kNone;
    const Ref<GameData> lastTitle = lastId == people::kNone ? nullptr : AppData::GetInstance().gameData_[lastId];
    const Ref<Human> human = RefOf(&human_);
    for (const Ref<GameMachine>& machine : nextUseList) {
        machine->Set_humanSelectRateValue(human, ignoresRepute, lastTitle);
        // A medal game is no use to a group without medals if there is nowhere to get them, nor an
        // exchange without a medal game to spend them on. These zeros must come after the normal
        // weight, which would overwrite them.
        const bool isUnplayable = nextMedalExchangeList.IsEmpty() && NeedsMedalsFor(*machine);
        const bool isPointless = nextMedalList.IsEmpty() && nextMedalExchangeList.Contains(machine);
        if (isUnplayable || isPointless) machine->selectRateValue = 0;
    }
}

Ref<GameMachine> MachineChoice::FindRepairJob() const {
    if (!human_.Is_charaType_clerk()) return nullptr;
    if (Ref<GameMachine> broken = GameMachine::Get_breakDownGameMachine()) return broken;
    if (!people::Chance(kMostWornFirstChance)) return nullptr;
    const auto endurance = [](const Ref<GameMachine>& machine) {
        return machine->paramI_[GameMachine::PARAMI_ENDURANCE];
    };
    Ref<GameMachine> mostWorn = nextUseList[0];
    for (int i = nextUseList.Size() - 1; i > 0; --i) {
        // Lowest endurance wins. On a tie the first element stays, otherwise the later index does:
        // 5, 3, 3 gives the third.
        if (endurance(nextUseList[i]) < endurance(mostWorn)) mostWorn = nextUseList[i];
    }
    return mostWorn;
}

// Replaces the weights of the drawn title's copies by ones for their crowds. An empty copy beside
// one with a single person heading for it is drawn 100 times in 130. As `drawn` is itself a
// candidate and these weights are all positive, there is always a copy to return.
Ref<GameMachine> MachineChoice::SpreadOverCopies(const Ref<GameMachine>& drawn) const {
    Machines copies;
    for (const Ref<GameMachine>& machine : nextUseList) {
        if (machine->gameDataId_ != drawn->gameDataId_) continue;
        const int crowd = machine->reserveList_.Size();
        const bool hasPartner = crowd == 0 && machine->Is_cooperateGameMachineAndPlaying();
        machine->selectRateValue = hasPartner ? kWaitingPartnerWeight : kWeightByCrowd.AtOrLast(crowd);
        copies.AddElement(machine);
    }
    return DrawByWeight(copies);
}

// The group leader's medals count for each member. The group is looked at only for a medal game.
bool MachineChoice::NeedsMedalsFor(const GameMachine& machine) const {
    return machine.Get_gameData()->playHow_ == GameData::PLAYHOW_MEDAL &&
           human_.group_->leader_->Get_guestData()->medal_[GuestData::MEDAL_NUM] < 1;
}

}  // namespace brix::game

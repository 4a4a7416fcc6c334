// Who waits for a machine, plays it or is on the way to it, and play in pairs.
#include <algorithm>

#include "game/app/app_data.h"
#include "game/app/game_constants.h"
#include "game/app/game_util.h"
#include "game/app/my_config.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/sim/game_machine.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/sim/map.h"

namespace brix::game {
namespace {

int GuestWeight(const GameData& row, const Ref<GameData>& lastUsed) {
    constexpr int kOneMoreGo = 30;
    // Repute alone gives 1 to 50, so even the worst machine keeps a chance.
    const int weight = GameUtil::RateConvert(row.Get_repute(), GameData::REPUTE_MIN, GameData::REPUTE_MAX, 1, 50);
    const bool isHabitForming = row.playHow_ == GameData::PLAYHOW_MEDAL || row.playHow_ == GameData::PLAYHOW_UFO;
    // The bonus needs a last machine of the same kind of play: at the best repute a medal machine
    // weighs 50, or 80 for a guest coming from another medal machine. A null `lastUsed` gives no
    // bonus.
    return isHabitForming && lastUsed && lastUsed->playHow_ == row.playHow_ ? weight + kOneMoreGo : weight;
}

// A removal takes a whole group along, so the list may shrink by more than one.
void DropStrays(GameMachine& machine, const Vector<Ref<Human>>& people, int reach) {
    // `people` is the machine's own list and shrinks during the loop, so it is walked from the
    // back and the index tested again. If five people lose three at index 4, indexes 3 and 2 are
    // passed over and the loop goes on at 1.
    for (int i = people.Size() - 1; i >= 0; --i) {
        if (i >= people.Size()) continue;
        // Someone exactly at the reach stays.
        if (Human::GetAddressDis(people[i]->address_, machine.baseAddress_) > reach) machine.Remove_useInfo(people[i]);
    }
}

// Sets up one side only, so Start_cooperatePlay calls it twice with the machines swapped. The loop
// counters restart and the other side's guest is noted, or DATA_NONE if nobody is there.
void JoinPair(GameMachine& machine, const GameMachine& other, int kind) {
    GameAnime& anime = *machine.gameAnime_;
    anime.game_[GameAnime::COMMON_GAME_ROOP] = 0;
    anime.game_[GameAnime::COMMON_GAME_ROOPNUM] = 0;
    const Ref<Human> otherPlayer = other.GetTopHuman();
    anime.game_[GameAnime::COMMON_RESULT_COOPERATE_PARTNER_DATAID] =
        otherPlayer ? otherPlayer->Get_guestData()->id_ : DATA_NONE;
    machine.Change_cooperateState(GameMachine::COOPERATESTATE_ACT, kind);
    machine.RegistFukidashi(GameMachine::TF_TYPE_COOPERATE_START, GameMachine::kLastInQueue, kind, 0);
}

}  // namespace

// By value, as the person may be an element of the lists it leaves.
void GameMachine::Remove_useInfo(Ref<Human> human) {  // NOLINT(performance-unnecessary-value-param)
    if (!human) return;
    // Clears one person from all three lists, as the same person may stand in more than one.
    const auto forget = [&](const Ref<Human>& person) {
        orderHumanList_.RemoveElement(person);
        playList_.RemoveElement(person);
        Remove_reserveList({person->uid_, person->Get_guestData()->id_});
    };
    forget(human);
    // Without a group the work ends here; otherwise every member leaves too.
    if (!human->group_) return;
    for (const Ref<Human>& member : human->group_->GetMembers()) forget(member);
}

void GameMachine::Remove_reserveList(Reservation reservation) {
    // Removes every equal entry, so a reservation made twice does not leave one behind.
    reserveList_.RemoveIf([&](const Reservation& entry) { return entry == reservation; });
}

void GameMachine::Set_humanSelectRateValue(const Ref<Human>& human, bool isRateFix,
                                           const Ref<GameData>& gameData_lastUse) {
    constexpr int kFixedWeight = 10;
    constexpr int kLocationTestFactor = 6;
    if (human->Is_charaType_clerk()) {
        // For a clerk the value is the machine's endurance. If another clerk has already reserved
        // it, it counts as being in full condition.
        selectRateValue = Is_existClerk(human) ? ENDURANCE_MAX : paramI_[PARAMI_ENDURANCE];
        return;
    }
    const Ref<GameData> row = Get_gameData();
    // The fixed weight ignores repute and the last machine used; the location test factor still
    // applies, making 10 into 60.
    selectRateValue = isRateFix ? kFixedWeight : GuestWeight(*row, gameData_lastUse);
    if (row->IsLocationTestGameData()) selectRateValue *= kLocationTestFactor;
}

bool GameMachine::Is_existClerk(const Ref<Human>& notCheck_clerk) const {
    return std::ranges::any_of(reserveList_.List(), [&](const Reservation& entry) {
        // The clerk asking is left out by guest data id, so an own reservation does not count as
        // another's.
        return entry.guestDataId != notCheck_clerk->Get_guestData()->id_ &&
               AppData::GetInstance().guestData_[entry.guestDataId]->Is_charaType_clerk();
    });
}

void GameMachine::Proc_checkUserAddress() {
    constexpr int kInterval = 60;
    // Does its work only on every sixtieth count, and only for machines of the talk kind.
    if (stateCnt_ % kInterval != 0 || Get_gameData()->playHow_ != GameData::PLAYHOW_TALK) return;
    // Players must be within 1 of the base, while those waiting may be 2 away.
    DropStrays(*this, playList_, 1);
    DropStrays(*this, orderHumanList_, 2);
}

void GameMachine::Start_gameAnime() {
    // With this switch off neither the day's popularity points nor the animation follow.
    if (!MyConfig::DEBUG_WORK_GAMEMACHINE_ANIME) return;
    Add_dayPopularPoint();
    gameAnime_->Start_main();
}

void GameMachine::Check_cooperatePlay() {
    for (const Partner& entry : cooperateList_) {
        const Ref<GameMachine> partner = Map::GetMachineAt(entry.address);
        // The address may be empty or hold a different machine by now, so the uid has to match as
        // well.
        if (!partner || partner->uid_ != entry.uid) continue;
        // A partner already in a pair is passed over, so it cannot be drawn into a second one.
        if (partner->paramI_[PARAMI_COOPERATE_STATE] != COOPERATESTATE_NONE) continue;
        const Ref<Human> player = partner->GetTopHuman();
        // The first partner that fits is taken and the search ends. A clerk at the front does not
        // count as a player.
        if (player && !player->Is_charaType_clerk() && partner->Is_cooperateAble())
            return Start_cooperatePlay(*partner);
    }
}

bool GameMachine::Is_cooperateAble() const {
    return gameAnime_->GetCommonState() == GameAnime::COMMONSTATE_PLAY_NEW;
}

void GameMachine::Start_cooperatePlay(GameMachine& partner) {
    const Ref<GameData> row = partner.Get_gameData();
    const bool isCooperative = row->IsSpProc(GameData::SPPROCTYPE_COOPERATE_NORMAL);
    // The partner takes over this machine's state, count and play time, so that both animations
    // run in step.
    for (int index : {GameAnime::COMMON_STATE, GameAnime::COMMON_STATECNT, GameAnime::COMMON_GAME_PLAYTIME}) {
        partner.gameAnime_->game_[index] = gameAnime_->game_[index];
    }
    const int kind = isCooperative ? COOPERATE_ID_NORMAL : COOPERATE_ID_FIGHT;
    // Both sides are joined before any result is set, each noting the other's guest.
    JoinPair(*this, partner, kind);
    JoinPair(partner, *this, kind);

    if (isCooperative) {
        // One result is shared: the partner gets this machine's, whatever its own was.
        const int result = gameAnime_->game_[GameAnime::COMMON_RESULT];
        for (GameMachine* machine : {this, &partner}) {
            machine->Add_repute(GameData::ADDREPUTE::COOPERATE_NORMAL);
            machine->gameAnime_->SetCommonResult(result);
        }
    } else if (row->IsSpProc(GameData::SPPROCTYPE_COOPERATE_FIGHT)) {
        SettleVersus(partner);
    }
}

void GameMachine::SettleVersus(GameMachine& partner) {
    Add_repute(GameData::ADDREPUTE::COOPERATE_FIGHT);
    partner.Add_repute(GameData::ADDREPUTE::COOPERATE_FIGHT);
    const Ref<Human> player = GetTopHuman();
    const Ref<Human> opponent = partner.GetTopHuman();
    // A win needs a player on both sides and the fight won; in every other case the partner is the
    // winner, so there is never a draw.
    const bool wins = player && opponent && player->Is_fightPlayWin(RefOf(this), opponent);
    GameMachine& winner = wins ? *this : partner;
    GameMachine& loser = wins ? partner : *this;
    winner.gameAnime_->SetCommonResult(GameAnime::RESULT_WIN);
    loser.gameAnime_->SetCommonResult(GameAnime::RESULT_LOSE);
    // Counts wins in a row: the winner's streak grows by one and the loser's starts again from 0.
    ++winner.paramI_[PARAMI_COOPERATE_CONTINUEWINNUM];
    loser.paramI_[PARAMI_COOPERATE_CONTINUEWINNUM] = 0;
}

void GameMachine::Change_cooperateState(int cooperateState, int cooperateId) {
    // State and id are set together, so the id always belongs to the present state.
    paramI_[PARAMI_COOPERATE_STATE] = cooperateState;
    paramI_[PARAMI_COOPERATE_ID] = cooperateId;
}

bool GameMachine::Is_cooperateGameMachineAndPlaying() const {
    return std::ranges::any_of(cooperateList_.List(), [](const Partner& entry) {
        const Ref<GameMachine> partner = Map::GetMachineAt(entry.address);
        // A partner counts as soon as its reserve list has an entry; an address with no machine
        // does not.
        return partner && !partner->reserveList_.IsEmpty();
    });
}

}  // namespace brix::game

// A guest's play at a video, medal or crane game, and the end of any use of a machine.
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/store.h"
#include "game/sim/game_machine.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/sim/human_util.h"

namespace brix::game {
namespace {

// A group's use of a machine runs from its first queued command to its settlement.
// Proc_setPlayGameMachineInfo fills the leader's queue, and the play command then calls
// Proc_gamePlay2 once per step, which walks through the states kept in gamePlay_ until it returns
// true. Proc_finishGameMachineUse closes the visit: it frees the machine, credits the title,
// settles the guest's fire and sends the group on. The results of a single game are settled
// earlier, in Play, as soon as the game animation reaches its finish state.
constexpr int kAuraHandMotionTime = 3000;
constexpr int kShortestHandMotion = 20;
constexpr int kHandMotionSpread = 40;
// The fire that a play costs, by the number of places used in the visit.
constexpr ShortRow FIRE_SUB_AFTERPLAY = {0, 20, 30, 35, 40};
// Below this number of places a play costs nothing; at 2 the table gives 30, at 3 it gives 35, and
// from 4 on it stays at 40.
constexpr int kFirstTiringPlay = 2;

// The count rises only on steps whose display state is DANIME_UPDATE, and any other state in the
// table sets it back to 0. With a time of 35 a new motion is drawn on the 35th action step, and a
// pause at 20 makes the 35 start over. A state outside the table leaves the count alone.
void UpdateHandMotion(Human& human, int commonState) {
    int& motion = human.gamePlay_[Human::GAMEPLAY_HANDMOTION];
    int& count = human.gamePlay_[Human::GAMEPLAY_HANDMOTION_CNT];
    int& time = human.gamePlay_[Human::GAMEPLAY_HANDMOTION_TIME];
    const bool hasDisplay = commonState >= 0 && commonState < GameMachine::DISPLAYANIME_DATA.Length();
    const bool isInAction = hasDisplay && GameMachine::DISPLAYANIME_DATA[commonState] == DANIME_UPDATE;
    if (hasDisplay) count = isInAction ? count + 1 : 0;
    // A motion is held for its time, even while the screen pauses.
    if (count < time) return;
    // Before the first draw the time is 0, so a pause gets this far and shows no motion. Later a
    // pause has count 0 below a positive time and returns above.
    if (!isInAction) {
        motion = Human::GAMEPLAY_HANDMOTION_NONE;
        return;
    }
    count = 0;
    motion = GameUtil::GetAryRateIndex2(Human::GAMEPLAY_HANDMOTION_RATE);
    if (human.IsAura()) motion = Human::GAMEPLAY_HANDMOTION_VERYFAST;
    time = human.IsAura() ? kAuraHandMotionTime : kShortestHandMotion + GameUtil::Random(kHandMotionSpread);
}

// At closing time only a turn that is being paid for, played or decided runs on.
void CutShortAtClosing(GameAnime& anime) {
    switch (anime.GetCommonState()) {
        case GameAnime::COMMONSTATE_INCOMEWAIT:
        case GameAnime::COMMONSTATE_PLAY_NEW:
        case GameAnime::COMMONSTATE_CLEAR:
        case GameAnime::COMMONSTATE_GAMEOVER:
        // Listed so that a finished game does not enter the finish state a second time.
        case GameAnime::COMMONSTATE_FINISH: break;
        default:
            if (people::IsStoreClosing()) anime.ChangeCommonState(GameAnime::COMMONSTATE_FINISH);
    }
}

void RewardTeamwork(Human& human, const GameAnime& anime) {
    human.GiveHearts(1);
    const int partnerId = anime.game_[GameAnime::COMMON_RESULT_COOPERATE_PARTNER_DATAID];
    // A shared game without a recorded partner still earns the heart, but no friendship.
    if (partnerId == people::kNone) return;
    human.Get_guestData()->AddGoodFriendPoint(partnerId, 1);
    Log::Info(human.Get_guestData()->name_ + " grows closer to guest " + partnerId);
}

// Settles a finished game; true when the score is then announced.
bool SettleGame(Human& human, GameMachine& machine) {
    const GameAnime& anime = *machine.gameAnime_;
    const Ref<GameData> title = machine.Get_gameData();
    const Ref<GuestData> row = human.Get_guestData();
    const bool isWin = anime.Is_resultWin();
    machine.Add_endurance(-1);
    if (anime.Is_resultCooperateNormal()) RewardTeamwork(human, anime);
    const bool wasAlone = !anime.Is_resultCooperateNormal() && !anime.Is_resultCooperateFight();
    human.Regist_charaFukidashi(isWin ? Human::CF_ID_GAMEPLAY_FINISH_WIN : Human::CF_ID_GAMEPLAY_FINISH_LOSE, 0,
                                wasAlone);

    const int exp = machine.GetAddExp();
    human.StockExp(exp);
    human.StartExp();
    row->Add_gamePlayExp(title->id_, exp);
    const int score = row->Get_highScoreValue(title, isWin, RefOf(&human));
    title->Regist_highScore(score, row->id_);
    // The score is on the title's list by now in either case; only the announcement is skipped.
    if (!title->Is_highScoreChallengeData() || title->playHow_ == GameData::PLAYHOW_UFO) return false;

    const bool isMedal = title->playHow_ == GameData::PLAYHOW_MEDAL;
    // This also drops the win or lose balloon registered above, so that the score stands alone.
    human.Remove_fukidashiAll();
    human.Regist_charaFukidashi(isMedal ? Human::CF_ID_HIGHSCORE_MEDAL : Human::CF_ID_HIGHSCORE_GAME, 0, false, score);
    return true;
}

// True ends the play command. While a heart effect is showing, the guest stays for
// GAMEPLAYSTATE_03_GET_HEART instead, and the play ends after that wait.
bool LeaveUnlessHeartRises(Human& human) {
    if (!human.IsExist_effHeart()) return true;
    human.ChangeGamePlayState(Human::GAMEPLAYSTATE_03_GET_HEART);
    return false;
}

bool Play(Human& human, const Ref<GameMachine>& machine) {
    GameAnime& anime = *machine->gameAnime_;
    // Repeated on each step, because the pose depends on the machine's isGameAnimeWin_, which can
    // change during the game.
    human.SetPreparation(machine->Get_gameData(), machine, false);
    UpdateHandMotion(human, anime.GetCommonState());
    CutShortAtClosing(anime);
    if (anime.GetCommonState() != GameAnime::COMMONSTATE_FINISH) return false;
    // Leaving the gameplay state first makes the settlement run once per game. Proc_gamePlay2 has
    // no case for GET_EXP, so this same step must end the play or move on to another state, or the
    // guest would stay here.
    human.ChangeGamePlayState(Human::GAMEPLAYSTATE_02_GET_EXP);
    if (!SettleGame(human, *machine)) return LeaveUnlessHeartRises(human);
    human.ChangeGamePlayState(Human::GAMEPLAYSTATE_07_HIGHSCORE_FUKIDASHI);
    return false;
}

void CreditTitle(GameData& title, const Ref<GuestData>& guest) {
    if (title.Is_playInfo_gameMachine()) {
        title.AddGuestFavorPoint(1);
        title.AddDataParam(GameData::DATA_GENREP, 1);
    }
    if (title.IsLocationTestGameData()) store::Regist_locationTestParam(guest);
    // Benches and other titles that are not game machines gain this point too.
    title.Add_exp(1);
}

bool HasWonFirePrize(const GameMachine& machine) {
    if (machine.Get_gameData()->playHow_ != GameData::PLAYHOW_UFO || !machine.gameAnime_->Is_ufoPrizeWon())
        return false;
    // Must come before the lookup, since kNone is not an index into itemData_.
    if (machine.ufoItem_ == people::kNone) return false;
    return AppData::GetInstance().itemData_[machine.ufoItem_]->ufoItemGetParam_[ItemData::UFOITEMGETPARAMIDX_TYPE] ==
           ItemData::UFOITEMGETTYPE_GUEST_FIRE;
}

// False when the guest has burnt out and gone home.
bool SettleFire(Human& guest, const Ref<GameMachine>& machine) {
    if (!machine->Get_gameData()->Is_playInfo_gameMachine()) return true;
    if (guest.IsAura()) {
        if (HasWonFirePrize(*machine)) return true;
        guest.SetFireParam(GuestData::FIRE_AFTER_AURA);
        guest.GoHome();
        // False tells Proc_finishGameMachineUse not to look for another place in the store.
        return false;
    }
    // The loss is set against the gain from the machine: on the third place a gain of 50 leaves 50
    // - 35 = 15, while a gain of 20 lowers the fire by 15.
    const int loss = guest.cntUseTenant_ < kFirstTiringPlay ? 0 : FIRE_SUB_AFTERPLAY.AtOrLast(guest.cntUseTenant_);
    guest.AddFireParam(guest.GetUpFireValue(machine) - loss);
    return true;
}

}  // namespace

void Human::Proc_setPlayGameMachineInfo(const Ref<GameMachine>& gameMachine) {
    ClearScript();
    // Followers are reset along with the leader, so the person must already have a group.
    for (const Ref<Human>& member : group_->GetMembers()) member->InitGamePlayParam();
    AddCommandTenantUse();
    AddCommandLineUp();
    AddCommandChangeState(STATE_USE_GAMEMACHINE);
    if (Is_charaType_clerk()) {
        AddCommandClerkWorkMaintenance();
    } else {
        switch (gameMachine->Get_gameData()->playHow_) {
            case GameData::PLAYHOW_GAMEPLAY:
            case GameData::PLAYHOW_MEDAL:
            case GameData::PLAYHOW_UFO: AddCommandProcGamePlay2(); break;
            case GameData::PLAYHOW_BENCH: AddCommandProcBench(); break;
            case GameData::PLAYHOW_TALK: AddCommandProcTalk(); break;
            default: AddCommandProcUseObj();
        }
    }
    // The last two commands wait behind the play command, so the machine is given up only after
    // that has returned true.
    AddCommandChangeState(STATE_GOTENANT);
    AddCommandFinishTenantUse();
}

void Human::InitGamePlayParam() {
    // A hand motion time of 0 also lets the first action step draw a motion at once.
    gamePlay_.Fill(0);
}

void Human::SetPreparation(const Ref<GameData>& gameData, const Ref<GameMachine>& gameMachine, bool isStop) {
    const bool isWin = gameMachine->isGameAnimeWin_;
    if (gameData->preparation_ == GameData::PREPARATION_SIT) {
        people::KeepSequence(*this, isWin ? SEB_H_SIT_CHEER : SEB_H_SIT);
    } else {
        people::KeepSequence(*this, isWin ? SEB_H_CHEER : SEB_H_TATI);
    }
    ChangeDirect(GAPLAYDIRECT[gameMachine->mapchipFrame_]);
    if (isStop) OffFlag(FLAG_ANIME);
}

bool Human::Proc_gamePlay2() {
    // True here ends the command before the machine is touched.
    if (IsExistGameMachine()) return true;
    const Ref<GameMachine> machine = GetUsingGameMachine();
    const int state = gamePlay_[GAMEPLAY_STATE];
    // Counted up before use, so the first step in a state sees 1. Both the start of the game
    // animation and the waits below rely on the count starting again with each state.
    const int count = ++gamePlay_[GAMEPLAY_STATECNT];
    ++gamePlay_[GAMEPLAY_FRAME];
    switch (state) {
        case GAMEPLAYSTATE_00_MOVE:
            if (MoveGameMachinePos(machine)) ChangeGamePlayState(GAMEPLAYSTATE_01_GAMEPLAY);
            return false;
        case GAMEPLAYSTATE_01_GAMEPLAY:
            if (count == 1) machine->Start_gameAnime();
            return Play(*this, machine);
        case GAMEPLAYSTATE_03_GET_HEART:
        case GAMEPLAYSTATE_04_GET_GENREP: return count >= GAMEPLAY_ANIME[state];
        case GAMEPLAYSTATE_07_HIGHSCORE_FUKIDASHI:
            return count >= GAMEPLAY_ANIME[state] && LeaveUnlessHeartRises(*this);
        default: return false;
    }
}

// A follower's part: walk to the machine, then hold still facing the leader's way. The script
// repeats it until the queue is cleared, which the leader's Proc_finishGameMachineUse does.
void Human::Proc_subGamePlay() {
    if (IsExistGameMachine()) return;
    const Ref<GameMachine> machine = GetUsingGameMachine();
    if (!MoveGameMachinePos(machine)) return;
    if (machine->Get_gameData()->preparation_ == GameData::PREPARATION_SIT) people::KeepSequence(*this, SEB_H_SIT);
    OffFlag(FLAG_ANIME);
    ChangeDirect(group_->leader_->tenantInDirect_);
}

// Here the companion takes the same pose and direction as a player and keeps moving.
void Human::Proc_subGamePlay2() {
    if (IsExistGameMachine()) return;
    const Ref<GameMachine> machine = GetUsingGameMachine();
    if (MoveGameMachinePos(machine)) SetPreparation(machine->Get_gameData(), machine, false);
}

void Human::Proc_finishGameMachineUse() {
    if (!group_) return;
    const Vector<Ref<Human>> members = group_->GetMembers();
    for (const Ref<Human>& member : members) {
        // Done before the machine is looked up, so the members are reset even when there is none.
        member->OffFlag(FLAG_AURA);
        member->ChangeBenchState(BENCHSTATE_NONE);
    }
    const Ref<GameMachine> machine = GetUsingGameMachine();
    if (!machine) return;
    const Ref<GameData> title = machine->Get_gameData();
    if (Get_guestData()->Is_charaType_guest()) CreditTitle(*title, Get_guestData());

    OffFlag(FLAG_NOTDISP);
    machine->Remove_useInfo(RefOf(this));
    // The running command goes too, which Script allows for. Clearing has to come before the next
    // walk is queued, or that walk would be lost.
    ClearScript();
    ChangeState(STATE_GOTENANT);
    if (Is_charaType_guest()) {
        const bool hasBoughtMedals = title->playHow_ == GameData::PLAYHOW_MEDAL_EXCHANGE;
        AddCommandGoTenant(hasBoughtMedals ? GOMODE_GOMEDAL_AFTER_MEDALEXCANGE : GOMODE_FREE);
    } else {
        Decide_clerkWork();
    }
    for (const Ref<Human>& member : members) {
        if (member->IsLeader()) continue;
        member->ChangeSeb(SEB_H_WALK);
        member->ClearScript();
        member->AddCommandSubMove();
    }
    // A clerk skips SettleFire by the short circuit; a guest moves on only if SettleFire has not
    // sent them home.
    if (!Is_charaType_guest() || SettleFire(*this, machine)) Proc_moveInStore();
}

}  // namespace brix::game

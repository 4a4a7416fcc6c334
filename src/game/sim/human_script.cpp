// The interpreter of a person's queue of commands.
#include "framework/base/scope_exit.h"
#include "game/app/draw/effect_ids.h"
#include "game/app/draw/icons.h"
#include "game/app/game_util.h"
#include "game/data/guest_data.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/sim/human_util.h"
#include "ids/sound.h"

namespace brix::game {
namespace {

using Command = Human::Command;

// A person's behaviour is a queue of small number arrays, of which command[0] names the action and
// the rest are its arguments. Script takes the front command, Run carries it out, and the Outcome
// decides whether it stays for the next step, gives way at once, gives way but ends the step, or
// takes the person out of town. RunInstant handles the commands that finish immediately; the
// others mostly call a Proc_ method that returns true when its work is over. Commands may add to
// or clear the queue while they run.
enum class Outcome {
    kHolds,     // stays at the front until the next step
    kDone,      // the next command runs at once
    kEndsStep,  // done, but the next command waits for the next step
    kLeaves,
};

Outcome Until(bool isFinished) {
    return isFinished ? Outcome::kDone : Outcome::kHolds;
}

// Each path ends in GoHome. The first failure on the way home marks the person as unable to
// return, shows the balloon and opens a way out; with that mark already set, a later failure first
// tries Proc_moveInStore.
void GiveUpWalk(Human& human) {
    if (human.CheckFlag(Human::FLAG_GOHOME_NOTRETURN)) human.Proc_moveInStore();
    if (human.CheckFlag(Human::FLAG_GOHOME)) {
        human.OnFlag(Human::FLAG_GOHOME_NOTRETURN);
        human.OffFlag(Human::FLAG_ANIME | Human::FLAG_MOVESTOP);
        human.Regist_charaFukidashi(Human::CF_ID_NOTRETURN);
        people::OpenWayOutAfterHours();
    }
    human.GoHome();
}

Outcome StartWalk(Human& human, int wantedMode) {
    int goMode = human.Proc_updateGoMode(wantedMode);
    const bool hasRoute = human.SetGoTenant2(goMode);
    // A clerk without a route is not sent home but goes on below into STATE_GOTENANT.
    if (!hasRoute && !human.Is_charaType_clerk()) {
        GiveUpWalk(human);
        // Done rather than held, so that whatever is now at the front of the queue runs in this
        // same step.
        return Outcome::kDone;
    }
    // A talk goes on only while the walk really leads to it.
    const bool leadsToTalk = goMode == Human::GOMODE_TALKMAPCHIP || goMode == Human::GOMODE_TALKMAPCHIP_ADDRESS;
    if (human.state_ != Human::STATE_TALK || !hasRoute || !leadsToTalk) human.ChangeState(Human::STATE_GOTENANT);
    human.paramI_[Human::PARAMI_GOMODE] = goMode;
    const Ref<GameMachine> machine = people::GetMachineAtDestination(human);
    // A reservation needs both a machine at the goal and a chosen place in useTenant_.
    if (machine && human.useTenant_[Human::USET_TDATAID] != people::kNone) {
        machine->reserveList_.AddElement({human.uid_, human.charaDataId_});
    }
    return Outcome::kEndsStep;
}

// Skipping places at random keeps a line from looking drilled.
int FindFreeLineNo(const GameMachine& machine) {
    constexpr int kMaxSkip = 3;
    const auto isTaken = [&](int lineNo) {
        for (const Ref<Human>& waiting : machine.orderHumanList_) {
            if (waiting->lineNo_ == lineNo) return true;
        }
        return false;
    };
    // The search starts at the front and moves on by at least 1, so it ends at a free number. With
    // 0 and 2 taken, a random draw of 1 leads to 2, and a draw of 0 then leads to 3. Numbers can
    // have gaps, so they do not tell how many people wait.
    int lineNo = 0;
    while (isTaken(lineNo)) lineNo += 1 + GameUtil::Random(kMaxSkip);
    return lineNo;
}

void JoinLine(Human& human) {
    human.continueCoinNum_ = 0;
    human.medal_.wonThisPlay = 0;
    const Ref<GameMachine> machine = people::GetMachineAtDestination(human);
    if (!machine || !human.group_) return;
    for (const Ref<Human>& member : human.group_->GetMembers()) {
        // Each member joins the line before the next one searches, or two members could get the
        // same number.
        member->lineNo_ = FindFreeLineNo(*machine);
        machine->Add_orderHuman(member);
    }
}

void JumpForJoy(Human& human) {
    // Half the jump time is the rise; the fall takes the other half. Speed and acceleration must
    // come from the same height and time, or the peak would miss the height.
    constexpr int kRiseTime = GameAnime::UFO_GET_GLADJUMP_TIME / 2;
    human.v_.y_ = GameUtil::SetVStop(GameAnime::UFO_GET_GLADJUMP_HEIGHT, kRiseTime);
    human.ay_ = GameUtil::SetAStop(GameAnime::UFO_GET_GLADJUMP_HEIGHT, kRiseTime);
}

// The value is credited here, when the effect appears, not when the command is queued. Clearing
// the queue before that loses the hearts or the parameter points. For ICON_GUESTPARAM the icon
// index is also the index of the parameter.
void Proc_effect_getValueIcon(Human& human, int iconId, int iconIndex, int value, int numberSeb) {
    human.AddEffectVStop(EFID_GETVALUE_ICON_HUMAN, 0, 0, 0, iconId, iconIndex, value, numberSeb);
    if (iconId == ICON_STATUS && iconIndex == people::kHeartIcon) {
        store::Add_researchPoint(RESEARCHPOINT_HEART, value);
    }
    if (iconId == ICON_GUESTPARAM) human.Get_guestData()->AddParam(iconIndex, value);
}

Outcome WorkShutter(Human& human, const Command& command) {
    const bool isOpening = command[2] == 1;
    if (!human.Proc_clerkWorkShutter(command[1], isOpening)) return Outcome::kHolds;
    // The clerk who has opened up is free for work, and the one who has closed goes home.
    human.AddCommandGoTenant(isOpening ? Human::GOMODE_FREE : Human::GOMODE_GOHOME);
    return Outcome::kDone;
}

// False for a command that takes time.
bool RunInstant(Human& human, const Command& command) {
    switch (command[0]) {
        case Human::SCR_CHANGE_STATE: human.ChangeState(command[1]); break;
        case Human::SCR_CHANGE_SEB:
            human.ChangeSeb(command[1]);
            // Starts the sequence from its first picture.
            human.animeIndex_ = 0;
            break;
        case Human::SCR_CHANGE_DIRECT: human.ChangeDirect(command[1]); break;
        // Replaces the whole set of flags, while the two commands below touch only the bits they
        // are given.
        case Human::SCR_FLAG: human.flag_ = command[1]; break;
        case Human::SCR_FLAG_ON: human.OnFlag(command[1]); break;
        case Human::SCR_FLAG_OFF: human.OffFlag(command[1]); break;
        case Human::SCR_CAHRAFUKIDASHI: human.Regist_charaFukidashi(command[1], command[2]); break;
        case Human::SCR_TENANTUSE: JoinLine(human); break;
        case Human::SCR_SETPOSY: human.pos_.y_ = static_cast<float>(command[1]); break;
        case Human::SCR_FINISHTENANTUSE: human.Proc_finishGameMachineUse(); break;
        case Human::SCR_JAMPGLADVY: JumpForJoy(human); break;
        case Human::SCR_ITEMOPEN:
            store::PlaySeMain(RESSOUND_SND_SE_KIRAN1, Camera::ConvertScreenToCamera(human.screen_pos_));
            break;
        case Human::SCR_EFFECT_GETVALUEICON:
            Proc_effect_getValueIcon(human, command[1], command[2], command[3], command[4]);
            break;
        case Human::SCR_ADD_FRIENDPOINT: human.Get_guestData()->AddGoodFriendPoint(command[1], command[2]); break;
        // These have no action but must count as handled: under default they would reach Run,
        // which holds them, and the queue would stop there.
        case Human::SCR_GOOUTTOWN:
        case Human::SCR_CAHRA_EFTUSE:
        case Human::SCR_GETRANKUPPOINT:
        case Human::SCR_SETPARABOLADATA:
        case Human::SCR_GETNICOVALUE:
        case Human::SCR_BENCH_FRIEND: break;
        default: return false;
    }
    return true;
}

Outcome Run(Human& human, const Command& command) {
    if (RunInstant(human, command)) return Outcome::kDone;
    switch (command[0]) {
        case Human::SCR_MOVE_GOALPOS: return Until(human.Proc_move(Vector3D(command[1], 0, command[2])));
        case Human::SCR_WAIT:
            if (command[2] == 1) human.OnFlag(Human::FLAG_NOTDISP);
            // The remaining time is kept in the command itself, so it must carry over from step to
            // step. A wait of 3 ends on its third step, and 0 or less ends on the first.
            return Until(--command[1] <= 0);
        case Human::SCR_GOTENANT: return StartWalk(human, command[1]);
        case Human::SCR_RETURN_TOWN:
            store::Regist_btmBarMsg(BTMBARMSG_MODE_DEPART, human.charaDataId_);
            return Outcome::kLeaves;
        case Human::SCR_USEOBJ: return Until(human.Proc_useObj());
        case Human::SCR_BENCH2: return Until(human.Proc_bench2());
        case Human::SCR_NEW_GAMEPLAY: return Until(human.Proc_gamePlay2());
        case Human::SCR_ORDER: return Until(human.Proc_order());
        case Human::SCR_ORDER_ENTRANCE: return Until(human.Proc_orderEntrance());
        case Human::SCR_CLERKWORK_WALK: return Until(human.Proc_clerkWorkWalk());
        case Human::SCR_CLERKWORK_MAINTENANCE: return Until(human.Proc_clerkWorkMaintenance());
        case Human::SCR_CLERKWORK_GREETING:
        // The command number is passed on because both kinds of work share one method.
        case Human::SCR_CLERKWORK_ADVERTISE: return Until(human.Proc_clerkWorkGreeting(command[0]));
        case Human::SCR_CLERKWORK_SHUTTER: return WorkShutter(human, command);
        case Human::SCR_CLERKWORK_MOVE_SHUTTERPOS: return Until(human.Proc_clerkWorkMoveShutterPos());
        case Human::SCR_TALK_WAIT_CLERK: return Until(human.Proc_talkWaitClerk(command));
        // From here on the commands have no end of their own. They hold the front of the queue and
        // repeat each step until something clears it.
        case Human::SCR_TALK: human.Proc_talk(); break;
        case Human::SCR_BENCH_SUB: human.Proc_subBench(); break;
        case Human::SCR_NEW_GAMEPLAY_SUB: human.Proc_subGamePlay(); break;
        case Human::SCR_MOVE_SUB: human.Proc_subMove(); break;
        default: break;
    }
    return Outcome::kHolds;
}

}  // namespace

// True only when the person leaves town; an empty queue or a held command gives false.
bool Human::Script() {
    while (!script_.IsEmpty()) {
        // Runs after each command, on break and return as well, so an insertion point set for one
        // command never reaches the next.
        const ScopeExit appendAgain([this] { insertScriptIndex_ = -1; });
        const Command command = GetFirstScript();
        const Outcome outcome = Run(*this, command);
        if (outcome == Outcome::kHolds) break;
        // By identity: the command may have cleared the queue, or put others before itself.
        script_.RemoveElement(command);
        if (outcome != Outcome::kDone) return outcome == Outcome::kLeaves;
    }
    return false;
}

void Human::ClearScript() {
    script_.Clear();
    // An old insertion point would lie outside the emptied queue.
    insertScriptIndex_ = -1;
}

void Human::AddCommand(const Command& script) {
    // At -1 the command goes to the end. Otherwise the index moves along, so commands added in a
    // row keep their order: from 0, A and then B land at 0 and 1, ahead of the old front.
    script_.InsertElementAt(script, insertScriptIndex_ == -1 ? script_.Size() : insertScriptIndex_++);
}

// Freezes the animation during the wait. FLAG_ANIME is on afterwards even if it was off before.
void Human::AddCommandWaitStop(int wait) {
    AddCommandFlagOff(FLAG_ANIME);
    AddCommandWait(wait);
    AddCommandFlagOn(FLAG_ANIME);
}

void Human::AddCommand_effect_getValueIcon(int iconId, int iconIndex, int value, int numberSeb) {
    // RunInstant reads these as command[1] to command[4], so the order must match there.
    AddCommand({SCR_EFFECT_GETVALUEICON, iconId, iconIndex, value, numberSeb});
}

}  // namespace brix::game

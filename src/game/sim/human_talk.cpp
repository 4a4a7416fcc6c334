// A chat between two people: one waits at a quiet spot, the other walks over.
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/app_util.h"
#include "game/app/draw/icons.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/sim/human.h"
#include "game/sim/human_util.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "ids/common.h"

namespace brix::game {
namespace {

// When a waiter looks for another waiter.
constexpr int kImpatientTime = 200;

// The places in the talk timings.
enum { kFirstLine, kFirstLineEnd, kReply, kReplyEnd, kTalkEnd, kPauseEnd };

// Gathers everybody but this person who stands at STATESTEP_TALK_WAIT and takes the one at the
// smallest address distance. People still walking to their spot, or already reserved by a visitor,
// are at other steps, so two visitors cannot pick the same host. Proc_setTalkAction takes a null
// result to mean that nobody waits.
Ref<Human> FindNearestWaiter(const Human& human) {
    Vector<Ref<Human>> human_waitTalkList;
    for (const Ref<Human>& other : AppData::GetInstance().humans_) {
        if (other->uid_ != human.uid_ && people::IsWaitingToTalk(*other)) human_waitTalkList.AddElement(other);
    }
    GameUtil::SortAscending(human_waitTalkList, [&](const Ref<Human>& other) {
        return Human::GetAddressDis(other->address_, human.address_);
    });
    return human_waitTalkList.FirstElement();
}

// Must run before TakePlace, which reads the side. A visitor does not draw one: SetOutToMeet gives
// it the side opposite its host.
void PickSide(Human& human) {
    human.paramI_[Human::PARAMI_TALK_DIRECT] = people::Chance(50) ? people::kLeftSide : people::kRightSide;
}

bool IsOnLeftSide(const Human& human) {
    return human.paramI_[Human::PARAMI_TALK_DIRECT] == people::kLeftSide;
}

void FacePartner(Human& human) {
    human.ChangeDirect(IsOnLeftSide(human) ? Human::FACING_PLUS_X : Human::FACING_MINUS_Z);
}

// A walk to the tile that the person is on already has no route to follow.
bool FollowRoute(Human& human) {
    const bool needsNoRoute = human.script_.IsEmpty() && human.routeData_.IsEmpty();
    return needsNoRoute ? human.address_ == human.GetDestination() : human.Proc_moveRoute();
}

// True, and on to the next step, once the person stands on its side of the tile.
bool TakePlace(Human& human, const Point& address, int nextStep) {
    const float inset = IsOnLeftSide(human) ? 35 : 65;
    // The insets 35 and 65 lie 15 to either side of 50, half of Human::MU, so the two talkers end
    // up 30 map units apart on both x and z.
    const Vector3D place = Map::GetGlobalPosFromAddress(address) + Vector3D(inset, 0, inset);
    if (!human.Proc_move(place, Human::MOVE_SPEEDEVA_GAMEMACHINE)) return false;
    human.ChangeStateStep(nextStep);
    FacePartner(human);
    human.sebCnt_ = 0;
    // Keeps FaceMovement from turning the person towards its last stride and undoing FacePartner.
    // SetFirstParam clears the flag at the next Control.
    human.OnFlag(Human::FLAG_NOTCHANGE_DIRECT);
    return true;
}

void Proc_updateTalkDirect(Human& human) {
    const auto drawInterval = [] {
        return GameUtil::RateConvert(GameUtil::Random(100), 0, 99, Human::TALKDIRECT_TIME[0],
                                     Human::TALKDIRECT_TIME[1]);
    };
    human.Regist_charaFukidashi(Human::CF_ID_TALK_WAIT_GUEST);
    int& turnTime = human.paramI_[Human::PARAMI_TALK_CHANGEDIRECT_TIME];
    // Zero means that no turn has been drawn yet. After that the value is a running total compared
    // with stateStepCnt_: draws of 60 and 100 give turns at steps 60 and 160.
    if (turnTime == 0) turnTime = drawInterval();
    if (human.stateStepCnt_ < turnTime) return;
    turnTime += drawInterval();
    // The offset is at least 1 and less than FACING_COUNT, so the new facing differs from the
    // current one.
    human.ChangeDirect((human.direct_ + 1 + GameUtil::Random(Human::FACING_COUNT - 1)) % Human::FACING_COUNT);
}

void WaitForPartner(Human& human) {
    Proc_updateTalkDirect(human);
    // The equality makes this a single attempt, at step 200 of the wait. A reserved host is no
    // longer at STATESTEP_TALK_WAIT and so does not walk off while its visitor is coming.
    const bool isImpatient = people::IsWaitingToTalk(human) && human.stateStepCnt_ == kImpatientTime;
    if (isImpatient && !Map::Get_mapchip(human.address_)->gameMachine_) {
        int goMode = Human::GOMODE_FREE;
        human.Proc_setTalkAction(goMode, true);
        if (goMode == Human::GOMODE_TALKMAPCHIP_ADDRESS) human.AddCommandGoTenant(goMode);
    }
    if (human.stateStepCnt_ >= Human::TALK_WAIT || !people::IsTime(GameScreen::TIMEJUDGE_PLAY)) human.Finish_talk();
}

// A clerk who specialises in games teaches a guest instead of chatting.
bool Coaches(const Human& coach, const Human& pupil) {
    return coach.Is_charaType_clerk() && pupil.Is_charaType_guest() &&
           coach.Get_guestData()->Is_clerkWorkPolicy(GuestData::WORK_GAME);
}

void Speak(Human& human, bool isFirst, int topicIcon) {
    const int firstKind = human.Is_charaType_clerk() ? Human::CF_ID_TALK_CLERK1 : Human::CF_ID_TALK_GUEST1;
    const int replyKind = human.Is_charaType_clerk() ? Human::CF_ID_TALK_CLERK2 : Human::CF_ID_TALK_GUEST2;
    human.Regist_charaFukidashi(isFirst ? firstKind : replyKind, Human::GUEST_TALK_TIME2[isFirst ? kFirstLine : kReply],
                                true, topicIcon);
}

// Replaces the script with the whole course of the talk for one of the two: act until step 75,
// take the gains, pause for 105 - 75 = 30 steps, then leave the talk and walk on. StartTalk calls
// it once for each side, with isFirst reversed.
void QueueTalk(Human& human, const Human& partner, bool isFirst) {
    constexpr auto& timing = Human::GUEST_TALK_TIME2;
    const bool isCoach = Coaches(human, partner);
    human.ClearScript();
    human.AddCommandTalkWaitClerk(timing[kTalkEnd], isFirst ? 0 : 1);
    if (!isCoach) {
        // A coached guest gets a different icon from a chatting one, and the coach gets none.
        const int icon = Coaches(partner, human) ? ICON_GUESTPARAM : ICON_STATUS;
        human.AddCommand_effect_getValueIcon(icon, 0, 1, RESCOM_SEB_NUMBER05);
    }
    human.AddCommand_addFriendPoint(partner.charaDataId_, 1);
    human.AddCommandWaitStop(timing[kPauseEnd] - timing[kTalkEnd]);
    human.AddCommandChangeState(Human::STATE_GOTENANT);
    human.AddCommandFinishTenantUse();
    human.AddCommandGoTenant(Human::GOMODE_FREE);

    // Counted as the talk is queued, not when its script ends. When two clerks chat, both are
    // credited with WORK_SERVICE, as neither can be the coach of the other.
    if (isCoach) {
        human.Get_guestData()->Add_clerkWorkNum(GuestData::CLERKWORKNUM::TALK_GAME, GuestData::WORK_GAME);
    } else if (human.Is_charaType_clerk()) {
        human.Get_guestData()->Add_clerkWorkNum(GuestData::CLERKWORKNUM::TALK_HEART, GuestData::WORK_SERVICE);
    }
}

void StartTalk(Human& visitor) {
    const Ref<Human> host = Human::Get_humanFromUid(visitor.paramI_[Human::PARAMI_TALK_HUMAN_UID]);
    // A newcomer outside may have been given the uid of a partner who has left.
    if (!host || !host->CheckFlag(Human::FLAG_STORE_IN)) return visitor.Finish_talk();
    // Takes the host out of WaitForPartner, so its waiting time can no longer end the talk.
    host->ChangeStateStep(Human::STATESTEP_TALK_MAIN);
    // The waiting bubbles go before Speak registers the lines of the talk; the other way round,
    // the new lines would be removed too.
    visitor.Remove_fukidashiAll();
    host->Remove_fukidashiAll();
    const bool visitorIsFirst = AppUtil::Random(2) == 1;
    const Ref<GameData> topic = store::Get_talkGameData();
    const int topicIcon = topic ? topic->icon_ : 0;
    Speak(visitorIsFirst ? visitor : *host, true, topicIcon);
    Speak(visitorIsFirst ? *host : visitor, false, topicIcon);
    QueueTalk(visitor, *host, visitorIsFirst);
    QueueTalk(*host, visitor, !visitorIsFirst);
}

// The old commands are dropped first, so that the walk queued here is the one that FollowRoute
// carries out.
void SetOut(Human& human, int goMode, int nextStep) {
    human.ClearScript();
    human.AddCommandGoTenant(goMode);
    human.ChangeStateStep(nextStep);
}

}  // namespace

// Reports through goMode what was arranged: GOMODE_TALKMAPCHIP_ADDRESS to meet a waiter,
// GOMODE_TALKMAPCHIP to go and wait, or GOMODE_FREE for nothing. With first_notMove set and no
// waiter found, the person's state is left alone. No walk is queued here; the caller does that
// from goMode, as WaitForPartner does.
void Human::Proc_setTalkAction(int& goMode, bool first_notMove) {
    goMode = GOMODE_FREE;
    const Ref<Human> partner = FindNearestWaiter(*this);
    Log::Info(String("■Human Proc_setTalkAction() ★★★ 会話 ★★★ human_waitTalk") + (partner ? "!=null" : "==null"));
    if (partner) {
        goMode = GOMODE_TALKMAPCHIP_ADDRESS;
        people::SetOutToMeet(*this, *partner, STATESTEP_TALK_MOVE2);
        // Reserves the partner at once, before the visitor has taken a step, so that later
        // searches pass it over.
        partner->ChangeStateStep(STATESTEP_TALK_RESERVE1);
        partner->paramI_[PARAMI_TALK_HUMAN_UID] = uid_;
        partner->paramI_[PARAMI_TALK_ADDRESS_X] = partner->address_.X;
        partner->paramI_[PARAMI_TALK_ADDRESS_Y] = partner->address_.Y;
        Log::Info("■Human Proc_setTalkAction() TALKの予約, 自分 = " + Get_guestData()->name_ + ", uid = " + uid_ +
                  ", 相手 = " + partner->Get_guestData()->name_ + ", uid = " + partner->uid_);
    } else if (!first_notMove) {
        goMode = GOMODE_TALKMAPCHIP;
        people::EnterTalk(*this, STATESTEP_TALK_MOVE);
        paramI_[PARAMI_TALK_CHANGEDIRECT_TIME] = 0;
    }
}

// Begins a wait without the walk to a spot: the person goes straight to taking its place on the
// destination tile. The side is drawn here because the step that normally draws it,
// STATESTEP_TALK_MOVE, is skipped.
void Human::Proc_talk() {
    ClearScript();
    people::EnterTalk(*this, STATESTEP_TALK_MOVE_TALKPOS);
    PickSide(*this);
    paramI_[PARAMI_TALK_CHANGEDIRECT_TIME] = 0;
}

// Counts in the command itself, through script[1], and returns true when the count reaches
// script[2]. The person cheers for two rounds of the cheer animation from its own turn on: from
// count 5 if script[3] is 0, otherwise from count 40.
bool Human::Proc_talkWaitClerk(const Command& script) {
    constexpr int kCheerTime = 2 * HUMAN_ANIME[SEB_H_CHEER].Last();
    int& count = script[1];
    const int sinceTurn = count - CLERK_TALK_CLERK_TIME[script[3] == 0 ? kFirstLine : kReply];
    if (sinceTurn >= 0 && sinceTurn < kCheerTime) {
        people::KeepSequence(*this, SEB_H_CHEER);
    } else {
        ChangeSeb(SEB_H_WALK);
    }
    return ++count >= script[2];
}

// A host passes through MOVE, MOVE_TALKPOS and WAIT, then RESERVE1 once a visitor has chosen it.
// The visitor passes through MOVE2 and MOVE2_TALKPOS, and its arrival moves both to MAIN, where
// their scripts run the talk.
void Human::Update_talk() {
    // Somebody with commands left, such as a talk under way, is allowed to work through them
    // first.
    if (people::IsStoreClosing() && script_.IsEmpty()) return Finish_talk();
    ++stateStepCnt_;
    switch (stateStep_) {
        case STATESTEP_TALK_MOVE_SETROUTE: return SetOut(*this, GOMODE_TALKMAPCHIP, STATESTEP_TALK_MOVE);
        case STATESTEP_TALK_MOVE:
            if (!FollowRoute(*this)) return;
            ChangeStateStep(STATESTEP_TALK_MOVE_TALKPOS);
            return PickSide(*this);
        case STATESTEP_TALK_MOVE_TALKPOS: TakePlace(*this, GetDestination(), STATESTEP_TALK_WAIT); return;
        case STATESTEP_TALK_WAIT:
        case STATESTEP_TALK_RESERVE1: return WaitForPartner(*this);
        case STATESTEP_TALK_MAIN: return FacePartner(*this);
        case STATESTEP_TALK_MOVE2_SETROUTE: return SetOut(*this, GOMODE_TALKMAPCHIP_ADDRESS, STATESTEP_TALK_MOVE2);
        case STATESTEP_TALK_MOVE2:
            if (FollowRoute(*this)) ChangeStateStep(STATESTEP_TALK_MOVE2_TALKPOS);
            return;
        case STATESTEP_TALK_MOVE2_TALKPOS: {
            const Point spot(paramI_[PARAMI_TALK_ADDRESS_X], paramI_[PARAMI_TALK_ADDRESS_Y]);
            if (TakePlace(*this, spot, STATESTEP_TALK_MAIN)) StartTalk(*this);
            return;
        }
        default: return;
    }
}

void Human::Finish_talk() {
    ChangeState(STATE_GOTENANT);
    ClearScript();
    AddCommandFinishTenantUse();
    AddCommandGoTenant(GOMODE_FREE);
}

}  // namespace brix::game

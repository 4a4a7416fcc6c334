// A clerk's work: choosing it, then walking the floor, repairing, greeting, advertising or working the shutter.
#include <cstdlib>

#include "game/app/app_data.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/screen_effects.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/sim/auto_doors.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/human.h"
#include "game/sim/human_util.h"
#include "game/sim/mapchip.h"

namespace brix::game {
namespace {

// These times count calls, not seconds: PassTime adds one to CLERKPARAM_STATECNT per call and ends
// the work once the count reaches the limit, so a stroll begun at zero ends on its 120th call.
constexpr int kStrollTime = 120;
constexpr int kGreetingWatchTime = 150;
constexpr int kAdvertiseWatchTime = 105;
// A watching clerk searches only when its count is a multiple of this. Advertising for 105 steps
// therefore looks seven times, at 0, 15 and so on up to 90, and greeting for 150 looks ten times.
constexpr int kLookAroundInterval = 15;
constexpr int kGreetingPoseTime = 60;
constexpr int kGainPopularityChance = 30;
constexpr int kSignUpBalloonWait = 10;

// Status icons.
constexpr int kEnduranceIcon = 2;
constexpr int kDifficultyIcon = 5;
constexpr int kQualityIcon = 6;

// Stops at the first machine whose game has been played. An empty list gives false, and ChooseWork
// then takes maintenance out of the draw.
bool HasGameToMaintain() {
    for (const Ref<GameMachine>& machine : store::GameMachineList()) {
        if (machine->Get_gameData()->IsPlayed()) return true;
    }
    return false;
}

// Raises the talk weight with the number of people waiting for a partner, one waiting standing for
// range[0] and five for range[1]. Nobody waiting returns early, because the scale starts at one
// and would still add range[0].
int GetExtraTalkWeight(int policy) {
    int waiting = 0;
    for (const Ref<Human>& human : AppData::GetInstance().humans_) waiting += people::IsWaitingToTalk(*human);
    if (waiting == 0) return 0;
    const int row = policy == GuestData::WORK_SERVICE ? 0 : policy == GuestData::WORK_GAME ? 1 : 2;
    const auto& range = Human::CLERKWORKARY_TALKRATE_PLUS[row];
    return GameUtil::RateConvert(waiting, 1, 5, range[0], range[1]);
}

// Draws a work at random by the weights of the clerk's policy. The draw is made for the event's
// clerk too, but its result gives way to advertising for as long as the event is being prepared.
int ChooseWork(const Human& clerk) {
    const int policy = clerk.Get_guestData()->Get_clerkWorkPolicy();
    auto weights = Human::CLERKWORKARY_BASERATE[policy];
    if (!HasGameToMaintain()) weights[Human::CLERKWORK_MAINTENANCE] = 0;
    weights[Human::CLERKWORK_TALK] += GetExtraTalkWeight(policy);
    const int work = GameUtil::GetAryRateIndex2(weights);
    const bool isHost = store::Is_pripareGameEvent() && clerk.Is_gameEventClerk();
    return isHost ? Human::CLERKWORK_ADVERTISE : work;
}

// Counts a step of the work, and chooses the next one when its time is up.
bool PassTime(Human& clerk, int duration, bool isInterruptible = true) {
    const bool isUp = ++clerk.clerkParam_[Human::CLERKPARAM_STATECNT] >= duration;
    // Locking up cuts the work short whatever the count, unless the caller passes false, as the
    // greeting pose does so that it plays to its end.
    if (!isUp && !(isInterruptible && people::IsLockingUp())) return false;
    // Choosing anew also clears the count, so the next work starts from zero. The true returned
    // below tells the caller that this work is over.
    clerk.Decide_clerkWork();
    return true;
}

// Restores endurance, then raises either quality or difficulty by the clerk's maintenance value
// and credits the clerk. It has no guard against repetition; Proc_clerkWorkMaintenance calls it on
// one exact count.
void Repair(Human& clerk, GameMachine& machine) {
    constexpr int kValueHeight = 21;
    const Ref<GuestData> row = clerk.Get_guestData();
    const auto show = [&](int wait, int icon, int value) {
        const Point at = clerk.screen_pos_;
        AddEffectVStop(EFID_GETVALUE_ICON, at.X, at.Y + kValueHeight, wait, ICON_STATUS, icon, value);
    };
    const int endurance = GameMachine::Get_recoverEndurance(RefOf(&clerk));
    machine.Add_endurance(endurance);
    show(0, kEnduranceIcon, endurance);

    const int gain = row->GetClerkMaintenanceGenre();
    // One draw decides both the icon and the parameter, so the figure shown is the one that rises.
    // The icon waits for the length of the endurance effect, to follow it instead of covering it.
    const bool isQuality = people::Chance(50);
    show(EFFECT_DATA[EFID_GETVALUE_ICON].end, isQuality ? kQualityIcon : kDifficultyIcon, gain);
    machine.AddParam(isQuality ? GameData::PARAM_QUALITY : GameData::PARAM_DIFFICULT, gain);
    row->Add_clerkWorkNum(GuestData::CLERKWORKNUM::MAINTENANCE, GuestData::WORK_MAINTENANCE);
}

// Takes the first guest in list order, not the nearest, within one tile on both axes, diagonals
// and the clerk's own tile included. From (4,4) a guest at (5,3) is found and one at (6,4) is not;
// with none the result is null.
Ref<Human> FindGuestNextTo(const Human& clerk) {
    for (const Ref<Human>& human : AppData::GetInstance().humans_) {
        const Point way = human->address_ - clerk.address_;
        if (human->Is_charaType_guest() && std::abs(way.X) <= 1 && std::abs(way.Y) <= 1) return human;
    }
    return nullptr;
}

// The clerk's call and the guest's answer both take their icon from here, so the two balloons show
// the same game.
int GetEventIcon() {
    return store::GetGameRoomGameData()->icon_;
}

void Greet(Human& clerk, Human& guest) {
    const Ref<GuestData> row = clerk.Get_guestData();
    clerk.Regist_charaFukidashi(Human::CF_ID_CLERKWORK_GREETING);
    guest.GiveHearts(row->GetClerkGreetingHeart());
    for (const Ref<Human>& other : AppData::GetInstance().humans_) {
        // Everybody else on the guest's tile is welcomed too, the clerk included when it stands there.
        if (other != &guest && other->address_ == guest.address_) other->GiveHearts(row->GetClerkGreetingHeart());
    }
}

// Turns a watching clerk into a greeting one. The state set first makes the following calls of
// Proc_clerkWorkGreeting run the pose instead of searching again, so one spell of work addresses
// one guest.
void Address(Human& clerk, Human& guest, bool isAdvertising) {
    clerk.ChangeClerkState(Human::CLERKSTATE_GREETING);
    clerk.clerkParam_[Human::CLERKPARAM_GREETING_UID] = guest.uid_;
    clerk.ChangeSeb(Human::SEB_H_CHEER);
    clerk.ChangeDirect(Human::GetGreetingDirect(clerk, guest));
    if (isAdvertising) {
        clerk.Regist_charaFukidashi(Human::CF_ID_CLERKWORK_ADVERTISE, 0, true, GetEventIcon());
        guest.Proc_registJoin_gameEvent();
    } else {
        Greet(clerk, guest);
    }
    const Ref<GuestData> row = clerk.Get_guestData();
    // Advertising is credited as service just like a plain greeting, since this runs after both
    // branches.
    row->Add_clerkWorkNum(GuestData::CLERKWORKNUM::NORMAL_SERVICE, GuestData::WORK_SERVICE);
    if (people::Chance(kGainPopularityChance)) row->AddClerkPopular(1);
}

}  // namespace

void Human::Decide_clerkWork() {
    ChangeSeb(SEB_H_WALK);
    // Zero is also CLERKSTATE_NORMAL, so this ends a greeting as well as restarting the count. It
    // has to come before the work id is stored, which it would otherwise wipe.
    clerkParam_.Fill(0);
    const int work = ChooseWork(*this);
    clerkParam_[CLERKPARAM_WORKID] = work;

    // With no closer named, the clerk sets out for the chosen work. Once there is one, that clerk
    // heads for the shutter and the others go home if the store is closing; otherwise no walk is
    // queued here.
    const int closerUid = store::ParamI(PARAMI_STORE_CLOSE_CLERKUID);
    if (closerUid == people::kNone) {
        // Only maintenance needs a walk that may lead to a machine; the other works settle for a
        // free tile.
        int goMode = work == CLERKWORK_MAINTENANCE ? GOMODE_FREE : GOMODE_MOVEONLY;
        if (work == CLERKWORK_TALK) Proc_setTalkAction(goMode, false);
        AddCommandGoTenant(goMode);
    } else if (closerUid == uid_) {
        AddCommandGoTenant(GOMODE_SHUTTER_WORK);
    } else if (people::IsStoreClosing()) {
        AddCommandGoTenant(GOMODE_GOHOME);
    }
}

bool Human::Proc_clerkWorkWalk() {
    return PassTime(*this, kStrollTime);
}

// Returns true when the step is over, which includes having no machine at all. The count starts
// only after the clerk has reached the machine, so the walk there takes nothing from the working
// time.
bool Human::Proc_clerkWorkMaintenance() {
    const auto [sparkleTime, repairTime, endTime] = CLERK_MAINTENANCE_TIME.elements;
    const Ref<GameMachine> machine = GetUsingGameMachine();
    if (!machine) return true;
    if (!MoveGameMachinePos(machine)) return false;
    people::KeepSequence(*this, SEB_H_CLERK_WORK);
    ChangeDirect(GAPLAYDIRECT[machine->mapchipFrame_]);

    int& count = ++clerkParam_[CLERKPARAM_STATECNT];
    if (count == sparkleTime) {
        const auto& offset = EFFKIRAKIRA_OFF[direct_];
        game::AddEffectAnime(EFID_KIRAKIRA, screen_pos_.X + offset[0], screen_pos_.Y - offset[1], 0, 0);
    }
    // The count rises by one per call, so the equality holds once per job. Locking up before this
    // count ends the job with no repair made.
    if (count == repairTime && machine->Get_gameData()->Is_playInfo_gameMachine()) Repair(*this, *machine);
    if (count < endTime && !people::IsLockingUp()) return false;
    count = 0;
    ChangeSeb(SEB_H_CLERK_WALK);
    return true;
}

// Serves greeting and advertising alike, told apart by the script id. The clerk watches until a
// guest is near or time runs out; after addressing a guest it holds the pose, and PassTime then
// picks the next work.
bool Human::Proc_clerkWorkGreeting(int scriptId) {
    if (clerkParam_[CLERKPARAM_STATE] == CLERKSTATE_GREETING) return PassTime(*this, kGreetingPoseTime, false);
    const bool isAdvertising = scriptId == SCR_CLERKWORK_ADVERTISE;
    // A host sent to advertise while the event was being prepared may arrive after it was held or called off: the
    // work then ends where it stands, rather than calling "Event coming up!" and signing guests up for nothing.
    if (isAdvertising && !store::Is_pripareGameEvent()) {
        Decide_clerkWork();
        return true;
    }
    const bool looksAround = clerkParam_[CLERKPARAM_STATECNT] % kLookAroundInterval == 0;
    const Ref<Human> guest = looksAround ? FindGuestNextTo(*this) : nullptr;
    if (!guest) return PassTime(*this, isAdvertising ? kAdvertiseWatchTime : kGreetingWatchTime);
    Address(*this, *guest, isAdvertising);
    return false;
}

// The mark lives on this visit's figure: a guest who goes home and comes back signs up again.
void Human::Proc_registJoin_gameEvent() {
    // A guest may be addressed by clerks several times, but only the first call counts towards the
    // event and shows the reply.
    if (CheckFlag(FLAG_GAMEEVENT_JOIN)) return;
    OnFlag(FLAG_GAMEEVENT_JOIN);
    Regist_charaFukidashi(CF_ID_ROGER_ADVERTISE, kSignUpBalloonWait, true, GetEventIcon());
    store::Add_pripareGameEvent_joinNum(Get_guestData());
}

// Brings the clerk to the shutter and plays the work by cnt, which the caller keeps between calls
// and which stands still until the clerk arrives.
bool Human::Proc_clerkWorkShutter(int& cnt, bool isOpen) {
    constexpr Vector3D kHandle(0, 0, 80);
    const auto [turnTime, workStart, workEnd, endTime] = CLERKWORK_SHUTTER_ANIME.elements;
    const Vector3D place = Camera::ConvertAddressToGlobal(store::Doors().Get_shutterWorkMapchip()->address_) + kHandle;
    if (!Proc_move(place, kRunRating)) return false;
    ChangeDirect(FACING_PLUS_Z);

    if (++cnt > turnTime)
        people::KeepSequence(*this, cnt >= workStart && cnt < workEnd ? SEB_H_CLERK_WORK : SEB_H_WALK);
    // Closing waits for people still inside: taking the step back makes the next call reach
    // workStart again, so the shutter does not move on until the store is empty.
    if (cnt == workStart && !isOpen && GameScreen::Get().Is_existInStore()) --cnt;
    if (cnt == workEnd - 1) {
        store::Change_storeOpenState(isOpen ? STORE_OPENSTATE_OPEN : STORE_OPENSTATE_CLOSE);
        GameScreen::Get().SetAllDraw();
    }
    return cnt >= endTime;
}

// Holds the clerk beside the door until the store is open, then sends it on a free walk. Where no
// door belongs to its tile, it waits where it is.
bool Human::Proc_clerkWorkMoveShutterPos() {
    constexpr float kStepIn = 20;
    if (const AutoDoor* door = store::Doors().Get_shutterPosMapchip_autoDoorInfo(address_.X, address_.Y)) {
        const bool isAlongX = door->info == AutoDoor::ALONG_X;
        // For a door at (5,7) along X the spot is tile (6,6) moved 20 along Z; for the other kind
        // it is tile (6,8) moved 20 along X.
        const Vector3D corner = Camera::ConvertAddressToGlobal({door->x + 1, door->y + (isAlongX ? -1 : 1)});
        if (!Proc_move(corner + (isAlongX ? Vector3D(0, 0, kStepIn) : Vector3D(kStepIn, 0, 0)), kRunRating))
            return false;
        ChangeDirect(isAlongX ? FACING_PLUS_Z : FACING_MINUS_X);
    }
    if (!people::IsStoreOpen()) return false;
    AddCommandGoTenant(GOMODE_FREE);
    return true;
}

}  // namespace brix::game

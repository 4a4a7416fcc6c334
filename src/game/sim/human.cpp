// A person's arrival, state and departure.
#include "game/sim/human.h"

#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/sim/game_machine.h"
#include "game/sim/group.h"
#include "game/sim/human_util.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"

namespace brix::game {
namespace {

using people::kNone;

constexpr int kRetryWayOutTime = 120;

// A passer-by borrows the looks of a guest already found, or of a row flagged for passers. With no
// such row the person's own is used, so the result is a usable id.
int PickPasserLook(int ownRow) {
    Vector<int> looks;
    for (const Ref<GuestData>& row : AppData::GetInstance().guestData_) {
        const bool isKnownGuest = row->Is_charaType_guest() && row->state_ == GuestData::STATE_FINDED;
        if (isKnownGuest || row->Check(GuestData::FLAG_PASSER_OK)) looks.AddElement(row->id_);
    }
    return looks.IsEmpty() ? ownRow : GameUtil::RandomElement(looks);
}

// The address counts only while it is still the planned destination, so a machine that somebody
// merely walks past gives null.
Ref<GameMachine> GetIntendedMachineAt(const Human& human, const Point& address) {
    if (!human.IsPurposeTenant(address.X, address.Y)) return nullptr;
    const Ref<Mapchip> tile = Map::Get_mapchip(address);
    const Ref<GameMachine> machine = tile ? tile->GetGameMachine() : nullptr;
    return machine && machine->gameDataId_ != kNone ? machine : nullptr;
}

}  // namespace

Human::Human() {
    // The table starts at zero, which would read as the machine kind with id 0 having been used
    // last.
    paramI_[PARAMI_LASTUSE_GAMEDATAID] = kNone;
}

void Human::Init(int objType, int objIndex, int charaDataId) {
    // Resets every field, so it must come before the assignments below.
    Init();
    const Ref<GuestData> row = AppData::GetInstance().guestData_[charaDataId];
    uid_ = objIndex;
    charaType_ = objType;
    charaDataId_ = row->id_;
    OnFlag(FLAG_ANIME);
    // The person takes a copy of the row's money; spending on the floor changes the copy.
    Set_haveMoney(row->Get_haveMoney());
    if (Is_charaType_passer()) passerGuestDataId_ = PickPasserLook(charaDataId_);
}

// Unlike Init(), this leaves identity, group and money alone. Flags are replaced rather than
// merged, so just FLAG_ANIME remains.
void Human::Clear() {
    pos_ = {};
    animeIndex_ = 0;
    seb_ = SEB_H_WALK;
    script_.Clear();
    flag_ = FLAG_ANIME;
    state_ = STATE_GOTENANT;
    stateCnt_ = 0;
}

void Human::GoHome() {
    pos_.y_ = 0;
    OffFlag(FLAG_NOTDISP | FLAG_MOVESTOP);
    OnFlag(FLAG_ANIME | FLAG_GOHOME);
    // The whole party is told to return, not this person alone. The group link must be set here.
    for (const Ref<Human>& member : group_->GetMembers()) member->OnFlag(FLAG_RETURN);

    // The party may stand at one machine while this person heads for another, so both places are
    // released.
    if (const Ref<GameMachine> machine = Get_usingGameMachine_fromAddress()) machine->Remove_useInfo(RefOf(this));
    if (const auto machine = people::GetMachineAtDestination(*this)) machine->Remove_useInfo(RefOf(this));
    LeaveDoorLines();

    // Old commands must go first, or they would run ahead of the way out queued below.
    ClearScript();
    ChangeState(STATE_GOHOME);
    // Queued before the walk, so somebody flagged as unable to return waits before trying for the
    // exit.
    if (CheckFlag(FLAG_GOHOME_NOTRETURN)) AddCommandWait(kRetryWayOutTime);
    AddCommandGoTenant(GOMODE_GOHOME);
}

void Human::DeleteChara() {
    AppData& app = AppData::GetInstance();
    // Taking the person off the list may drop the last other reference; this one keeps the object
    // alive until the method ends.
    const Ref<Human> self = RefOf(this);
    const Ref<GuestData> row = Get_guestData();
    // Frees machines and door lines while the group link and the place in the people list still
    // stand.
    GoHome();
    if (IsLeader()) {
        group_->ChangeState(Group::STATE_FINISH);
        app.groups_.RemoveElement(group_);
    }
    app.humans_.RemoveElement(self);
    row->ChangeState(GuestData::STATE_DISMISSAL);
    store::EmployClerkDataList().RemoveElement(row);
    // Last, so that the dismissed clerk is not drawn again.
    if (store::ActivityCapList().RemoveElement(row) && store::ActivityCapList().IsEmpty()) Proc_activityCapListSuffle();
}

// Changing state_ through here restarts its counter, step and animation slot; setting the field
// directly would carry old counts into the new state.
void Human::ChangeState(int next_state) {
    state_ = next_state;
    stateCnt_ = 0;
    ChangeStateStep(0);
    animeIndex_ = 0;
    if (next_state == STATE_GOTENANT) ChangeSeb(SEB_H_WALK);
}

void Human::ChangeStateStep(int stateStep) {
    stateStep_ = stateStep;
    stateStepCnt_ = 0;
}

void Human::ChangeGamePlayState(int state) {
    gamePlay_[GAMEPLAY_STATE] = state;
    gamePlay_[GAMEPLAY_STATECNT] = 0;
}

void Human::ChangeBenchState(int state) {
    benchParam_[BP_STATE] = state;
    benchParam_[BP_STATECNT] = 0;
}

void Human::ChangeClerkState(int state) {
    clerkParam_[CLERKPARAM_STATE] = state;
    clerkParam_[CLERKPARAM_STATECNT] = 0;
}

void Human::ChangeSeb(int seb) {
    seb_ = seb;
    sebCnt_ = 0;
    // Sitting down also stops a hand motion left over from earlier play; other sequences leave it
    // alone.
    if (seb != SEB_H_SIT) return;
    gamePlay_[GAMEPLAY_HANDMOTION] = GAMEPLAY_HANDMOTION_NONE;
    gamePlay_[GAMEPLAY_HANDMOTION_CNT] = 0;
    gamePlay_[GAMEPLAY_HANDMOTION_TIME] = 0;
}

void Human::ChangeDirect(int direct) {
    // Facing the same way again must not restart the count of steps spent in that direction.
    if (direct_ == direct) return;
    direct_ = direct;
    directCnt_ = 0;
}

Ref<GuestData> Human::Get_guestData() const {
    return AppData::GetInstance().guestData_[charaDataId_];
}

bool Human::Is_inStore() const {
    const Ref<Mapchip> tile = Map::Get_mapchip(address_);
    return tile && tile->Is_inStore();
}

bool Human::Is_gameEventClerk() const {
    for (const Ref<GuestData>& host : store::ActivityCapList()) {
        if (host->id_ == charaDataId_) return true;
    }
    return false;
}

bool Human::IsLeader() const {
    return group_ && group_->leader_ == this;
}

bool Human::IsAlone() const {
    return group_ && group_->sub_.Size() == 1;
}

bool Human::IsAura() const {
    return GetParam(GuestData::PARAM_FIRE) >= people::GetMaxFire();
}

void Human::Sub_haveMoney(int sub) {
    // Spending stops at zero: 30 less 50 leaves 0.
    Set_haveMoney(Max(Get_haveMoney() - sub, 0));
}

Ref<GameMachine> Human::GetUsingGameMachine() const {
    // The leader's plan stands for the whole group, so followers get the same machine. A leader
    // who is gone gives null.
    return group_ ? GetUsingGameMachine(group_->leader_) : nullptr;
}

Ref<GameMachine> Human::GetUsingGameMachine(const Ref<Human>& human) {
    return human ? GetIntendedMachineAt(*human, human->GetDestination()) : nullptr;
}

Ref<GameMachine> Human::Get_usingGameMachine_fromAddress() const {
    return group_ ? Get_usingGameMachine_fromAddress(group_->leader_) : nullptr;
}

Ref<GameMachine> Human::Get_usingGameMachine_fromAddress(const Ref<Human>& human) {
    return human ? GetIntendedMachineAt(*human, human->address_) : nullptr;
}

bool Human::IsExistGameMachine() const {
    const Ref<GameMachine> machine = GetUsingGameMachine();
    // A machine under construction, or one whose kind has no map tile data, counts the same as
    // none.
    return !machine || machine->state_ == GameMachine::STATE_BUILD || !machine->Get_gameData()->GetMapchipData();
}

// Finds the lowest free id. With n people there are n + 1 slots, so at least one stays free and
// the search below ends inside the array. Ids 0, 1 and 3 give 2; ids outside the array cannot
// collide with the answer and are skipped.
int Human::GetHumanUniqueId() {
    const auto& humans = AppData::GetInstance().humans_;
    const Array<bool> taken(humans.Size() + 1);
    for (const Ref<Human>& human : humans) {
        if (human->uid_ >= 0 && human->uid_ < taken.Length()) taken[human->uid_] = true;
    }
    int uid = 0;
    while (taken[uid]) ++uid;
    return uid;
}

Ref<Human> Human::Get_humanFromUid(int uid) {
    for (const Ref<Human>& human : AppData::GetInstance().humans_) {
        if (human->uid_ == uid) return human;
    }
    return nullptr;
}

// Joins two people who each stand alone, with humanA as leader; otherwise nothing changes and the
// answer is false.
bool Human::SetTogether(const Ref<Human>& humanA, const Ref<Human>& humanB) {
    if (!humanA->IsAlone() || !humanB->IsAlone()) return false;
    auto& groups = AppData::GetInstance().groups_;
    // The old groups leave the game's list before Create replaces the links to them, since
    // afterwards they could no longer be reached through these two people.
    groups.RemoveElement(humanA->group_);
    groups.RemoveElement(humanB->group_);
    Group::Create({humanA, humanB});
    return true;
}

}  // namespace brix::game

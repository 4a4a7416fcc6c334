/*
 * Answers questions about the store and the hour, and makes the changes to a person that several
 * parts of Human's code need. It keeps no state of its own: answers are read from the store, the
 * screen and the map, and changes go into the Human passed in. For a talk, SetOutToMeet enters the
 * state through EnterTalk and copies the partner's uid, tile and opposite side, so the partner
 * must have its side before anyone sets out.
 */
#include "game/sim/human_util.h"

#include "game/app/draw/screen_effects.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/sim/route_links.h"

namespace brix::game::people {

bool IsStoreClosing() {
    return store::CheckGameFlag(GAMEFLAG_CLOSE_WAIT);
}

bool IsLockingUp() {
    return IsStoreClosing() && store::ParamI(PARAMI_STORE_CLOSE_CLERKUID) != kNone;
}

bool IsStoreOpen() {
    return store::Is_storeOpenState(STORE_OPENSTATE_OPEN);
}

bool IsTime(int timeJudgeId) {
    return GameScreen::Get().Is_timeJudge(timeJudgeId);
}

bool Chance(int percent) {
    // The draw runs from 0 to 99, so 0 never succeeds and 100 always does.
    return GameUtil::Random(100) < percent;
}

int GetMaxFire() {
    return GuestData::PARAM_VALUE_MAX2[GuestData::PARAM_FIRE];
}

void OpenWayOutAfterHours() {
    if (IsStoreOpen() && !IsStoreClosing()) return;
    // Set before Update_isNotRoute, so that the update runs with machines already passable.
    store::ParamI(PARAMI_ROUTESEARCH_GAMEMACHINE_OK) = 1;
    Update_isNotRoute();
}

Ref<GameMachine> GetMachineAtDestination(const Human& human) {
    const Ref<Mapchip> tile = Map::Get_mapchip(human.GetDestination());
    return tile ? tile->GetGameMachine() : nullptr;
}

void KeepSequence(Human& human, int seb) {
    if (human.seb_ != seb) human.ChangeSeb(seb);
}

bool IsWaitingToTalk(const Human& human) {
    return human.state_ == Human::STATE_TALK && human.stateStep_ == Human::STATESTEP_TALK_WAIT;
}

void EnterTalk(Human& human, int step) {
    human.ChangeState(Human::STATE_TALK);
    human.ChangeStateStep(step);
}

void SetOutToMeet(Human& human, const Human& partner, int step) {
    EnterTalk(human, step);
    human.paramI_[Human::PARAMI_TALK_HUMAN_UID] = partner.uid_;
    human.paramI_[Human::PARAMI_TALK_ADDRESS_X] = partner.address_.X;
    human.paramI_[Human::PARAMI_TALK_ADDRESS_Y] = partner.address_.Y;
    human.paramI_[Human::PARAMI_TALK_DIRECT] =
        partner.paramI_[Human::PARAMI_TALK_DIRECT] == kLeftSide ? kRightSide : kLeftSide;
}

void RecoverFire(Human& human, const GameData& facility) {
    constexpr int kGaugeDelay = EFF_RECOVER01_TIME[EFF_RECOVER01_TIME.Length() - 1] + 5;
    // Read before AddFireParam, so that the bar can run from the old value to the new one, capped
    // at GetMaxFire.
    const int fire = human.GetParam(GuestData::PARAM_FIRE);
    AddEffectAnime(EFID_RECOVER01, human.screen_pos_.X, human.screen_pos_.Y, 0, 0);
    human.AddEffectAnime(EFID_DISP_FIREBAR, 0, 0, kGaugeDelay, fire, Min(fire + facility.recoverFire_, GetMaxFire()));
    if (facility.recoverFire_ > 0) human.AddFireParam(facility.recoverFire_);
}

}  // namespace brix::game::people

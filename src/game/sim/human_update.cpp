// The two passes that the store makes over its people in every step.
#include <climits>
#include <cmath>

#include "framework/platform/log.h"
#include "game/app/my_config.h"
#include "game/data/guest_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/sim/camera.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"

namespace brix::game {
namespace {

constexpr int kStallLimit = 200;

// Null tiles and passers give no bubble. Outside the store, guests get one according to whether
// they come or leave; inside, clerks get one while they walk on duty. Height is left out of
// hasMoved, so a jump on the spot is not walking.
void MutterWhileWalking(Human& human) {
    const Ref<Mapchip> tile = Map::Get_mapchip(human.address_);
    if (!tile || human.Get_guestData()->Is_charaType_passer()) return;
    if (!tile->GetMapchipData()->Check(MapchipData::FLAG_INSTORE)) {
        if (human.Is_charaType_clerk()) return;
        const bool isLeaving = human.CheckFlag(Human::FLAG_RETURN);
        human.Regist_charaFukidashi(isLeaving ? Human::CF_ID_OUTWALK_RETURN : Human::CF_ID_OUTWALK_GO);
        return;
    }
    const bool hasMoved = human.pos_.x_ != human.old_pos.x_ || human.pos_.z_ != human.old_pos.z_;
    const bool isOnDuty = human.Is_charaType_clerk() && human.paramI_[Human::PARAMI_GOMODE] != Human::GOMODE_GOHOME;
    if (isOnDuty && hasMoved && human.seb_ == Human::SEB_H_WALK) human.Regist_charaFukidashi(Human::CF_ID_CLERKWALK);
}

void TrackPosition(Human& human) {
    const Point oldAddress = human.address_;
    // Saved before UpdateAddress overwrites it, since FaceMovement compares the two screen
    // positions.
    human.old_screen_pos_ = human.screen_pos_;
    human.UpdateAddress();
    // The flag makes each entry count once: later tile changes inside the store stop at this test.
    if (human.address_ == oldAddress || human.CheckFlag(Human::FLAG_STORE_IN) || !human.Is_inStore()) return;
    human.OnFlag(Human::FLAG_STORE_IN);
    ++store::ParamI(PARAMI_CUSTOMERNUM);
}

}  // namespace

void Human::SetFirstParam() {
    OnFlag(FLAG_ANIME);
    OffFlag(FLAG_NOTCHANGE_DIRECT);
    old_pos = pos_;
}

bool Human::Control() {
    E_LINE = 0;
    SetFirstParam();
    if (state_ == STATE_GOTENANT) return Proc_moveRoute();
    if (state_ == STATE_TALK) Update_talk();
    return false;
}

bool Human::Update() {
    // Wraps from INT_MAX - 1 to 0, so the addition cannot overflow.
    for (int* counter : {&animeIndex_, &sebCnt_, &stateCnt_, &directCnt_}) *counter = (*counter + 1) % INT_MAX;
    if (paramI_[PARAMI_EFF_TALKCNT] > 0) --paramI_[PARAMI_EFF_TALKCNT];
    old_direct_ = direct_;
    // When the script reports true, the rest of the step is skipped, including position tracking,
    // facing and the stall count.
    if (Script()) return true;

    // The first guest who stands in the store is greeted by the event phase, which sees where the guest stands as
    // the greeting starts (AnnounceFirstGuest).
    MutterWhileWalking(*this);
    UpdateEffect();
    Update_exp();
    UpdateMedal();
    TrackPosition(*this);
    FaceMovement();
    WatchForStall();
    UpdateJump();
    return false;
}

void Human::UpdateAddress() {
    address_ = Camera::ConvertGlobalToAddress(pos_);
    address2_ = Camera::ConvertGlobalToAddress2(pos_);
    screen_pos_ = Camera::ConvertGlobalToScreen(pos_);
}

// A move along both screen axes gives the facing directly. Otherwise the larger part of the map
// step decides, with x winning a tie: a step of x 3 and z -5 faces FACING_MINUS_Z.
void Human::FaceMovement() {
    if (pos_.y_ != 0 || CheckFlag(FLAG_NOTCHANGE_DIRECT) || screen_pos_ == old_screen_pos_) return;
    if (screen_pos_.X != old_screen_pos_.X && screen_pos_.Y != old_screen_pos_.Y) {
        ChangeDirect(GetDirect(old_screen_pos_, screen_pos_));
        return;
    }
    const Vector3D step = pos_ - old_pos;
    if (std::abs(step.x_) >= std::abs(step.z_)) {
        ChangeDirect(step.x_ >= 0 ? FACING_PLUS_X : FACING_MINUS_X);
    } else {
        ChangeDirect(step.z_ >= 0 ? FACING_PLUS_Z : FACING_MINUS_Z);
    }
}

// The only recovery for somebody whose route or machine was lost.
void Human::WatchForStall() {
    // Talkers are left out because they may rightly stand with an empty script for up to
    // TALK_WAIT, 400 steps, which is twice the stall limit.
    const bool isIdle = script_.IsEmpty() && seb_ == SEB_H_WALK && state_ != STATE_TALK;
    temp_stopCnt_ = isIdle && address_ == temp_stopAddress_ ? temp_stopCnt_ + 1 : 0;
    temp_stopAddress_ = address_;
    if (temp_stopCnt_ < kStallLimit) return;
    temp_stopCnt_ = 0;
    ClearScript();
    AddCommandGoTenant(GOMODE_FREE);
    if (MyConfig::DEBUG_CMD)
        Log::Info("■Human update() バグ対応で強制的に移動コマンド name = " + Get_guestData()->name_);
}

// Speed changes before height. With a speed of 4 and an ay_ of -2, the heights are 2, 2, 0 and
// then -4, which is clamped to 0 and ends the jump. Clearing ay_ keeps a landed person from
// sinking again in the next step.
void Human::UpdateJump() {
    v_.y_ += ay_;
    pos_.y_ += v_.y_;
    if (pos_.y_ >= 0) return;
    pos_.y_ = 0;
    v_.y_ = 0;
    ay_ = 0;
    ChangeDirect(old_direct_);
}

}  // namespace brix::game

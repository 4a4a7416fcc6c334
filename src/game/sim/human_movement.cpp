// Following a route, walking to a point, and the places of players at a machine.
#include <cmath>

#include "game/app/app_data.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/data/game_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/sim/auto_doors.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/sim/human_util.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"

namespace brix::game {
namespace {

// The width over which the players of one machine spread.
constexpr float kPlayerSpread = 33.333332f;

float GetGroundDistance(const Vector3D& a, const Vector3D& b) {
    return std::sqrt(GameUtil::Abs(a, b));
}

Vector3D GetPosition(const PassPoint& point) {
    return Mapchip::Get_mapchipPass_gpos(point.address_, point.passIndex_);
}

// Clerks run while locking up and whenever they are outside the store. Guests hurry only if the
// store is closing and they are still inside; once out, they walk.
int GetRouteRating(const Human& human) {
    if (human.Is_charaType_clerk()) {
        return people::IsLockingUp() || !human.Is_inStore() ? Human::kRunRating : Human::kWalkRating;
    }
    return people::IsStoreClosing() && human.Is_inStore() ? Human::kHurryRating : Human::kWalkRating;
}

bool IsNearEndOfDoorLine(const Human& human) {
    if (human.paramI_[Human::PARAMI_GOMODE] != Human::GOMODE_AUTODOOR_ORDER) return false;
    AutoDoors& doors = store::Doors();
    const int x = human.paramI_[Human::PARAMI_ORDER_ADDRESS_X];
    const int y = human.paramI_[Human::PARAMI_ORDER_ADDRESS_Y];
    const QueuePoint* line = doors.Get_orderObj(x, y);
    if (line == nullptr) return false;
    // The size of the list is the index of the next free place: with three people at 0 to 2, this
    // is place 3. The walk ends within one tile of it, so a newcomer stops at the tail of the line
    // instead of walking through it to the door.
    const Vector3D place = doors.Get_orderPos(line->humanList.Size(), x, y).value();
    return Human::GetAddressDis(human.address_, Camera::ConvertGlobalToAddress(place)) <= 1;
}

void Arrive(Human& human, const GameMachine& machine) {
    human.lastUseTenantUID_ = machine.uid_;
    human.paramI_[Human::PARAMI_LASTUSE_GAMEDATAID] = human.useTenant_[Human::USET_TDATAID];
    ++human.cntUseTenant_;
    ++human.cntUsePlace_[Human::USE_TENANT];
}

void QueueClerkWork(Human& clerk, int goMode) {
    if (goMode == Human::GOMODE_SHUTTER_POS) return clerk.AddCommandClerkWorkMoveShutterPos();
    if (goMode == Human::GOMODE_SHUTTER_WORK) return clerk.AddCommandClerkWorkShutter(!people::IsStoreOpen());
    switch (clerk.clerkParam_[Human::CLERKPARAM_WORKID]) {
        case Human::CLERKWORK_ADVERTISE: return clerk.AddCommandClerkWorkAdvertise();
        case Human::CLERKWORK_GREETING: return clerk.AddCommandClerkWorkGreeting();
        case Human::CLERKWORK_WALK: return clerk.AddCommandClerkWorkWalk();
        default: return;
    }
}

// True at an exit or a meeting place, where the caller takes over.
bool EndWalk(Human& human, const Mapchip& tile) {
    // Cleared first, because Proc_moveRoute does nothing on an empty route; otherwise the next
    // call would handle the same arrival again.
    human.ResetRouteData();
    const Ref<GameMachine> machine = tile.GetGameMachine();
    // A machine on the tile, together with a chosen tenant, comes before any go mode, and the
    // visit is counted before play is set up.
    if (machine && human.useTenant_[Human::USET_TDATAID] != people::kNone) {
        Arrive(human, *machine);
        human.Proc_setPlayGameMachineInfo(machine);
        return false;
    }
    const int goMode = human.paramI_[Human::PARAMI_GOMODE];
    if (Human::Check_arriveAppearPoint(human.address_)) return true;
    if (goMode == Human::GOMODE_TALKMAPCHIP || goMode == Human::GOMODE_TALKMAPCHIP_ADDRESS) return true;
    if (goMode == Human::GOMODE_AUTODOOR_ORDER) {
        human.AddCommand_orderEntrance();
    } else if (human.Is_charaType_clerk()) {
        QueueClerkWork(human, goMode);
    }
    return false;
}

Vector3D GetPlayerPlace(const Point& address, const MapchipData& chip, int mapchipFrame, float sideways) {
    const auto& offset = chip.offGPos[mapchipFrame];
    return Map::GetGlobalPosFromAddressCenter(address) + Vector3D(offset.x_, 0, offset.z_) + Vector3D(sideways, 0, 0);
}

// Gives -1 for an empty list or an absent uid, which the playing info passes on as its index.
int FindByUid(const Vector<Ref<Human>>& list, int uid) {
    int index = list.Size() - 1;
    while (index >= 0 && list[index]->uid_ != uid) --index;
    return index;
}

}  // namespace

bool Human::Proc_moveRoute() {
    const Ref<Mapchip> tile = Map::Get_mapchip(address_);
    if (!tile || routeData_.IsEmpty()) return false;
    const bool isAtDestination = address_ == GetDestination();
    if (isAtDestination && !IsPurposeTenant(address_.X, address_.Y)) {
        GoHome();
        return false;
    }
    if (isAtDestination || IsNearEndOfDoorLine(*this)) return EndWalk(*this, *tile);
    const int passed = Proc_move_pass(routeData_, routeIndex_);
    // Passing the last point would put the index one past the end, so it is held at the last
    // element: in a route of 5 points, index 3 plus 2 passed gives 4, not 5.
    if (passed > 0) routeIndex_ = Min(routeIndex_ + passed, routeData_.Size() - 1);
    return false;
}

int Human::Proc_move_pass(const Vector<PassPoint>& routeNodeList, int routeIndex) {
    if (routeIndex >= routeNodeList.Size()) return 0;
    old_pos = pos_;
    goalPos_ = GetPosition(routeNodeList[routeIndex]);
    Move(goalPos_, GetRouteRating(*this));

    // Measured from where the step began, so a fast walker cuts corners.
    const float stride = GetGroundDistance(old_pos, pos_);
    int next = routeIndex;
    // One step may pass several points. With a stride of 12 and points 5, 11 and 14 away from the
    // start, two are passed and the third becomes the next goal. Equality must count as passed: a
    // person standing exactly on a point has a stride of 0 and would otherwise never get beyond
    // it.
    while (next < routeNodeList.Size() && GetGroundDistance(old_pos, GetPosition(routeNodeList[next])) <= stride)
        ++next;
    if (next == routeNodeList.Size()) {
        const Vector3D last = GetPosition(routeNodeList.LastElement());
        pos_.Set(last.x_, pos_.y_, last.z_);
    }
    return next - routeIndex;
}

bool Human::Proc_move(const Vector3D& goalPos, int speedEva) {
    old_pos = pos_;
    Move(goalPos, speedEva);
    // Move can overshoot, so each axis is checked on its own: going from 8 to 11 with the goal at
    // 10 gives -2 * 1, which is not positive, and x is set to 10. Setting the goal's own value is
    // what makes the exact comparison below work.
    if ((old_pos.x_ - goalPos.x_) * (pos_.x_ - goalPos.x_) <= 0) pos_.x_ = goalPos.x_;
    if ((old_pos.z_ - goalPos.z_) * (pos_.z_ - goalPos.z_) <= 0) pos_.z_ = goalPos.z_;
    return pos_.x_ == goalPos.x_ && pos_.z_ == goalPos.z_;
}

void Human::Move(const Vector3D& go_pos, int speed_eva) {
    const float distance = GetGroundDistance(pos_, go_pos);
    // The zero test also guards the divisions by distance below.
    if (CheckFlag(FLAG_MOVESTOP) || distance == 0) return;
    // Two scales that meet at MOVE_SPEED: ratings up to kWalkRating run from standstill to walking
    // speed, higher ones from there to MOVE_SPEED_MAX at kRunRating.
    const float speed = speed_eva < kWalkRating
                            ? GameUtil::RateConvert(speed_eva, 0, kWalkRating, 0, MOVE_SPEED)
                            : GameUtil::RateConvert(speed_eva, kWalkRating, kRunRating, MOVE_SPEED, MOVE_SPEED_MAX);
    v_.x_ = (go_pos.x_ - pos_.x_) / distance * speed;
    v_.z_ = (go_pos.z_ - pos_.z_) / distance * speed;
    pos_.Add(v_.x_, 0, v_.z_);
}

bool Human::MoveGameMachinePos(const Ref<GameMachine>& gameMachine) {
    const Ref<MapchipData> chip =
        Is_charaType_clerk() ? MapchipData::clerkUsePosMapchipData : gameMachine->Get_gameData()->GetMapchipData();
    // Followers use their leader's destination too, so the person must have a group with a leader.
    // The place is worked out anew on each call and shifts as the number of players changes.
    const Vector3D place = GetPlayerPlace(group_->leader_->GetDestination(), *chip, gameMachine->mapchipFrame_,
                                          GetGamePlayYoko(kPlayerSpread, gameMachine));
    if (Proc_move(place, MOVE_SPEEDEVA_GAMEMACHINE)) return true;
    // Held at zero during the walk, so the count begins on arrival.
    stateCnt_ = 0;
    return false;
}

void Human::Proc_moveInStore() {
    const Point leftTop = GameScreen::inStoreLeftTopAddress;
    const Point rightBottom = GameScreen::inStoreRightBtmAddress;
    const Point from = address_;
    // Y runs the other way from X here: the top has the larger value. The right and bottom bounds
    // lie outside the store, hence the - 1 and + 1.
    address_ = {Clamp(from.X, leftTop.X, rightBottom.X - 1), Clamp(from.Y, rightBottom.Y + 1, leftTop.Y)};
    const Vector3D corner = Map::GetGlobalPosFromAddress(address_);
    // Only an axis that was clamped is moved, to one unit inside the tile's edge. With the left
    // bound at 5, a person at 3 lands at the corner plus 1; one beyond the right bound lands at
    // the corner plus MU - 1.
    if (address_.X != from.X) pos_.x_ = corner.x_ + (from.X < address_.X ? 1 : MU - 1);
    if (address_.Y != from.Y) pos_.z_ = corner.z_ + (from.Y < address_.Y ? 1 : MU - 1);
}

void Human::Proc_subMove() {
    if (!group_) return;
    const Ref<Human> leader = group_->leader_;
    goalPos_.Set(leader->pos_.x_, goalPos_.y_, leader->pos_.z_);
    const Vector3D way = leader->pos_ + group_->GetFollowerOffset(groupOlder_, leader->direct_) - pos_;
    const float dx = std::abs(way.x_);
    const float dz = std::abs(way.z_);
    // Slow just after the leader has turned, then a little faster than the leader.
    const int percent = GameUtil::RateConvert(leader->directCnt_, 0, 6, 30, 115);
    // The step is capped by the longer of the two distances, so a follower close to the place does
    // not run past it.
    const float stride = Min(Max(dx, dz), MOVE_SPEED * percent / 100);
    // A stride of zero means the follower is already in place. The lengths are worked out without
    // sign, and copysign puts the direction back.
    v_.x_ = stride == 0 ? 0 : std::copysign(GameUtil::RateChA(dx, dz, stride), way.x_);
    v_.z_ = stride == 0 ? 0 : std::copysign(GameUtil::RateChB(dx, dz, stride), way.z_);
    pos_.Add(v_.x_, 0, v_.z_);
}

void Human::ResetRouteData() {
    routeData_.Clear();
    routeIndex_ = 0;
}

bool Human::Check_arriveAppearPoint(const Point& address) {
    for (const Point& point : AppData::GetInstance().map_->appearPoint_) {
        if (point == address) return true;
    }
    return false;
}

int Human::GetAddressDis(const Point& a, const Point& b) {
    // Counts steps along the two axes, so a diagonal neighbour is 2 away and fails a test for 1.
    return std::abs(a.X - b.X) + std::abs(a.Y - b.Y);
}

float Human::GetDis(const Human& c1, const Human& c2) {
    return GetGroundDistance(c1.pos_, c2.pos_);
}

int Human::GetDirect(const Point& spos1, const Point& spos2) {
    const bool isRight = spos2.X > spos1.X;
    // Ties go to the second choice: an equal Y counts as not below, an equal X as not to the
    // right, so two people on the same point give FACING_MINUS_Z.
    if (spos2.Y > spos1.Y) return isRight ? FACING_PLUS_Z : FACING_MINUS_X;
    return isRight ? FACING_PLUS_X : FACING_MINUS_Z;
}

int Human::GetGreetingDirect(const Human& greetingHuman, const Human& guestHuman) {
    return GetDirect(greetingHuman.screen_pos_, guestHuman.screen_pos_);
}

Human::PlayingNum Human::SetGameMahinePlayingNum(const Ref<GameMachine>& machine) const {
    const Ref<GameData> title = machine->Get_gameData();
    int players = 0;
    int groups = 0;
    Ref<Group> previous;
    for (const Ref<Human>& player : machine->playList_) {
        // A group is counted where it differs from the one before, so its members must be adjacent
        // in playList_ or it counts twice. The group that breaks the limit is still added: for A,
        // A, B with room for one group, the result is 2 players and 2 groups.
        if (player->group_ != previous && ++groups > title->capacityGroupNum_) break;
        previous = player->group_;
        if (++players >= title->capacityNum_) break;
    }
    return {players, groups, FindByUid(machine->playList_, uid_), FindByUid(machine->orderHumanList_, uid_)};
}

bool Human::IsGamePlayable(const Ref<GameMachine>& machine) const {
    const Ref<GameData> title = machine->Get_gameData();
    const PlayingNum playing = SetGameMahinePlayingNum(machine);
    if (playing[PLAYINFO_PLAYERNUM] >= title->capacityNum_) return false;
    // A leader needs a free group slot. A follower takes none, but must wait until the leader is
    // in the play list.
    return IsLeader() ? playing[PLAYINFO_GROUPNUM] < title->capacityGroupNum_
                      : machine->playList_.Contains(group_->leader_);
}

float Human::GetGamePlayYoko(float len, const Ref<GameMachine>& machine) const {
    const PlayingNum playing = SetGameMahinePlayingNum(machine);
    // A person not yet in the play list has index -1 and is given the first player's place.
    return GetGamePlayYoko(len, Max(playing[PLAYINFO_INDEX_PLAYER], 0), playing[PLAYINFO_PLAYERNUM]);
}

float Human::GetGamePlayYoko(float len, int older, int joinMax) {
    // A lone player stands in the middle, which also avoids a division by zero. Three players over
    // a width of 30 stand at -15, 0 and 15.
    return joinMax < 2 ? 0 : older * len / (joinMax - 1) - len / 2;
}

// A positive tate lies opposite to the given direction, so GetLinePlace's negative distance lies
// ahead of it. An unknown direction gives no offset.
Vector3D Human::Get_gamePlayOffPos(int tenantInDirect, float tate, float yoko) {
    switch (tenantInDirect) {
        case FACING_PLUS_Z: return {-yoko, 0, -tate};
        case FACING_PLUS_X: return {-tate, 0, yoko};
        case FACING_MINUS_Z: return {yoko, 0, tate};
        case FACING_MINUS_X: return {tate, 0, -yoko};
        default: return {};
    }
}

Point Human::GetMoveGameMachinePos(const Ref<GameData>& gameData, int older, int joinMax, int mapchipFrame) {
    const float sideways = GetGamePlayYoko(kPlayerSpread, older, joinMax);
    // Worked out for tile (0, 0), with the index and number of players given by the caller, so no
    // placed machine is needed.
    return Camera::ConvertGlobalToScreen(GetPlayerPlace({0, 0}, *gameData->GetMapchipData(), mapchipFrame, sideways));
}

}  // namespace brix::game

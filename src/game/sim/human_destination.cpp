// Where a person goes next, and the planning of the walk there.
#include "framework/base/exceptions.h"
#include "framework/platform/log.h"
#include "game/app/app_data.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/app/my_config.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/mapchip_data.h"
#include "game/data/store.h"
#include "game/data/store_params.h"
#include "game/data/store_records.h"
#include "game/sim/auto_doors.h"
#include "game/sim/game_machine.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/sim/human_util.h"
#include "game/sim/machine_choice.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/sim/route_search.h"

namespace brix::game {
namespace {

using people::Chance;
using people::kNone;

// IsReturn compares with >, so leaving becomes certain at the fifth counted place, not at the
// fourth.
constexpr int kMostPlacesInAVisit = 4;
// Inclusive, and a preference rather than a limit: PickTalkSpot looks over the whole map when
// nothing this near is free.
constexpr int kTalkSpotRange = 5;
constexpr int kShortestStroll = 5;

// An empty list gives null, which callers take as "nowhere to go"; the test also keeps
// RandomElement from being asked to draw from nothing.
Ref<Mapchip> PickTile(const Vector<Point>& addresses) {
    return addresses.IsEmpty() ? nullptr : Map::Get_mapchip(GameUtil::RandomElement(addresses));
}

// Scans the whole grid on each call and returns addresses, not tiles. The caller's test runs last,
// so it sees only floor tiles without a machine.
Vector<Point> FindFreeTiles(auto accept) {
    Vector<Point> found;
    for (const auto& row : AppData::GetInstance().mapchip_) {
        for (const Ref<Mapchip>& tile : row) {
            const Ref<MapchipData> chip = tile->GetMapchipData();
            const bool isFloor =
                chip->Check(MapchipData::FLAG_ROAD) || chip->buildAreaInfo_ == MapchipData::BUILDAREAINFO_BASE;
            if (isFloor && !tile->gameMachine_ && accept(*tile)) found.AddElement(tile->address_);
        }
    }
    return found;
}

// Destinations of people already in the talk state count as taken even before they arrive, so two
// talks are not sent to the same tile. The result is null when no quiet tile is left on the whole
// map.
Ref<Mapchip> PickTalkSpot(const Human& human) {
    Vector<Point> taken;
    for (const Ref<Human>& other : AppData::GetInstance().humans_) {
        if (other->state_ == Human::STATE_TALK) taken.AddElement(other->GetDestination());
    }
    const auto isQuiet = [&](const Mapchip& tile) { return !tile.Is_orderMapchip() && !taken.Contains(tile.address_); };
    const Vector<Point> near = FindFreeTiles([&](const Mapchip& tile) {
        return Human::GetAddressDis(tile.address_, human.address_) <= kTalkSpotRange && isQuiet(tile);
    });
    return PickTile(near.IsEmpty() ? FindFreeTiles(isQuiet) : near);
}

Ref<Mapchip> PickAppearPoint(auto accept) {
    Vector<Point> points;
    for (const Point& point : AppData::GetInstance().map_->appearPoint_) {
        if (accept(point)) points.AddElement(point);
    }
    return PickTile(points);
}

// Leaving is a matter for the whole group: one member's decision flags all of them. The person
// must therefore belong to a group, even when alone.
void MarkReturning(const Human& human) {
    for (const Ref<Human>& member : human.group_->GetMembers()) member->OnFlag(Human::FLAG_RETURN);
}

// A clerk gets none while there is work to do.
Ref<Mapchip> PickWayHome(Human& human) {
    MarkReturning(human);
    if (human.Is_charaType_clerk()) {
        // While the store closes, the clerk says goodbye and goes on to the exits below. While it
        // is open, he is given new work and gets null, which SetGoTenant2 answers by letting him
        // walk to some free tile. At other times he leaves without a balloon.
        if (people::IsStoreClosing()) {
            human.Regist_charaFukidashi(Human::CF_ID_RETURN_CLERK);
        } else if (people::IsStoreOpen()) {
            human.ClearScript();
            human.Decide_clerkWork();
            return nullptr;
        }
        // Exits at the clerk's own row or at a smaller Y are preferred; if there are none, the
        // last line of the function takes any appear point.
        if (auto exit = PickAppearPoint([&](const Point& point) { return point.Y <= human.address_.Y; })) return exit;
    } else if (human.Is_charaType_guest() && !human.CheckFlag(Human::FLAG_GOHOME)) {
        // Only a negative sum makes a sad farewell; a guest whose visit changed nothing, with a
        // sum of 0, leaves glad.
        const bool isSad = human.paramI_[Human::PARAMI_ADD_GAMEREPUTE] < 0;
        human.Regist_charaFukidashi(isSad ? Human::CF_ID_RETURN_SAD : Human::CF_ID_RETURN_GLAD);
    }
    return PickAppearPoint([](const Point&) { return true; });
}

// The modes that depend on what the store has to offer.
Ref<Mapchip> DecideNextPoint2(Human& human, int goMode) {
    const MachineChoice choice(human);
    const bool hasMedalsToSpend = goMode == Human::GOMODE_GOMEDAL_AFTER_MEDALEXCANGE;
    // With no machine to choose from, every mode ends in going home, a passer's included. Medals
    // in hand are the exception: they still get their own pick below.
    if (goMode == Human::GOMODE_GOHOME || (choice.IsEmpty() && !hasMedalsToSpend)) return PickWayHome(human);
    if (goMode == Human::GOMODE_PASSER) {
        MarkReturning(human);
        // The least distance keeps a passer from being sent to the point where he has just come
        // in. Null results when all points are nearer than that.
        return PickAppearPoint(
            [&](const Point& point) { return Human::GetAddressDis(point, human.address_) >= kShortestStroll; });
    }
    const Ref<GameMachine> machine = choice.Pick(hasMedalsToSpend);
    // A machine may cover several tiles; its first one stands for it as the goal of the search.
    return machine ? machine->mapchips_[0] : nullptr;
}

// Somebody who has strayed off the grid is put on its nearest tile.
Ref<Mapchip> GetStartTile(Human& human) {
    if (Ref<Mapchip> tile = Map::Get_mapchip(human.address_)) return tile;
    const auto& grid = AppData::GetInstance().mapchip_;
    // X is held to the columns and Y to the rows: on a grid 20 tiles wide, an X of -2 becomes 0
    // and 23 becomes 19. The grid must not be empty, and its first row gives the width for all
    // rows.
    human.pos_ = Map::GetGlobalPosFromAddressCenter(Clamp(human.address_.X, 0, grid[0].Length() - 1),
                                                    Clamp(human.address_.Y, 0, grid.Length() - 1));
    // The lookup below reads address_, so this has to follow the change of pos_.
    human.UpdateAddress();
    return Map::Get_mapchip(human.address_);
}

void LogNoRoute(const Human& human, const Mapchip& goal) {
    if (!MyConfig::DEBUG_CMD || !MyConfig::PRINT) return;
    const Ref<GameMachine> machine = goal.GetGameMachine();
    Log::Info("■Human setGoTenant() 経路取得失敗 name = " + human.Get_guestData()->name_ +
              ", humanUid = " + human.uid_ + "mapchip_goal != null, address = " + goal.address_.X + ", " +
              goal.address_.Y + ", gameMachine" +
              (machine ? "!=null, name = " + machine->Get_gameData()->name_ : String("==null")) + ", goal_node==null");
}

// Turns a failure while the route is being copied into a plain false. The route is reset in that
// case, so that the person does not walk along a half-written one.
bool CopyRoute(Human& human, const RouteNode& startNode, const RouteNode& goalNode, const Mapchip& goal) {
    try {
        return RouteSearch::GetInstance().SetRouteData_pass(human, startNode, &goalNode);
    } catch (const std::exception& e) {
        ReportIgnored(e);
        Log::Info(String("■Character setGoTenant() RouteSearch.error_line = ") + RouteSearch::error_line +
                  ", RouteSearch.loop_cnt = " + RouteSearch::loop_cnt);
        if (goal.gameMachine_) {
            Log::Info("■Character setGoTenant() 行き先名 == " + goal.gameMachine_->Get_gameData()->name_);
        }
        human.ResetRouteData();
        return false;
    }
}

void FaceFirstPoint(Human& human) {
    if (human.routeData_.IsEmpty()) return;
    // X is looked at first, so a diagonal step faces along X. The grid's Y is the world's Z: from
    // (4, 7) to (4, 5) the step is (0, -2), which gives FACING_MINUS_Z. With no step at all, the
    // old facing stays.
    const Point step = human.routeData_[0].address_ - human.address_;
    if (step.X != 0) {
        human.ChangeDirect(step.X > 0 ? Human::FACING_PLUS_X : Human::FACING_MINUS_X);
    } else if (step.Y != 0) {
        human.ChangeDirect(step.Y > 0 ? Human::FACING_PLUS_Z : Human::FACING_MINUS_Z);
    }
}

int GetTalkChance() {
    // -1 means that no debugging value is set; 0 is a real setting and switches the chance to
    // none.
    if (MyConfig::DEBUG_WORK_TALKRATE != -1) return MyConfig::DEBUG_WORK_TALKRATE;
    // The range runs backwards: the chance falls from 20 at an evaluation of 0 to 10 at 1000.
    return GameUtil::RateConvert(store::Get_appearEva(), 0, 1000, 20, 10);
}

int GetReturnChance(int fire) {
    int chance = 0;
    for (const auto& row : GuestData::FIRE_RETURN_DATA) {
        // Taken before the test, so a fire beyond the last threshold keeps the last row's chance.
        // Thresholds must ascend; with thresholds of 10 and 20, say, a fire of 10 gets the second
        // row, because 10 > 10 fails.
        chance = row[1];
        if (row[0] > fire) break;
    }
    return chance;
}

}  // namespace

int Human::Proc_updateGoMode(int goMode) {
    // Somebody who has just exchanged medals is not sent home before spending them. IsReturn rolls
    // dice, so each call here is a new chance to leave.
    if (goMode != GOMODE_GOMEDAL_AFTER_MEDALEXCANGE && IsReturn()) return GOMODE_GOHOME;
    if (goMode == GOMODE_FREE && cntUseTenant_ > 0 && Is_charaType_guest() && Chance(GetTalkChance())) {
        Proc_setTalkAction(goMode, false);
    }
    return goMode;
}

// Const, yet partly random: two calls in a row may disagree, so ask once per decision. Outside
// playing hours a guest leaves even if he has used nothing; otherwise the first place is always
// granted, and clerks do not leave by this path.
bool Human::IsReturn() const {
    if (Is_charaType_guest() && !people::IsTime(GameScreen::TIMEJUDGE_SELECTABLE_PLAY)) return true;
    if (cntUseTenant_ == 0 || Is_charaType_clerk()) return false;
    return Chance(GetReturnChance(GetParam(GuestData::PARAM_FIRE))) || cntUseTenant_ > kMostPlacesInAVisit ||
           Get_haveMoney() <= 0;
}

// True means that route, purpose and facing are all set. The mode is passed by reference because a
// clerk's fallback changes it for the caller too.
bool Human::SetGoTenant2(int& goMode) {
    GameScreen::Get().Start_chProcTime();
    // GetStartTile may move the person, and it runs before pos_ is read as the argument, so the
    // nearest node belongs to the corrected position.
    RouteNode& startNode = GetStartTile(*this)->Get_nearRouteNode(pos_);
    Ref<Mapchip> goal = DecideNextPoint(goMode);
    if (!goal && Is_charaType_clerk()) {
        goMode = GOMODE_MOVEONLY;
        goal = DecideNextPoint(goMode);
    }
    if (!goal) return false;

    const RouteNode* goalNode = RouteSearch::GetInstance().RouteSearchMain2_pass(*this, *goal, startNode);
    GameScreen::Get().End_chProcTime();
    if (goalNode == nullptr) {
        LogNoRoute(*this, *goal);
        // A clerk who finds no route gets the way out opened, but this attempt still fails.
        if (Is_charaType_clerk()) people::OpenWayOutAfterHours();
        return false;
    }
    if (!CopyRoute(*this, startNode, *goalNode, *goal)) return false;
    // Recorded only once the route stands, so a failed attempt leaves the former purpose
    // untouched. The facing comes last because it reads the new route.
    SetCharaUseTenantData(*goal);
    FaceFirstPoint(*this);
    return true;
}

// Modes with a target of their own are answered here, the rest by what the store offers. The two
// address modes read paramI_, which must be filled beforehand. Any mode may give null.
Ref<Mapchip> Human::DecideNextPoint(int goMode) {
    switch (goMode) {
        case GOMODE_MOVEONLY: return PickTile(FindFreeTiles([](const Mapchip&) { return true; }));
        case GOMODE_SHUTTER_WORK: return store::Doors().Get_shutterWorkMapchip();
        case GOMODE_SHUTTER_POS: return store::Doors().Get_shutterPosMapchip();
        case GOMODE_AUTODOOR_ORDER:
            return Map::Get_mapchip(paramI_[PARAMI_ORDER_ADDRESS_X], paramI_[PARAMI_ORDER_ADDRESS_Y]);
        case GOMODE_TALKMAPCHIP: return PickTalkSpot(*this);
        case GOMODE_TALKMAPCHIP_ADDRESS:
            return Map::Get_mapchip(paramI_[PARAMI_TALK_ADDRESS_X], paramI_[PARAMI_TALK_ADDRESS_Y]);
        default: return DecideNextPoint2(*this, goMode);
    }
}

void Human::SetCharaUseTenantData(const Mapchip& goal) {
    const Ref<GameMachine> machine = goal.GetGameMachine();
    // Both the kind and the uid are kept, so that IsPurposeTenant can later tell this very machine
    // from another of the same kind.
    useTenant_ = {goal.address_.X, goal.address_.Y, machine ? machine->gameDataId_ : kNone,
                  machine ? machine->uid_ : kNone};
}

bool Human::IsPurposeTenant(int x, int y) const {
    if (GetDestination() != Point(x, y)) return false;
    // A walk to a bare tile has no machine to check, so reaching the address is enough.
    if (useTenant_[USET_TDATAID] == kNone) return true;
    const Ref<Mapchip> tile = Map::Get_mapchip(x, y);
    const Ref<GameMachine> machine = tile ? tile->GetGameMachine() : nullptr;
    // The machine may have been removed or replaced during the walk; only the same one counts as
    // the purpose.
    return machine && machine->gameDataId_ == useTenant_[USET_TDATAID] && machine->uid_ == useTenant_[USET_TUID];
}

int Human::GetGoRatePoint(int useId) const {
    // Counts past the end of the row keep its last value.
    return USE_PLACEPOINT[useId].AtOrLast(cntUsePlace_[useId]);
}

int Human::GetUseTenantRate() const {
    // The second row applies once an inn has been used; within it, the number of places used picks
    // the rate.
    return USETENANT_RATE[cntUsePlace_[USE_INN] != 0 ? 1 : 0].AtOrLast(cntUseTenant_);
}

bool Human::IsBench() const {
    // Indexed by all places used, not by benches used as in GetGoRatePoint.
    return !Is_charaType_clerk() && cntUseTenant_ > 0 && Chance(USE_PLACEPOINT[USE_BENCH].AtOrLast(cntUseTenant_));
}

bool Human::IsUseObj() const {
    return cntUseTenant_ > 0 && Chance(USE_PLACEPOINT[USE_USEOBJ].AtOrLast(cntUseTenant_));
}

// For people on their own only: gives the first task whose num is 1, or null. The caller does not
// own the result.
const BenchTask* Human::IsSpBenchTerm() const {
    if (!IsAlone()) return nullptr;
    for (const BenchTask& task : store::BenchTaskList()) {
        if (task.num == 1) return &task;
    }
    return nullptr;
}

// Asks whether another lone person is still walking to this bench. One who already sits there is
// found by GetBenchPartner instead.
bool Human::IsExistNowPosBenchPurpose(const Ref<GameMachine>& bench) const {
    if (bench->Get_gameData()->playHow_ != GameData::PLAYHOW_BENCH || !IsAlone()) return false;
    for (const Ref<Human>& other : AppData::GetInstance().humans_) {
        const bool isWalkingAlone = other != this && other->IsAlone() && other->state_ == STATE_GOTENANT;
        if (isWalkingAlone && other->GetUsingGameMachine() == bench) return true;
    }
    return false;
}

Ref<Human> Human::GetBenchPartner(const Ref<GameMachine>& gameMachine) {
    for (const Ref<Human>& human : AppData::GetInstance().humans_) {
        if (human->IsAlone() && human->seb_ == SEB_H_SIT && human->GetUsingGameMachine() == gameMachine) return human;
    }
    return nullptr;
}

}  // namespace brix::game

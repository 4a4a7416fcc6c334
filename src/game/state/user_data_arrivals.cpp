// Who comes onto the floor, and when.
#include <algorithm>

#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"
#include "framework/base/graph.h"
#include "game/app/game_screen.h"
#include "game/app/game_util.h"
#include "game/data/rival_data.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/state/store_rows.h"
#include "game/state/user_data.h"

namespace brix::game {
namespace {

using GameUtil::RateConvert;

// The guests that the floor takes at the lowest and the highest evaluation.
constexpr Table APPEARNUM_LIMIT = {4, 200};
// The steps between two decisions at those evaluations, for an empty floor and a full one.
constexpr Table<Table<int, 2>, 2> APPEARNUM_APPEAR_RATE = {{{18, 54}, {3, 20}}};
// Per mille, from one o'clock on.
constexpr Table HUMAN_APPEARRATE_DATA = {0,   600, 700, 800, 900, 1000, 1000, 1000, 1000, 1000, 1000, 1000,
                                         900, 900, 800, 800, 700, 600,  500,  300,  200,  0,    0,    0};
// The game levels that each allow one more copy of a guest; the last is never reached.
constexpr Table APPEAR_ABLE_DATA = {5, 10, 18, 27, 37, 50, 100};

// The three weights add up to 1, so the weighted sum stays on the same 0 to EVA_MAX scale as its
// parts. Whoever changes one has to rebalance the others.
constexpr float w_guestDiscoverNum = 0.5f;
constexpr float w_extendNum = 0.1f;
constexpr float w_gameMachineNum = 0.4f;

// Passers are let in only while the floor is full, and this bounds them. kMaxClerks bounds only
// the automatic return of missing clerks; AppearClerk itself does not check it.
constexpr int kMaxPassers = 20;
constexpr int kMaxClerks = 10;
constexpr int kBoomEva = 100;
constexpr int kBoomExtraCountdown = 3;
constexpr int kBoomExtraChance = 300;

struct Census {
    int guests = 0;  // but for those who are outside and leaving
    int clerks = 0;
    int passers = 0;
};

// A guest who is still outside but not flagged as returning counts too, since he is on his way in
// and will need room.
Census CountPeople() {
    Census census;
    for (const Ref<Human>& human : AppData::GetInstance().humans_) {
        if (human->Is_charaType_passer()) {
            ++census.passers;
        } else if (human->Is_charaType_clerk()) {
            ++census.clerks;
        } else if (human->Is_inStore() || !human->CheckFlag(Human::FLAG_RETURN)) {
            ++census.guests;
        }
    }
    return census;
}

// A small store is slower to fill: `small` applies up to a cap of 5 guests, and fades to 1 at 100.
float BySize(int guestMax, float small) {
    return RateConvert(guestMax, 5, 100, small, 1.0f);
}

// Takes the first point, in map order, with X in the upper half of its range and Y in the lower
// half of its range. A map without one makes every clerk's arrival throw.
Point GetClerkAppearPoint(const Array<Point>& points) {
    for (const Point& point : points) {
        if (point.X >= Map::MAPCHIP_WNUM / 2 && point.Y < Map::MAPCHIP_HNUM / 2) return point;
    }
    throw Exception("The map has no appear point for clerks");
}

void EnterAlone(const Ref<Human>& human) {
    AppData::GetInstance().humans_.AddElement(human);
    Group::Create({human});
}

// The order matters: the row's fire is first raised to the starting value, then copied to the
// person, and the random bonus of 10 per index comes on top of that copy.
void WarmUp(Human& guest) {
    constexpr int kFirePerBonus = 10;
    guest.SetExpData();
    guest.SetMedalData();
    const Ref<GuestData> row = guest.Get_guestData();
    row->SetFireParam(ClampMin(row->GetParam(GuestData::PARAM_FIRE), GuestData::FIRE_APPEAR_INITVALUE));
    guest.SetFireParam(row->GetParam(GuestData::PARAM_FIRE));
    guest.AddFireParam(kFirePerBonus * GameUtil::GetAryRateIndex2(GuestData::APPEAR_FIRE_BONUS));
}

// Overrides the random-free start that AppearHuman chose. Position and address are set by hand
// here, so the two have to be changed together. The wait is queued before AppearClerk adds the
// walking command, and the hero's is the longer one.
void PlaceForFirstMorning(Human& clerk, bool isHero) {
    const Point address = isHero ? Point(16, 13) : Point(16, 14);
    clerk.pos_ = Map::GetGlobalPosFromAddress(address) + Vector3D(50, 0, -50);
    clerk.address_ = address;
    clerk.ChangeDirect(Human::FACING_PLUS_X);
    clerk.AddCommandWait(isHero ? 25 : 5);
}

}  // namespace

int UserData::Get_storeEva() {
    constexpr int kEdging = 40;
    constexpr int kMachinesForFullMarks = 200;
    const AppData& app = AppData::GetInstance();
    int toFind = 0;
    int found = 0;
    for (const Ref<GuestData>& row : app.guestData_) {
        if (row->Is_charaType_clerk()) continue;
        // Rows flagged from the start drop out of both counts, so a new game begins at nothing
        // found. With 10 rows, 2 of them given and 5 found in all, this counts 3 found out of 8.
        const int fromTheStart = row->Check(BaseData::FLAG_INIT);
        toFind += 1 - fromTheStart;
        found += IsFound(*row) - fromTheStart;
    }
    temp_guestDiscoverNum = Graph::Easing(0, EVA_MAX, toFind, found, kEdging);
    temp_extendNum = RateConvert(extendNum_, 0, app.extendData_.Length(), 0, EVA_MAX);
    temp_gameMachineNum = Graph::Easing(0, EVA_MAX, kMachinesForFullMarks, gameMachineList_.Size(), kEdging);
    const float weighted = w_guestDiscoverNum * temp_guestDiscoverNum + w_extendNum * temp_extendNum +
                           w_gameMachineNum * temp_gameMachineNum;
    // Repute is added at full weight, outside the weighted sum, so 50 points of it move the result
    // by 50 until the clamp takes hold.
    return Clamp(Get_storeRepute() + ToInt(weighted), 0, EVA_MAX);
}

int UserData::Get_appearEva() {
    // Without a boom, arrivals reach only nine tenths of the store's evaluation: 1000 gives 900,
    // and one running boom brings that to 1000.
    return ToInt(Get_storeEva() * 0.9f) + kBoomEva * timeBar_.Count(TIMEBAR_TYPE_STOREPOPULARUP);
}

int UserData::Get_appearMax(int appearEva) {
    const int limit = RateConvert(appearEva, 0, EVA_MAX, APPEARNUM_LIMIT[0], APPEARNUM_LIMIT[1]);
    // The evaluation counts twice, once in the limit and once in this factor. A store at 500
    // without a boom has a limit of about 92 and a factor of 0.65, so it takes roughly 60 guests.
    // The lower clamp keeps a poor store from falling under 4.
    return ClampMin(ToInt(RateConvert(Get_storeEva(), 0, EVA_MAX, 0.3f, 1.0f) * limit), APPEARNUM_LIMIT[0]);
}

int UserData::Get_humanAppearRate() {
    const int hour = GameScreen::Get().GetTimeDayDispHour();
    // Hour 1 reads the first entry and hour 24 the last; the clamp lets hour 0 share the first. At
    // 21 o'clock the chance is 200, from 22 on it is 0.
    return HUMAN_APPEARRATE_DATA[Clamp(hour - 1, 0, HUMAN_APPEARRATE_DATA.Length() - 1)];
}

int UserData::GetNextAppearWait(int appearEva, int guests, int guestMax) {
    const auto wait = [&](int fill) {
        return RateConvert(appearEva, 0, EVA_MAX, APPEARNUM_APPEAR_RATE[0][fill], APPEARNUM_APPEAR_RATE[1][fill]);
    };
    // Get_appearMax gives no fewer than the smallest limit, which is above zero.
    static_assert(APPEARNUM_LIMIT[0] > 0);
    // NOLINTNEXTLINE(clang-analyzer-core.DivideZero)
    const int usual = Graph::Easing(wait(0), wait(1), 100, guests * 100 / guestMax, -50);
    // Luck stretches or shortens the usual wait: between 100 and 200 percent for the poorest
    // store, between 100 and 10 percent for the best.
    const int furthestPercent = RateConvert(Get_storeEva(), 0, EVA_MAX, 200, 10);
    const int percent = RateConvert(GameUtil::Random(100), 0, 99, 100, furthestPercent);
    // For an evaluation of 0, an empty floor and a roll of 150 percent, the usual 18 steps become
    // 27, and the small store's factor of 3 makes them 81. The inner clamp matters at the other
    // end, where 3 * 10 / 100 would round down to no wait.
    return ToInt(BySize(guestMax, 3.0f) * ClampMin(usual * percent / 100, 1));
}

void UserData::Update_appear() {
    GameScreen& screen = GameScreen::Get();
    if (screen.GetState() == GameScreen::STATE_USER) return;
    if (screen.ManyAppearHumanCount() > 0) --screen.ManyAppearHumanCount();
    // An open store with nobody on the floor skips the time check in the other branch, but the
    // countdown and the chance below still apply.
    if (Is_storeOpenState(STORE_OPENSTATE_OPEN) && AppData::GetInstance().humans_.IsEmpty()) {
        // Somebody has to come and close.
        paramI_[PARAMI_STORE_CLOSE_CLERKUID] = DATA_NONE;
    } else if (!screen.Is_timeJudge(GameScreen::TIMEJUDGE_APPEAR)) {
        return;
    }

    const bool rush = Is_boom() && screen.Is_timeJudge(GameScreen::TIMEJUDGE_BOOM_APPEARFAST);
    // A rush takes 4 off per step, so a wait of 54 is over after 14 steps. The counter can drop
    // below zero, which is why the test that follows is not for equality.
    if (appear_rate_ > 0) appear_rate_ -= rush ? 1 + kBoomExtraCountdown : 1;
    if (appear_rate_ > 0) return;

    const int appearEva = Get_appearEva();
    const int guestMax = Get_appearMax(appearEva);
    const Census census = CountPeople();
    // The next wait is set before the outcome is known, so a failed roll costs a whole wait and is
    // not repeated on the next step.
    appear_rate_ = GetNextAppearWait(appearEva, census.guests, guestMax);

    const bool full = census.guests >= guestMax;
    // With room for 5 guests at a peak hour this is about 700, and the rush bonus lifts it to
    // about 1000, a near certain arrival.
    const int chance = ToInt(BySize(guestMax, 0.7f) * Get_humanAppearRate()) + (rush ? kBoomExtraChance : 0);
    // A full floor makes no roll at all: a passer comes unless there are 20 already.
    if (full ? census.passers >= kMaxPassers : GameUtil::Random(1000) >= chance) return;
    // A missing clerk takes the place of the guest or passer who would have come, even on a full
    // floor.
    if (census.clerks < kMaxClerks && BringBackMissingClerk()) return;

    for (const Ref<GuestData>& row : AppData::GetInstance().guestData_) {
        row->appearAbleNum_ = IsFound(*row) && row->Is_charaType_guest() ? GetAppearAbleNum(row) : 0;
    }
    if (full) {
        Arrive(Human::CHARATYPE_PASSER, GuestData::passerData_->id_);
    } else if (const int guestId = GetAppearCharaId(); guestId != DATA_NONE) {
        Arrive(Human::CHARATYPE_GUEST, guestId);
    }
}

// Brings back one clerk per call, the first in table order who is found but not on the floor.
// Several missing clerks therefore return over several arrivals.
bool UserData::BringBackMissingClerk() {
    for (const Ref<GuestData>& row : AppData::GetInstance().guestData_) {
        if (row->Is_charaType_clerk() && IsFound(*row) && !GetCharaInTownFromCharaInfoWindow(row)) {
            AppearClerk(row);
            return true;
        }
    }
    return false;
}

void UserData::Arrive(int charaType, int charaDataId) {
    const Ref<Human> human = AppearHuman(charaType, Human::GetHumanUniqueId(), charaDataId);
    EnterAlone(human);
    if (human->Is_charaType_passer()) {
        human->AddCommandGoTenant(Human::GOMODE_PASSER);
        return;
    }
    human->AddCommandGoTenant(Human::GOMODE_AUTODOOR_ORDER);
    // Uses the address that SetInitPosData worked out for the appear point, so the person has to
    // be placed before a spot in line is asked for.
    const Point line = doors_.Get_autoDoorOrderAddress(human->address_.X, human->address_.Y);
    human->paramI_[Human::PARAMI_ORDER_ADDRESS_X] = line.X;
    human->paramI_[Human::PARAMI_ORDER_ADDRESS_Y] = line.Y;
    WarmUp(*human);
}

int UserData::GetAppearCharaId() {
    const Vector<Ref<GuestData>> guests = GetFoundGuests();
    return guests.IsEmpty() ? DATA_NONE : GameUtil::RandomElement(guests)->id_;
}

// At game level 18 a guest has reached 5, 10 and 18, so 4 copies may be present; with 3 on the
// floor, 1 more may come. Copies on their way out still count as present.
int UserData::GetAppearAbleNum(const Ref<GuestData>& guest) {
    const auto allowed = 1 + std::ranges::count_if(APPEAR_ABLE_DATA, [&](int lv) { return guest->gameLv_ >= lv; });
    const auto present = std::ranges::count_if(
        AppData::GetInstance().humans_, [&](const Ref<Human>& human) { return human->charaDataId_ == guest->id_; });
    return ClampMin(static_cast<int>(allowed - present), 0);
}

// Only builds and places the person. The caller has to put him on the floor, as EnterAlone does.
Ref<Human> UserData::AppearHuman(int charaType, int uid, int charaDataId) {
    auto human = MakeRef<Human>();
    human->Init(charaType, uid, charaDataId);
    human->ChangeDirect(Human::FACING_PLUS_Z);
    human->gender_ = human->Get_guestData()->gender_;
    const Array<Point>& points = AppData::GetInstance().map_->appearPoint_;
    SetInitPosData(human->Is_charaType_clerk() ? GetClerkAppearPoint(points) : GameUtil::RandomElement(points), *human);
    return human;
}

void UserData::SetInitPosData(const Point& address, Human& human) {
    human.pos_ = Map::GetGlobalPosFromAddressCenter(address);
    // The address is derived from the position, so this has to follow the line above.
    human.UpdateAddress();
    human.old_screen_pos_ = human.screen_pos_;
}

void UserData::AppearClerk(const Ref<GuestData>& clerk, bool isStart) {
    const Ref<Human> human = AppearHuman(Human::CHARATYPE_CLERK, Human::GetHumanUniqueId(), clerk->id_);
    clerk->uniform_ = RivalData::data_myStore->Get_clerkUniform();
    EnterAlone(human);
    // A returning clerk is on the payroll already; a second entry would have his wages billed
    // twice.
    if (!employClerkDataList_.Contains(clerk)) employClerkDataList_.AddElement(clerk);

    int goMode = Human::GOMODE_SHUTTER_POS;
    if (isStart) {
        PlaceForFirstMorning(*human, clerk == GuestData::GetHeroData(0));
        goMode = Human::GOMODE_FREE;
    } else if (Is_storeOpenState(STORE_OPENSTATE_CLOSE) && paramI_[PARAMI_STORE_OPEN_CLERKUID] == DATA_NONE) {
        paramI_[PARAMI_STORE_OPEN_CLERKUID] = human->uid_;
        goMode = Human::GOMODE_SHUTTER_WORK;
    }
    human->AddCommandGoTenant(goMode);
}

void UserData::Count_guestNumAll(int num) {
    paramI_[PARAMI_GUESTNUMALL] += num;
    customerNumRecord_[AppData::GetInstance().GetMonth()] += num;
}

}  // namespace brix::game

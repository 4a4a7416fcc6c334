#include "lab/play/staged_game.h"

#include <algorithm>

#include "game/app/app_data.h"
#include "game/app/game_util.h"
#include "game/data/act_chara_data.h"
#include "game/data/activity_data.h"
#include "game/data/extend_data.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/hsc_data.h"
#include "game/data/item_data.h"
#include "game/data/popular_bonus_data.h"
#include "game/data/rival_data.h"
#include "game/data/sp_corner_data.h"
#include "game/data/tutorial_data.h"
#include "game/screens/game_form.h"
#include "game/sim/game_machine.h"
#include "game/sim/group.h"
#include "game/sim/human.h"
#include "game/sim/map.h"
#include "game/sim/mapchip.h"
#include "game/sim/route_links.h"
#include "game/state/store_rows.h"
#include "game/state/user_data.h"
#include "lab/play/controls.h"
#include "lab/play/floor_plan.h"
#include "lab/play/shorthands.h"

namespace brix::lab {
namespace {

using namespace game;
using GameUtil::Random;

constexpr int kYear = 4;
constexpr int kMonth = 6;
constexpr int kHour = 10;
constexpr int kMoney = 1'234'500;
constexpr int kHearts = 480;
constexpr int kMonthlySales = 90'000;
constexpr int kHighestLevel = 12;
constexpr int kSettlingSteps = 160;
// It slides in only while it is painted.
constexpr int kSideMenuFrames = 5;

void SkipTheStory() {
    for (int& runs : App().eventNum_) runs = 1;
    App().delayEvents_.Clear();
    for (const auto& hint : App().tutorialData_) hint->ChangeState(TutorialData::STATE_FINISH);
    for (const auto& bonus : App().popularBonusData_) bonus->state_ = BaseData::STATE_FINDED;
    Store().OnEventFlg(EVENTFLG_MENU_ASSOCIATION | EVENTFLG_MENU_HIGHSCORE | EVENTFLG_MENU_RIVAL |
                       EVENTFLG_MENU_GAMEROOM | EVENTFLG_MENU_SHOP | EVENTFLG_MOVETENANT);
}

// One row in four stays unknown and one in five is new, so that lists show all their states.
void Discover(const auto& table) {
    for (const auto& row : table) {
        if (IsFound(*row) || row->id_ % 4 == 3) continue;
        row->ChangeState(BaseData::STATE_FINDED);
        row->new_ = row->id_ % 5 == 0;
    }
}

void StockUp() {
    for (const auto& kind : App().gameData_) {
        if (!kind->Check(GameData::FLAG_BUILDABLE)) continue;
        kind->ChangeState(BaseData::STATE_FINDED);
        kind->new_ = kind->id_ % 5 == 0;
        if (!kind->IsPlayed()) continue;
        kind->paramI_[GameData::PARAMI_LV] = 1 + Random(kHighestLevel);
        kind->UpdateParam();
    }
    for (const auto& item : App().itemData_) {
        if (item->Check(ItemData::FLAG_BUY_ONCE | ItemData::FLAG_GAMESPEEDUP)) continue;
        item->AddItem(1 + Random(item->ufoItemType_ == ItemData::UFOITEMTYPE_NONE ? 5 : 60));
    }
    Discover(App().activityData_);
    Discover(App().spCornerData_);
    Discover(App().actCharaData_);
    Discover(App().hscData_);
    Discover(App().rivalData_);
}

// The year up to the staged month, booked as the machines' takings, with the history that the rivals' sales are
// reckoned from: each rival closes a month on the history before it, as in play, so that the year's rankings show
// the year so far rather than the months played since the staging, beside rivals that had sold nothing.
void FillTheBooks() {
    for (int month = 0; month <= kMonth; ++month) {
        App().save_->ints[SAVEI_MONTH] = month;
        const int sales = kMonthlySales + Random(kMonthlySales / 2);
        Store().RecordAddMoney(RECORD_ID_GAMEMACHINE, sales);
        // The staged month itself closes in play.
        if (month < kMonth) {
            for (const auto& rival : App().rivalData_) rival->Proc_updateMonth_storeClose();
            Store().Add_userStoreSaleInfo(Store().Get_storePopular(), sales);
        }
        Store().RecordSubMoney(RECORD_ID_BUILD, sales / 3);
        Store().Count_guestNumAll(sales / 1000);
        Store().monthSellTop = std::max(Store().monthSellTop, sales);
        for (const auto& machine : Store().gameMachineList_) machine->RecordAddValue(Random(sales / 30), month);
    }
    App().save_->ints[SAVEI_YEAR] = kYear;
    App().save_->lngs[SAVEL_MONEY] = kMoney;
    Store().Add_researchPoint(RESEARCHPOINT_HEART, kHearts);
}

void Extend() {
    GameForm& screen = GameForm::GetInstance();
    const Ref<ExtendData> step = App().extendData_[Store().extendNum_++];
    Store().extendAbleNum_ = Store().extendNum_ + 1;
    UserData::ch_extension_direct = step->directInfo_;
    UserData::ch_extension_dis = step->extendW_;
    screen.ChangeState(GameForm::STATE_EXTENSION);
    while (!screen.Update_extension()) continue;
    screen.ChangeState(GameForm::STATE_MAIN);
}

// A packed store gives up its aisles too: people can still pass along the fronts of a row.
std::vector<Spot> FindSpotsAndAisles() {
    std::vector<Spot> spots = FindSpots();
    for (const Spot& spot : FindSpots()) {
        const Point aisle = spot.address - Point(0, 1);
        if (spot.frame == 0 && aisle.Y > GameForm::inStoreRightBtmAddress.Y) spots.push_back({aisle, spot.frame});
    }
    return spots;
}

void Furnish(int count) {
    auto kinds = SelectRows(App().gameData_, [](const GameData& kind) {
        return kind.Check(GameData::FLAG_BUILDABLE) && kind.buildType_ == GameData::BUILDTYPE_OBJ &&
               GameData::SETMAPCHIP_SIZE[kind.mapchipPattern_] == 1;
    });
    GameUtil::Shuffle(kinds);
    int built = 0;
    for (const Spot& spot : FindSpotsAndAisles()) {
        if (Store().gameMachineList_.Size() >= count) break;
        if (Map::GetMachineAt(spot.address)) continue;
        const Ref<GameData> kind = kinds[built++ % kinds.Size()];
        const Ref<GameMachine> machine = GameData::Build(spot.address, kind, spot.frame, false);
        machine->ChangeState(GameMachine::STATE_NORMAL);
        machine->UpdateParam();
        ++kind->buildNum_;
    }
    Map::Proc_updateGameMapInfo();
    Update_isNotRoute();
}

// The first guest met, the first to walk in, has friends enough to fill three rows of figures on the profile's
// friends page, and each clerk on the staff a few: the store is staged once, so that every list, profile and strip
// of the same person counts the same friends.
void MakeFriendsOfTheFirstRegularAndTheStaff(const Vector<Ref<GuestData>>& guests) {
    constexpr int kRegularsFriends = 25, kClerksFriends = 3;
    for (int i = 1; i <= kRegularsFriends && i < guests.Size(); ++i) Befriend(guests[0], guests[i]);
    int next = 0;
    for (const Ref<GuestData>& clerk : Store().employClerkDataList_) {
        for (int i = 0; i < kClerksFriends; ++i) Befriend(clerk, guests[next++ % guests.Size()]);
    }
}

void MeetPeople() {
    constexpr int kFriendships = 30;
    for (const auto& person : App().guestData_) {
        if (person->Is_charaType_guest() && person->id_ % 4 != 3) {
            person->ChangeState(BaseData::STATE_FINDED);
            person->gameLv_ = 1 + Random(kHighestLevel);
            person->UpdateParam();
        }
    }
    for (const auto& applicant : GuestData::GetClerkList()) {
        if (Store().employClerkDataList_.Size() + 1 >= CLERK_CAPACITY[Store().nowRank_]) break;
        applicant->ChangeState(BaseData::STATE_FINDED);
        Store().AppearClerk(applicant);
    }
    const Vector<Ref<GuestData>> guests = GetFoundGuests();
    for (int i = 0; i < kFriendships; ++i) {
        const Ref<GuestData>& one = guests[i % 10];
        const Ref<GuestData> other = GameUtil::RandomElement(guests);
        Befriend(one, other);
    }
    MakeFriendsOfTheFirstRegularAndTheStaff(guests);
}

}  // namespace

void Befriend(const Ref<GuestData>& one, const Ref<GuestData>& other) {
    constexpr int kStep = 5, kMostSteps = 2000;
    if (one == other || one->goodFriend_appearWin_[other->id_]) return;
    // The game's own rule marks the pair and pays them once both have enough points; its notice is taken back, so
    // that no panel, talk or congratulation comes of it.
    Vector<FriendBonus::Notice>& notices = UserData::GetInstance().friendBonus_.friendBonusList_;
    const int noticesBefore = notices.Size();
    for (int steps = 0; steps < kMostSteps && !one->goodFriend_appearWin_[other->id_]; ++steps) {
        one->AddGoodFriendPoint(other->id_, kStep);
        other->AddGoodFriendPoint(one->id_, kStep);
    }
    while (notices.Size() > noticesBefore) notices.RemoveElementAt(notices.Size() - 1);
}

void LetGuestsIn(int count) {
    constexpr int kFire = 70;
    Vector<Point> aisles;
    Map::ForEachTile([&](const Ref<Mapchip>& tile) {
        if (tile->Is_inStore() && !tile->GetGameMachine()) aisles.Add(tile->address_);
    });
    const Vector<Ref<GuestData>> guests = GetFoundGuests();
    for (int i = 0; i < count; ++i) {
        const int row = guests[i % guests.Size()]->id_;
        const Ref<Human> guest = UserData::AppearHuman(Human::CHARATYPE_GUEST, Human::GetHumanUniqueId(), row);
        UserData::SetInitPosData(GameUtil::RandomElement(aisles), *guest);
        App().humans_.Add(guest);
        Group::Create({guest});
        guest->SetExpData();
        guest->SetMedalData();
        guest->SetFireParam(kFire);
        guest->AddCommandGoTenant(Human::GOMODE_FREE);
    }
}

void PrepareTheFirstServiceAndAGameEvent() {
    const Ref<ActivityData> plan = App().activityData_[0];
    plan->state_ = BaseData::STATE_FINDED;
    plan->ChangeActState(ActivityData::ACTSTATE_PRIPARE);
    Store().timeBar_.Add_timeBarAry({.dataId = plan->id_});
    Store().timeBar_.Proc_pripareGameEvent_timeBar();
}

void StageGame(Driver& driver, const Staging& staging) {
    DiscardWindows(driver);
    SkipTheStory();
    Store().nowRank_ = staging.rank;
    StockUp();
    while (Store().extendNum_ < std::min(staging.extensions, App().extendData_.Length())) Extend();
    Furnish(staging.machines);
    FillTheBooks();

    GameForm::GetInstance().Set_initTime(kHour);
    Store().Change_storeOpenState(STORE_OPENSTATE_OPEN);
    MeetPeople();
    LetGuestsIn(staging.guests);
    for (int step = 0; step < kSettlingSteps; ++step) {
        Skim(driver);
        DiscardWindows(driver);
    }
    const Point middle =
        Map::GetScreenPos({(GameForm::inStoreLeftTopAddress.X + GameForm::inStoreRightBtmAddress.X) / 2,
                           (GameForm::inStoreLeftTopAddress.Y + GameForm::inStoreRightBtmAddress.Y) / 2});
    GameForm::SetCameraPosition(middle.X, middle.Y);
    driver.Step(kSideMenuFrames);
    DiscardWindows(driver);
}

}  // namespace brix::lab

/*
 * Checks the rules for guests and clerks on a few rows that each test appends to the tables
 * itself. The numbers in braces are column and text, so a row states just the columns its test
 * depends on. Most tests append their rows, call StartGame to give those rows their starting
 * state, act on them through GuestData and compare exact figures. The store is the shared
 * UserData, which the listener in fresh_tables.cpp resets before the fixture is built, so hired
 * clerks and friendships do not leak into the next test.
 */
#include <gtest/gtest.h>

#include "game/data/event_data.h"
#include "game/data/game_data.h"
#include "game/data/generation_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/rival_data.h"
#include "game/state/user_data.h"
#include "ids/events.h"
#include "table_rows.h"

namespace brix::test {
namespace {

using namespace game;
using Action = GuestData::CLERKWORKNUM;

// GoogleTest builds a new fixture for each test, after the listener has put the tables back, so
// the rows added here land on restored tables.
class GuestRulesTest : public testing::Test {
protected:
    GuestRulesTest() {
        AddRow(App().itemData_);
        // An empty array is put in place of the old one rather than the old one being emptied,
        // because the listener restores handles and can't undo a write into a shared array.
        App().rivalData_ = Array<Ref<RivalData>>(0);
    }

    // Starts the rows that are in the table at this moment; a row appended later is not started,
    // so the call comes after the last AddRow.
    static void StartGame() {
        for (const auto& row : App().guestData_) row->NewGame();
    }
    // The last number of clerkData is the store rank from which the clerk applies, with -1 for one
    // who doesn't apply at the ranks tried here. The numbers of workCounts are jobs already done,
    // one for each kind of work.
    static Ref<GuestData> AddClerk(const char* clerkData, const char* workCounts = "0&0&0") {
        return AddRow(App().guestData_, {{8, "1"}, {29, clerkData}, {31, "2"}, {32, workCounts}});
    }

    UserData& store = UserData::GetInstance();
    const Ref<GameData> video = AddRow(App().gameData_);
};

// The need stops growing at level 25 at the latest, since 25 and 40 both ask for 1980. Level 1
// asks for 12, so 22 points pay for one level and leave 10.
TEST_F(GuestRulesTest, ALevelKeepsTheSurplusAndRaisesParametersAndMoney) {
    for (const auto& [level, need] : {std::pair{0, 0}, {1, 12}, {25, 1980}, {40, 1980}}) {
        EXPECT_EQ(GuestData::GetNextLvUpExp(level), need);
    }
    const auto guest = AddRow(App().guestData_, {{9, "500"}, {10, "20"}, {11, "10"}, {12, "990"}, {15, "50"}});
    StartGame();
    guest->AddParam(GuestData::PARAM_FIRE, 130);
    guest->ufoGetItem_[0] = true;
    guest->AddExp(22);
    ASSERT_TRUE(guest->IsLvUp());
    guest->LvUp();
    EXPECT_EQ(guest->exp_[GuestData::EXP_VALUE_NOW], 10);
    EXPECT_EQ(guest->param_, (Table{20, 0, 100, 0}));
    EXPECT_EQ(guest->Get_haveMoney(), 570);

    // 99 is the highest level, and a further LvUp must leave it there.
    guest->gameLv_ = 99;
    guest->LvUp();
    EXPECT_EQ(guest->gameLv_, 99);
}

// A save keeps every name in the language it was played in. A game loaded in the other language names the guests from
// its table, and the heroes too, by their gender, unless the player typed the manager's name.
TEST_F(GuestRulesTest, ALoadedGameNamesEveryoneInTheLanguageNowChosenButATypedName) {
    const auto guest = AddRow(App().guestData_, {{2, "Hina"}});
    const auto manager = AddRow(App().guestData_, {{2, "Alex"}, {6, "0"}, {34, "16"}});
    const auto partner = AddRow(App().guestData_, {{2, "Sakura"}, {6, "1"}, {34, "32"}});
    // Setting runs once on the first set of names and again after the rows are renamed, as the
    // loads are expected to give the names it last saw.
    GuestData::Setting();
    StartGame();
    const auto save = [](const Ref<GuestData>& row) {
        ByteArrayOutputStream out;
        row->Serialize(out);
        return out.ToByteArray();
    };
    // Loading overwrites the row it is called on, so the result is read from the row's own name
    // afterwards.
    const auto load = [](const Ref<GuestData>& row, const Bytes& bytes) {
        ByteArrayInputStream in(bytes);
        row->Deserialize(in);
        return row->name_;
    };
    // The note is taken before each save, because it goes by the name the manager has at that
    // moment: first the table's own, then the typed one. Without the second call the typed name
    // would be saved with the note made for the built-in one.
    manager->Note_builtInName();
    const Bytes untyped = save(manager);
    manager->name_ = "Ken";
    manager->Note_builtInName();
    const Bytes typed = save(manager);
    const Bytes guestSaved = save(guest);
    const Bytes partnerSaved = save(partner);

    // Stands for the tables read in the other language: both the current name and the table's
    // initial name change, while the saved bytes still hold the old names.
    for (const auto& [row, name] : {std::pair{guest, "ﾋﾅ"}, {manager, "ｱｷﾗ"}, {partner, "ｻｸﾗ"}}) {
        row->name_ = row->xls_initName_ = name;
    }
    GuestData::Setting();
    EXPECT_EQ(load(guest, guestSaved), "ﾋﾅ");
    EXPECT_EQ(load(partner, partnerSaved), "ｻｸﾗ");
    EXPECT_EQ(load(manager, untyped), "ｱｷﾗ");
    EXPECT_EQ(load(manager, typed), "Ken");
}

TEST_F(GuestRulesTest, AKnownCharacterIsNotNewAndTheSpecialOneIsAnnouncedOnce) {
    // Both arrays are one longer than the event's id, so that the id is a valid index for the
    // announcement and its counter.
    App().eventData_ = Array<Ref<EventData>>(EVENT_NEWS_GUEST_VOZIRUZ + 1);
    App().eventNum_ = Array<int>(EVENT_NEWS_GUEST_VOZIRUZ + 1);
    const auto known = AddRow(App().guestData_, {{34, "1"}});
    const auto special = AddRow(App().guestData_, {{34, "8"}});
    StartGame();
    EXPECT_EQ(known->state_, GuestData::STATE_FINDED);
    EXPECT_FALSE(known->new_);
    EXPECT_TRUE(known->isJoinGameRoom_);

    // The state is set back by hand so that the second meeting takes the same path as the first.
    // The guest is new both times, but the event's counter stays at 1.
    for (int meeting = 0; meeting < 2; ++meeting) {
        special->state_ = GuestData::STATE_UNFINDED;
        special->ChangeState(GuestData::STATE_FINDED);
        EXPECT_TRUE(special->new_);
    }
    EXPECT_EQ(App().eventNum_[EVENT_NEWS_GUEST_VOZIRUZ], 1);
}

TEST_F(GuestRulesTest, AFriendshipNeedsBothSidesAndIsMadeOnce) {
    // The row is the age group of the other one and the entry is one's own group: he, of group 0,
    // reads 50 from her row 1, and she reads 150 from his row 0.
    AddRow(App().generationData_, {{2, "100&150"}});
    AddRow(App().generationData_, {{2, "50&100"}});
    const auto boy = AddRow(App().guestData_, {{19, "10"}});
    const auto woman = AddRow(App().guestData_, {{6, "1"}, {7, "1"}, {19, "20"}});
    StartGame();

    // He needs 20 x 4 x 50 %, she 10 x 4 x 150 %.
    woman->AddGoodFriendPoint(boy->id_, 59);
    // His 40 points are just enough, while her 59 are one short of 60, so there is no friendship
    // yet.
    boy->AddGoodFriendPoint(woman->id_, 40);
    EXPECT_EQ(boy->GetGoodFriendNum(), 0);
    // Her sixtieth point makes the friendship. The 100 points after it must not make a second one,
    // and points given to himself don't count.
    woman->AddGoodFriendPoint(boy->id_, 1);
    woman->AddGoodFriendPoint(boy->id_, 100);
    boy->AddGoodFriendPoint(boy->id_, 100);
    EXPECT_EQ(boy->GetGoodFriendNum(), 1);
    EXPECT_EQ(boy->playMoneyAdd_goodFriend_, 200);
    // The pair shares one entry in the store's list, not one for each side.
    EXPECT_EQ(store.friendBonus_.friendBonusList_.Size(), 1);

    for (const auto& [value, steps] : {std::pair{0, 0}, {3, 2}, {4, 3}, {24, 8}, {30, 10}}) {
        EXPECT_EQ(GuestData::Get_convertAddFriendPoint(value), steps) << value;
    }
}

TEST_F(GuestRulesTest, AClerksSpecialityCountsDoubleAndRanksRaiseTheSalary) {
    const auto clerk = AddClerk("1005&0&95&0&0", "297&98&5000");
    StartGame();
    // One job of each kind is added. Service goes from 98 to 100, so that job counted twice.
    clerk->Add_clerkWorkNum(Action::TALK_GAME, GuestData::WORK_GAME);
    clerk->Add_clerkWorkNum(Action::NORMAL_SERVICE, GuestData::WORK_SERVICE);
    EXPECT_EQ(clerk->Get_clerkWorkNum(GuestData::WORK_SERVICE), 100);
    const auto [rank, meter] = clerk->Get_clerkWorkNum_rankAndMeter(GuestData::WORK_GAME);
    EXPECT_EQ(rank, 2);
    EXPECT_EQ(meter, 50);
    EXPECT_EQ(clerk->GetSalary(), 1960);

    // The repair figure is drawn by chance, so the best of a thousand draws is compared: it shows
    // that 5 is reached and never passed, while the greeting must give 1 each time.
    int bestRepair = 0;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(clerk->GetClerkGreetingHeart(), 1);
        bestRepair = std::max(bestRepair, clerk->GetClerkMaintenanceGenre());
    }
    EXPECT_EQ(bestRepair, 5);
}

TEST_F(GuestRulesTest, OnlyFreeClerksOfTheStoresRankApply) {
    const auto free = AddClerk("0&0&0&0&0"), senior = AddClerk("0&0&0&0&1");
    AddClerk("0&0&0&0&-1");
    // This clerk has the same data as the free one and is left out just because the store employs
    // him.
    store.employClerkDataList_.Add(AddClerk("0&0&0&0&0"));
    EXPECT_EQ(GuestData::GetClerkList().List(), (std::vector{free}));
    store.nowRank_ = 1;
    const auto applicants = GuestData::GetClerkList();
    EXPECT_TRUE(applicants.Size() == 2 && applicants.Contains(free) && applicants.Contains(senior));
}

// The second argument tells whether the play is part of a challenge. The same 200 points of
// practice give 145 with it and 43 without, and no practice gives 0.
TEST_F(GuestRulesTest, ScoresGrowWithPracticeAndAreHalvedOutsideAChallenge) {
    const auto guest = AddRow(App().guestData_);
    StartGame();
    EXPECT_EQ(guest->Get_highScoreValue(video, true), 0);
    guest->Add_gamePlayExp(video->id_, 200);
    EXPECT_EQ(guest->Get_highScoreValue(video, true), 145);
    EXPECT_EQ(guest->Get_highScoreValue(video, false), 43);
}

}  // namespace
}  // namespace brix::test

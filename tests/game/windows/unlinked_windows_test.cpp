// The windows that no menu of the game leads to, opened by hand, answered by their keys and closed.

#include "engine/keys.h"
#include "framework/graphics/canvas.h"
#include "game/app/app_data.h"
#include "game/app/reward_kind.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/rival_data.h"
#include "game/data/store_accounts.h"
#include "game/sim/game_machine.h"
#include "game/state/store_indexes.h"
#include "game/state/user_data.h"
#include "game/windows/sub_form.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

class UnlinkedWindows : public test::GameTest {
protected:
    void SetUp() override { StartNewGame(); }
    void TearDown() override { EXPECT_EQ(driver.ErrorCount(), 0); }

    static Ref<GameData> PlacedGame() {
        for (const Ref<GameMachine>& machine : Store().gameMachineList_) {
            if (machine->Get_gameData()->IsPlayed()) return machine->Get_gameData();
        }
        return nullptr;
    }

    Ref<SubForm> OpenKind(int kind) { return Open(MakeRef<SubForm>(kind)); }
    // Presses select until a window of that kind is on top, or with -1 none.
    void SelectOnTo(int kind) {
        for (int i = 0; i < 100 && TopKind() != kind; ++i) ClickKey(kSelect);
        ASSERT_EQ(TopKind(), kind);
    }
};

// A press during the show does not end it: it lets go only once all twelve gains are rolled.
TEST_F(UnlinkedWindows, TheChosenDeveloperIsKeptAndTheShowRollsEveryGain) {
    const Ref<GuestData> developer = Store().employClerkDataList_[1];
    const Ref<SubForm> pick = OpenKind(TYPE_DEVEL_NV_SELE_DEVELOPER);
    ClickKey(Canvas::KEY_DOWN);
    ClickKey(kSelect);
    EXPECT_FALSE(IsOpen(pick));
    ASSERT_EQ(TopKind(), TYPE_DEVEL_NV_SELE_GAME);
    EXPECT_EQ(Store().GetGameDevelDeveloperData(), developer);
    ClickKey(kBack);
    EXPECT_EQ(TopKind(), -1);

    Store().develParam_[DEVELPARAM_GAMEDATAID] = PlacedGame()->id_;
    Store().ary_develAdd_ = {};
    const Ref<SubForm> show = OpenKind(TYPE_DEVEL_NV_ANIME_ITEM);
    ClickKey(kSelect);
    EXPECT_TRUE(IsOpen(show));
    SelectOnTo(TYPE_DEVEL_NV_PARAMUP2);
    for (const int gain : Store().ary_develAdd_) EXPECT_GT(gain, 0);
}

// The development's notice and shows have no Back: Escape and Backspace move them on as a confirm does, up to the
// finished gains, whose button starts placing the machine.
TEST_F(UnlinkedWindows, TheDevelopmentsShowsMoveOnByTheKeysThatGoBack) {
    const auto pressUntil = [&](int key, const auto& done) {
        for (int presses = 0; presses < 100 && !done(); ++presses) {
            driver.Press(key);
            driver.Step(3);
        }
    };
    const Ref<SubForm> start = OpenKind(TYPE_DEVEL_NV_DEVELSTART);
    pressUntil(engine::key::ESCAPE, [&] { return !IsOpen(start); });
    EXPECT_FALSE(IsOpen(start));

    Store().develParam_[DEVELPARAM_GAMEDATAID] = PlacedGame()->id_;
    Store().ary_develAdd_ = {};
    const Ref<SubForm> show = OpenKind(TYPE_DEVEL_NV_ANIME_ITEM);
    pressUntil(engine::key::ESCAPE, [&] { return TopKind() == TYPE_DEVEL_NV_PARAMUP2; });
    ASSERT_EQ(TopKind(), TYPE_DEVEL_NV_PARAMUP2);
    EXPECT_FALSE(IsOpen(show));
    int& state = Store().develParam_[DEVELPARAM_STATE];
    pressUntil(engine::key::BACKSPACE, [&] { return state == DEVELPARAMSTATE_DEVELPARAUP_FINISH; });
    EXPECT_EQ(state, DEVELPARAMSTATE_DEVELPARAUP_FINISH) << "the gains were applied";
    pressUntil(engine::key::ESCAPE, [] { return TopKind() != TYPE_DEVEL_NV_PARAMUP2; });
    EXPECT_EQ(TopKind(), TYPE_DEVEL_NV_PARAMUP2);
}

TEST_F(UnlinkedWindows, ACompanionsGiftComesWithTheSecondPress) {
    const int tickets = Store().Get_researchPoint(RESEARCHPOINT_TICKET);
    const auto companion = MakeRef<SubForm>(TYPE_GET_OBJ_TOGATHER);
    companion->getObjType_ = ITEMGETTYPE_TICKET;
    companion->getObjValue_ = 5;
    companion->getObjValue2_ = Store().employClerkDataList_[0]->id_;
    Open(companion);
    ClickKey(kSelect);
    EXPECT_TRUE(IsOpen(companion));
    EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), tickets);
    ClickKey(kSelect);
    EXPECT_FALSE(IsOpen(companion));
    EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), tickets + 5);
}

TEST_F(UnlinkedWindows, AVacationTakesAPlacedGameAndRunsLikeAGameEvent) {
    const Ref<SubForm> pick = OpenKind(TYPE_VACATION_P2_CAP_SELE_GAME);
    Store().grData_[GRDATA_GAMEDATAID] = -1;
    ClickKey(kSelect);
    EXPECT_FALSE(IsOpen(pick));
    EXPECT_GE(Store().grData_[GRDATA_GAMEDATAID], 0);
    EXPECT_GT(Store().GetGameRoomGameData()->Get_inStore_buildNum(), 0);

    // The day itself runs like a game event, and hands on to the gifts of those who came.
    const Ref<SubForm> day = OpenKind(TYPE_VACATION_P2_CAP_FINISH);
    SelectOnTo(TYPE_GAMEROOM2_FINISH_BONUS);
    EXPECT_FALSE(IsOpen(day));
}

TEST_F(UnlinkedWindows, TheEntrantsAreLeftByBackAndTheRivalsDamageEndsByItself) {
    GuestData& guest = *AppData::GetInstance().guestData_[0];
    guest.new_ = true;
    const Ref<SubForm> entrants = OpenKind(TYPE_TM_P3_CHARASELECT);
    ClickKey(kSelect);
    EXPECT_TRUE(IsOpen(entrants));
    ClickKey(kBack);
    EXPECT_FALSE(IsOpen(entrants));
    EXPECT_FALSE(guest.new_);

    const auto damage = MakeRef<SubForm>(TYPE_WORLDMAP_RIVALDAMAGE);
    damage->rivalData_ = RivalData::data_myStore;
    Open(damage);
    driver.Step(60);
    EXPECT_TRUE(IsOpen(damage));
    driver.Step(60);
    EXPECT_FALSE(IsOpen(damage));
}

}  // namespace
}  // namespace brix::game

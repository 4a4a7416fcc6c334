// The long lists of the windows, moved by the wheel, the keys and clicks, in a staged game.

#include "engine/keys.h"
#include "game/app/app_data.h"
#include "game/app/touch_ids.h"
#include "game/app/window_kind.h"
#include "game/data/guest_data.h"
#include "game/screens/game_form.h"
#include "game/sim/game_machine.h"
#include "game/state/user_data.h"
#include "game/windows/store/store_info_window.h"
#include "game/windows/sub_form.h"
#include "lab/play/staged_game.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

class ListScrolling : public test::GameTest {
protected:
    void SetUp() override {
        StartNewGame();
        lab::StageGame(driver);
    }
    void TearDown() override { EXPECT_EQ(driver.ErrorCount(), 0); }

    Ref<SubForm> OpenList(int kind) {
        const auto window = MakeRef<SubForm>(kind);
        window->gameMachine_ = Store().gameMachineList_[0];
        return Open(window);
    }
    void Wheel(float notches) {
        driver.Wheel(notches);
        driver.Step(3);
    }
    void PressKey(int code) {
        driver.Press(code);
        driver.Step(3);
    }
};

TEST_F(ListScrolling, TheWheelTheArrowsAndThePageKeysMoveTheCursorOfEveryLongList) {
    for (const int kind : {TYPE_INFO_GAMEMALIST_NEW, TYPE_INFO_GUESTLIST, TYPE_INFO_ITEM, TYPE_INFO_GAMEMACHINE_NEW}) {
        const Ref<SubForm> list = OpenList(kind);
        Wheel(-1);
        EXPECT_EQ(list->select_, 1) << kind;
        Press({kDown});
        EXPECT_EQ(list->select_, 2) << kind;
        PressKey(engine::key::PAGE_DOWN);
        EXPECT_EQ(list->select_, 7) << kind;
        EXPECT_EQ(list->scrollValue_, 3) << kind;
        PressKey(engine::key::PAGE_UP);
        EXPECT_EQ(list->select_, 2) << kind;
        Wheel(1);
        EXPECT_EQ(list->select_, 1) << kind;
        list->Pop();
        driver.Step(2);
    }
}

TEST_F(ListScrolling, TheWheelStopsAtTheEndsWhereTheKeysGoRound) {
    const Ref<SubForm> machine = OpenList(TYPE_TENANT_INFO_NEWVER);
    for (int notch = 0; notch < 8; ++notch) Wheel(-1);
    const int lastPage = machine->page2_;
    EXPECT_GE(lastPage, 2);
    EXPECT_EQ(machine->scrollValue_, lastPage);
    Press({kDown});
    EXPECT_EQ(machine->page2_, 0);
    Wheel(1);
    EXPECT_EQ(machine->page2_, 0);
}

TEST_F(ListScrolling, TheRankingsOfTheStoreScrollByTheWheelAndTheKeys) {
    const Ref<SubForm> info = OpenList(TYPE_INFO_TOWN);
    info->page_ = StoreInfoWindow::INFOTOWN_PAGE_04_YEARRANKING;
    Wheel(-1);
    EXPECT_EQ(info->page_, StoreInfoWindow::INFOTOWN_PAGE_04_YEARRANKING);
    EXPECT_EQ(info->scrollValue_, 1);
    Press({kDown});
    EXPECT_EQ(info->scrollValue_, 2);
    PressKey(engine::key::PAGE_UP);
    EXPECT_EQ(info->scrollValue_, 0);
    Press({kRight});
    EXPECT_EQ(info->page_, StoreInfoWindow::INFOTOWN_PAGE_05_HIGHSCORECHALLENGE);
}

TEST_F(ListScrolling, AClickOnTheRowDrawnAsChosenConfirmsItAndOnAnotherOnlyChoosesIt) {
    const Ref<SubForm> build = OpenList(TYPE_BUILD);
    ASSERT_TRUE(driver.ClickArea(ID_SLIST_2LINE, VALUE_SELECT | 2));
    driver.Step(3);
    EXPECT_EQ(build->select_, 2);
    EXPECT_TRUE(IsOpen(build));
    Press({kUp, kDown});
    ASSERT_TRUE(driver.ClickArea(ID_SLIST_2LINE, VALUE_SELECT | 2));
    driver.Step(3);
    EXPECT_FALSE(IsOpen(build));
    EXPECT_EQ(GameForm::GetInstance().GetState(), GameForm::STATE_BUILD);
}

}  // namespace
}  // namespace brix::game

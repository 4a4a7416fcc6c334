// A newcomer's first day, played with the mouse alone wherever the mouse will do.

#include "framework/i18n/language.h"
#include "game/app/form_id.h"
#include "game/app/form_manager.h"
#include "game/app/save_slot.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/screens/boot_form.h"
#include "game/screens/game_form.h"
#include "game/screens/game_pad.h"
#include "game/screens/language_form.h"
#include "game/screens/title_form.h"
#include "game/sim/camera.h"
#include "game/sim/game_machine.h"
#include "game/sim/map.h"
#include "game/state/build_list.h"
#include "game/windows/menus/new_game_window.h"
#include "game/windows/sub_form.h"
#include "ids/events.h"
#include "lab/play/controls.h"
#include "lab/play/floor_plan.h"
#include "lab/play/shorthands.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

using lab::App;
using lab::Store;

// Each helper acts as a player does and then checks that the screen answered, giving up or failing
// an assertion if it did not. The stages build on one another: the store name typed in SetUpStore
// is looked for again after the restart, and the machines placed earn the month's income.
class FirstDay : public test::GameTest {
protected:
    static constexpr lab::Driver::Vec2 kCentre = {640, 360};
    // Screen pixels to one camera unit before any zoom. UseToolOn relies on it, so it has to run
    // before DragAndZoom enlarges the view.
    static constexpr float kPixelsPerUnit = 3;

    static GameForm& Floor() { return GameForm::GetInstance(); }

    // Lets the screen settle, as a player would.
    void Look(int frames = 12) {
        lab::Skim(driver, frames);
        driver.Step();
    }

    void Click(int id, int value) {
        Look();
        if (!driver.ClickArea(id, value)) lab::GiveUp("show area " + std::to_string(id) + "/" + std::to_string(value));
    }

    // Some areas take one click to mark and another to choose.
    void Choose(int id, int value, const std::function<bool()>& isChosen) {
        Click(id, value);
        Look();
        // The second click goes out only if the first did not choose already, as it would
        // otherwise land on whatever the choice opened.
        if (!isChosen()) Click(id, value);
        if (!isChosen()) lab::GiveUp("take the choice of area " + std::to_string(id));
    }

    void ClickRightSoftKey() { Click(GamePad::ID_SOFT2, Canvas::KEY_SOFT2); }

    // Clicks through talks and announcements.
    void ReadOn(int untilKind = -1) {
        lab::Skim(driver, 2);
        // Stops when no window is left or when one of the wanted kind is on top. TakeFromBuildList
        // passes TYPE_BUILD so that the talk before the list is read but the list itself is not
        // clicked.
        for (int clicks = 0; TopWindow() && TopWindow()->type_ != untilKind; ++clicks) {
            // The bound turns a window that never closes into a failure instead of an endless
            // loop.
            if (clicks == 100) lab::GiveUp("finish talking");
            Look(40);
            // The window is looked up again because it may have closed during the wait. A labelled
            // right key is pressed first; without a label, a click in the middle reads on.
            if (TopWindow() && !Canvas::GetInstance().GetSoftLabelR().IsNullOrEmpty()) {
                ClickRightSoftKey();
            } else if (TopWindow()) {
                driver.Click(kCentre);
            }
            lab::Skim(driver, 2);
        }
    }

    void TakeFromBuildList(int entry) {
        ClickRightSoftKey();
        Click(ID_MAINMENU, VALUE_SELECT | 0);
        Choose(ID_LIST, VALUE_SELECT2 | 0, [] { return TopWindow() != Floor().menu_; });
        ReadOn(TYPE_BUILD);
        // The entry has to be in one of the tabs, as nothing else ends this search.
        int tab = 0;
        while (!buildList_[tab].Contains(entry)) ++tab;
        Click(ID_DLGSEL, VALUE_BUILDCATEGORY | tab);
        // One notch of the wheel for each row above the entry's, with a frame between them. If a
        // row held three cells, index 7 would lie in row 2 and take two notches.
        for (int row = buildList_[tab].IndexOf(entry) / BUILD_COLUMNS; row > 0; --row) {
            driver.Step();
            driver.Wheel(-1);
        }
        Choose(ID_SLIST_2LINE, VALUE_SELECT | buildList_[tab].IndexOf(entry),
               [] { return Floor().state_ == GameForm::STATE_BUILD; });
        ReadOn();
    }

    // Brings the tile into view, points at it and confirms.
    void UseToolOn(Point tile) {
        // The view is set one tile step left of the target, so the click itself has to bring the
        // cursor there.
        const Point at = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(tile));
        GameForm::SetCameraPosition(at.X - Map::STEP_W, at.Y);
        Look();
        // Measures from the camera's actual position, since the view may be held at the floor's
        // edge. Camera y grows upwards and screen y downwards, hence the minus: a tile 10 units
        // right of and 10 above the camera is clicked at 670, 330.
        driver.Click({kCentre.x + kPixelsPerUnit * (static_cast<float>(at.X) - Camera::pos.x_),
                      kCentre.y - kPixelsPerUnit * (static_cast<float>(at.Y) - Camera::pos.y_)});
        Look(30);
        ASSERT_EQ(Camera::camera_address, tile);
        Click(ID_KEYCLICK, KEYID_SELECT);
        ReadOn();
    }

    static Point FreeTile() {
        for (const lab::Spot& spot : lab::FindSpots()) {
            if (!Map::GetMachineAt(spot.address)) return spot.address;
        }
        // GiveUp does not return, so no tile has to be returned here.
        lab::GiveUp("leave a tile free");
    }

    void SetUpStore() {
        Click(ID_TITLEMENU, TitleForm::MENU_START);
        Click(ID_DLGSEL, VALUE_SELECT | TitleForm::SAVETYPE_MANUAL);
        const int face = GuestData::GetHeroData(0)->gender_;
        // The answers are queued before the fields are clicked. Each prompt uses one up, so the
        // count falling from two to one, then to none, shows that the field was taken.
        driver.Prompts().textAnswers = {{true, "Coin Cove"}, {true, "Sam"}};
        for (const int entry : {NewGameWindow::STORE_NAME, NewGameWindow::MANAGER_NAME}) {
            const std::size_t left = driver.Prompts().textAnswers.size();
            Choose(ID_SLIST, VALUE_SELECT | entry, [&] { return driver.Prompts().textAnswers.size() < left; });
        }
        Click(ID_SLIST, VALUE_SELECT | NewGameWindow::FACE);
        Click(ID_ARROW, KEYID_LEFT);
        EXPECT_NE(GuestData::GetHeroData(0)->gender_, face);
        Choose(ID_SLIST, VALUE_SELECT | NewGameWindow::START,
               [] { return TopWindow()->page_ == NewGameWindow::WELCOME; });

        Look(100);
        ASSERT_TRUE(SubForm::Is_topForm_subFormAndType(TYPE_TALK));
        ReadOn();
        EXPECT_TRUE(App().GetStoreName().StartsWith("Coin Cove"));
        EXPECT_TRUE(GuestData::GetHeroData(0)->name_.StartsWith("Sam"));
        // The first corner is the player's own find, and its talk waits for it.
        EXPECT_FALSE(App().CheckAlreadyEvent(EVENT_INIT_SPCORNER));
    }

    void BuildTurnMoveAndRemove() {
        const Ref<GameData> kind = GameData::data_shotingData;
        const Point first = FreeTile();
        const std::int64_t money = App().GetMoney();
        TakeFromBuildList(kind->id_);
        Click(ID_KEYCLICK, KEYID_SOFT1);
        UseToolOn(first);
        ASSERT_TRUE(Map::GetMachineAt(first));
        EXPECT_EQ(Map::GetMachineAt(first)->mapchipFrame_, 1);
        EXPECT_EQ(App().GetMoney(), money - kind->Get_buildCost());
        // The first tile is occupied by now, so this search finds another one.
        const Point second = FreeTile();
        UseToolOn(second);
        ClickRightSoftKey();
        ReadOn();

        TakeFromBuildList(GameData::TENANTID_DESTRUCT);
        // Removing this machine also frees the tile that the move below needs as its target.
        UseToolOn(second);
        EXPECT_FALSE(Map::GetMachineAt(second));
        ClickRightSoftKey();
        ReadOn();

        Store().OnEventFlg(EVENTFLG_MOVETENANT);  // A present for the first extension.
        TakeFromBuildList(GameData::TENANTID_MOVE);
        // The first use picks the machine up and the second puts it down.
        UseToolOn(first);
        UseToolOn(second);
        EXPECT_FALSE(Map::GetMachineAt(first));
        EXPECT_TRUE(Map::GetMachineAt(second));
        ClickRightSoftKey();
        ReadOn();
    }

    void LayFloor() {
        const Ref<GameData> floor = GameData::GetGame(GameData::gameData_initBaseRoad->id_ + 1);
        const Point tile = FreeTile();
        TakeFromBuildList(floor->id_);
        // The first use sets one corner and the second lays the stretch between them, here two
        // tiles, which the count below confirms.
        UseToolOn(tile);
        UseToolOn(tile + Point(0, 1));
        EXPECT_EQ(floor->Get_massNum(), 2);
        ClickRightSoftKey();
        ReadOn();
    }

    void DragAndZoom() {
        Look();
        const float before = Camera::pos.x_;
        driver.Drag({700, 600}, {640, 600});
        EXPECT_NE(Camera::pos.x_, before);
        ReadOn();
        driver.Step();
        driver.Wheel(5);
        Look();
        // The scale is a percentage, with 100 as the size before zooming.
        EXPECT_GT(Floor().scale_, 100);
    }

    void PlayUntilNextMonth() {
        const int month = App().GetMonth();
        const SaveSlot autoSave = {0, true};
        const int autoSaveDate = App().sysSave_->ints[autoSave.DateIndex()];
        bool sawReport = false;
        while (App().GetMonth() == month) {
            lab::Skim(driver);
            if (TopWindow()) ReadOn();
            // The report's state is sampled on every turn and kept once seen, because it need not
            // last until the month changes.
            sawReport |= Store().paramI_[PARAMI_ENDMONTH_STATE] != 0;
        }
        // The month was read before the loop, so this is the record of the month just finished.
        EXPECT_GT(Store().records_[month][RECORD_ID_GAMEMACHINE][RECORD_INCOME], 0);
        EXPECT_TRUE(Store().Is_storeOpenState(STORE_OPENSTATE_CLOSE));
        EXPECT_TRUE(sawReport);
        EXPECT_NE(App().sysSave_->ints[autoSave.DateIndex()], autoSaveDate) << "the month's auto save";
    }

    void AwaitTitle() {
        Look(2);
        ASSERT_TRUE(driver.StepUntil([] { return lab::IsOnTop(FORMID_TITLE); }));
    }

    // A process holds one application, so the restart is its boot form's.
    void RestartAndContinue() {
        const int machines = Store().gameMachineList_.Size();
        // Overwrites the running game, so the old store name and machine count can only come back
        // from the save.
        App().NewGame(1, "Forgotten");
        FormManager::GetInstance().ChangeCurrentForm(App().frmBoot_);
        AwaitTitle();

        Click(LanguageForm::BUTTON_ID, LanguageForm::BUTTON_VALUE);
        Look();
        ClickKey(Canvas::KEY_UP);
        ClickKey(Canvas::KEY_SELECT);
        AwaitTitle();
        EXPECT_FALSE(Language::English());

        Click(ID_TITLEMENU, TitleForm::MENU_START);
        Click(ID_DLGPAGE, KEYID_LEFT);
        Click(ID_DLGSEL, VALUE_SELECT | TitleForm::SAVETYPE_SUSPEND);
        ASSERT_TRUE(lab::IsOnTop(FORMID_GAME));
        EXPECT_TRUE(App().GetStoreName().StartsWith("Coin Cove"));
        EXPECT_EQ(Store().gameMachineList_.Size(), machines);
    }

    // The last entry of the system category lies below the four rows in view.
    void QuitFromTheMenu() {
        // Entries count from zero: the four rows in view are 0 to 3, and entry 4 shows only after
        // the scroll bar is dragged down.
        constexpr int kSystem = 4;
        constexpr int kQuit = 4;
        ReadOn();
        ClickRightSoftKey();
        Click(ID_MAINMENU, VALUE_SELECT | kSystem);
        Look();
        driver.Drag({978, 150}, {978, 600});  // the scroll bar
        Choose(ID_SLIST, VALUE_SELECT2 | kQuit, [] { return TopWindow() && TopWindow()->type_ == TYPE_DIALOG; });
        // The choice counts as taken once the application has stopped running.
        Choose(ID_DLGSEL, VALUE_SELECT | 0, [&] { return !driver.IsRunning(); });
        EXPECT_EQ(FormManager::GetInstance().GetFormsNum(), 0);
    }
};

TEST_F(FirstDay, FromTheTitleToTheNextMorningAndBack) {
    Boot();
    // A fatal assertion leaves only the function it stands in, so the wrapper is needed to end the
    // test before later stages run on a broken store.
    ASSERT_NO_FATAL_FAILURE(SetUpStore());
    ASSERT_NO_FATAL_FAILURE(BuildTurnMoveAndRemove());
    ASSERT_NO_FATAL_FAILURE(LayFloor());
    DragAndZoom();
    PlayUntilNextMonth();
    RestartAndContinue();
    QuitFromTheMenu();
    EXPECT_EQ(driver.ErrorCount(), 0);
}

}  // namespace
}  // namespace brix::game

// A machine's windows and the shop, played by their keys in the running game.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/keys.h"
#include "framework/base/point.h"
#include "framework/forms/surface_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/media/image.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_base.h"
#include "framework/media/sound_player.h"
#include "game/app/app_data.h"
#include "game/app/draw/window_colors.h"
#include "game/app/form_manager.h"
#include "game/app/soft_label.h"
#include "game/app/touch_ids.h"
#include "game/app/translate.h"
#include "game/app/window_kind.h"
#include "game/data/game_data.h"
#include "game/data/high_score_ranking_data.h"
#include "game/data/item_data.h"
#include "game/data/row_queries.h"
#include "game/data/shop_list.h"
#include "game/data/sp_corner_data.h"
#include "game/data/test_log.h"
#include "game/screens/game_form.h"
#include "game/screens/game_view.h"
#include "game/sim/game_machine.h"
#include "game/state/shop_help_line.h"
#include "game/state/user_data.h"
#include "game/windows/machines/development_windows.h"
#include "game/windows/machines/item_show_window.h"
#include "game/windows/menus/main_menu_window.h"
#include "game/windows/menus/menu_id.h"
#include "game/windows/store/machine_list_window.h"
#include "game/windows/sub_form.h"
#include "game/windows/tables/store_tables.h"
#include "game/windows/widgets/machine_figures.h"
#include "game/windows/widgets/window_input.h"
#include "ids/events.h"
#include "ids/sound.h"
#include "lab/play/controls.h"
#include "lab/play/looks.h"
#include "lab/play/staged_game.h"
#include "support/easel_test.h"
#include "support/game_test.h"
#include "support/overlap.h"
#include "support/prize_crane.h"

namespace brix::game {
namespace {

TEST(CountUp, ItsLengthFollowsTheStepAndATapEndsTheCount) {
    constexpr int kAroundTheCount = 1 + 15 + 10 + 12 + 12 + 6;
    for (const auto& [step, frames] : {std::pair{0, 1}, {5, 10}, {30, 30}, {200, 45}, {-20, 1}}) {
        CountUp countUp;
        countUp.Init_effValue({{100, 100 + step, step}});
        int steps = 1;
        while (!countUp.Update_effValue(false)) ++steps;
        EXPECT_EQ(steps, kAroundTheCount + frames) << step;
        EXPECT_EQ(countUp.effValue_[0].shown, 100 + step);
    }

    CountUp hurried;
    hurried.Init_effValue({{0, 200, 200}});
    for (int i = 0; i < 1 + 15 + 1 + 12 + 1; ++i) EXPECT_FALSE(hurried.Update_effValue(true));
    EXPECT_EQ(hurried.effValue_[0].shown, 200);
}

// The rows count one unit a frame each here; a tap part-way lands every row on its goal, whatever it showed.
TEST(CountUp, ATapPartWayThroughTheCountLandsOnEveryGoal) {
    CountUp countUp;
    countUp.Init_effValue({{86, 131, 45}, {72, 97, 25}, {95, 100, 25}});
    while (countUp.effValue_[0].shown != 109) ASSERT_FALSE(countUp.Update_effValue(false));
    EXPECT_EQ(countUp.effValue_[1].shown, 95);
    EXPECT_EQ(countUp.effValue_[2].shown, 100);

    EXPECT_FALSE(countUp.Update_effValue(true));
    for (const auto& [row, goal] : {std::pair{0, 131}, {1, 97}, {2, 100}}) {
        EXPECT_EQ(countUp.effValue_[row].shown, goal) << row;
    }
    int steps = 0;
    while (!countUp.Update_effValue(false)) ++steps;
    EXPECT_EQ(steps, 12 + 5);
    EXPECT_EQ(countUp.effValue_[0].shown, 131);
}

using test::BuildCrane;

class MachineWindows : public test::GameTest {
protected:
    void SetUp() override { StartNewGame(); }
    void TearDown() override { EXPECT_EQ(driver.ErrorCount(), 0); }

    static void SetMoney(int money) { App().AddMoney(money - static_cast<int>(App().GetMoney()), RECORD_ID_SHOP); }
    // No item held but `count` of a part that raises a machine's fun; that part.
    static Ref<ItemData> HoldOnlyAPart(int count) {
        for (const Ref<ItemData>& item : App().itemData_) item->haveNum_ = 0;
        const Ref<ItemData> part =
            FindRow(App().itemData_, [](const ItemData& item) { return item.tenantItemUp_[1] > 0; });
        if (part) part->haveNum_ = count;
        return part;
    }

    // A new game with money to spend and `tickets`, holding no item but three of a part that raises a machine's fun.
    Ref<ItemData> StartHoldingThreeOfAPart(int tickets) {
        StartNewGame();
        SetMoney(1'000'000);
        Store().researchPoint_[RESEARCHPOINT_TICKET] = tickets;
        return HoldOnlyAPart(3);
    }
    static Ref<GameMachine> FirstGame() {
        for (const Ref<GameMachine>& machine : Store().gameMachineList_) {
            if (machine->Get_gameData()->IsPlayed()) return machine;
        }
        return nullptr;
    }

    Ref<SubForm> OpenKind(int kind, int value1 = 0) { return Open(MakeRef<SubForm>(kind, value1)); }
    Ref<SubForm> OpenOn(int kind, const Ref<GameMachine>& machine) {
        const auto window = MakeRef<SubForm>(kind);
        window->gameMachine_ = machine;
        window->gameData_ = machine->Get_gameData();
        return Open(window);
    }
    // A point of the top window's own square, which the usual screen shows at three times the size; with no window on
    // top, of the square centred on the screen, where a popup stands.
    static lab::Driver::Vec2 At(int x, int y) {
        const Ref<SubForm> top = TopWindow();
        if (!top) return {640 + 3.0f * (x - SubForm::BOX_SIZE / 2), 3.0f * y};
        return {3.0f * (top->GetBoxLeft() + x), 3.0f * y};
    }
    void ClickAt(int x, int y) {
        driver.Click(At(x, y));
        driver.Step(3);
    }
    // One press of Enter, or a click at the point, and the frames until the next.
    void PressOrClick(bool click, lab::Driver::Vec2 at, int framesApart) {
        if (click) {
            driver.Click(at);
        } else {
            driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = true});
            driver.Send(engine::KeyInput{.code = engine::key::RETURN, .down = false});
        }
        driver.Step(framesApart);
    }
    // Whether the settled frame draws this text whole.
    bool Shows(const String& text) {
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what == text) return true;
        }
        return false;
    }
    // The plain step that chooses a row on a list that came back from a purchase: an arrow, or for the mouse the wheel.
    void ChooseARow(bool mouse) {
        if (mouse) {
            driver.Wheel(-1);
            driver.Step(3);
        } else {
            driver.Press(engine::key::DOWN);  // the keyboard's, which ends a hold of the confirm keys
            driver.Step(2);
        }
    }
    // The ways a player presses on past a purchase's message, by Enter or by clicks at one spot, at a quick and at a
    // slow hand's pace: each is run on a fresh game, with whether those are clicks as far apart as a player's own,
    // further than the slowest beat of reading that the windows follow, and the press that the pace makes at the point.
    template <typename Body>
    void ForEachWayToPressOn(lab::Driver::Vec2 at, int quick, int slow, Body body) {
        for (const bool click : {false, true}) {
            for (const int framesApart : {quick, slow}) {
                SCOPED_TRACE(testing::Message() << (click ? "clicks " : "Enters ") << framesApart << " frames apart");
                StartNewGame();
                const bool ownClicks = click && framesApart * kFrameMillis >= kOwnClicksMillis;
                body(click, ownClicks, [&, click, framesApart] { PressOrClick(click, at, framesApart); });
            }
        }
    }
    // Clicks as far apart as a player's own reach the list that a purchase's show leaves: the first chooses the row
    // under it and spends nothing, the next spends on that row.
    template <typename Press, typename Spent>
    void ExpectOwnClicksChooseAndThenSpend(const Ref<SubForm>& list, int row, const Press& press, const Spent& spent) {
        ASSERT_EQ(TopWindow(), list);
        EXPECT_EQ(list->select_, kNoRow);
        press();
        EXPECT_EQ(list->select_, row);
        EXPECT_FALSE(spent());
        press();
        EXPECT_TRUE(spent());
    }
    // The lists that buy or use at a click, the show that a purchase there brings, and a spot of the list's own square
    // on the row that a click there chooses as that show closes.
    struct ListThatSpends {
        const char* list;
        int kind;
        int show;
        int spotX, spotY, row;
    };
    static constexpr ListThatSpends kListsThatSpendAtAClick[] = {
        {"the merchant's machines", TYPE_SHOPPING_GAME, TYPE_GET_OBJ, 161, 107, 0},
        {"the ticket shop", TYPE_TICKET_SHOP, TYPE_GET_INSTALL_BONUS, 120, 123, 2},
        {"the items to use on a machine", TYPE_TENANT_INFO_ITEMSELECT, TYPE_TENANT_ITEM_ANIME, 120, 98, 0}};
    static constexpr int kLook = 64;  // frames of 50 ms, longer than the slowest beat of reading
    // Clicks at `spot` that go on `beat` frames apart in the list that a purchase's show has just left: six of them
    // choose and spend nothing; after a look, a click chooses `row` and the next spends on it.
    template <typename Spent>
    void ExpectClicksAtTheBeatActOnNothing(const Ref<SubForm>& list, lab::Driver::Vec2 spot, int beat, int row,
                                           const Spent& spent) {
        ASSERT_EQ(TopWindow(), list);
        for (int clicks = 1; clicks <= 6; ++clicks) {
            PressOrClick(true, spot, beat);
            EXPECT_FALSE(spent()) << clicks << " clicks";
            EXPECT_EQ(list->select_, kNoRow) << clicks << " clicks";
        }
        driver.Step(kLook - beat);
        ExpectOwnClicksChooseAndThenSpend(
            list, row, [&] { PressOrClick(true, spot, kLook); }, spent);
    }
    // A press on the row chosen in a list that spends at it: Enter spends at once, and a click marks the row first, as
    // a finger's tap does, so that the next click on it spends.
    template <typename Press>
    static void PressOnTheChosenRow(bool click, const Press& press) {
        if (click) press();
        press();
    }
    // Clicks at one spot are held while they keep coming at the pace of reading; a rest lets them go.
    void Rest() { driver.Step(SubForm::TALK_PACE_MILLIS / kFrameMillis + 2); }
    static constexpr int kFrameMillis = 50;
    static constexpr int kOwnClicksMillis = 3000;
    // Presses on that must buy nothing more, however many.
    template <typename Press>
    void ExpectPressesBuyNothing(const Press& press) {
        constexpr int kPresses = 5;
        const auto money = App().GetMoney();
        for (int i = 1; i <= kPresses; ++i) {
            press();
            EXPECT_EQ(App().GetMoney(), money) << i << " presses";
        }
    }
    // Presses select until a window of that kind, or with -1 none, is on top.
    void ReadOnTo(int kind) {
        for (int i = 0; i < 100 && TopKind() != kind; ++i) ClickKey(kSelect);
        ASSERT_EQ(TopKind(), kind);
    }
};

// What the looks find touching in the next two painted frames: the windows' words and pictures that meet with no
// pixel between them.
std::string TouchingInTheNextFrames(lab::Driver& driver) {
    lab::looks::Begin();
    driver.Step(2);
    std::string touching;
    for (const std::string& overlap : lab::looks::InspectPainted().overlaps) {
        if (overlap.find("touches") != std::string::npos) touching += overlap + "; ";
    }
    return touching;
}

// Near a square the view's scale brings the window's fonts to most of a pixel past a whole size, and the screen shows
// them at the size below: a word's whole width had lost nearly the unit between it and what its layout sets after or
// before it, "Tough" against its rank and 種 against the count before it. There the layout is that of every other
// scale and they stand clear.
class WordsAndTheirIconsNearASquare : public test::GameTest, public testing::WithParamInterface<const char*> {
protected:
    WordsAndTheirIconsNearASquare() : GameTest({.width = 720, .height = 720, .language = GetParam()}) {}
};

TEST_P(WordsAndTheirIconsNearASquare, StandClear) {
    StartNewGame();
    const auto setting = MakeRef<SubForm>(TYPE_TENANT_SETUP_CHANGE);
    setting->machineList_ = Store().gameMachineList_;
    setting->gameMachine_ = setting->machineList_[0];
    setting->gameData_ = setting->gameMachine_->Get_gameData();
    const auto guests = [this] {
        Open(MakeRef<SubForm>(TYPE_INFO_GUESTLIST));
        // The page of the guests' records.
        for (int page = 1; page < 3; ++page) Press({kRight});
    };
    const std::pair<const char*, std::function<void()>> windows[] = {
        {"a machine's setting", [&] { Open(setting); }},
        {"the guests' records", guests},
    };
    for (const auto& [what, open] : windows) {
        SCOPED_TRACE(what);
        open();
        driver.Step(4);
        EXPECT_EQ(TouchingInTheNextFrames(driver), "");
        MediaDiagnostics::KeepMarks(false);
        FormManager::GetInstance().Push(MakeRef<SubForm>(TYPE_CHANGE_MAINFORM));
        ASSERT_TRUE(driver.StepUntil([] { return !TopWindow(); }, 100));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WordsAndTheirIconsNearASquare, testing::Values("en", "ja"));

// At 1024 x 768 the longest medal game's name, ダービードリーム, filled the room that the machine's page gives it to
// the column where the year's heading, 枚数, starts, and the two read as one word. Every medal game's name stands clear
// of the heading after it, in both languages.
class MachineNameLooks : public test::GameTest, public testing::WithParamInterface<const char*> {
protected:
    MachineNameLooks() : GameTest({.width = 1024, .height = 768, .language = GetParam()}) {}
};

TEST_P(MachineNameLooks, StandsClearOfTheYearsHeading) {
    StartNewGame();
    ASSERT_FALSE(Store().gameMachineList_.IsEmpty());
    const Ref<GameMachine> machine = Store().gameMachineList_[0];
    int shown = 0;
    for (const Ref<GameData>& game : App().gameData_) {
        if (game->playHow_ != GameData::PLAYHOW_MEDAL || !game->Is_playInfo_gameMachine() || !game->IsPlayed())
            continue;
        SCOPED_TRACE(game->name_.ToUtf8());
        // The page draws the game that the machine plays.
        machine->gameDataId_ = game->id_;
        const auto window = MakeRef<SubForm>(TYPE_TENANT_INFO_NEWVER);
        window->gameMachine_ = machine;
        window->gameData_ = game;
        Open(window);
        driver.Step(4);
        EXPECT_EQ(TouchingInTheNextFrames(driver), "");
        lab::DiscardWindows(driver);
        ++shown;
    }
    EXPECT_GE(shown, 2);
}

INSTANTIATE_TEST_SUITE_P(Languages, MachineNameLooks, testing::Values("en", "ja"));

// At two and a quarter times, as on a 540 wide upright screen, a development's gains set their ranks one unit after
// the names, and the last letter of 1ﾌﾟﾚｲ met its rank.
class DevelopmentGainsLooks : public test::GameTest, public testing::WithParamInterface<const char*> {
protected:
    DevelopmentGainsLooks() : GameTest({.width = 540, .height = 960, .language = GetParam()}) {}
};

TEST_P(DevelopmentGainsLooks, NamesStandClearOfTheirRanks) {
    StartNewGame();
    const auto game =
        std::ranges::find_if(App().gameData_, [](const Ref<GameData>& row) { return row->Is_playInfo_gameMachine(); });
    ASSERT_NE(game, App().gameData_.end());
    Store().develParam_[DEVELPARAM_GAMEDATAID] = (*game)->id_;
    Open(MakeRef<SubForm>(TYPE_DEVEL_NV_PARAMUP2));
    // Past the figures' count, where the page stands still.
    driver.Step(120);
    EXPECT_EQ(TouchingInTheNextFrames(driver), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, DevelopmentGainsLooks, testing::Values("en", "ja"));

TEST_F(MachineWindows, SettingAllMachinesTakesEffectOnlyWhenDecidedAndTheListStepsOnFromIt) {
    const Ref<GameMachine> machine = FirstGame();
    const int usualDifficulty = machine->GetParam(GameData::PARAM_DIFFICULT);
    App().ExecEvent(EVENT_INIT_GAME_SETUP);
    ReadOnTo(TYPE_TALK);
    DismissWindows();
    OpenOn(TYPE_INFO_GAMEMACHINE_SETUP, machine);

    Press({kLeftSoftKey, kRight, kBack, kLeft, kSelect});
    ReadOnTo(TYPE_INFO_GAMEMACHINE_SETUP);
    EXPECT_EQ(machine->difficultSetting_, 2);

    Press({kLeftSoftKey, kRight, kRight, kDown, kSelect});
    EXPECT_EQ(machine->difficultSetting_, 4);
    EXPECT_GT(machine->GetParam(GameData::PARAM_DIFFICULT), usualDifficulty);
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_BUNCH_GMSETUP_HARD));
    EXPECT_FALSE(App().CheckAlreadyEvent(EVENT_BUNCH_GMSETUP_EASY));

    ReadOnTo(TYPE_INFO_GAMEMACHINE_SETUP);
    Press({kRight});
    EXPECT_EQ(machine->difficultSetting_, 0);
}

// A machine's own setting takes each turn of its arrows at once: Escape and Back leave with the level last shown and
// ask nothing, and only OK announces the change. Set All, above, is the one that leaves unchanged.
TEST_F(MachineWindows, AMachinesSettingKeepsEachTurnWhenLeftByEscapeOrBack) {
    const Ref<GameMachine> machine = FirstGame();
    const int usualDifficulty = machine->GetParam(GameData::PARAM_DIFFICULT);
    for (const bool click : {false, true}) {
        const int before = machine->difficultSetting_;
        const Ref<SubForm> window = OpenOn(TYPE_TENANT_SETUP_CHANGE, machine);
        driver.Press(engine::key::RIGHT);
        driver.Step(3);
        driver.Prompts().dialogs.clear();
        if (click) {
            driver.Click({1200, 680});  // Back, in the bottom right corner
        } else {
            driver.Press(engine::key::ESCAPE);
        }
        driver.Step(3);
        EXPECT_FALSE(IsOpen(window)) << click;
        EXPECT_TRUE(driver.Prompts().dialogs.empty()) << click << ": a question on the way out";
        EXPECT_EQ(machine->difficultSetting_, (before + 1) % 5) << click;
    }
    EXPECT_GT(machine->GetParam(GameData::PARAM_DIFFICULT), usualDifficulty);
}

// Opened as a player opens it, by a click on the machine window's Diff. corner after the wheel has walked the window's
// sections, a machine's setting takes the keys from the frame it shows, in either shape: Left and Right turn the
// level, the wheel takes the hand to OK and Up brings it back to the level's row, and Enter on OK announces the level
// and closes. Enter on the level's row does nothing.
TEST_F(MachineWindows, AMachinesSettingOpenedByItsCornerTakesTheKeysAtOnce) {
    const Ref<GameMachine> machine = FirstGame();
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        SCOPED_TRACE(width);
        driver.Resize(width, height);
        const Ref<SubForm> info = OpenOn(TYPE_TENANT_INFO_NEWVER, machine);
        driver.Wheel(-1);
        driver.Step(3);
        ASSERT_EQ(info->page2_, 1);
        driver.Click({width / 16.0f, height - 40.0f});  // Diff., in the bottom left corner
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TENANT_SETUP_CHANGE; }, 10));
        const Ref<SubForm> setting = TopWindow();
        const int before = machine->difficultSetting_;
        const int announced = Store().testLogParam_[TESTLOG_37_DIFFICULTCHANGE_ONE];
        const auto key = [&](int code) {
            driver.Press(code);
            driver.Step(3);
        };

        key(engine::key::RIGHT);
        EXPECT_EQ(machine->difficultSetting_, (before + 1) % 5);
        key(engine::key::RETURN);
        EXPECT_TRUE(IsOpen(setting)) << "Enter on the level's row";
        driver.Wheel(-1);
        driver.Step(3);
        EXPECT_EQ(setting->select_, 1) << "the wheel left the hand on the level's row";
        key(engine::key::UP);
        EXPECT_EQ(setting->select_, 0) << "Up left the hand on OK";
        key(engine::key::LEFT);
        EXPECT_EQ(machine->difficultSetting_, before);
        key(engine::key::DOWN);
        key(engine::key::RETURN);
        EXPECT_FALSE(IsOpen(setting)) << "Enter on OK";
        EXPECT_EQ(Store().testLogParam_[TESTLOG_37_DIFFICULTCHANGE_ONE], announced + 1);
        DismissWindows();
    }
}

// The talk that a machine's setting's OK brings up is one line that the player asked for, and the click that closes
// it is their own: closed where the machine's window shows Use an Item again, a click there half a second or more
// after it opens the item list. Only the second click of a double click on the talk does nothing there. A hand holds
// the button for a frame or two, and the talk closes at the release: the half second runs from the press all the same.
TEST_F(MachineWindows, UseAnItemTakesAClickHalfASecondAfterTheSettingsTalkWasClickedAwayThere) {
    const Ref<GameMachine> machine = FirstGame();
    ASSERT_TRUE(HoldOnlyAPart(3));
    const struct {
        int framesHeld;   // how long the click that closes the talk holds the button down
        int framesAfter;  // from that click's press to the next click there; a frame lasts 50 ms
        bool opens;
    } cases[] = {{0, 4, false}, {3, 9, false}, {3, 10, true}, {3, 11, true},
                 {3, 13, true}, {0, 20, true}, {0, 50, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.framesAfter << " frames after the click held " << c.framesHeld);
        const Ref<SubForm> info = OpenOn(TYPE_TENANT_INFO_NEWVER, machine);
        driver.Step(3);
        const std::optional<engine::Vec2> useAnItem = lab::Driver::FindArea(ID_DLGSEL, VALUE_SELECT | 0);
        ASSERT_TRUE(useAnItem);
        driver.Click({1280 / 16.0f, 720 - 40.0f});  // Diff., in the bottom left corner
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TENANT_SETUP_CHANGE; }, 10));
        driver.Step(10);
        const std::optional<engine::Vec2> ok = lab::Driver::FindArea(ID_DLGSEL, VALUE_SELECT | 1);
        ASSERT_TRUE(ok);
        driver.Click(*ok);
        ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 10));
        driver.Step(40);  // the line is read
        driver.Send(engine::MouseMoveInput{*useAnItem});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        driver.Step(c.framesHeld + 1);
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        ASSERT_TRUE(driver.StepUntil([&] { return TopWindow() == info; }, 10));
        driver.Step(c.framesAfter - c.framesHeld - 3);
        driver.Click(*useAnItem);
        driver.Step(3);
        // Taken, the click brings the item list and its word up over the window.
        EXPECT_EQ(!(TopWindow() == info), c.opens) << "the click on Use an Item";
        DismissWindows();
        driver.Step(5);
    }
}

// The machine's window and the machine list head its money "年間利益": this year's takings less its upkeep. What it
// took in the years before draws nothing there, and what it takes this year does.
TEST_F(MachineWindows, TheYearlyProfitIsThisYearsAlone) {
    const Ref<GameMachine> machine = FirstGame();
    ASSERT_TRUE(machine);
    const int month = App().GetMonth();
    const auto figure = [&](int left, int top, int right, int bottom) {
        driver.Step(3);
        const engine::Bitmap shot = lab::Driver::Screenshot();
        std::vector<int> pixels;
        for (int y = static_cast<int>(At(left, top).y); y < static_cast<int>(At(left, bottom).y); ++y) {
            for (int x = static_cast<int>(At(left, top).x); x < static_cast<int>(At(right, top).x); ++x) {
                const engine::Color pixel = shot.At(x, y);
                pixels.push_back(Graphics::GetColorOfRGB(pixel.r, pixel.g, pixel.b));
            }
        }
        return pixels;
    };
    struct Place {
        int kind, left, top, right, bottom;
    };
    for (const Place& place :
         {Place{TYPE_TENANT_INFO_NEWVER, 130, 62, 224, 84}, Place{TYPE_INFO_GAMEMACHINE_NEW, 150, 90, 216, 184}}) {
        SCOPED_TRACE(place.kind);
        machine->RecordReset();
        machine->RecordAddValue(900, month);
        machine->RecordReset();  // a new year
        machine->RecordAddValue(300, month);
        machine->RecordSubValue(100, month);
        const Ref<SubForm> window = OpenOn(place.kind, machine);
        driver.Step(30);
        const std::vector<int> afterYears = figure(place.left, place.top, place.right, place.bottom);
        machine->recordsTotal_ = 300;  // as if built this year
        EXPECT_EQ(figure(place.left, place.top, place.right, place.bottom), afterYears);
        machine->RecordAddValue(500, month);
        EXPECT_NE(figure(place.left, place.top, place.right, place.bottom), afterYears);
        window->Pop();
        driver.Step(5);
    }
}

// Every tab keeps the list's foot and its Move, an empty one too; there Enter and Move leave the list as it is.
TEST_F(MachineWindows, AnEmptyTabOfTheMachineListKeepsItsFootAndMoveAndTheyDoNothing) {
    const Ref<SubForm> list = OpenKind(TYPE_INFO_GAMEMACHINE_NEW);
    const String footer = LT("ｹﾞｰﾑ機を選択してください");
    int empty = 0;
    for (int tab = 0; tab < MachineListWindow::PAGE_COUNT; ++tab, Press({kRight})) {
        SCOPED_TRACE(tab);
        ASSERT_EQ(list->page_, tab);
        const auto marks = SettledFrameMarks();
        EXPECT_TRUE(std::ranges::any_of(marks, [&](const MediaDiagnostics::Mark& mark) {
            return mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what == footer;
        }));
        EXPECT_EQ(list->GetLeftSoftLabel(), String("移動"));
        if (!MachineListWindow::ListMachines(tab).IsEmpty()) continue;
        ++empty;
        Press({kSelect, kLeftSoftKey});
        EXPECT_TRUE(list->IsTop()) << "an empty tab opened or left something";
    }
    EXPECT_GT(empty, 0) << "a new store has a game of every kind";
}

TEST_F(MachineWindows, ArrowsPagesAndRowsAnswerToTheMouse) {
    const Ref<GameMachine> machine = FirstGame();
    const Ref<SubForm> info = OpenOn(TYPE_TENANT_INFO_NEWVER, machine);
    driver.Drag(At(222, 100), At(222, 190));
    EXPECT_EQ(info->page2_, 2);

    OpenOn(TYPE_TENANT_SETUP_CHANGE, machine);
    ClickAt(175, 124);
    EXPECT_EQ(machine->difficultSetting_, 3);
    ClickAt(62, 124);
    EXPECT_EQ(machine->difficultSetting_, 2);

    // The catalogue's cursor follows the pointer as well as the wheel and the keys that stand for it.
    const Ref<SubForm> catalogue = OpenKind(TYPE_INFO_GAMEMALIST_NEW);
    driver.Wheel(-1);
    driver.Step(3);
    Press({kDown});
    EXPECT_EQ(catalogue->select_, 2);
    ClickAt(100, 89 + 22 + 9);
    EXPECT_EQ(catalogue->select_, 1);

    SetMoney(25000);
    OpenKind(TYPE_TICKET_SHOP);
    ClickAt(100, 92);
    EXPECT_EQ(App().GetMoney(), 25000);
    ClickAt(100, 92);
    EXPECT_EQ(App().GetMoney(), 0);
}

TEST_F(MachineWindows, AnItemRaisesAMachineByHowWellItSuitsAndIsUsedUp) {
    const Ref<GameMachine> machine = FirstGame();
    const Ref<GameData> game = machine->Get_gameData();
    for (const Ref<ItemData>& other : App().itemData_) other->haveNum_ = 0;
    const Ref<ItemData> item = App().itemData_[machine->GetUfoItem()];
    item->haveNum_ = 1;
    item->tenantItemUp_ = {30, 4, 3, 0};
    EXPECT_EQ(GetItemRaises(*item, *machine)[0], 30) << "a prize lists no strengths";
    item->itemStrenInfo_ = Array<int>(game->itemStrenType_ + 1);
    using Raises = std::array<int, 3>;
    for (const auto& [combination, expected] : {std::pair{ItemData::TICOMBI_FAIL, Raises{10, 2, 1}},
                                                {ItemData::TICOMBI_SUCCESS_BIG, Raises{60, 8, 6}},
                                                {ItemData::TICOMBI_SUCCESS, Raises{40, 6, 4}}}) {
        item->itemStrenInfo_[game->itemStrenType_] = combination;
        const Table<int, 3> raises = GetItemRaises(*item, *machine);
        EXPECT_EQ((Raises{raises[0], raises[1], raises[2]}), expected);
    }

    const int repute = game->paramI_[GameData::PARAMI_REPUTE] = 0;
    OpenOn(TYPE_TENANT_INFO_ITEMSELECT, machine);
    Press({kSelect});
    ASSERT_EQ(TopKind(), TYPE_TENANT_ITEM_ANIME);
    ReadOnTo(TYPE_TENANT_INFO_ITEMSELECT);
    Press({kSelect});
    EXPECT_EQ(TopKind(), TYPE_TENANT_INFO_ITEMSELECT);
    EXPECT_EQ(item->haveNum_, 0);
    EXPECT_EQ(machine->paramUp_[GameData::PARAM_PRICE], 40);
    EXPECT_EQ(machine->paramUp_[GameData::PARAM_QUALITY], 6);
    EXPECT_EQ(game->paramI_[GameData::PARAMI_REPUTE], repute + 10);
}

// A machine's setting leans its fun and toughness by a share of the figure, so an item's rise comes out a little more
// or less than the raise on some. The show counts each figure up to what the machine then has, which its page reads
// after: three uses in a row on each setting, each from where the last left it.
TEST_F(MachineWindows, AnItemsShowCountsUpToTheFiguresTheMachineThenHas) {
    const Ref<GameMachine> machine = FirstGame();
    ASSERT_TRUE(machine);
    const Ref<ItemData> part = HoldOnlyAPart(0);
    ASSERT_TRUE(part);
    part->tenantItemUp_ = {20, 7, 5, 0};
    for (int setting = 0; setting < GameMachine::kDifficultySettings; ++setting) {
        machine->paramUp_ = {};
        machine->difficultSetting_ = setting;
        part->haveNum_ = 3;
        for (int use = 1; use <= 3; ++use) {
            SCOPED_TRACE(testing::Message() << "setting " << setting << ", use " << use);
            lab::DiscardWindows(driver);
            OpenOn(TYPE_TENANT_INFO_NEWVER, machine);
            const Table<int, 3> before = {machine->GetParam(kRaisedParams[0]), machine->GetParam(kRaisedParams[1]),
                                          machine->GetParam(kRaisedParams[2])};
            OpenOn(TYPE_TENANT_INFO_ITEMSELECT, machine);
            Press({kSelect});
            ASSERT_EQ(TopKind(), TYPE_TENANT_ITEM_ANIME);
            const Vector<CountUp::Row> rows = TopWindow()->GetBehaviour<ItemShowWindow>().GetRows();
            ReadOnTo(TYPE_TENANT_INFO_ITEMSELECT);
            ASSERT_EQ(part->haveNum_, 3 - use);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(rows[i].start, before[i]) << "row " << i;
                EXPECT_EQ(rows[i].goal, machine->GetParam(kRaisedParams[i])) << "row " << i;
            }
        }
    }
}

// The show of an item used on a medal machine counts its rate in medals, as the row's label and the machine's info
// page do: the rate's row wears the medal mark, which the fee of a machine played for money does not.
TEST_F(MachineWindows, AnItemsShowCountsAMedalMachinesRateInMedals) {
    for (const int playHow : {GameData::PLAYHOW_MEDAL, GameData::PLAYHOW_GAMEPLAY}) {
        StartNewGame();
        const Ref<GameMachine> machine = FirstGame();
        for (const Ref<ItemData>& other : App().itemData_) other->haveNum_ = 0;
        const Ref<ItemData> item = App().itemData_[machine->GetUfoItem()];
        item->haveNum_ = 1;
        item->tenantItemUp_ = {30, 4, 3, 0};
        machine->Get_gameData()->playHow_ = playHow;
        OpenOn(TYPE_TENANT_INFO_ITEMSELECT, machine);
        Press({kSelect});
        ASSERT_EQ(TopKind(), TYPE_TENANT_ITEM_ANIME);
        int medals = 0;
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            medals += mark.what.ToUtf8().find("[medal.png]") != std::string::npos;
        }
        const bool isMedal = playHow == GameData::PLAYHOW_MEDAL;
        EXPECT_EQ(medals, isMedal ? 1 : 0) << playHow;
        EXPECT_TRUE(Shows(isMedal ? "Rate" : "Fee")) << playHow;
    }
}

// A player pressing Enter on at a reader's pace, every 1.2 s, through an item's show goes on into the list that the
// show uncovers: the list takes none of those presses for a reader's pace from when it showed, and after that, pressed
// on or after a rest, it still uses nothing, for no row is chosen; an arrow chooses the item again, and Enter then
// uses the next at once.
TEST_F(MachineWindows, EnterPressedOnThroughAnItemsShowUsesNoMoreUntilAnArrowChoosesTheItem) {
    const Ref<GameMachine> machine = FirstGame();
    for (const Ref<ItemData>& other : App().itemData_) other->haveNum_ = 0;
    const Ref<ItemData> part = FindRow(App().itemData_, [](const ItemData& item) { return item.tenantItemUp_[1] > 0; });
    ASSERT_TRUE(part);
    const auto enter = [&] {
        driver.Press(engine::key::RETURN);
        driver.Step(23);  // a frame lasts 50 ms
    };
    for (const bool rests : {true, false}) {
        SCOPED_TRACE(rests ? "a rest" : "pressed on steadily");
        lab::DiscardWindows(driver);
        part->haveNum_ = 2;
        OpenOn(TYPE_TENANT_INFO_ITEMSELECT, machine);
        enter();
        ASSERT_EQ(part->haveNum_, 1);
        for (int i = 0; i < 40 && TopKind() == TYPE_TENANT_ITEM_ANIME; ++i) enter();
        ASSERT_EQ(TopKind(), TYPE_TENANT_INFO_ITEMSELECT);
        // The list showed as the last press closed the show, a press's interval ago.
        const std::int64_t shown = engine::Clock::UtcMillis() - 1200;
        const int pressedFor = rests ? SubForm::TALK_PACE_MILLIS : 4 * SubForm::TALK_PACE_MILLIS;
        while (engine::Clock::UtcMillis() - shown < pressedFor) {
            const std::int64_t pressedAt = engine::Clock::UtcMillis() - shown;
            enter();
            ASSERT_EQ(TopKind(), TYPE_TENANT_INFO_ITEMSELECT) << pressedAt << " ms past the show";
            ASSERT_EQ(part->haveNum_, 1) << pressedAt << " ms past the show";
        }
        if (rests) {
            driver.Step(40);
            driver.Press(engine::key::RETURN);
            driver.Step(3);
        } else {
            enter();
        }
        EXPECT_EQ(part->haveNum_, 1);
        driver.Press(engine::key::DOWN);
        driver.Step(3);
        driver.Press(engine::key::RETURN);
        driver.Step(3);
        EXPECT_EQ(part->haveNum_, 0);
    }
}

// The machine's window starts on Use an Item and its list on the first item, so z or Enter kept up at a reader's pace
// from the machine, as through the talk that comes before it, would use that item unseen. However many come, each
// within a reader's pace of the last, the list takes none of them; the first after a rest uses the item.
TEST_F(MachineWindows, EntersKeptUpFromTheMachinesWindowUseNoItemUntilTheyRest) {
    const Ref<GameMachine> machine = FirstGame();
    for (const Ref<ItemData>& other : App().itemData_) other->haveNum_ = 0;
    const Ref<ItemData> part = FindRow(App().itemData_, [](const ItemData& item) { return item.tenantItemUp_[1] > 0; });
    ASSERT_TRUE(part);
    for (const int framesApart : {8, 17, 27}) {  // 0.45, 0.9 and 1.4 s: a frame lasts 50 ms
        SCOPED_TRACE(testing::Message() << framesApart << " frames apart");
        lab::DiscardWindows(driver);
        part->haveNum_ = 2;
        OpenOn(TYPE_TENANT_INFO_NEWVER, machine);
        for (int i = 1; i <= 10; ++i) {
            PressOrClick(false, {}, framesApart);
            EXPECT_EQ(part->haveNum_, 2) << i << " presses";
        }
        EXPECT_EQ(TopKind(), TYPE_TENANT_INFO_ITEMSELECT);
        Rest();
        PressOrClick(false, {}, 3);
        EXPECT_EQ(part->haveNum_, 1) << "Enter after a rest uses the item";
    }
}

// A player who watches an item's show to its end and rests there before closing it with Enter reads on at their own
// pace: Enter pressed again a second later was still meant for the show, and uses nothing from the list it uncovered.
TEST_F(MachineWindows, EnterPressedAfterClosingAWatchedItemsShowUsesNoMore) {
    const Ref<GameMachine> machine = FirstGame();
    const Ref<ItemData> part = HoldOnlyAPart(2);
    ASSERT_TRUE(part);
    OpenOn(TYPE_TENANT_INFO_ITEMSELECT, machine);
    driver.Press(engine::key::RETURN);
    driver.Step(3);
    ASSERT_EQ(TopKind(), TYPE_TENANT_ITEM_ANIME);
    ASSERT_EQ(part->haveNum_, 1);
    driver.Step(200);  // the show plays out, and the player rests on it for a while
    ASSERT_EQ(TopKind(), TYPE_TENANT_ITEM_ANIME);
    driver.Press(engine::key::RETURN);
    driver.Step(3);
    ASSERT_EQ(TopKind(), TYPE_TENANT_INFO_ITEMSELECT);
    driver.Step(17);  // a frame lasts 50 ms
    driver.Press(engine::key::RETURN);
    driver.Step(3);
    EXPECT_EQ(TopKind(), TYPE_TENANT_INFO_ITEMSELECT);
    EXPECT_EQ(part->haveNum_, 1);
}

// An item is used at one press, with no question, and its show takes a press or two to get past. However many presses
// a reader makes past the show, by Enter or by clicks at the item's row at a reader's pace, they use no second item:
// the list comes back with no row chosen and says how to choose one. An arrow, or for the mouse the wheel, chooses the
// item just used, and Enter uses it, or a click marks it and the next uses it. Clicks further apart are the player's
// own: one chooses the row, the next uses it.
TEST_F(MachineWindows, PressesToGetPastAnItemsShowUseNoMore) {
    constexpr int kRowX = 120;
    constexpr int kFirstRowY = 98;
    ForEachWayToPressOn(At(kRowX, kFirstRowY), 20, 64, [&](bool click, bool ownClicks, const auto& press) {
        for (const Ref<ItemData>& other : App().itemData_) other->haveNum_ = 0;
        const Ref<ItemData> part =
            FindRow(App().itemData_, [](const ItemData& item) { return item.tenantItemUp_[1] > 0; });
        ASSERT_TRUE(part);
        part->haveNum_ = 3;
        const Ref<SubForm> list = OpenOn(TYPE_TENANT_INFO_ITEMSELECT, FirstGame());
        PressOnTheChosenRow(click, press);
        ASSERT_EQ(TopKind(), TYPE_TENANT_ITEM_ANIME);
        for (int presses = 0; presses < 30 && TopKind() == TYPE_TENANT_ITEM_ANIME; ++presses) press();
        ASSERT_EQ(TopKind(), TYPE_TENANT_INFO_ITEMSELECT);
        if (ownClicks) {
            return ExpectOwnClicksChooseAndThenSpend(list, 0, press, [&] { return part->haveNum_ < 2; });
        }
        for (int i = 1; i <= 5; ++i) {
            press();
            EXPECT_EQ(part->haveNum_, 2) << i << " presses";
        }
        EXPECT_EQ(TopKind(), TYPE_TENANT_INFO_ITEMSELECT);
        EXPECT_EQ(list->select_, kNoRow);
        EXPECT_TRUE(Shows(LT(RowAfterPurchase::kHowToChooseARow)));
        ChooseARow(click);
        EXPECT_EQ(list->select_, 0);
        EXPECT_FALSE(Shows(LT(RowAfterPurchase::kHowToChooseARow)));
        if (click) Rest();
        PressOnTheChosenRow(click, press);
        EXPECT_EQ(part->haveNum_, 1);
        EXPECT_EQ(TopKind(), TYPE_TENANT_ITEM_ANIME);
    });
}

// Once the last copy of the only item held has been used, nothing in the list can be used: it comes back standing on
// that item, its 0 grey, and its foot asks for no choice that could do nothing; Enter on it still uses nothing.
TEST_F(MachineWindows, TheListAsksForNoChoiceOnceNothingIsLeftToUse) {
    const Ref<ItemData> part = HoldOnlyAPart(1);
    ASSERT_TRUE(part);
    const Ref<SubForm> list = OpenOn(TYPE_TENANT_INFO_ITEMSELECT, FirstGame());
    Press({kSelect});
    ASSERT_EQ(TopKind(), TYPE_TENANT_ITEM_ANIME);
    ReadOnTo(TYPE_TENANT_INFO_ITEMSELECT);
    ASSERT_EQ(part->haveNum_, 0);
    EXPECT_EQ(list->select_, 0);
    EXPECT_FALSE(Shows(LT(RowAfterPurchase::kHowToChooseARow)));
    Rest();
    Press({kSelect});
    EXPECT_EQ(TopKind(), TYPE_TENANT_INFO_ITEMSELECT);
    EXPECT_EQ(part->haveNum_, 0);
}

// The menu's count of items to use holds what a machine's Use an Item list can offer: parts, not crane prizes, which
// no machine's list offers.
TEST_F(MachineWindows, TheMenusCountOfItemsToUseLeavesOutCranePrizes) {
    for (const Ref<ItemData>& other : App().itemData_) other->haveNum_ = 0;
    const Ref<ItemData> part = FindRow(App().itemData_, [](const ItemData& item) { return item.tenantItemUp_[1] > 0; });
    const Ref<ItemData> prize =
        FindRow(App().itemData_, [](const ItemData& item) { return item.ufoItemType_ == ItemData::UFOITEMTYPE_UFO; });
    ASSERT_TRUE(part && prize);
    part->haveNum_ = 2;
    prize->haveNum_ = 40;
    EXPECT_EQ(CountMenuChoices(MENU_ACTION_ITEM), 2);
    EXPECT_FALSE(IsItemOfUse(*prize, *FirstGame()));
}

// The show of an item used and the popup of tickets bought show no Back. Escape and Backspace move them on as a confirm
// does, and no further: the list under the show and the shop under the popup stay open.
TEST_F(MachineWindows, TheShowOfAnItemUsedAndTheTicketsBoughtMoveOnByTheKeysThatGoBack) {
    const auto moveOn = [&](int kind, int key) {
        for (int presses = 0; presses < 60 && TopKind() == kind; ++presses) {
            driver.Press(key);
            driver.Step(3);
        }
    };
    const Ref<GameMachine> machine = FirstGame();
    const Ref<ItemData> part = HoldOnlyAPart(2);
    ASSERT_TRUE(part);
    const auto raised = machine->paramUp_;
    OpenOn(TYPE_TENANT_INFO_ITEMSELECT, machine);
    Press({kSelect});
    ASSERT_EQ(TopKind(), TYPE_TENANT_ITEM_ANIME);
    moveOn(TYPE_TENANT_ITEM_ANIME, engine::key::ESCAPE);
    EXPECT_EQ(TopKind(), TYPE_TENANT_INFO_ITEMSELECT);
    EXPECT_NE(machine->paramUp_, raised) << "moving on grants the rise";
    EXPECT_EQ(part->haveNum_, 1);
    driver.Press(engine::key::ESCAPE);
    driver.Step(3);
    EXPECT_EQ(TopKind(), -1) << "the list has a Back";
    EXPECT_EQ(part->haveNum_, 1);

    SetMoney(10000);
    OpenKind(TYPE_TICKET_SHOP);
    Press({kSelect});
    ASSERT_EQ(TopKind(), TYPE_GET_INSTALL_BONUS);
    const int tickets = Store().Get_researchPoint(RESEARCHPOINT_TICKET);
    moveOn(TYPE_GET_INSTALL_BONUS, engine::key::BACKSPACE);
    EXPECT_EQ(TopKind(), TYPE_TICKET_SHOP);
    EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), tickets) << "nothing more is bought";
}

// A crane's prize raises nothing on a video game, nor does a part that the machine's raises damp to nothing: neither is
// offered, and one that comes to that while the list is open shows that it has no use and is kept.
TEST_F(MachineWindows, AnItemWithoutAUseOnTheMachineIsNeitherOfferedNorSpent) {
    const Ref<GameMachine> machine = FirstGame();
    ASSERT_NE(machine->Get_gameData()->playHow_, GameData::PLAYHOW_UFO);
    for (const Ref<ItemData>& other : App().itemData_) other->haveNum_ = 0;
    const Ref<ItemData> prize = App().itemData_[machine->GetUfoItem()];
    prize->haveNum_ = 18;
    ASSERT_EQ(prize->tenantItemUp_, (Table<int, 4>{}));
    const auto empty = MakeRef<SubForm>(TYPE_TENANT_INFO_ITEMSELECT);
    empty->gameMachine_ = machine;
    empty->gameData_ = machine->Get_gameData();
    FormManager::GetInstance().Push(empty);
    driver.Step(5);
    EXPECT_FALSE(IsOpen(empty)) << "nothing here has a use";
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_ITEM_NONE));
    DismissWindows();

    const Ref<ItemData> part = FindRow(App().itemData_, [](const ItemData& item) { return item.tenantItemUp_[1] > 0; });
    ASSERT_TRUE(part);
    part->haveNum_ = 2;
    OpenOn(TYPE_TENANT_INFO_ITEMSELECT, machine);
    Press({kSelect});
    ASSERT_EQ(TopKind(), TYPE_TENANT_ITEM_ANIME) << "the first row is the part, not the prize before it";
    EXPECT_EQ(part->haveNum_, 1);
    ReadOnTo(TYPE_TENANT_INFO_ITEMSELECT);

    part->tenantItemUp_ = {0, 0, 0, 0};
    const auto raised = machine->paramUp_;
    Press({kDown, kSelect});  // the list comes back from a use with no row chosen
    EXPECT_EQ(TopKind(), TYPE_TENANT_ITEM_ANIME) << "the show tells that it has no use";
    ReadOnTo(TYPE_TENANT_INFO_ITEMSELECT);
    EXPECT_EQ(part->haveNum_, 1);
    EXPECT_EQ(machine->paramUp_, raised);
    EXPECT_EQ(prize->haveNum_, 18);

    part->tenantItemUp_ = {0, 5, -5, 0};
    EXPECT_TRUE(IsItemOfUse(*part, *machine)) << "what it lowers is a use too";
}

// The crane's chosen button at the window's foot keeps clear of the window's lower frame, and the prize's restock
// switch stands on the button's fill, not above it over the box of figures.
TEST_F(MachineWindows, TheCranesButtonsStandInsideTheWindowsFoot) {
    constexpr int kZoom = 3;
    const Ref<GameMachine> crane = BuildCrane();
    ASSERT_TRUE(crane);
    ASSERT_TRUE(App().itemData_[crane->GetUfoItem()]->IsAutoStockChangeAble());
    OpenOn(TYPE_TENANT_INFO_NEWVER, crane);
    driver.Step(3);
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    const engine::Bitmap shot = lab::Driver::Screenshot();
    const auto isFill = [&](int x, int y) {
        const engine::Color pixel = shot.At(x, y);
        return pixel.r == 255 && pixel.g == 153 && pixel.b == 0;
    };
    const auto tag = std::ranges::find_if(marks, [](const MediaDiagnostics::Mark& mark) {
        return mark.what.ToUtf8().find("wnd_itemautostock") != std::string::npos;
    });
    ASSERT_NE(tag, marks.end());
    // Down the column just right of the label, in the button's padding, from the window's foot up to the fill.
    const auto label = std::ranges::find_if(marks, [&](const MediaDiagnostics::Mark& mark) {
        return mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.box.left > tag->box.right &&
               mark.box.top < tag->box.bottom && mark.box.bottom > tag->box.top;
    });
    ASSERT_NE(label, marks.end());
    const int x = static_cast<int>(label->box.right) + kZoom;
    int fillBottom = static_cast<int>(At(0, 230).y);
    while (fillBottom > 0 && !isFill(x, fillBottom)) --fillBottom;
    int fillTop = fillBottom;
    while (isFill(x, fillTop - 1)) --fillTop;
    ASSERT_GT(fillBottom - fillTop, 10 * kZoom);
    EXPECT_GE(tag->box.top, fillTop);
    // Below the fill the window's cream shows for two units before its frame: one read as none.
    const engine::Color body = shot.At(x, fillBottom + 1);
    for (int y = fillBottom + 1; y <= fillBottom + 2 * kZoom; ++y) {
        const engine::Color pixel = shot.At(x, y);
        EXPECT_TRUE(pixel.r == body.r && pixel.g == body.g && pixel.b == body.b && body.r > 200 && body.g > 200) << y;
    }
}

// The crane's two buttons take a click on their plates and a unit round them, but none in the gap between them: each
// reached thirty units towards the other, so that a click on the empty foot between them opened the prizes.
TEST_F(MachineWindows, AClickBetweenACranesButtonsTakesNeither) {
    const Ref<GameMachine> crane = BuildCrane();
    ASSERT_TRUE(crane);
    enum Outcome { NEITHER, PRIZE, ITEM };
    const struct {
        const char* where;
        float fromPrize;  // units right of the prize's plate, or
        float fromItem;   // left of the item's plate, when the first is 0
        Outcome outcome;
    } spots[] = {{"on the prize", -2, 0, PRIZE},
                 {"past the prize's unit", 2, 0, NEITHER},
                 {"in the gap's middle", 0, 0, NEITHER},
                 {"short of the item's unit", 0, 2, NEITHER},
                 {"on the item", 0, -2, ITEM}};
    for (const auto& [where, fromPrize, fromItem, outcome] : spots) {
        const Ref<SubForm> info = OpenOn(TYPE_TENANT_INFO_NEWVER, crane);
        driver.Step(3);
        driver.Click(SpotBetweenPlates(SettledFrameMarks(), "景品変更", "ｱｲﾃﾑを使う", fromPrize, fromItem));
        driver.Step(3);
        const Outcome taken = TopWindow() == info ? NEITHER : (info->select_ == 0 ? PRIZE : ITEM);
        EXPECT_EQ(taken, outcome) << where;
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
}

// On a crane's top page the arrows move between its two buttons, and Enter opens the one chosen. Opened from the
// floor, with no machines to go through, they go round; opened from a list, the keyboard's walk on past the outer
// button to the next machine, while the title's arrows, which press the same keys for a click, go there at once.
TEST_F(MachineWindows, TheArrowsReachBothOfACranesButtons) {
    const Ref<GameMachine> crane = BuildCrane();
    ASSERT_TRUE(crane);
    for (const Ref<ItemData>& other : App().itemData_) other->haveNum_ = 0;
    const Ref<ItemData> part = FindRow(
        App().itemData_, [&](const ItemData& item) { return item.tenantItemUp_[1] > 0 && IsItemOfUse(item, *crane); });
    ASSERT_TRUE(part);
    part->haveNum_ = 2;
    const Ref<SubForm> info = OpenOn(TYPE_TENANT_INFO_NEWVER, crane);
    for (const auto& [key, chosen] : {std::pair{kRight, 1}, {kRight, 0}, {kLeft, 1}}) {
        Press({key});
        EXPECT_EQ(info->select_, chosen);
    }
    EXPECT_EQ(info->page2_, 0);
    Press({kSelect});
    EXPECT_EQ(TopKind(), TYPE_TENANT_INFO_ITEMSELECT);
    TopWindow()->Pop();
    driver.Step(3);
    info->Pop();
    driver.Step(3);

    const Ref<GameMachine> other = FirstGame();
    const Ref<SubForm> listed = OpenOn(TYPE_TENANT_INFO_NEWVER, crane);
    listed->machineList_.Add(crane);
    listed->machineList_.Add(other);
    const struct {
        int key;
        Ref<GameMachine> shown;
        int chosen;
    } steps[] = {{engine::key::RIGHT, crane, 1},
                 {engine::key::RIGHT, other, 0},
                 {engine::key::LEFT, crane, 1},
                 {engine::key::LEFT, crane, 0},
                 {engine::key::LEFT, other, 1}};
    for (const auto& [key, shown, chosen] : steps) {
        driver.Press(key);
        driver.Step(2);
        EXPECT_EQ(listed->gameMachine_, shown);
        if (shown == crane) {
            EXPECT_EQ(listed->select_, chosen);
        }
    }
    Press({kRight});
    ASSERT_EQ(listed->gameMachine_, crane);
    Press({kRight});
    EXPECT_EQ(listed->gameMachine_, other) << "the title's arrow goes on from the prize's button at once";
}

TEST_F(MachineWindows, ACraneOffersWhatItCanStockAndOnlyANewPrizeRestartsTheYearsCount) {
    const Ref<GameMachine> crane = BuildCrane();
    ASSERT_TRUE(crane);
    Vector<Ref<ItemData>> prizes;
    Vector<Ref<ItemData>> sweets;
    for (const Ref<ItemData>& item : App().itemData_) {
        item->haveNum_ = 0;
        item->rankShop_ = DATA_NONE;
        if (item->Check(ItemData::FLAG_BUY_ONCE) || item->id_ == crane->GetUfoItem()) continue;
        if (item->ufoItemType_ == ItemData::UFOITEMTYPE_UFO) prizes.Add(item);
        if (item->ufoItemType_ == ItemData::UFOITEMTYPE_SWEET) sweets.Add(item);
    }
    ASSERT_GE(prizes.Size(), 3);
    const auto empty = MakeRef<SubForm>(TYPE_TENANT_INFO_ITEMSELECT_UFO);
    empty->gameMachine_ = crane;
    FormManager::GetInstance().Push(empty);
    driver.Step(3);
    EXPECT_EQ(empty->GetProcessMode(), MODE_FINISH);
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_ITEM_NONE));
    ReadOnTo(-1);

    // One held, one that the shop would restock, one neither, and sweets, which are for another crane.
    const Ref<ItemData> current = App().itemData_[crane->GetUfoItem()];
    const Ref<ItemData>& held = prizes[0];
    const Ref<ItemData>& restocked = prizes[1];
    current->haveNum_ = held->haveNum_ = 1;
    restocked->rankShop_ = 0;
    for (const Ref<ItemData>& item : sweets) item->haveNum_ = 1;
    crane->yearPrize_ = 7;
    int& settings = Store().paramI_[PARAMI_SETPRIZENUM];
    settings = 0;

    OpenOn(TYPE_TENANT_INFO_ITEMSELECT_UFO, crane);
    Press({kSelect});
    EXPECT_EQ(crane->GetUfoItem(), current->id_);
    EXPECT_EQ(crane->yearPrize_, 7);
    EXPECT_EQ(settings, 2);
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_UFOITEM_CHANGE));
    ReadOnTo(-1);

    // Three rows: the fourth step down comes back to the row after the current prize.
    OpenOn(TYPE_TENANT_INFO_ITEMSELECT_UFO, crane);
    Press({kDown, kDown, kDown, kDown, kSelect});
    EXPECT_NE(crane->GetUfoItem(), current->id_);
    EXPECT_TRUE(crane->GetUfoItem() == held->id_ || crane->GetUfoItem() == restocked->id_);
    EXPECT_EQ(crane->yearPrize_, 0);
}

TEST_F(MachineWindows, TheGameRoomTakesOnlyAGameThatStandsInTheStore) {
    const Ref<GameData> placed = FirstGame()->Get_gameData();
    Ref<GameData> unplaced;
    Vector<Ref<GameData>> listed;
    for (const Ref<GameData>& game : App().gameData_) {
        if (!game->IsPlayed()) continue;
        if (!unplaced && game->Get_inStore_buildNum() == 0) {
            unplaced = game;
            game->state_ = GameData::STATE_FINDED;
        }
        if (game->state_ == GameData::STATE_FINDED) listed.Add(game);
    }
    ASSERT_TRUE(unplaced);
    const int chosen = Store().grData_[GRDATA_GAMEDATAID];
    const Ref<SubForm> picker = OpenKind(TYPE_GAMEROOM2_SELE_GAME);
    for (int i = 0; i < listed.IndexOf(unplaced); ++i) Press({kDown});
    Press({kSelect});
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_GAMEEVENT_NOTSELECTGAME));
    ReadOnTo(TYPE_GAMEROOM2_SELE_GAME);
    EXPECT_EQ(Store().grData_[GRDATA_GAMEDATAID], chosen);

    for (int i = listed.IndexOf(unplaced); i < listed.IndexOf(placed); ++i) Press({kDown});
    for (int i = listed.IndexOf(placed); i < listed.IndexOf(unplaced); ++i) Press({kUp});
    Press({kSelect});
    EXPECT_EQ(Store().grData_[GRDATA_GAMEDATAID], placed->id_);
    EXPECT_NE(TopWindow(), picker);
}

TEST_F(MachineWindows, TheSixthCornerAddsAPageThatTheNextMachineLacks) {
    const Ref<GameMachine> machine = Store().gameMachineList_[0];
    for (int i = 0; i < 6; ++i) SpCornerData::SetOnSpCornerData(App().spCornerData_[i], machine);
    const Ref<SubForm> info = OpenOn(TYPE_TENANT_INFO_NEWVER, machine);
    info->machineList_ = Store().gameMachineList_;
    Press({kUp});
    EXPECT_EQ(info->page2_, 3);
    Press({kRight});
    EXPECT_EQ(info->gameMachine_, Store().gameMachineList_[1]);
    EXPECT_EQ(info->page2_, 2);
}

TEST_F(MachineWindows, SettingAllMachinesAnnouncesAnEasyOrAHardStoreOnlyAwayFromTheMiddle) {
    struct Case {
        int rightPresses, easy, hard;
    };
    for (const auto& [rightPresses, easy, hard] : {Case{0, 0, 0}, Case{4, 1, 0}, Case{1, 0, 1}}) {
        const int easyRuns = App().eventNum_[EVENT_BUNCH_GMSETUP_EASY];
        const int hardRuns = App().eventNum_[EVENT_BUNCH_GMSETUP_HARD];
        const int announced = App().eventNum_[EVENT_BUNCH_GMSETUP];
        OpenKind(TYPE_INFO_GAMEMACHINE_SETUP_BUNCH);
        for (int i = 0; i < rightPresses; ++i) Press({kRight});
        Press({kDown, kSelect});
        DismissWindows();
        EXPECT_EQ(App().eventNum_[EVENT_BUNCH_GMSETUP], announced + 1) << rightPresses;
        EXPECT_EQ(App().eventNum_[EVENT_BUNCH_GMSETUP_EASY], easyRuns + easy) << rightPresses;
        EXPECT_EQ(App().eventNum_[EVENT_BUNCH_GMSETUP_HARD], hardRuns + hard) << rightPresses;
    }
}

TEST_F(MachineWindows, TheCornerGuideWrapsFromItsLastPageToItsFirst) {
    for (int i = 0; i < 3; ++i) App().spCornerData_[i]->state_ = SpCornerData::STATE_FINDED;
    const auto window = MakeRef<SubForm>(TYPE_INFO_SPCORNER_DICTIONARY);
    window->spCornerData_ = App().spCornerData_[2];
    Open(window);
    ASSERT_EQ(window->page_, 2);
    Press({kRight});
    EXPECT_EQ(window->page_, 0);
    Press({kLeft});
    EXPECT_EQ(window->page_, 2);
}

TEST_F(MachineWindows, ADealKeepsWithinTheStockAndThePurse) {
    const Ref<ItemData> item = ItemData::GetShopItemList()[0];
    ASSERT_EQ(item->costType_, COSTTYPE_MONEY);
    item->haveNum_ = 0;
    SetMoney(2 * item->price_);
    OpenKind(TYPE_SHOPPING_ITEMSELECT, ItemData::PRICEMODE_BUY);
    Press({kSelect, kRight, kRight, kSelect});
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_NONE_MONEY));
    ReadOnTo(TYPE_SHOPPING_ITEMSELECT2);
    Press({kLeft, kSelect});
    EXPECT_EQ(item->haveNum_, 2);
    EXPECT_EQ(App().GetMoney(), 0);

    ASSERT_TRUE(shopHelpLine.IsThanking());
    Press({kSelect});
    EXPECT_FALSE(shopHelpLine.IsThanking());
    EXPECT_EQ(TopKind(), TYPE_SHOPPING_ITEMSELECT);

    const auto sale = MakeRef<SubForm>(TYPE_SHOPPING_ITEMSELECT2, ItemData::PRICEMODE_SELL);
    sale->itemData_ = item;
    Open(sale);
    const Ref<SoundBase>& click = App().resSound_->sound[RESSOUND_SND_06DECIDE];
    Press({kRight, kRight});
    SoundPlayer::GetInstance().Stop(click);
    Press({kRight});
    EXPECT_EQ(click->GetState(), SoundBase::PLAYING) << "the quantity is at its end, and still clicks";
    Press({kSelect});
    EXPECT_EQ(item->haveNum_, 0);
    EXPECT_EQ(App().GetMoney(), 2 * (item->price_ / 4));

    // The speed-up button opens the shoes' window without the list's test of the price: with no ticket, Buy tells of
    // the shortage and the window stays.
    const Ref<ItemData> shoes = ItemData::data_gameSpeedUp;
    ASSERT_EQ(shoes->costType_, COSTTYPE_RP_TICKET);
    Store().researchPoint_[RESEARCHPOINT_TICKET] = 0;
    const int owned = shoes->haveNum_;
    const auto speedUp = MakeRef<SubForm>(TYPE_SHOPPING_ITEMSELECT2);
    speedUp->itemData_ = shoes;
    speedUp->dialogId_ = GameForm::DLGID_TEST_SPEEDUP;
    Open(speedUp);
    Press({kSelect});
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_NONE_TICKET));
    EXPECT_EQ(shoes->haveNum_, owned);
    EXPECT_TRUE(IsOpen(speedUp));
}

// The sale list's left key, Restock, belongs to the chosen row: it stands while that row's restock may be switched (a
// prize that the shop sells at the store's rank), before a sale of it and after, and at no other row, where the key
// switches nothing. A prize of a higher rank, held from a crane's or an event's gift, has none.
TEST_F(MachineWindows, TheSaleListsRestockKeyGoesWithTheChosenRowThroughASale) {
    Ref<ItemData> switchable;
    Ref<ItemData> fixed;
    for (const Ref<ItemData>& item : App().itemData_) {
        item->haveNum_ = 0;
        if (item->ufoItemType_ == ItemData::UFOITEMTYPE_NONE || item->Check(ItemData::FLAG_BUY_ONCE)) continue;
        Ref<ItemData>& kind = item->IsAutoStockChangeAble() ? switchable : fixed;
        if (!kind) kind = item;
    }
    ASSERT_TRUE(switchable && fixed);
    switchable->haveNum_ = fixed->haveNum_ = 3;
    const Ref<SubForm> list = OpenKind(TYPE_SHOPPING_ITEMSELECT, ItemData::PRICEMODE_SELL);
    const int switchableRow = switchable->id_ < fixed->id_ ? 0 : 1;
    const struct {
        Ref<ItemData> item;
        int row;
        const char* key;
    } rows[] = {{switchable, switchableRow, softLabels_[SOFT_AUTOSTOCK]},
                {fixed, 1 - switchableRow, softLabels_[SOFT_NONE]},
                {switchable, switchableRow, softLabels_[SOFT_AUTOSTOCK]}};
    for (const auto& [item, row, key] : rows) {
        SCOPED_TRACE(LT(item->name_).ToUtf8());
        while (list->select_ != row) Press({kDown});
        EXPECT_EQ(list->GetLeftSoftLabel(), String(key)) << "before the sale";
        const int held = item->haveNum_;
        Press({kSelect});
        ASSERT_EQ(TopKind(), TYPE_SHOPPING_ITEMSELECT2);
        Press({kSelect});
        ASSERT_EQ(TopWindow(), list);
        EXPECT_EQ(item->haveNum_, held - 1);
        EXPECT_EQ(list->GetLeftSoftLabel(), String(key)) << "as the thanks show";
        driver.Step(45);
        EXPECT_EQ(list->GetLeftSoftLabel(), String(key)) << "after the thanks";

        const bool restocks = item->isAutoStock_;
        Press({Canvas::KEY_SOFT1});
        EXPECT_EQ(item->isAutoStock_, item == switchable ? !restocks : restocks);
    }
}

// The count's window points its hand where its focus is: at Buy as it opens; once a click on an arrow has moved the
// focus to the count, which it fills, at nothing. Enter deals at either focus, as the shop's rule sets.
TEST_F(MachineWindows, TheCountsHandStandsWhereItsFocusIs) {
    const Ref<ItemData> item = ItemData::GetShopItemList()[0];
    item->haveNum_ = 0;
    SetMoney(10 * item->price_);
    const auto window = MakeRef<SubForm>(TYPE_SHOPPING_ITEMSELECT2, ItemData::PRICEMODE_BUY);
    window->itemData_ = item;
    Open(window);
    std::optional<engine::Vec2> buy;  // the middle of Buy's word
    const auto hands = [&] {
        std::vector<MediaDiagnostics::Mark> found;
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind == MediaDiagnostics::Mark::Kind::Art && mark.what.ToUtf8().starts_with("[finger")) {
                found.push_back(mark);
            }
            if (mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what == LT("購入する")) {
                buy = engine::Vec2{(mark.box.left + mark.box.right) / 2, (mark.box.top + mark.box.bottom) / 2};
            }
        }
        return found;
    };
    const std::vector<MediaDiagnostics::Mark> atOpening = hands();
    ASSERT_TRUE(buy);
    ASSERT_EQ(atOpening.size(), 1U);
    EXPECT_LT(atOpening[0].box.right, buy->x) << "the hand points at Buy from its left";
    EXPECT_GT(atOpening[0].box.bottom, buy->y);
    EXPECT_LT(atOpening[0].box.top, buy->y);

    ASSERT_TRUE(driver.ClickArea(ID_ARROWPRESS2, KEYID_RIGHT));
    driver.Step(3);
    EXPECT_EQ(window->select_, 1) << "the focus is on the count";
    EXPECT_TRUE(hands().empty());
    Press({kSelect});
    EXPECT_EQ(item->haveNum_, 2);
    EXPECT_FALSE(IsOpen(window));
}

// The new badges of the shop's rows stand at the window's left edge, inside its frame and not over the floor.
TEST_F(MachineWindows, TheShopsNewBadgesStayInsideTheWindowsFrame) {
    for (const Ref<ItemData>& item : ItemData::GetShopItemList()) item->new_ = true;
    OpenKind(TYPE_SHOPPING_ITEMSELECT, ItemData::PRICEMODE_BUY);
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    int badges = 0;
    for (const MediaDiagnostics::Mark& badge : marks) {
        if (badge.what.ToUtf8().find("wnd_new") == std::string::npos) continue;
        ++badges;
        // The widest frame beside the badge is the window's.
        std::optional<RectangleF> window;
        for (const MediaDiagnostics::Mark& frame : marks) {
            const RectangleF& box = frame.box;
            if (frame.kind != MediaDiagnostics::Mark::Kind::Frame || box.top > badge.box.top ||
                box.bottom < badge.box.bottom || (window && box.right - box.left <= window->right - window->left)) {
                continue;
            }
            window = box;
        }
        ASSERT_TRUE(window);
        EXPECT_GE(badge.box.left, window->left);
        EXPECT_LE(badge.box.right, window->right);
    }
    // Five rows' and the one that points at the new rows below them.
    EXPECT_EQ(badges, 6);
}

// The marks that point at new games out of view, above and below, stand clear of every frame and of the rows' marks.
TEST_F(MachineWindows, TheMerchantsMarksBeyondTheListCrossNoFrameAndNoOtherMark) {
    for (const Ref<GameData>& game : App().gameData_) {
        if (game->IsSoldAtRank(UserData::GetInstance().nowRank_)) game->state_ = GameData::STATE_UNFINDED;
    }
    const Ref<SubForm> list = OpenKind(TYPE_SHOPPING_GAME);
    const auto meets = [](const RectangleF& a, const RectangleF& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    const auto within = [](const RectangleF& inner, const RectangleF& outer) {
        return inner.left > outer.left && inner.right < outer.right && inner.top > outer.top &&
               inner.bottom < outer.bottom;
    };
    const auto check = [&](const char* view) {
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        std::vector<RectangleF> badges;
        for (const MediaDiagnostics::Mark& mark : marks) {
            if (mark.what.ToUtf8().find("wnd_new") != std::string::npos) badges.push_back(mark.box);
        }
        EXPECT_EQ(badges.size(), 4u) << view << ": three rows' and the one beyond";
        for (const RectangleF& badge : badges) {
            for (const MediaDiagnostics::Mark& mark : marks) {
                if (mark.kind == MediaDiagnostics::Mark::Kind::Frame) {
                    EXPECT_TRUE(within(badge, mark.box) || !meets(badge, mark.box)) << view << " " << badge.top;
                } else if (mark.kind == MediaDiagnostics::Mark::Kind::Text) {
                    EXPECT_FALSE(meets(badge, mark.box)) << view << " " << badge.top << " " << mark.what.ToUtf8();
                }
            }
            for (const RectangleF& other : badges) {
                if (&other != &badge) {
                    EXPECT_FALSE(meets(badge, other)) << view << " " << badge.top;
                }
            }
        }
    };
    check("top");
    Press({kDown});
    Press({kDown});
    Press({kDown});
    ASSERT_EQ(list->scrollValue_, 1) << "the merchant offers a row more than fit";
    check("scrolled");
}

// The mark that points at new games below the view stands away from every row, where it cannot be read as the last
// row's own badge: on the header's line.
TEST_F(MachineWindows, TheMerchantsMarkForNewGamesBelowStandsInNoRow) {
    for (const Ref<GameData>& game : App().gameData_) {
        if (game->IsSoldAtRank(UserData::GetInstance().nowRank_)) game->state_ = GameData::STATE_UNFINDED;
    }
    OpenKind(TYPE_SHOPPING_GAME);
    int beyond = 0;
    for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
        const bool rowsOwn = mark.box.left < At(30, 0).x;
        if (mark.what.ToUtf8().find("wnd_new") == std::string::npos || rowsOwn) continue;
        ++beyond;
        EXPECT_LE(mark.box.bottom, At(0, 91).y);
    }
    EXPECT_EQ(beyond, 1);
}

// The setting's five marks stand on the foot of the machine's picture pane, the last inside the pane's right outline,
// which it lay over and seemed cut by.
TEST_F(MachineWindows, TheSettingsMarksStandInsideThePicturePane) {
    constexpr int kPaneOutline = 109;  // the right column of the pane from 30, 80 wide
    const Ref<GameMachine> machine = FirstGame();
    ASSERT_TRUE(machine);
    OpenOn(TYPE_TENANT_INFO_NEWVER, machine);
    std::vector<RectangleF> marks;
    for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
        if (mark.kind == MediaDiagnostics::Mark::Kind::Art &&
            mark.what.ToUtf8().find("[wnd_gset_difficult01") != std::string::npos) {
            marks.push_back(mark.ink.value_or(mark.box));
        }
    }
    ASSERT_EQ(marks.size(), 5u);
    for (const RectangleF& mark : marks) EXPECT_LE(mark.right, At(kPaneOutline, 0).x) << mark.left;
}

// The picture of a machine on offer is cut to its cell; a cabinet taller than the room above its tile is lowered,
// so that its top stands below the cell's top line, which it met and seemed to reach over.
TEST_F(MachineWindows, TheMerchantsMachinePicturesStandBelowTheirCellsTopLine) {
    constexpr int kPictureLeft = 22, kPictureRight = 111, kListTop = 91, kPitch = 33, kUnit = 3;
    OpenKind(TYPE_SHOPPING_GAME);
    std::vector<RectangleF> pictures;
    for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
        const std::string name = mark.what.ToUtf8();
        const bool inColumn = mark.box.left >= At(kPictureLeft, 0).x && mark.box.right <= At(kPictureRight, 0).x;
        const bool picture = name.find(".png]") != std::string::npos && name.find("[wnd_") == std::string::npos;
        if (mark.kind != MediaDiagnostics::Mark::Kind::Art || !inColumn || !picture) continue;
        if (pictures.empty() || pictures.back().top != mark.box.top) pictures.push_back(mark.box);
    }
    ASSERT_EQ(pictures.size(), 3u);
    for (int row = 0; row < 3; ++row) {
        EXPECT_GE(pictures[row].top, At(0, kListTop + row * kPitch).y + kUnit) << row;
    }
}

// A row of the merchant's machines that a click has chosen is marked by a frame over its cell's edge; the price at the
// cell's right foot, its figures and its money sign above all, stays clear of the frame's right and lower sides, which
// are as thick as each other. The sign's picture is wider than what it shows, which is a figure's width.
TEST_F(MachineWindows, TheChosenMachinesPriceShowsWholeInsideItsFrame) {
    OpenKind(TYPE_SHOPPING_GAME);
    driver.Step(3);
    ASSERT_TRUE(driver.ClickArea(ID_SLIST, VALUE_SELECT | 1));
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    const auto frameSide = std::ranges::find_if(marks, [](const MediaDiagnostics::Mark& mark) {
        return mark.what.ToUtf8() == "[] Image" && mark.box.right - mark.box.left < 30 && mark.box.left > 640;
    });
    ASSERT_NE(frameSide, marks.end());
    float figure = 0;
    float priceEnd = 0;
    float priceFoot = 0;
    for (const MediaDiagnostics::Mark& mark : marks) {
        const bool inRow = mark.box.top > frameSide->box.top && mark.box.bottom < frameSide->box.bottom;
        if (!inRow || mark.what.ToUtf8().find("[number") != 0) continue;
        if (figure == 0) figure = mark.box.right - mark.box.left;
        priceEnd = std::max(priceEnd, mark.box.left + figure);
        if (mark.box.right - mark.box.left == figure) priceFoot = std::max(priceFoot, mark.box.bottom);
    }
    ASSERT_GT(priceEnd, 0);
    EXPECT_LE(priceEnd, frameSide->box.left);
    EXPECT_LE(priceFoot, frameSide->box.bottom - (frameSide->box.right - frameSide->box.left));
}

// Every machine's name, chosen by a click, ends inside the frame that marks its row, as its price does: the longest
// ran under the frame's right side.
TEST_F(MachineWindows, EveryChosenMachinesNameEndsInsideItsFrame) {
    int rank = 0;
    int rows = 0;
    for (const Ref<GameData>& game : App().gameData_) {
        if (game->shop_sellRank_ == DATA_NONE) continue;
        game->state_ = GameData::STATE_UNFINDED;
        rank = std::max(rank, game->shop_sellRank_);
        ++rows;
    }
    Store().nowRank_ = rank;
    const Ref<SubForm> list = OpenKind(TYPE_SHOPPING_GAME);
    ASSERT_GT(rows, 3);
    for (int row = 0; row < rows; ++row) {
        // The row in view and none chosen, so that the click chooses it rather than buys it.
        list->select_ = kNoRow;
        list->scrollValue_ = std::max(0, row - 2);
        driver.Step(3);
        ASSERT_TRUE(driver.ClickArea(ID_SLIST, VALUE_SELECT | row)) << row;
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto frameSide = std::ranges::find_if(marks, [](const MediaDiagnostics::Mark& mark) {
            return mark.what.ToUtf8() == "[] Image" && mark.box.right - mark.box.left < 30 && mark.box.left > 640;
        });
        ASSERT_NE(frameSide, marks.end()) << row;
        int names = 0;
        for (const MediaDiagnostics::Mark& mark : marks) {
            const bool inRow = mark.box.top > frameSide->box.top && mark.box.bottom < frameSide->box.bottom;
            if (mark.kind != MediaDiagnostics::Mark::Kind::Text || !inRow) continue;
            ++names;
            EXPECT_LE(mark.ink.value_or(mark.box).right, frameSide->box.left) << mark.what.ToUtf8();
        }
        EXPECT_EQ(names, 1) << row;
    }
}

// A click on a machine's picture chooses its row, as a click on its name and price does; a second buys it.
TEST_F(MachineWindows, AClickOnAMachinesPictureTakesItsRow) {
    constexpr int kPictureMiddle = 22 + 89 / 2, kListTop = 91, kPitch = 33;
    const Ref<SubForm> list = OpenKind(TYPE_SHOPPING_GAME);
    driver.Step(3);
    SetMoney(1000000);
    ClickAt(kPictureMiddle, kListTop + kPitch + kPitch / 2);
    EXPECT_EQ(list->select_, 1);
    EXPECT_EQ(App().GetMoney(), 1000000);
    ClickAt(kPictureMiddle, kListTop + kPitch + kPitch / 2);
    EXPECT_LT(App().GetMoney(), 1000000);
}

// The lists that spend at a confirm with no question open with a row chosen under the pointing hand, and a click there
// to look at the row spent on it, as did one after the wheel had gone down and back up to it. A click marks the row
// first, chosen or not, and the frame round it says that the next click on it spends; the wheel, a key, takes the mark
// away, and the click after it marks again. Enter on the chosen row still spends at once.
TEST_F(MachineWindows, AListThatSpendsAtAClickMarksEvenItsChosenRowFirst) {
    const struct {
        const char* list;
        int kind;
    } lists[] = {{"the merchant's machines", TYPE_SHOPPING_GAME},
                 {"the merchant's items", TYPE_SHOPPING_ITEMSELECT},
                 {"the ticket shop", TYPE_TICKET_SHOP},
                 {"the items to use on a machine", TYPE_TENANT_INFO_ITEMSELECT}};
    for (const auto& [name, kind] : lists) {
        SCOPED_TRACE(name);
        const Ref<ItemData> part = StartHoldingThreeOfAPart(100);
        ASSERT_TRUE(part);
        Store().researchPoint_[RESEARCHPOINT_HEART] = 999;
        const Ref<SubForm> list = kind == TYPE_TENANT_INFO_ITEMSELECT ? OpenOn(kind, FirstGame()) : OpenKind(kind);
        int row = 0;
        if (kind == TYPE_SHOPPING_ITEMSELECT) {
            const Vector<Ref<ItemData>> offer = ItemData::GetShopItemList();
            while (row < offer.Size() && !offer[row]->Check(ItemData::FLAG_BUY_ONCE)) ++row;
            ASSERT_LT(row, offer.Size()) << "no one-off item on sale";
            for (int i = 0; i < row; ++i) ClickKey(kDown);
        }
        ASSERT_EQ(list->select_, row);
        const auto money = App().GetMoney();
        const auto spent = [&] {
            const int hearts = Store().researchPoint_[RESEARCHPOINT_HEART];
            const bool paid =
                App().GetMoney() < money || hearts < 999 || Store().researchPoint_[RESEARCHPOINT_TICKET] < 100;
            return paid || part->haveNum_ < 3;
        };
        const auto rowArea = [&] {
            const int value = VALUE_SELECT | row;
            return lab::Driver::FindArea(ID_LIST, value) ? lab::Driver::FindArea(ID_LIST, value)
                                                         : lab::Driver::FindArea(ID_SLIST, value);
        };
        driver.Step(3);
        ASSERT_TRUE(rowArea());
        driver.Send(engine::MouseMoveInput{*rowArea()});
        driver.Step(2);
        driver.Wheel(-1);
        driver.Step(3);
        driver.Wheel(1);
        driver.Step(3);
        ASSERT_EQ(list->select_, row) << "the wheel went down and back";
        // The view may have followed the wheel down and stayed there.
        const auto clickTheRow = [&] {
            driver.Click(*rowArea());
            driver.Step(3);
        };
        const GameView& view = GameView::GetInstance();
        const auto marked = [&] {
            return view.CheckMarker(ID_LIST, VALUE_SELECT | row) || view.CheckMarker(ID_SLIST, VALUE_SELECT | row);
        };
        for (const bool thenTheWheel : {true, false}) {
            clickTheRow();
            EXPECT_FALSE(spent()) << "a click on the chosen row spent";
            EXPECT_EQ(TopWindow(), list);
            EXPECT_TRUE(marked());
            if (!thenTheWheel) break;
            driver.Wheel(-1);
            driver.Step(3);
            driver.Wheel(1);
            driver.Step(3);
            EXPECT_FALSE(marked());
        }
        clickTheRow();
        EXPECT_TRUE(spent()) << "a click on the marked row spent nothing";
    }
}

// The machine list opens on its first row under the pointing hand, and a click there to read its figures opened the
// machine's page over them. The first click marks the row, chosen or not; the next on the marked row opens it.
TEST_F(MachineWindows, TheMachineListMarksItsChosenRowAtTheFirstClick) {
    const Ref<SubForm> list = OpenKind(TYPE_INFO_GAMEMACHINE_NEW);
    driver.Step(3);
    ASSERT_EQ(list->select_, 0);
    const bool many = MachineListWindow::ListMachines(list->page_).Size() > 5;
    const int rowKind = many ? ID_SLIST : ID_LIST;
    const std::optional<engine::Vec2> row = lab::Driver::FindArea(rowKind, VALUE_SELECT | 0);
    ASSERT_TRUE(row);
    driver.Click(*row);
    driver.Step(3);
    EXPECT_EQ(TopWindow(), list) << "one click opened the machine";
    EXPECT_TRUE(GameView::GetInstance().CheckMarker(rowKind, VALUE_SELECT | 0));
    driver.Step(30);
    driver.Click(*row);
    driver.Step(3);
    EXPECT_EQ(TopKind(), TYPE_TENANT_INFO_NEWVER);
}

// The grey of a game not found yet is the list's; on the highlight of the chosen row it would all but vanish.
TEST_F(MachineWindows, AChosenUnknownGameReadsOnTheHighlight) {
    const Ref<SubForm> list = OpenKind(TYPE_INFO_GAMEMALIST_NEW);
    const auto pixelsOf = [](const engine::Bitmap& shot, const RectangleF& box, int rgb) {
        const engine::Color colour = engine::Color::FromArgb(0xFF000000u | static_cast<std::uint32_t>(rgb));
        int count = 0;
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y) {
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
                const engine::Color pixel = shot.At(x, y);
                count += pixel.r == colour.r && pixel.g == colour.g && pixel.b == colour.b;
            }
        }
        return count;
    };
    int checked = 0;
    for (int press = 0; press < 60 && checked < 2; ++press, ClickKey(kDown)) {
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const engine::Bitmap shot = lab::Driver::Screenshot();
        const float bandTop = At(0, 89 + 22 * (list->select_ - list->scrollValue_)).y;
        for (const MediaDiagnostics::Mark& mark : marks) {
            if (mark.kind != MediaDiagnostics::Mark::Kind::Text || mark.what.ToUtf8().find("??") == std::string::npos)
                continue;
            const float middle = (mark.box.top + mark.box.bottom) / 2;
            const bool chosen = middle > bandTop && middle < bandTop + 3 * 17;
            if (chosen) ++checked;
            EXPECT_EQ(pixelsOf(shot, mark.box, SC_WINDOW_GRAY) > 0, !chosen) << "row " << list->select_;
            EXPECT_EQ(pixelsOf(shot, mark.box, SC_WINDOW_GRAY_CHOSEN) > 0, chosen) << "row " << list->select_;
        }
    }
    EXPECT_EQ(checked, 2);
}

// The red of a count of none is the list's; on the highlight of the chosen row it would all but vanish, and is shaded
// deeper there.
TEST_F(MachineWindows, AChosenCountOfNoneReadsOnTheHighlight) {
    for (const Ref<GameData>& game : App().gameData_) {
        if (game->state_ != GameData::STATE_FINDED && game->Get_inStore_buildNum() == 0) {
            game->state_ = GameData::STATE_FINDED;
        }
    }
    const Ref<SubForm> list = OpenKind(TYPE_INFO_GAMEMALIST_NEW);
    const auto has = [](const engine::Bitmap& shot, const RectangleF& box, int rgb) {
        const engine::Color colour = engine::Color::FromArgb(0xFF000000u | static_cast<std::uint32_t>(rgb));
        for (int y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y) {
            for (int x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
                const engine::Color pixel = shot.At(x, y);
                if (pixel.r == colour.r && pixel.g == colour.g && pixel.b == colour.b) return true;
            }
        }
        return false;
    };
    int chosenNone = 0, otherNone = 0;
    for (int press = 0; press < 8; ++press, ClickKey(kDown)) {
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const engine::Bitmap shot = lab::Driver::Screenshot();
        const float bandTop = At(0, 89 + 22 * (list->select_ - list->scrollValue_)).y;
        for (const MediaDiagnostics::Mark& mark : marks) {
            if (mark.kind != MediaDiagnostics::Mark::Kind::Text || mark.box.left < At(170, 0).x) continue;
            const bool red = has(shot, mark.box, SC_WINDOW_RED), deep = has(shot, mark.box, SC_WINDOW_RED_CHOSEN);
            if (!red && !deep) continue;
            const float middle = (mark.box.top + mark.box.bottom) / 2;
            const bool chosen = middle > bandTop && middle < bandTop + 3 * 17;
            ++(chosen ? chosenNone : otherNone);
            EXPECT_EQ(red, !chosen) << "row " << list->select_;
            EXPECT_EQ(deep, chosen) << "row " << list->select_;
        }
    }
    EXPECT_GT(chosenNone, 0);
    EXPECT_GT(otherNone, 0);
}

TEST_F(MachineWindows, BuyingTheLastMachineClosesTheList) {
    Vector<Ref<GameData>> offers;
    Set_shop_gameSellList(offers);
    for (int i = 1; i < offers.Size(); ++i) offers[i]->state_ = GameData::STATE_FINDED;
    SetMoney(offers[0]->buyCost_);
    OpenKind(TYPE_SHOPPING_GAME);
    Press({kSelect});
    EXPECT_EQ(App().GetMoney(), 0);
    ReadOnTo(-1);
    EXPECT_EQ(offers[0]->state_, GameData::STATE_FINDED);
    EXPECT_TRUE(App().CheckAlreadyEvent(EVENT_SHOP_NONE));
}

// A machine is bought at a single press, and players press on, by keys or by clicks at one spot, to get past its
// announcement and on: Enter, quick (the first shows the whole text, the second closes) or slow (the first closes), and
// clicks at the pace of reading, however many, buy nothing more. The list comes back with no row chosen; the plain
// step of an arrow, or for the mouse the wheel, chooses the top row, and Enter buys it, or a click marks it and the
// next buys it. Clicks further apart are the player's own, and a click on a row chooses it whatever the highlight: the
// next one buys it.
TEST_F(MachineWindows, PressesToGetPastTheAnnouncementOfABoughtMachineBuyNoOther) {
    constexpr int kTopRowX = 161;
    constexpr int kTopRowY = 107;
    ForEachWayToPressOn(At(kTopRowX, kTopRowY), 20, 72, [&](bool click, bool ownClicks, const auto& press) {
        SetMoney(100000);
        const Ref<SubForm> list = OpenKind(TYPE_SHOPPING_GAME);
        PressOnTheChosenRow(click, press);
        ASSERT_EQ(TopKind(), TYPE_GET_OBJ);
        const auto money = App().GetMoney();
        if (ownClicks) {
            for (int presses = 0; presses < 5 && TopKind() == TYPE_GET_OBJ; ++presses) press();
            return ExpectOwnClicksChooseAndThenSpend(list, 0, press, [&] { return App().GetMoney() < money; });
        }
        ExpectPressesBuyNothing(press);
        EXPECT_EQ(TopKind(), TYPE_SHOPPING_GAME);
        EXPECT_EQ(list->select_, kNoRow);
        ChooseARow(click);
        EXPECT_EQ(list->select_, 0);
        EXPECT_EQ(App().GetMoney(), money);
        if (click) Rest();
        PressOnTheChosenRow(click, press);
        EXPECT_LT(App().GetMoney(), money);
    });
}

// On the list that comes back from a purchase, a click on a row chooses it, whatever the highlight, and buys nothing;
// the next click on it buys it. Either arrow chooses the top row, in view, and a click on another row then only
// highlights that one.
TEST_F(MachineWindows, AfterAPurchaseAClickOnARowChoosesItAndTheNextBuysIt) {
    constexpr int kRowX = 161;
    constexpr int kSecondRowY = 140;
    const auto buyOne = [&] {
        StartNewGame();
        SetMoney(100000);
        const Ref<SubForm> list = OpenKind(TYPE_SHOPPING_GAME);
        ClickKey(kSelect);
        EXPECT_EQ(TopKind(), TYPE_GET_OBJ);
        ReadOnTo(TYPE_SHOPPING_GAME);
        EXPECT_EQ(list->select_, kNoRow);
        EXPECT_TRUE(Shows(LT(RowAfterPurchase::kHowToChooseARow)));
        return list;
    };
    {
        SCOPED_TRACE("a click");
        const Ref<SubForm> list = buyOne();
        const auto money = App().GetMoney();
        ClickAt(kRowX, kSecondRowY);
        EXPECT_EQ(list->select_, 1);
        EXPECT_FALSE(Shows(LT(RowAfterPurchase::kHowToChooseARow)));
        EXPECT_EQ(App().GetMoney(), money);
        Rest();
        ClickAt(kRowX, kSecondRowY);
        EXPECT_LT(App().GetMoney(), money);
    }
    for (const int key : {kUp, kDown}) {
        SCOPED_TRACE(key == kUp ? "Up" : "Down");
        const Ref<SubForm> list = buyOne();
        const auto money = App().GetMoney();
        ClickKey(key);
        EXPECT_EQ(list->select_, 0);
        EXPECT_EQ(list->scrollValue_, 0);
        EXPECT_FALSE(Shows(LT(RowAfterPurchase::kHowToChooseARow)));
        ClickAt(kRowX, kSecondRowY);
        EXPECT_EQ(list->select_, 1);
        EXPECT_EQ(App().GetMoney(), money);
        Rest();
        ClickAt(kRowX, kSecondRowY);
        EXPECT_LT(App().GetMoney(), money);
    }
}

// A door of the merchant's front opens at one click, as its layout sets. A player who double-clicks it aimed both
// clicks at the door: the second, however soon the list behind it comes up, highlights nothing there.
TEST_F(MachineWindows, TheSecondClickOfADoubleClickOnADoorLeavesTheListBehindItAlone) {
    constexpr int kDoorY = 151;  // over the second row of either list
    const struct { int door, kind; } doors[] = {{0, TYPE_SHOPPING_ITEMSELECT}, {2, TYPE_SHOPPING_GAME}};
    for (const auto& [door, kind] : doors) {
        for (const int framesBetween : {0, 1, 2, 4}) {
            const auto at = testing::Message() << "door " << door << ", " << framesBetween << " frames between";
            const Ref<SubForm> front = OpenKind(TYPE_SHOPPING_TOP, 1);
            driver.Send(engine::MouseMoveInput{At(55 + 43 * door, kDoorY)});
            for (const int clicks : {1, 2}) {
                driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true, .clicks = clicks});
                driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
                driver.Step(clicks == 1 ? framesBetween : 6);
            }
            ASSERT_EQ(TopKind(), kind) << at;
            EXPECT_EQ(TopWindow()->select_, 0) << at;
            TopWindow()->Pop();
            front->Pop();
            driver.Step(3);
        }
    }
}

// A door opens at the release of a press that went down on it, as a row or a button does anywhere: a slide from the
// first door let go on the next opens nothing and chooses the one it ends on; let go under the doors, or past the
// window's side after crossing the rest of them, it leaves the door chosen before the press. A slide that stays on the
// door pressed opens it.
TEST_F(MachineWindows, ASlideAcrossTheMerchantsDoorsOpensOnlyTheDoorThatItWentDownOn) {
    constexpr int kChosenBefore = 2;
    using Vec2 = lab::Driver::Vec2;
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        const float unit = GameView::GetInstance().GetScaleRatio() / 100;
        OpenKind(TYPE_SHOPPING_TOP, 1);
        driver.Step(3);
        const std::optional<Vec2> first = lab::Driver::FindArea(ID_LIST, VALUE_SELECT | 0);
        const std::optional<Vec2> next = lab::Driver::FindArea(ID_LIST, VALUE_SELECT | 1);
        ASSERT_TRUE(first && next) << width << "x" << height;
        lab::DiscardWindows(driver);
        const struct {
            const char* name;
            Vec2 to;
            int kind, chosen;
        } slides[] = {
            {"onto the next door", *next, TYPE_SHOPPING_TOP, 1},
            {"under the doors", {first->x, first->y + 45 * unit}, TYPE_SHOPPING_TOP, kChosenBefore},
            {"past the window's side", {static_cast<float>(width) - 2, first->y}, TYPE_SHOPPING_TOP, kChosenBefore},
            {"within the door", {first->x + 8 * unit, first->y + 8 * unit}, TYPE_SHOPPING_ITEMSELECT, 0},
        };
        for (const auto& [name, to, kind, chosen] : slides) {
            const auto at = testing::Message() << name << ", " << width << "x" << height;
            const Ref<SubForm> front = OpenKind(TYPE_SHOPPING_TOP, 1);
            front->select_ = kChosenBefore;
            driver.Step(3);
            driver.Drag(*first, to, 12);
            driver.Step(5);
            EXPECT_EQ(TopKind(), kind) << at;
            EXPECT_EQ(front->select_, chosen) << at;
            lab::DiscardWindows(driver);
            driver.Step(3);
        }
    }
}

TEST_F(MachineWindows, TicketsAreSoldUpToAStockOfFiveHundred) {
    SetMoney(10000);
    Store().researchPoint_[RESEARCHPOINT_TICKET] = 500;
    OpenKind(TYPE_TICKET_SHOP);
    Press({kSelect});
    EXPECT_EQ(TopKind(), TYPE_GET_INSTALL_BONUS);
    ReadOnTo(TYPE_TICKET_SHOP);
    // After a purchase select chooses nothing; an arrow chooses the pack again, and select buys it.
    Press({kSelect, kDown, kSelect});
    EXPECT_EQ(TopKind(), TYPE_DIALOG);
    EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), 501);
    EXPECT_EQ(App().GetMoney(), 5000);
}

// The marked row's outline is painted three units past the row on every side; the rows were wider than the window
// has room for, and the outline of a marked pack lay over the window's right border, reading as run onto the floor;
// the last pack's lay over its bottom border, and with the list raised to clear it the first pack's lay over the
// headers.
TEST_F(MachineWindows, TheTicketShopsMarkedRowStaysInsideItsWindow) {
    constexpr float kOutlineReach = 3;
    OpenKind(TYPE_TICKET_SHOP);
    driver.Step(3);
    const SurfaceManagerBase* surfaces = Canvas::GetInstance().GetSurfaceManager();
    ASSERT_TRUE(surfaces);
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    int rows = 0;
    for (const Ref<SurfaceBase>& surface : surfaces->GetSurfaceList()) {
        const float unit = surface->GetScaleRatio() / 100;
        for (int pack = 0; pack < 6; ++pack) {
            const Ref<TouchComponent> row = surface->GetComponent(ID_LIST, VALUE_SELECT | pack);
            if (!row) continue;
            ++rows;
            // In the screen's pixels, as the frames are marked.
            const float left =
                static_cast<float>(surface->GetX()) + (static_cast<float>(row->x) - kOutlineReach) * unit;
            const float right =
                static_cast<float>(surface->GetX()) + (static_cast<float>(row->x + row->width) + kOutlineReach) * unit;
            const float top = static_cast<float>(surface->GetY()) + (static_cast<float>(row->y) - kOutlineReach) * unit;
            const float bottom =
                static_cast<float>(surface->GetY()) + (static_cast<float>(row->y + row->height) + kOutlineReach) * unit;
            const float middle = static_cast<float>(surface->GetY()) + (static_cast<float>(row->y) + 10) * unit;
            // The window's frame: the widest one drawn round the row.
            std::optional<RectangleF> window;
            for (const MediaDiagnostics::Mark& mark : marks) {
                if (mark.kind != MediaDiagnostics::Mark::Kind::Frame) continue;
                const float across = (left + right) / 2;
                if (mark.box.left > across || mark.box.right < across || mark.box.top > middle ||
                    mark.box.bottom < middle)
                    continue;
                if (!window || mark.box.Width() > window->Width()) window = mark.box;
            }
            ASSERT_TRUE(window) << "pack " << pack;
            // Clear of the frame's border line on every side, with a unit of the window between.
            EXPECT_GT(left, window->left + unit) << "pack " << pack;
            EXPECT_LT(right, window->right - unit) << "pack " << pack;
            EXPECT_GT(top, window->top + unit) << "pack " << pack;
            EXPECT_LT(bottom, window->bottom - unit) << "pack " << pack;
            // Below every line of the window's text above the row: its title and headers.
            for (const MediaDiagnostics::Mark& mark : marks) {
                if (mark.kind != MediaDiagnostics::Mark::Kind::Text || mark.box.bottom > middle ||
                    mark.box.top < window->top || mark.box.right < left || mark.box.left > right)
                    continue;
                EXPECT_GE(top, mark.box.bottom) << "pack " << pack << " under " << mark.what.ToUtf8();
            }
        }
    }
    EXPECT_EQ(rows, 6);
}

// With 500 held the pack of 500 is still sold at its full price, and the stock stops at its cap.
TEST_F(MachineWindows, APackPastTheTicketCapCostsItsFullPrice) {
    SetMoney(2'500'000);
    Store().researchPoint_[RESEARCHPOINT_TICKET] = 500;
    OpenKind(TYPE_TICKET_SHOP);
    Press({kDown, kDown, kDown, kDown, kDown, kSelect});
    EXPECT_EQ(TopKind(), TYPE_GET_INSTALL_BONUS);
    EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), 999);
    EXPECT_EQ(App().GetMoney(), 0);
}

// A pack is bought at a single press, and players press on, by keys or by clicks at one spot, to get past its popup,
// which takes no press until it has opened: however many presses, Enter quick or slow or clicks at the pace of
// reading, buy nothing more. The shop comes back with no pack chosen; an arrow, or for the mouse the wheel, chooses the
// pack just bought, and Enter buys it, or a click marks it and the next buys it. Clicks further apart are the player's
// own: one chooses the pack under it, the next buys it.
TEST_F(MachineWindows, PressesToGetPastTheTicketsPopupBuyNoMore) {
    constexpr int kTenPackX = 120;
    constexpr int kTenPackY = 123;
    ForEachWayToPressOn(At(kTenPackX, kTenPackY), 4, 64, [&](bool click, bool ownClicks, const auto& press) {
        SetMoney(1'000'000);
        Store().researchPoint_[RESEARCHPOINT_TICKET] = 0;
        const Ref<SubForm> shop = OpenKind(TYPE_TICKET_SHOP);
        Press({kDown, kDown});
        PressOnTheChosenRow(click, press);
        ASSERT_EQ(TopKind(), TYPE_GET_INSTALL_BONUS);
        const auto money = App().GetMoney();
        for (int presses = 0; presses < 20 && TopKind() == TYPE_GET_INSTALL_BONUS; ++presses) press();
        if (ownClicks) {
            return ExpectOwnClicksChooseAndThenSpend(shop, 2, press, [&] { return App().GetMoney() < money; });
        }
        ExpectPressesBuyNothing(press);
        EXPECT_EQ(TopKind(), TYPE_TICKET_SHOP);
        EXPECT_EQ(shop->select_, kNoRow);
        // The line of headers says how to choose while none is chosen, and is itself again once one is.
        EXPECT_TRUE(Shows(LT(RowAfterPurchase::kHowToChooseARow)));
        EXPECT_FALSE(Shows(LT("購入数")));
        ChooseARow(click);
        EXPECT_EQ(shop->select_, 2);
        EXPECT_FALSE(Shows(LT(RowAfterPurchase::kHowToChooseARow)));
        EXPECT_TRUE(Shows(LT("購入数")));
        if (click) Rest();
        PressOnTheChosenRow(click, press);
        EXPECT_EQ(App().GetMoney(), money - 50'000);
        EXPECT_EQ(Store().Get_researchPoint(RESEARCHPOINT_TICKET), 20);
    });
}

// A player reads a purchase's show on by clicks at one spot, at a pace of their own, a second and a half or slower, as
// one who looks at each page does, and goes on clicking there at that pace as it closes. The list under it, which buys
// or uses at a click, lay under the spot: the next click chose the row there and the one after bought it. The clicks
// that keep the show's beat are the show's, as those that keep a talk's are: they choose nothing and spend nothing,
// however many. A click after a longer look is the player's own, and chooses the row; the next spends on it.
TEST_F(MachineWindows, ClicksThatKeepTheBeatOfAPurchasesShowActOnNothingInTheListItLeaves) {
    for (const auto& [name, kind, show, spotX, spotY, row] : kListsThatSpendAtAClick) {
        // A click itself takes four frames: clicks 1.5, 2.2 and 2.7 s apart.
        for (const int beat : {26, 40, 50}) {
            SCOPED_TRACE(testing::Message() << name << ", " << beat << " frames between clicks");
            const Ref<ItemData> part = StartHoldingThreeOfAPart(0);
            ASSERT_TRUE(part);
            const Ref<SubForm> list = kind == TYPE_TENANT_INFO_ITEMSELECT ? OpenOn(kind, FirstGame()) : OpenKind(kind);
            const lab::Driver::Vec2 spot = At(spotX, spotY);
            driver.Step(3);
            ClickKey(kDown);
            ClickKey(kUp);
            ASSERT_EQ(list->select_, 0);
            driver.Press(engine::key::RETURN);
            driver.Step(beat);
            ASSERT_EQ(TopKind(), show);
            const auto money = App().GetMoney();
            const auto spent = [&] { return App().GetMoney() < money || part->haveNum_ < 2; };
            for (int clicks = 0; clicks < 40 && TopKind() == show; ++clicks) PressOrClick(true, spot, beat);
            ExpectClicksAtTheBeatActOnNothing(list, spot, beat, row, spent);
        }
    }
}

// A player buys by two clicks on a row, frame and buy, closes the show that it brings with one click at that spot,
// soon or after a look, and reads on there at a slower beat of their own: the close's gap, from the purchase to that
// click, is how long the show's one page stood, not the beat of the hand. Clicks at one spot every 2.5 s past a close
// 1.5 s after the purchase framed the row then under the spot and bought it at the next. They choose nothing and
// spend nothing; a click after a look of three seconds chooses the row, and the next spends on it.
TEST_F(MachineWindows, ClicksGoingOnSlowerThanTheyClosedAPurchasesShowActOnNothingInTheListItLeaves) {
    constexpr int kBuyingClicks = 20;  // frames of 50 ms between the click that frames the row and the one that buys
    constexpr int kBeat = 46;          // a click itself taking four frames: 2.5 s
    for (const auto& [name, kind, show, spotX, spotY, row] : kListsThatSpendAtAClick) {
        // From the purchase to the click that closes its show, a click itself taking four frames: 1.5 s and 3.2 s.
        for (const int closeGap : {26, 60}) {
            SCOPED_TRACE(testing::Message() << name << ", closed " << closeGap << " frames after the purchase");
            const Ref<ItemData> part = StartHoldingThreeOfAPart(0);
            ASSERT_TRUE(part);
            const Ref<SubForm> list = kind == TYPE_TENANT_INFO_ITEMSELECT ? OpenOn(kind, FirstGame()) : OpenKind(kind);
            driver.Step(3);
            const lab::Driver::Vec2 spot = At(spotX, spotY);
            const auto money = App().GetMoney();
            PressOrClick(true, spot, kBuyingClicks);
            ASSERT_EQ(list->select_, row);
            PressOrClick(true, spot, closeGap);
            ASSERT_EQ(TopKind(), show);
            const auto bought = App().GetMoney();
            const int held = part->haveNum_;
            ASSERT_TRUE(bought < money || held < 3);
            const auto spent = [&] { return App().GetMoney() < bought || part->haveNum_ < held; };
            for (int clicks = 0; clicks < 10 && TopKind() == show; ++clicks) PressOrClick(true, spot, kBeat);
            ExpectClicksAtTheBeatActOnNothing(list, spot, kBeat, row, spent);
        }
    }
}

// A player deals in an item by three clicks, its row twice and Buy (or Sell), and goes on clicking at that button's
// spot every two or three seconds. The list that comes back lays its fifth row under that spot: the clicks framed it,
// opened its quantity and dealt in it, round and round. They frame, open and deal in nothing, in either shape; a click
// there after a look of three seconds is the player's own and frames that row, and with the hand moved the same item
// is bought again at once.
TEST_F(MachineWindows, ClicksGoingOnAtTheSpotOfAnItemsDealDealInNothingMore) {
    constexpr int kUnderTheButton = 4;
    const auto rowSpot = [](int row) { return lab::Driver::FindArea(ID_SLIST, VALUE_SELECT | row); };
    // Frames between clicks, a click itself taking four: 2.0, 2.5 and 2.9 s; 0 for none at the spot, the hand moving
    // to the row dealt in.
    const struct {
        int width, height, mode, beat;
    } cases[] = {{1280, 720, ItemData::PRICEMODE_BUY, 36},  {1280, 720, ItemData::PRICEMODE_BUY, 46},
                 {1280, 720, ItemData::PRICEMODE_BUY, 54},  {1280, 720, ItemData::PRICEMODE_BUY, 0},
                 {1280, 720, ItemData::PRICEMODE_SELL, 46}, {480, 720, ItemData::PRICEMODE_BUY, 36},
                 {480, 720, ItemData::PRICEMODE_BUY, 54},   {480, 720, ItemData::PRICEMODE_BUY, 0}};
    for (const auto& [width, height, mode, beat] : cases) {
        const bool selling = mode == ItemData::PRICEMODE_SELL;
        SCOPED_TRACE(testing::Message() << width << "x" << height << (selling ? ", selling, " : ", buying, ") << beat
                                        << " frames between clicks");
        driver.Resize(width, height);
        StartHoldingThreeOfAPart(0);
        // Enough items held to fill the list of those to sell.
        const Vector<Ref<ItemData>> offer = ItemData::GetShopItemList();
        for (const Ref<ItemData>& item : offer) item->haveNum_ = 5;
        const Ref<SubForm> list = OpenKind(TYPE_SHOPPING_ITEMSELECT, mode);
        driver.Step(3);
        ASSERT_TRUE(rowSpot(0) && rowSpot(kUnderTheButton));
        lab::Driver::Vec2 spot{};
        const auto dealInTheFirstRow = [&] {
            PressOrClick(true, *rowSpot(0), 20);
            PressOrClick(true, *rowSpot(0), 20);
            ASSERT_EQ(TopKind(), TYPE_SHOPPING_ITEMSELECT2);
            const auto button = lab::Driver::FindArea(ID_DLGSEL, VALUE_SELECT | 0);
            ASSERT_TRUE(button);
            spot = *button;
            const auto money = App().GetMoney();
            PressOrClick(true, spot, beat == 0 ? 12 : beat);
            ASSERT_EQ(TopWindow(), list);
            ASSERT_NE(App().GetMoney(), money);
        };
        ASSERT_NO_FATAL_FAILURE(dealInTheFirstRow());
        if (beat == 0) {
            ASSERT_NO_FATAL_FAILURE(dealInTheFirstRow());
            continue;
        }
        const auto money = App().GetMoney();
        for (int clicks = 1; clicks <= 6; ++clicks) {
            PressOrClick(true, spot, beat);
            EXPECT_EQ(TopWindow(), list) << clicks << " clicks";
            EXPECT_EQ(list->select_, 0) << clicks << " clicks";
        }
        EXPECT_EQ(App().GetMoney(), money);
        driver.Step(kLook - beat);
        PressOrClick(true, spot, kLook);
        EXPECT_EQ(list->select_, kUnderTheButton);
    }
}

// A hand that buys and reads a purchase's show on by clicks at one spot keeps no even beat: about every two seconds,
// 2.4 s and then 1.8 s, starting on either. The list that the show leaves holds the spot, and confirms nothing at a
// click, for the slowest of the beats since the purchase, not the last: the ticket shop's popup, which one click
// closes, gave its hold the one beat of that click, and the clicks that went on there bought a second pack. The clicks
// that go on as before spend once, on the row the player marked and bought.
TEST_F(MachineWindows, UnevenClicksThroughAPurchasesShowSpendOnce) {
    const struct {
        const char* list;
        int kind;
        int spotX, spotY;
    } lists[] = {{"the merchant's machines", TYPE_SHOPPING_GAME, 161, 107},
                 {"the ticket shop", TYPE_TICKET_SHOP, 120, 123},
                 {"the items to use on a machine", TYPE_TENANT_INFO_ITEMSELECT, 120, 98}};
    // Frames between clicks, a click itself taking four: 2.4 s and 1.8 s by turns.
    constexpr int kBeats[] = {44, 32};
    for (const auto& [name, kind, spotX, spotY] : lists) {
        for (const int first : {0, 1}) {
            SCOPED_TRACE(testing::Message() << name << ", starting on " << kBeats[first] << " frames");
            const Ref<ItemData> part = StartHoldingThreeOfAPart(0);
            ASSERT_TRUE(part);
            const Ref<SubForm> list = kind == TYPE_TENANT_INFO_ITEMSELECT ? OpenOn(kind, FirstGame()) : OpenKind(kind);
            driver.Step(3);
            const lab::Driver::Vec2 spot = At(spotX, spotY);
            int spends = 0;
            auto money = App().GetMoney();
            int held = part->haveNum_;
            for (int clicks = 0; clicks < 18; ++clicks) {
                PressOrClick(true, spot, kBeats[(clicks + first) % 2]);
                spends += App().GetMoney() < money || part->haveNum_ < held;
                money = App().GetMoney();
                held = part->haveNum_;
            }
            EXPECT_EQ(TopWindow(), list);
            EXPECT_EQ(spends, 1);
            EXPECT_EQ(list->select_, kNoRow);
        }
    }
}

// The pack that a click or Enter buys at once is the one drawn as chosen: its frame alone takes the highlight of the
// chosen row, from the moment the shop opens, and none does while no pack is chosen after a purchase.
TEST_F(MachineWindows, TheTicketShopDrawsAsChosenThePackThatAPressBuys) {
    constexpr int kUnit = 3;
    const engine::Color band = engine::Color::FromArgb(0xFF000000u | static_cast<std::uint32_t>(SC_WINDOW_SELECT));
    // Which packs' frames are filled with the highlight, seen on a line through them left of their plates, between
    // the ticket icon and the count.
    const auto highlighted = [&] {
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const engine::Bitmap shot = lab::Driver::Screenshot();
        std::vector<RectangleF> plates;
        for (const MediaDiagnostics::Mark& mark : marks) {
            if (mark.what.ToUtf8().starts_with("[price_plate")) plates.push_back(mark.box);
        }
        std::ranges::sort(plates, {}, &RectangleF::top);
        std::string rows;
        for (const RectangleF& plate : plates) {
            const int y = static_cast<int>(plate.top) + 14 * kUnit;
            const int left = static_cast<int>(plate.left);
            int lit = 0;
            for (int x = left - 100 * kUnit; x < left - 50 * kUnit; ++x) {
                const engine::Color pixel = shot.At(x, y);
                lit += pixel.r == band.r && pixel.g == band.g && pixel.b == band.b;
            }
            rows += lit > 25 * kUnit ? 'x' : '.';
        }
        return rows;
    };
    SetMoney(1'000'000);
    const Ref<SubForm> shop = OpenKind(TYPE_TICKET_SHOP);
    EXPECT_EQ(highlighted(), "x.....");
    Press({kDown, kDown});
    EXPECT_EQ(highlighted(), "..x...");
    Press({kSelect});
    ReadOnTo(TYPE_TICKET_SHOP);
    ASSERT_EQ(shop->select_, kNoRow);
    EXPECT_EQ(highlighted(), "......");
}

// Every price stands on its plate two units clear of the plate's violet hole: "2,500,000円" ran up to the hole, which
// read as one more figure before it.
TEST_F(MachineWindows, EveryTicketPriceEndsClearOfItsPlatesHole) {
    constexpr int kUnit = 3;
    SetMoney(1'000'000);
    OpenKind(TYPE_TICKET_SHOP);
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    const engine::Bitmap shot = lab::Driver::Screenshot();
    int plates = 0;
    for (const MediaDiagnostics::Mark& plate : marks) {
        if (!plate.what.ToUtf8().starts_with("[price_plate")) continue;
        ++plates;
        // The hole's right edge, along the plate's middle row.
        const int y = static_cast<int>(plate.box.top) + 14 * kUnit;
        int hole = -1;
        for (int x = static_cast<int>(plate.box.left); x < static_cast<int>(plate.box.left) + 20 * kUnit; ++x) {
            const engine::Color pixel = shot.At(x, y);
            if (pixel.b > 120 && pixel.b > pixel.r + 30 && pixel.b > pixel.g + 30) hole = x;
        }
        ASSERT_GE(hole, 0) << "no hole on the plate at " << plate.box.top;
        float left = plate.box.right;
        for (const MediaDiagnostics::Mark& figure : marks) {
            const RectangleF ink = figure.ink.value_or(figure.box);
            if (figure.what.ToUtf8().starts_with("[number") && ink.top >= plate.box.top &&
                ink.bottom <= plate.box.bottom && ink.left > plate.box.left) {
                left = std::min(left, ink.left);
            }
        }
        EXPECT_GE(left - static_cast<float>(hole + 1), 2 * kUnit) << "the plate at " << plate.box.top;
    }
    EXPECT_EQ(plates, 6);
}

TEST_F(MachineWindows, ADevelopmentsGainsAreAppliedOnce) {
    const Ref<GameData> game = FirstGame()->Get_gameData();
    const int quality = game->GetParam(GameData::PARAM_QUALITY);
    Store().develParam_[DEVELPARAM_GAMEDATAID] = game->id_;
    Store().ary_develAdd_[1] = 7;
    OpenKind(TYPE_DEVEL_NV_PARAMUP2);
    for (int i = 0; i < 8; ++i) ClickKey(kSelect);
    EXPECT_EQ(game->GetParam(GameData::PARAM_QUALITY), quality + 7);
    OpenKind(TYPE_DEVEL_NV_PARAMUP2);
    EXPECT_EQ(game->GetParam(GameData::PARAM_QUALITY), quality + 7);
}

// A kind's condition reads full whatever a development adds to it, so its row never promises more; the other rows end
// where the game's figures do.
TEST_F(MachineWindows, ADevelopmentsGainsShowTheFiguresTheGameThenHas) {
    constexpr int kPrice = 0, kQuality = 1, kCondition = 3;
    const Ref<GameData> game = FirstGame()->Get_gameData();
    Store().develParam_[DEVELPARAM_GAMEDATAID] = game->id_;
    Store().ary_develAdd_[kQuality] = 7;
    Store().ary_develAdd_[kCondition] = 5;
    const Ref<SubForm> window = OpenKind(TYPE_DEVEL_NV_PARAMUP2);
    const auto& gains = window->GetBehaviour<DevelopmentGainsWindow>();
    const auto shown = [&](int row) { return gains.GetShownValue(*window, row); };
    for (int i = 0; i < 8; ++i) {
        EXPECT_LE(shown(kCondition), GameMachine::ENDURANCE_MAX);
        ClickKey(kSelect);
    }
    ASSERT_EQ(TopKind(), TYPE_DEVEL_NV_PARAMUP2);
    EXPECT_EQ(shown(kCondition), game->GetParam(GameData::PARAM_ENDURANCE));
    EXPECT_EQ(shown(kQuality), game->GetParam(GameData::PARAM_QUALITY));
    EXPECT_EQ(shown(kPrice), game->GetParam(GameData::PARAM_PRICE));
}

// The gains of a development while they count: the blinking mark at the box's foot stands a clear unit off the
// condition's figures above it, which it touched, and the game's name on the panel's foot clear of the machine's
// picture above it, for every kind of machine.
TEST_F(MachineWindows, ADevelopmentsGainsShowTheMarkAndTheNameClearOfTheFiguresAndThePicture) {
    using MediaDiagnostics::Mark;
    const String arrowName = App().resCom_->GetImage(RESCOM_IMG_ARROW01)->ToString();
    int kinds = 0;
    for (const Ref<GameData>& game : App().gameData_) {
        if (!game->Is_playInfo_gameMachine()) continue;
        SCOPED_TRACE(LT(game->name_).ToUtf8());
        ++kinds;
        Store().develParam_[DEVELPARAM_GAMEDATAID] = game->id_;
        const Ref<SubForm> window = OpenKind(TYPE_DEVEL_NV_PARAMUP2);
        // Until the mark shows.
        std::vector<Mark> marks;
        const std::optional<Mark> arrow = WaitForMark(arrowName, 200, marks);
        ASSERT_TRUE(arrow);
        const RectangleF mark = arrow->ink.value_or(arrow->box);
        const RectangleF panel(At(21, 83).x, At(21, 83).y, At(105, 157).x, At(105, 157).y);
        const std::string name = LT(game->name_).ToUtf8();
        std::optional<RectangleF> nameInk;
        for (const Mark& other : marks) {
            if (other.kind != Mark::Kind::Text || other.what.ToUtf8() != name) continue;
            // The letters' ink across, and below the line's top, which the font leaves clear above its capitals.
            const RectangleF line = other.ink.value_or(other.box);
            nameInk = RectangleF(line.left, other.box.top + (other.box.bottom - other.box.top) / 4, line.right,
                                 other.box.bottom);
        }
        ASSERT_TRUE(nameInk);
        for (const Mark& other : marks) {
            const RectangleF ink = other.ink.value_or(other.box);
            if (other.what.ToUtf8().starts_with("[number")) {
                // A clear unit between them: the figures' shadow reaches to their cells' foot.
                constexpr float kUnit = 3;
                const RectangleF around(ink.left - kUnit, ink.top - kUnit, ink.right + kUnit, ink.bottom + kUnit);
                EXPECT_FALSE(test::Overlaps(around, mark)) << other.what.ToUtf8();
            }
            // The machine's picture: what is drawn inside the panel, but its genre icon at the top left.
            const bool isIcon = ink.right <= At(26 + 17, 0).x && ink.bottom <= At(0, 87 + 17).y;
            const bool inPanel = ink.left >= panel.left && ink.right <= panel.right && ink.top >= panel.top &&
                                 ink.bottom <= panel.bottom && !isIcon;
            const bool isPicture = other.what.ToUtf8().find(".png]") != std::string::npos;
            if (other.kind == Mark::Kind::Art && isPicture && inPanel) {
                EXPECT_FALSE(test::Overlaps(ink, *nameInk)) << other.what.ToUtf8();
            }
        }
        window->Pop();
        driver.Step(3);
    }
    EXPECT_GT(kinds, 3);
}

TEST_F(MachineWindows, ADevelopmentRunsFromThePicksToThePlacementOfTheNewGame) {
    OpenKind(TYPE_DEVEL_NV_SELE_DEVELOPER);
    Press({kSelect});
    ASSERT_EQ(TopKind(), TYPE_DEVEL_NV_SELE_GAME);
    Press({kSelect});
    ASSERT_EQ(TopKind(), TYPE_DEVEL_NV_ANIME_ITEM);
    ReadOnTo(TYPE_DEVEL_NV_PARAMUP2);
    const Ref<GameData> game = Store().GetGameDevelGameData();
    const int price = game->GetParam(GameData::PARAM_PRICE);
    for (int i = 0; i < 8; ++i) ClickKey(kSelect);
    EXPECT_EQ(game->GetParam(GameData::PARAM_PRICE), price + Store().ary_develAdd_[0]);
    EXPECT_EQ(TopKind(), TYPE_DEVEL_NV_PARAMUP2);
    ClickKey(kSelect);
    driver.Step(4);
    EXPECT_NE(TopKind(), TYPE_DEVEL_NV_PARAMUP2);
    EXPECT_EQ(GameForm::GetInstance().state_, GameForm::STATE_BUILD);
    EXPECT_EQ(GameData::buildGameData, game);
}

// The first press finishes the text, the second closes; the completion grants nothing of its own.
TEST_F(MachineWindows, TheStartAndCompletionOfADevelopmentCloseOnSelect) {
    Store().develParam_[DEVELPARAM_GAMEDATAID] = FirstGame()->Get_gameData()->id_;
    const long long money = App().GetMoney();
    OpenKind(TYPE_DEVEL_NV_DEVELSTART);
    Press({kSelect});
    EXPECT_NE(TopKind(), TYPE_DEVEL_NV_DEVELSTART);
    OpenKind(TYPE_DEVEL_NV_COMPLETE);
    Press({kSelect});
    EXPECT_EQ(TopKind(), TYPE_DEVEL_NV_COMPLETE);
    EXPECT_GE(TopWindow()->frame_, 40);
    Press({kSelect});
    EXPECT_NE(TopKind(), TYPE_DEVEL_NV_COMPLETE);
    EXPECT_EQ(App().GetMoney(), money);
}

class PopularityTable : public test::EaselTest {
protected:
    // Which of the columns from `left` to `right` hold ink in any of their screen pixels, in the rows from `top` to
    // `bottom`, over the colour that stands at `ground` (the easel's blue unless told).
    static std::string InkedColumns(int left, int right, int top, int bottom, Point ground = {0, 0}) {
        const engine::Bitmap screen = lab::Driver::Screenshot();
        const engine::Color blue = screen.At(ground.X * kZoom + 1, ground.Y * kZoom + 1);
        std::string columns;
        for (int x = left; x <= right; ++x) {
            bool inked = false;
            for (int sx = x * kZoom; sx < (x + 1) * kZoom; ++sx) {
                for (int sy = top * kZoom; sy < (bottom + 1) * kZoom; ++sy) inked = inked || screen.At(sx, sy) != blue;
            }
            columns += inked ? 'x' : '.';
        }
        return columns;
    }
};

// A cell holds its name, a meter that ends 63 units in and its value as "+n" right-aligned before the cell's
// outline. The value stays a column clear of the meter and of the outline, even with four digits, two clear of the
// outline with fewer, and its glyphs
// stand a clear column apart above the foot where a comma may lie.
TEST_F(PopularityTable, AValueReadsGlyphByGlyphBetweenTheMeterAndTheCellsOutline) {
    constexpr int kCellLeft = 34, kMeterEnd = kCellLeft + 62, kOutline = kCellLeft + 84;
    constexpr int kValueTop = 85 + 15 + 7;  // the first cell's value, under the table's header
    for (const int value : {7, 179, 1000, 9999}) {
        PopularityValues values{};
        values.Fill(value);
        Show([&](Graphics& g) { DrawPopularityTable(g, TYPE_INFO_TOWN, values, false); });
        const std::string room = InkedColumns(kMeterEnd + 1, kOutline - 1, kValueTop - 1, kValueTop + 6);
        EXPECT_EQ(room.front(), '.') << value << ": " << room;
        EXPECT_EQ(room.back(), '.') << value << ": " << room;
        // Up to three digits, two clear columns before the outline, which one alone seemed to touch.
        if (value < 1000) {
            EXPECT_EQ(room.substr(room.size() - 2), "..") << value << ": " << room;
        }
        const std::string glyphs = InkedColumns(kMeterEnd + 1, kOutline - 1, kValueTop, kValueTop + 3);
        int starts = 0;
        for (std::size_t i = 0; i < glyphs.size(); ++i) starts += glyphs[i] == 'x' && (i == 0 || glyphs[i - 1] == '.');
        EXPECT_EQ(starts, static_cast<int>(std::to_string(value).size()) + 1) << value << ": " << glyphs;
    }
}

// Each gender's tag is 26 units wide, two in from its cell, and a clear column stands between it and the meter, whose
// outline it met flush: the name's ink stands in the middle of the tag, with a clear column or more at both its ends.
TEST_F(PopularityTable, AGendersNameStaysInTheMiddleOfItsTagAndTheTagClearOfTheMeter) {
    constexpr int kTagWidth = 26, kTagTop = 85 + 77 + 15 + 3, kTagBottom = kTagTop + 13;
    Show([&](Graphics& g) { DrawPopularityTable(g, TYPE_INFO_TOWN, PopularityValues{}, false); });
    const engine::Bitmap screen = lab::Driver::Screenshot();
    for (const int tagLeft : {34 + 2, 34 + 84 + 2}) {
        const std::string tag =
            InkedColumns(tagLeft, tagLeft + kTagWidth - 1, kTagTop, kTagBottom, Point(tagLeft, kTagTop));
        const std::size_t first = tag.find('x'), last = tag.rfind('x');
        ASSERT_NE(first, std::string::npos) << tagLeft;
        const int leftRoom = static_cast<int>(first), rightRoom = static_cast<int>(tag.size() - 1 - last);
        EXPECT_GE(leftRoom, 1) << tag;
        EXPECT_GE(rightRoom, 1) << tag;
        EXPECT_LE(std::abs(leftRoom - rightRoom), 1) << tag;
        // The column after the tag wears neither the tag's colour nor the meter's outline, but the cell's own.
        const auto at = [&](int x) { return screen.At(x * kZoom + 1, (kTagTop + 6) * kZoom + 1); };
        EXPECT_NE(at(tagLeft + kTagWidth), at(tagLeft + kTagWidth - 1)) << tagLeft;
        EXPECT_EQ(at(tagLeft + kTagWidth), at(tagLeft - 1)) << tagLeft;
    }
}

// The genders' names read at the size of the age groups' names above them: their capitals' ink is as tall.
TEST_F(PopularityTable, AGendersNameIsAsTallAsAnAgeGroupsName) {
    constexpr int kLeft = 34 + 2, kTableTop = 85 + 15;
    Show([&](Graphics& g) { DrawPopularityTable(g, TYPE_INFO_TOWN, PopularityValues{}, false); });
    // The rows from `top` to `bottom` that hold ink in the name's columns, over the colour at `ground`.
    const auto inkHeight = [](int top, int bottom, Point ground) {
        int first = -1, last = -1;
        for (int y = top; y <= bottom; ++y) {
            if (InkedColumns(kLeft, kLeft + 24, y, y, ground).find('x') == std::string::npos) continue;
            if (first < 0) first = y;
            last = y;
        }
        return first < 0 ? 0 : last - first + 1;
    };
    const int ageName = inkHeight(kTableTop + 3, kTableTop + 16, Point(0, 0));
    const int tagTop = 85 + 77 + 15 + 3;
    const int genderName = inkHeight(tagTop, tagTop + 13, Point(kLeft, tagTop));
    EXPECT_GT(ageName, 0);
    EXPECT_EQ(genderName, ageName);
}

// A machine's year at the foot of its windows: the heading from its place and the figure to its end. A medal game's
// six digits after the medal reached back over the English heading's last letter; every figure leaves the heading
// clear of it, in both languages.
class YearlyResultLooks : public test::EaselTest, public testing::WithParamInterface<const char*> {
protected:
    YearlyResultLooks() : EaselTest({.language = GetParam()}) {}
};

TEST_P(YearlyResultLooks, TheHeadingStandsClearOfTheFigure) {
    for (const int playHow : {GameData::PLAYHOW_MEDAL, GameData::PLAYHOW_GAMEPLAY}) {
        const auto game = std::ranges::find_if(App().gameData_, [&](const Ref<GameData>& row) {
            return row->playHow_ == playHow && row->Is_playInfo_gameMachine() && row->IsPlayed();
        });
        ASSERT_NE(game, App().gameData_.end()) << playHow;
        const Point address = GameForm::inStoreLeftTopAddress;
        const Ref<GameMachine> machine =
            GameData::Build({address.X + 2, GameForm::inStoreRightBtmAddress.Y + 4}, *game, 0, false);
        ASSERT_TRUE(machine);
        for (const int result : {112600, -112600, 9999999}) {
            SCOPED_TRACE(testing::Message() << playHow << ": " << result);
            machine->yearMedalTotal_ = result;
            machine->RecordReset();
            if (result > 0) machine->RecordAddValue(result, App().GetMonth());
            if (result < 0) machine->RecordSubValue(-result, App().GetMonth());
            Show([&](Graphics& g) { Draw_yearIncome(g, 130, 222, 212, *machine); });
            // What starts at the heading's place is the heading, what starts further on the figure.
            std::optional<float> headingEnd;
            std::optional<int> form;
            float figureStart = 10000;
            for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
                const RectangleF ink = mark.ink.value_or(mark.box);
                if (mark.box.top < 200 * kZoom || mark.box.bottom > 230 * kZoom || mark.box.left < 128 * kZoom ||
                    mark.box.right > 224 * kZoom || ink.Width() <= 0) {
                    continue;
                }
                // The easel's, not a window's that the store lays over it later.
                if (!form) form = mark.form;
                if (mark.form != *form) continue;
                if (mark.box.left < 134 * kZoom) {
                    headingEnd = std::max(headingEnd.value_or(0), ink.right);
                } else {
                    figureStart = std::min(figureStart, ink.left);
                }
            }
            ASSERT_TRUE(headingEnd);
            EXPECT_LE(*headingEnd, figureStart);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, YearlyResultLooks, testing::Values("en", "ja"));

// The foot of a machine's setting reads as one line at one size: "Medals" before a medal game's six digits was
// fitted into the room the figure left it, a few sizes under "Location (10,16)" before it. It now starts in the gap
// that the place leaves, clear of the figure, at the place's size.
class SettingFootLooks : public test::GameTest {
protected:
    SettingFootLooks() : GameTest({.language = "en"}) {}
};

TEST_F(SettingFootLooks, ThePlaceAndAMedalGamesHeadingStandAtOneSizeClearOfTheFigure) {
    StartNewGame();
    const auto game = std::ranges::find_if(App().gameData_, [](const Ref<GameData>& row) {
        return row->playHow_ == GameData::PLAYHOW_MEDAL && row->Is_playInfo_gameMachine() && row->IsPlayed();
    });
    ASSERT_NE(game, App().gameData_.end());
    const Point address = GameForm::inStoreLeftTopAddress;
    const Ref<GameMachine> machine =
        GameData::Build({address.X + 2, GameForm::inStoreRightBtmAddress.Y + 4}, *game, 0, false);
    ASSERT_TRUE(machine);
    machine->yearMedalTotal_ = 112810;
    App().ExecEventOnce(EVENT_INIT_GAME_SETUP);  // The talk that the settings open with, once.
    DismissWindows();
    Open(MakeRef<SubForm>(TYPE_INFO_GAMEMACHINE_SETUP));
    const String heading = MyFormBase::LT("枚数");
    for (int row = 0; row < 40; ++row) {
        driver.Step(2);
        std::optional<MediaDiagnostics::Mark> place, medals;
        float figureStart = 10000;
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what.ToUtf8().starts_with("Location")) {
                place = mark;
            } else if (mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what == heading) {
                medals = mark;
            } else if (medals && mark.box.top >= medals->box.top - 6 && mark.box.bottom <= medals->box.bottom + 6 &&
                       mark.box.left > medals->box.left) {
                figureStart = std::min(figureStart, mark.ink.value_or(mark.box).left);
            }
        }
        if (!medals) {
            Press({kDown});
            continue;
        }
        ASSERT_TRUE(place);
        EXPECT_EQ(medals->box.Height(), place->box.Height());
        EXPECT_LE(place->box.right, medals->box.left);
        EXPECT_LE(medals->ink.value_or(medals->box).right, figureStart);
        // And the line shrinks as a whole, no further than both need: it came out a few sizes down with the heading
        // as far from the smaller place as from the place at the larger size, a gap wider than a letter's height.
        EXPECT_LE(medals->box.left - place->box.right, medals->box.Height());
        return;
    }
    FAIL() << "no row showed a medal game's foot";
}

// A chosen crane shows its prize in a balloon, which covered the start of the row above, or the names' heading over
// the first row.
class CranePrizeLooks : public test::GameTest {
protected:
    void SetUp() override {
        StartNewGame();
        lab::StageGame(driver, {.guests = 0});
        App().ExecEventOnce(EVENT_INIT_GAME_SETUP);  // The talk that the settings open with, once.
        DismissWindows();
    }

    // The words under the balloon of one whole frame.
    std::vector<std::string> WordsUnderTheBalloon(bool& shown) {
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        std::vector<std::string> covered;
        shown = false;
        for (const auto& balloon : marks) {
            if (balloon.what.ToUtf8().find("fukidashi_back") == std::string::npos) continue;
            shown = true;
            for (const auto& text : marks) {
                const RectangleF& a = balloon.box;
                const RectangleF& b = text.box;
                if (text.kind == MediaDiagnostics::Mark::Kind::Text &&
                    std::min(a.right, b.right) > std::max(a.left, b.left) &&
                    std::min(a.bottom, b.bottom) > std::max(a.top, b.top)) {
                    covered.push_back(text.what.ToUtf8());
                }
            }
        }
        return covered;
    }
};

TEST_F(CranePrizeLooks, TheChosenCranesPrizeHidesNoWordOfEitherList) {
    for (const int kind : {TYPE_INFO_GAMEMACHINE_SETUP, TYPE_INFO_GAMEMACHINE_NEW}) {
        const Ref<SubForm> list = Open(MakeRef<SubForm>(kind));
        if (kind == TYPE_INFO_GAMEMACHINE_NEW) Press({kRight, kRight, kRight});
        int balloons = 0;
        for (int row = 0; row < 60 && balloons < 3; ++row) {
            bool shown = false;
            std::string covered;
            for (const std::string& word : WordsUnderTheBalloon(shown)) covered += word + "; ";
            EXPECT_EQ(covered, "") << kind << ", row " << list->select_;
            balloons += shown;
            Press({kDown});
        }
        EXPECT_EQ(balloons, 3) << kind;
        list->Pop();
        driver.Step(3);
    }
}

// Over both lists the balloon stands in the headings' line, between the title bar and the box: its foot outline lay
// over the box's top border in the settings.
TEST_F(CranePrizeLooks, TheListsPrizeBalloonStandsClearOfTheBoxsTopBorder) {
    for (const int kind : {TYPE_INFO_GAMEMACHINE_NEW, TYPE_INFO_GAMEMACHINE_SETUP}) {
        const Ref<SubForm> list = Open(MakeRef<SubForm>(kind));
        if (kind == TYPE_INFO_GAMEMACHINE_NEW) Press({kRight, kRight, kRight});
        std::vector<MediaDiagnostics::Mark> marks;
        std::optional<RectangleF> balloon;
        for (int row = 0; row < 60 && !balloon; ++row, Press({kDown})) {
            marks = SettledFrameMarks();
            for (const auto& mark : marks) {
                if (mark.what.ToUtf8().find("fukidashi_back") == std::string::npos) continue;
                const RectangleF ink = mark.ink.value_or(mark.box);
                if (!balloon) balloon = ink;
                balloon->top = std::min(balloon->top, ink.top);
                balloon->bottom = std::max(balloon->bottom, ink.bottom);
            }
        }
        ASSERT_TRUE(balloon) << kind;
        // The box is the first frame below the balloon's top: the window's own lies above it.
        std::optional<float> boxTop;
        for (const auto& mark : marks) {
            if (mark.kind != MediaDiagnostics::Mark::Kind::Frame || mark.box.top <= balloon->top) continue;
            boxTop = std::min(boxTop.value_or(mark.box.top), mark.box.top);
        }
        ASSERT_TRUE(boxTop) << kind;
        EXPECT_LE(balloon->bottom, *boxTop) << kind;
        constexpr float kUnit = 3;  // screen pixels, at the driver's default size
        EXPECT_GT(balloon->bottom, *boxTop - 3 * kUnit) << kind << ": the balloon stays in the headings' line";
        const auto bar = std::ranges::find_if(
            marks, [](const auto& mark) { return mark.what.ToUtf8().find("wnd_bar") != std::string::npos; });
        ASSERT_NE(bar, marks.end()) << kind;
        // The line between the bar and the box is 20 units, the balloon 21: its top outline takes the last row of the
        // bar's dashed edge, and no more.
        EXPECT_GE(balloon->top, bar->ink.value_or(bar->box).bottom - kUnit) << kind << ": over the title bar";
        list->Pop();
        driver.Step(3);
    }
}

// The talk that tells of a machine's new setting keeps the setting's name whole on one line, after the longest
// machine's name as well: a Japanese line that fills up breaks between any two letters, "ゲーム難易" / "度を".
class SettingTalk : public test::GameTestInLanguage {};

TEST_P(SettingTalk, KeepsTheSettingsNameOnOneLine) {
    StartNewGame();
    const auto nameWidth = [](const GameData& game) { return LT(game.name_).Length(); };
    Ref<GameData> longest;
    for (const Ref<GameData>& game : App().gameData_) {
        if (game->Is_playInfo_gameMachine() && game->GetInfoTypeIndex() == GameData::INFOTYPE_GAME &&
            (!longest || nameWidth(*game) > nameWidth(*longest))) {
            longest = game;
        }
    }
    ASSERT_TRUE(longest);
    const Ref<GameMachine> machine = GameData::Build(
        {GameForm::inStoreLeftTopAddress.X + 2, GameForm::inStoreRightBtmAddress.Y + 4}, longest, 0, false);
    ASSERT_TRUE(machine);
    const auto window = MakeRef<SubForm>(TYPE_TENANT_SETUP_CHANGE);
    window->gameMachine_ = machine;
    window->gameData_ = longest;
    Open(window);
    Press({kRight, kDown, kSelect});
    driver.Step(60);
    const std::string setting = (LT(GameData::INFO_DIFFICULTSTR4[GameData::INFOTYPE_GAME]) + LT("を")).ToUtf8();
    const std::string word =
        std::string(GetParam()) == "en" ? LT(GameData::INFO_DIFFICULTSTR4[GameData::INFOTYPE_GAME]).ToUtf8() : setting;
    bool whole = false;
    std::string seen;
    for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
        if (mark.kind != MediaDiagnostics::Mark::Kind::Text) continue;
        seen += mark.what.ToUtf8() + " | ";
        whole = whole || mark.what.ToUtf8().find(word) != std::string::npos;
    }
    EXPECT_TRUE(whole) << LT(longest->name_).ToUtf8() << ": " << seen;
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingTalk, testing::Values("en", "ja"));

// Every name on an item list is written at one size, in either language, the one at which the longest fits its room:
// a name shrunk alone read as a row apart, and one left at the list's size ran onto the stock.
class ItemListNames : public test::GameTestInLanguage {
protected:
    static constexpr float kZoom = 3;

    // Each name met in the column at `x` of the top window, between `top` and `bottom`, going down its `rows`: the
    // line, whose height is its size, and the ink, which must end inside its room.
    std::map<std::string, std::pair<RectangleF, RectangleF>> NamesDownTheList(int rows, int x, int top, int bottom) {
        const float column = kZoom * static_cast<float>(TopWindow()->GetBoxLeft() + x);
        std::map<std::string, std::pair<RectangleF, RectangleF>> names;
        for (int row = 0; row < rows; ++row, Press({kDown})) {
            for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
                const bool inRows = mark.box.top > kZoom * top && mark.box.top < kZoom * bottom;
                if (mark.kind != MediaDiagnostics::Mark::Kind::Text || !inRows ||
                    std::abs(mark.box.left - column) > 1) {
                    continue;
                }
                names[mark.what.ToUtf8()] = {mark.box, mark.ink.value_or(mark.box)};
            }
        }
        return names;
    }

    static void ExpectOneSizeInsideTheRoom(const std::map<std::string, std::pair<RectangleF, RectangleF>>& names,
                                           float right, const std::function<int(const std::string&)>& room) {
        ASSERT_FALSE(names.empty());
        const float size = names.begin()->second.first.Height();
        for (const auto& [name, marks] : names) {
            EXPECT_EQ(marks.first.Height(), size) << name;
            EXPECT_LT(marks.second.right, right + kZoom * static_cast<float>(room(name))) << name;
        }
    }
};

// The list of what may be sold holds every item owned; the list to buy from holds the one-off plans, whose long names
// have the room that their missing stock leaves.
TEST_P(ItemListNames, OnTheMerchantsListsAreAllWrittenAtOneSizeInsideTheirRoom) {
    StartNewGame();
    int sold = 0;
    for (const Ref<ItemData>& item : App().itemData_) {
        if (item->Check(ItemData::FLAG_BUY_ONCE | ItemData::FLAG_GAMESPEEDUP)) continue;
        item->haveNum_ = 1;
        ++sold;
    }
    const int onSale = ItemData::GetShopItemList().Size();
    ASSERT_TRUE(std::ranges::any_of(ItemData::GetShopItemList(),
                                    [](const Ref<ItemData>& item) { return item->Check(ItemData::FLAG_BUY_ONCE); }));
    // The name's room: up to the stock's figures, or for a one-off plan up to the price.
    std::map<std::string, int> rooms;
    for (const Ref<ItemData>& item : App().itemData_) {
        const bool noStock = item->Check(ItemData::FLAG_BUY_ONCE) && item->ufoItemType_ == ItemData::UFOITEMTYPE_NONE;
        rooms[LT(item->name_).ToUtf8()] = noStock ? 104 : 76;
    }
    for (const int mode : {ItemData::PRICEMODE_SELL, ItemData::PRICEMODE_BUY}) {
        const int rows = mode == ItemData::PRICEMODE_SELL ? sold : onSale;
        Open(MakeRef<SubForm>(TYPE_SHOPPING_ITEMSELECT, mode));
        const auto names = NamesDownTheList(rows, 50, 90, 190);
        ASSERT_EQ(static_cast<int>(names.size()), rows) << mode;
        ExpectOneSizeInsideTheRoom(names, kZoom * static_cast<float>(TopWindow()->GetBoxLeft() + 50),
                                   [&](const std::string& name) { return rooms.at(name); });
        TopWindow()->Pop();
        driver.Step(3);
    }
}

// The crane's prizes, every one held, with the room that the stock leaves them.
TEST_P(ItemListNames, OfTheCranesPrizesAreAllWrittenAtOneSizeBeforeTheStock) {
    StartNewGame();
    const Ref<GameMachine> crane = BuildCrane();
    ASSERT_TRUE(crane);
    int prizes = 0;
    for (const Ref<ItemData>& item : App().itemData_) {
        if (item->ufoItemType_ != ItemData::UFOITEMTYPE_UFO || item->Check(ItemData::FLAG_BUY_ONCE)) continue;
        item->haveNum_ = 1;
        ++prizes;
    }
    const auto window = MakeRef<SubForm>(TYPE_TENANT_INFO_ITEMSELECT_UFO);
    window->gameMachine_ = crane;
    window->gameData_ = crane->Get_gameData();
    Open(window);
    const auto names = NamesDownTheList(prizes, 50, 80, 195);
    ASSERT_EQ(static_cast<int>(names.size()), prizes);
    ExpectOneSizeInsideTheRoom(names, kZoom * static_cast<float>(TopWindow()->GetBoxLeft() + 50),
                               [](const std::string&) { return 70; });
}

INSTANTIATE_TEST_SUITE_P(Languages, ItemListNames, testing::Values("en", "ja"));

// Each list of games writes every found game's name at one size, the one at which its longest fits the row, and that
// size holds as the list scrolls: in the Japanese game キャッスルクエスト and the other long names stood a size under
// the rest, because each name was fitted on its own.
class GameListNames : public test::GameTestInLanguage {};

TEST_P(GameListNames, AreAllWrittenAtOneSizeInsideTheirRoom) {
    constexpr float kZoom = 3;
    struct List {
        WindowKind kind;
        bool (*listed)(const GameData&);
        int x, room;
    };
    const List lists[] = {
        {TYPE_INFO_GAMEMALIST_NEW, [](const GameData& game) { return game.Check(GameData::FLAG_BUILDABLE); }, 45, 72},
        {TYPE_GAMEROOM2_SELE_GAME, [](const GameData& game) { return game.IsPlayed(); }, 50, 76},
    };
    StartNewGame();
    for (const Ref<GameData>& game : App().gameData_) game->state_ = GameData::STATE_FINDED;
    for (const List& list : lists) {
        std::set<std::string> expected;
        int rows = 0;
        for (const Ref<GameData>& game : App().gameData_) {
            if (!list.listed(*game)) continue;
            expected.insert(LT(game->name_).ToUtf8());
            ++rows;
        }
        const Ref<SubForm> window = Open(MakeRef<SubForm>(list.kind));
        const float left = kZoom * static_cast<float>(window->GetBoxLeft() + list.x);
        SCOPED_TRACE(list.kind);
        ExpectAColumnAtOneSize(expected, left, left + kZoom * static_cast<float>(list.room), rows);
        window->Pop();
        driver.Step(3);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GameListNames, testing::Values("en", "ja"));

// A corner's page stands its games' names side by side under their machines at one size, each inside its share of the
// row: in the Japanese game オービットジャイロ stood two sizes under メカポッド and フィギュア棚 beside it.
class CornerGuideNames : public test::GameTestInLanguage {};

TEST_P(CornerGuideNames, StandAtOneSizeInsideTheirShareOfTheRow) {
    constexpr float kZoom = 3;
    constexpr int kWidths[] = {0, 120, 97, 64, 47};  // a game's share of the row, by the number of games
    StartNewGame();
    for (const Ref<GameData>& game : App().gameData_) game->state_ = GameData::STATE_FINDED;
    for (const Ref<SpCornerData>& corner : App().spCornerData_) {
        std::vector<std::string> names;
        for (const int id : corner->tenantList_) {
            if (id != DATA_NONE) names.push_back(LT(App().gameData_[id]->name_).ToUtf8());
        }
        const auto page = MakeRef<SubForm>(TYPE_INFO_SPCORNER_DISCOVER);
        page->spCornerData_ = corner;
        Open(page);
        const float share = kZoom * static_cast<float>(kWidths[names.size()] + 2);
        std::map<std::string, std::pair<RectangleF, RectangleF>> drawn;  // the line and the ink
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind == MediaDiagnostics::Mark::Kind::Text && std::ranges::count(names, mark.what.ToUtf8())) {
                drawn[mark.what.ToUtf8()] = {mark.box, mark.ink.value_or(mark.box)};
            }
        }
        SCOPED_TRACE(LT(corner->name_).ToUtf8());
        ASSERT_EQ(drawn.size(), std::set<std::string>(names.begin(), names.end()).size());
        const float height = drawn.begin()->second.first.Height();
        for (const auto& [name, marks] : drawn) {
            EXPECT_EQ(marks.first.Height(), height) << name;
            EXPECT_LE(marks.second.right - marks.second.left, share) << name;
        }
        page->Pop();
        driver.Step(3);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CornerGuideNames, testing::Values("en", "ja"));

// In English the machines' lists head every column in the heads' own type: the level's head, and the year's profit
// under the settings, were pictures in the strips' small letters, which read as shrunk beside "Name".
class MachineHeadings : public test::GameTest {
protected:
    MachineHeadings() : GameTest({.language = "en"}) {}
};

TEST_F(MachineHeadings, AreWrittenAtTheSizeOfTheNamesHead) {
    StartNewGame();
    lab::StageGame(driver, {.guests = 0});
    DismissWindows();
    for (const auto& [kind, heads] : {std::pair{TYPE_INFO_GAMEMACHINE_SETUP, std::set<std::string>{"Diff.", "Profit"}},
                                      std::pair{TYPE_INFO_GAMEMACHINE_NEW, std::set<std::string>{"Diff.", "Profit"}}}) {
        const Ref<SubForm> window = Open(MakeRef<SubForm>(kind));
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto name = std::ranges::find_if(marks, [](const auto& mark) { return mark.what.ToUtf8() == "Name"; });
        ASSERT_NE(name, marks.end()) << kind;
        std::set<std::string> seen;
        for (const auto& mark : marks) {
            const std::string what = mark.what.ToUtf8();
            EXPECT_EQ(what.find("str0"), std::string::npos) << kind << ": a picture of a head, " << what;
            if (mark.kind != MediaDiagnostics::Mark::Kind::Text || !heads.contains(what)) continue;
            seen.insert(what);
            EXPECT_EQ(mark.box.bottom - mark.box.top, name->box.bottom - name->box.top) << kind << ": " << what;
        }
        EXPECT_EQ(seen, heads) << kind;
        window->Pop();
        driver.Step(3);
    }
}

// All Machines' video games' tab and the build window's tab for the same games are one Japanese word, so they are one
// English word too: the list's "Arcade Games 2/4" headed the games that the build window had under "Video".
TEST_F(MachineHeadings, TheVideoGamesTabIsNamedAsTheBuildWindowNamesItsTab) {
    StartNewGame();
    lab::StageGame(driver, {.guests = 0});
    DismissWindows();
    const Ref<SubForm> list = Open(MakeRef<SubForm>(TYPE_INFO_GAMEMACHINE_NEW));
    Press({kRight});
    ASSERT_EQ(list->page_, 1);
    const std::string buildTab = LT("ﾋﾞﾃﾞｵ").ToUtf8();
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    const auto title = std::ranges::find_if(marks, [](const auto& mark) {
        return mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what.ToUtf8().find("2/4") != std::string::npos;
    });
    ASSERT_NE(title, marks.end());
    EXPECT_NE(title->what.ToUtf8().find(buildTab), std::string::npos) << title->what.ToUtf8();
}

// A machine's repute face follows its name 2 units after it, and its setting is right-aligned at x 141: with the
// longest name, the crane's in Japanese, the face keeps 2 clear units before the setting's digit too.
class MachineListLooks : public test::GameTest {
protected:
    MachineListLooks() : GameTest({.language = "ja"}) {}

    static constexpr float kZoom = 3;  // Screen pixels to a unit, at the driver's default size.
};

TEST_F(MachineListLooks, TheReputeFaceAfterTheLongestNameStandsClearOfTheSetting) {
    StartNewGame();
    lab::StageGame(driver, {.guests = 0});
    DismissWindows();
    Open(MakeRef<SubForm>(TYPE_INFO_GAMEMACHINE_NEW));
    Press({kRight, kRight, kRight});
    int rows = 0;
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    for (const auto& face : marks) {
        if (face.what.ToUtf8().find("icon_nico") == std::string::npos) continue;
        for (const auto& digit : marks) {
            if (digit.what.ToUtf8().find("number16") == std::string::npos || digit.box.top < face.box.top ||
                digit.box.top > face.box.bottom) {
                continue;
            }
            ++rows;
            const RectangleF faceInk = face.ink.value_or(face.box), digitInk = digit.ink.value_or(digit.box);
            EXPECT_GE(digitInk.left - faceInk.right, 2 * kZoom) << "row at " << face.box.top;
        }
    }
    EXPECT_GT(rows, 0);
}

// The repute face stands 2 units after its name: the name's last letter keeps that gap to the face's rim on every row
// of the lists of machines and of games, at every size of the screen, where English names were seen touching it.
class MachineListFaces : public test::GameTestInLanguage {};

TEST_P(MachineListFaces, StandClearOfTheirNamesAtEverySize) {
    StartNewGame();
    lab::StageGame(driver, {.guests = 0});
    DismissWindows();
    // The score challenges' list, of this season's challenges on games of the floor.
    Store().highScoreRankingDataList_.Clear();
    for (const Ref<GameMachine>& machine : Store().gameMachineList_) {
        if (!machine->Get_gameData()->Is_playInfo_gameMachine() || Store().highScoreRankingDataList_.Size() == 5)
            continue;
        HighScoreRankingData::Create_highScoreRankingData(0);
        Store().highScoreRankingDataList_.LastElement()->paramI_[HighScoreRankingData::PARAMI_GAMEDATAID] =
            machine->Get_gameData()->id_;
    }
    struct List {
        WindowKind kind;
        int pages;
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}, std::pair{540, 960}}) {
        driver.Resize(width, height);
        driver.Step(2);
        for (const List& list : {List{TYPE_INFO_GAMEMACHINE_NEW, 2}, List{TYPE_INFO_GAMEMALIST_NEW, 1},
                                 List{TYPE_GAMEROOM2_SELE_GAME, 1}, List{TYPE_HIGHSCORE_CHALLENGE_TOP, 1}}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", kind " << list.kind);
            const Ref<SubForm> window = Open(MakeRef<SubForm>(list.kind));
            int rows = 0;
            for (int page = 0; page < list.pages; ++page, Press({kRight})) {
                const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
                for (const auto& face : marks) {
                    if (face.what.ToUtf8().find("icon_nico") == std::string::npos) continue;
                    const float unit = (face.box.right - face.box.left) / 16;
                    const auto name = std::ranges::find_if(marks, [&](const MediaDiagnostics::Mark& mark) {
                        return mark.kind == MediaDiagnostics::Mark::Kind::Text &&
                               mark.box.right <= face.box.left + unit && mark.box.bottom > face.box.top &&
                               mark.box.top < face.box.bottom && face.box.left - mark.box.right < 8 * unit;
                    });
                    ASSERT_NE(name, marks.end()) << "a face at " << face.box.top;
                    ++rows;
                    EXPECT_GE(face.ink.value_or(face.box).left - name->ink.value_or(name->box).right, 2 * unit)
                        << name->what.ToUtf8();
                }
            }
            EXPECT_GT(rows, 2);
            window->Pop();
            driver.Step(3);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, MachineListFaces, testing::Values("en", "ja"));

// The machine list and the settings' list write their names at one size, the one the longest needs, and keep it as
// they scroll: キャッスルクエスト stood two sizes under 道場デュエル above it, オービットジャイロ under メカポッド.
TEST_F(MachineListLooks, TheListsNamesStandAtOneSizeInsideTheirRoom) {
    StartNewGame();
    lab::StageGame(driver, {.guests = 0});
    App().ExecEventOnce(EVENT_INIT_GAME_SETUP);
    DismissWindows();
    struct List {
        WindowKind kind;
        int room;
        std::string longName;
    };
    for (const List& list : {List{TYPE_INFO_GAMEMACHINE_NEW, 69, "キャッスルクエスト"},
                             List{TYPE_INFO_GAMEMACHINE_SETUP, 83, "オービットジャイロ"}}) {
        SCOPED_TRACE(list.kind);
        std::set<std::string> names;
        int rows = 0;
        for (const Ref<GameMachine>& machine : Store().gameMachineList_) {
            if (!machine->Get_gameData()->Is_playInfo_gameMachine()) continue;
            if (list.kind == TYPE_INFO_GAMEMACHINE_SETUP && !machine->Get_gameData()->IsPlayed()) continue;
            names.insert(LT(machine->Get_gameData()->name_).ToUtf8());
            ++rows;
        }
        ASSERT_TRUE(names.contains(list.longName));
        const Ref<SubForm> window = Open(MakeRef<SubForm>(list.kind));
        const float left = kZoom * static_cast<float>(window->GetBoxLeft() + 44);
        ExpectAColumnAtOneSize(names, left, left + kZoom * static_cast<float>(list.room), rows);
        window->Pop();
        driver.Step(3);
    }
}

// In the settings' list the chosen row's left arrow bounces towards its name; the longest names are Japanese. At
// either end of the bounce, on every row, four clear units stay between the name's ink and the arrow's tip, upright
// where the tip was seen touching the crane's name.
TEST_F(MachineListLooks, TheChosenRowsBouncingArrowKeepsClearOfItsName) {
    StartNewGame();
    lab::StageGame(driver, {.guests = 0});
    App().ExecEventOnce(EVENT_INIT_GAME_SETUP);
    DismissWindows();
    constexpr float kUprightZoom = 2;
    driver.Resize(480, 720);
    driver.Step(2);
    const Ref<SubForm> list = Open(MakeRef<SubForm>(TYPE_INFO_GAMEMACHINE_SETUP));
    const int machines = Store().gameMachineList_.Size();
    int arrows = 0;
    for (int row = 0; row < machines; ++row, Press({kDown})) {
        for (int phase = 0; phase < 2; ++phase) {
            const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
            driver.Step(8);
            // The arrows are pieces of a sheet, with no name of their own, on the line of the chosen row's level.
            const MediaDiagnostics::Mark* arrow = nullptr;
            for (const auto& level : marks) {
                if (!level.what.ToUtf8().starts_with("[wnd_lv")) continue;
                for (const auto& mark : marks) {
                    if (!mark.what.ToUtf8().starts_with("[]") || mark.box.bottom <= level.box.top ||
                        mark.box.top >= level.box.bottom || (arrow && arrow->box.left <= mark.box.left)) {
                        continue;
                    }
                    arrow = &mark;
                }
            }
            if (!arrow) continue;
            const RectangleF tip = arrow->ink.value_or(arrow->box);
            ++arrows;
            for (const auto& text : marks) {
                const RectangleF ink = text.ink.value_or(text.box);
                if (text.kind != MediaDiagnostics::Mark::Kind::Text || ink.bottom <= tip.top || ink.top >= tip.bottom ||
                    ink.left >= tip.left) {
                    continue;
                }
                EXPECT_GE(tip.left - ink.right, 4 * kUprightZoom)
                    << text.what.ToUtf8() << ", row " << row << ", phase " << phase;
            }
        }
    }
    EXPECT_GT(arrows, machines);
}

// Upright, the ticket shop, the tallest of the windows, comes up with a clear unit between its frame and the foot of
// the top bar's row of tickets and hearts, which its top edge met.
TEST_F(MachineListLooks, TheTicketShopStandsClearOfTheTopBarUpright) {
    StartNewGame();
    lab::StageGame(driver, {.guests = 0});
    DismissWindows();
    constexpr float kUprightZoom = 2;
    driver.Resize(480, 720);
    driver.Step(2);
    Open(MakeRef<SubForm>(TYPE_TICKET_SHOP));
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    const MediaDiagnostics::Mark* frame = nullptr;
    for (const auto& mark : marks) {
        if (mark.kind == MediaDiagnostics::Mark::Kind::Frame && (!frame || mark.box.top < frame->box.top) &&
            mark.box.right - mark.box.left > 400) {
            frame = &mark;
        }
    }
    ASSERT_NE(frame, nullptr);
    int above = 0;
    for (const auto& mark : marks) {
        if (mark.scenery || mark.passing || mark.form >= frame->form || mark.box.top >= frame->box.top ||
            mark.box.right <= frame->box.left || mark.box.left >= frame->box.right) {
            continue;
        }
        ++above;
        const RectangleF ink = mark.ink.value_or(mark.box);
        EXPECT_LE(ink.bottom, frame->box.top - kUprightZoom) << mark.what.ToUtf8();
    }
    EXPECT_GT(above, 0);
}

// A pack's price stands on the body of its plate, right of the hole at its point, and each of its commas has a
// column of its own after the figure before it, a pixel clear of it: laid in the gap between two figures, "2,500,000"
// read as one run of figures, and in a column of two the comma touched the foot of its 2. Prices beyond the store's
// means, in red figures, are set alike.
TEST_F(MachineWindows, TheTicketPricesStandOnTheirPlatesWithAColumnForEachComma) {
    constexpr float kUnit = 3;
    constexpr float kHoleRight = 10 * kUnit, kBodyRight = 90 * kUnit, kFigureWidth = 8 * kUnit, kCommaRoom = 2 * kUnit;
    SetMoney(60000);
    OpenKind(TYPE_TICKET_SHOP);
    const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
    int plates = 0, commas = 0;
    for (const MediaDiagnostics::Mark& plate : marks) {
        if (plate.what.ToUtf8().find("[price_plate") != 0) continue;
        ++plates;
        std::vector<RectangleF> figures, others;  // the others: the commas and the money sign, which is rightmost
        for (const MediaDiagnostics::Mark& mark : marks) {
            const bool onPlate = mark.box.top > plate.box.top && mark.box.bottom < plate.box.bottom &&
                                 mark.box.left >= plate.box.left && mark.box.right <= plate.box.right;
            if (!onPlate || mark.what.ToUtf8().find("[number") != 0) continue;
            const RectangleF ink = mark.ink.value_or(mark.box);
            EXPECT_GE(ink.left, plate.box.left + kHoleRight) << plates;
            EXPECT_LE(ink.right, plate.box.left + kBodyRight) << plates;
            (mark.box.right - mark.box.left == kFigureWidth ? figures : others).push_back(ink);
        }
        ASSERT_FALSE(others.empty()) << plates;
        std::ranges::sort(figures, {}, &RectangleF::left);
        std::ranges::sort(others, {}, &RectangleF::left);
        others.pop_back();
        for (const RectangleF& comma : others) {
            ++commas;
            const auto after = std::ranges::find_if(figures, [&](const RectangleF& f) { return f.left > comma.left; });
            ASSERT_TRUE(after != figures.begin() && after != figures.end()) << plates;
            const RectangleF& before = *(after - 1);
            EXPECT_GE(comma.left, before.right + kUnit) << plates << ": the comma touches the figure before it";
            EXPECT_GE(after->left, before.right + kCommaRoom) << plates << ": no column for the comma";
        }
    }
    EXPECT_EQ(plates, 6);
    EXPECT_EQ(commas, 1 + 1 + 1 + 1 + 1 + 2) << "5,000 to 2,500,000";
}

// The notice of tickets bought is drawn once into a picture of its own and shown scaled, and its words are laid over
// it at the screen's own size: that size is the windows' own, as the shop's words are, in either language. A picture
// whose pixels did not come to a whole number of the window's units showed them a size smaller.
class TicketNotice : public test::GameTestInLanguage {};

TEST_P(TicketNotice, IsWrittenAtTheShopsSize) {
    StartNewGame();
    App().AddMoney(10000, RECORD_ID_SHOP);
    const auto heightOf = [&](const String& text) -> std::optional<float> {
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind == MediaDiagnostics::Mark::Kind::Text && mark.what == text) {
                return mark.box.bottom - mark.box.top;
            }
        }
        return std::nullopt;
    };
    Open(MakeRef<SubForm>(TYPE_TICKET_SHOP));
    const std::optional<float> shops = heightOf(LT("購入数"));
    ASSERT_TRUE(shops);
    Press({kSelect});
    ASSERT_EQ(TopKind(), TYPE_GET_INSTALL_BONUS);
    driver.Step(12);
    EXPECT_EQ(heightOf(LT("ﾁｹｯﾄ<0>枚を手に入れた!", Concat(TICKET_SHOP_NUMS[0]))), shops);
    MediaDiagnostics::KeepMarks(false);
}

INSTANTIATE_TEST_SUITE_P(Languages, TicketNotice, testing::Values("en", "ja"));

}  // namespace
}  // namespace brix::game

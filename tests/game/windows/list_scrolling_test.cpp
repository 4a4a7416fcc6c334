// The long lists of the windows, moved by the wheel, the keys and clicks, in a staged game.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/bitmap.h"
#include "engine/clock.h"
#include "engine/input_event.h"
#include "engine/keys.h"
#include "engine/screen.h"
#include "framework/forms/touch_component.h"
#include "framework/graphics/graphics.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound_base.h"
#include "framework/media/sound_player.h"
#include "game/app/app_data.h"
#include "game/app/draw/marks.h"
#include "game/app/draw/window_colors.h"
#include "game/app/form_manager.h"
#include "game/app/game_constants.h"
#include "game/app/touch_ids.h"
#include "game/app/window_kind.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/row_queries.h"
#include "game/data/tournament_bonus_data.h"
#include "game/screens/game_form.h"
#include "game/screens/game_view.h"
#include "game/sim/game_machine.h"
#include "game/state/build_list.h"
#include "game/state/user_data.h"
#include "game/windows/menus/main_menu_window.h"
#include "game/windows/store/store_info_window.h"
#include "game/windows/sub_form.h"
#include "ids/common.h"
#include "ids/sound.h"
#include "lab/play/controls.h"
#include "lab/play/staged_game.h"
#include "support/arrow_gestures.h"
#include "support/game_test.h"

namespace brix::game {
namespace {

// The windows that the menu's entries open, and two that open from them.
constexpr int kMenusWindows[] = {TYPE_BUILD,
                                 TYPE_GAMEROOM2_TOP,
                                 TYPE_HIGHSCORE_CHALLENGE_TOP,
                                 TYPE_INFO_GAMEMACHINE_SETUP,
                                 TYPE_INFO_GAMEMACHINE_NEW,
                                 TYPE_APLAN_TOP_NEWVER,
                                 TYPE_SHOPPING_TOP,
                                 TYPE_AS_RANKUP_TOWN,
                                 TYPE_INFO_TOWN,
                                 TYPE_INFO_GUESTLIST,
                                 TYPE_CLERK_MANAGE,
                                 TYPE_INFO_GAMEMALIST_NEW,
                                 TYPE_INFO_ITEM,
                                 TYPE_INFO_SPCORNER_TOP,
                                 TYPE_CONFIG,
                                 TYPE_MANUAL,
                                 TYPE_INFO_SPCORNER_DICTIONARY,
                                 TYPE_TENANT_INFO_NEWVER};

// Every machine's difficulty level, in the store's order.
std::vector<int> MachineLevels() {
    std::vector<int> all;
    for (const Ref<GameMachine>& machine : UserData::GetInstance().gameMachineList_) {
        all.push_back(machine->difficultSetting_);
    }
    return all;
}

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
    // Puts the floor back on top for the next window, with nothing of the last one left to take a key.
    void Close() {
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
    // Clicks at a spot of a list with the row `other` chosen: once where the row `row` should take the click, twice
    // where it should take none, as a marked list takes a row at the second. A list that closes when a row takes a
    // click is opened anew by `make`. Answers false when some other window came up.
    bool ClickNearRow(Ref<SubForm>& window, const std::function<Ref<SubForm>()>& make, bool closesOnClick,
                      engine::Vec2 at, bool takes, int row, int other, const std::string& where) {
        window->select_ = other;
        driver.Step(3);
        driver.Click(at);
        driver.Step(5);
        if (!takes) {
            driver.Click(at);
            driver.Step(5);
        }
        if (takes && closesOnClick) {
            EXPECT_NE(TopWindow(), window) << where;
            if (TopWindow() != window) window = Open(make());
            driver.Step(5);
            return true;
        }
        if (TopWindow() != window) {
            ADD_FAILURE() << where << ": window " << TopKind() << " on top";
            return false;
        }
        EXPECT_EQ(window->select_, takes ? row : other) << where;
        return true;
    }
    // The rows of the list: Up goes round to the last, and Down back to the first, with the view at the top again.
    int CountRows(const SubForm& window) {
        Press({kUp});
        const int count = window.select_ + 1;
        Press({kDown});
        return count;
    }
    // Opens each list in both shapes of the screen and hands it, with its rows counted, to the body; closes it after.
    template <typename List, typename Body>
    void OnEachListInBothShapes(const std::vector<List>& lists, Body body) {
        for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
            driver.Resize(width, height);
            const float unit = GameView::GetInstance().GetScaleRatio() / 100;
            for (const List& list : lists) {
                const std::string where = std::to_string(width) + "x" + std::to_string(height) + ", " + list.name;
                Ref<SubForm> window = Open(list.make());
                driver.Step(5);
                body(list, where, unit, window, CountRows(*window));
                Close();
            }
        }
    }
    void Wheel(float notches) {
        driver.Wheel(notches);
        driver.Step(3);
    }
    // The window of the first bonus just achieved, over a list of every bonus found, once it may close.
    Ref<SubForm> OpenAchievedBonus() {
        const Array<Ref<TournamentBonusData>>& bonuses = AppData::GetInstance().tournamentBonusData_;
        EXPECT_GT(bonuses.Length(), 6);
        for (const Ref<TournamentBonusData>& bonus : bonuses) bonus->ChangeState(1);
        const auto window = MakeRef<SubForm>(TYPE_TM_BONUS_ACHIVE);
        window->tmBonusData_ = bonuses[0];
        Open(window);
        // It comes up as a fight ends, and takes nothing in its first half second nor closes before its cheer.
        driver.Step(BASE_FRAMERATE / 2 + 1);
        EXPECT_TRUE(driver.StepUntil([&] { return window->frame_ >= 32; }, 100));
        return window;
    }
    // Leaves the wheel still for half a second, which ends a turn of it.
    void RestTheWheel() {
        const std::int64_t from = engine::Clock::UtcMillis();
        driver.StepUntil([from] { return engine::Clock::UtcMillis() - from >= 500; });
    }
    // The window on top once the menu's key is pressed over the floor.
    Ref<SubForm> OpenMenuByItsKey() {
        driver.Press('m');
        driver.Step(3);
        return TopWindow();
    }
    // The boxes of the pictures on screen whose names start with `picture`, top to bottom.
    std::vector<RectangleF> FramesOf(const char* picture) {
        std::vector<RectangleF> frames;
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.what.ToUtf8().starts_with(picture)) frames.push_back(mark.box);
        }
        std::ranges::sort(frames, {}, &RectangleF::top);
        return frames;
    }
    static constexpr int kInfo = 3;  // the menu's category of lists, long enough to scroll
    Ref<SubForm> OpenMenuOnInfo() {
        const Ref<SubForm> menu = Open(MakeRef<SubForm>(TYPE_MAIN_MENU));
        Press({kDown, kDown, kDown});
        return menu;
    }
    // Presses on the point, slides the pointer down by `by` screen pixels (up where it is below zero) and holds it
    // there a while.
    void SlideDownAndHold(engine::Vec2 from, float by) {
        driver.Send(engine::MouseMoveInput{from});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        constexpr int kSteps = 10;
        for (int step = 1; step <= kSteps; ++step) {
            driver.Step();
            driver.Send(engine::MouseMoveInput{{from.x, from.y + by * static_cast<float>(step) / kSteps}});
        }
        driver.Step(30);
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step(3);
    }
};

// On a page with no list the wheel turns the pages, stopping at the first; on a ranking longer than the window it
// scrolls the ranking, also when the wheel turned the pages to it and then rested, and the keys turn the pages.
TEST_F(ListScrolling, TheRankingsOfTheStoreScrollByTheWheelAndTheKeys) {
    const Ref<SubForm> info = OpenList(TYPE_INFO_TOWN);
    Wheel(-1);
    EXPECT_EQ(info->page_, StoreInfoWindow::INFOTOWN_PAGE_01_POPULAR);
    Wheel(1);
    Wheel(1);
    EXPECT_EQ(info->page_, StoreInfoWindow::INFOTOWN_PAGE_00_TOP);
    for (int page = 0; page < 4; ++page) Wheel(-1);
    ASSERT_EQ(info->page_, StoreInfoWindow::INFOTOWN_PAGE_04_YEARRANKING);
    RestTheWheel();
    Wheel(-1);
    EXPECT_EQ(info->page_, StoreInfoWindow::INFOTOWN_PAGE_04_YEARRANKING);
    EXPECT_EQ(info->scrollValue_, 1);
    Press({kDown, kDown, kUp});
    EXPECT_EQ(info->scrollValue_, 2);
    Press({kRight});
    EXPECT_EQ(info->page_, StoreInfoWindow::INFOTOWN_PAGE_05_HIGHSCORECHALLENGE);
    EXPECT_EQ(info->scrollValue_, 0);
}

// A notch slides a short list or a few pages as a finger on their scroll bar would, and stops at the last entry, which
// the keys reach from the first by going round. Going round by the wheel too, three notches over three pages or rows
// would show the window just as it opened. The first notch comes while the build list still waits to take its keys.
TEST_F(ListScrolling, TheWheelStopsAtTheLastEntryThatTheKeysGoRoundTo) {
    struct Case {
        const char* window;
        std::function<Ref<SubForm>()> open;
        std::function<int(const SubForm&)> position;
    };
    const auto profile = [] {
        const auto window = MakeRef<SubForm>(TYPE_CHARA_INFO);
        window->guestData_ =
            FindRow(AppData::GetInstance().guestData_, [](const GuestData& row) { return row.Is_charaType_guest(); });
        return window;
    };
    const Case cases[] = {
        {"build list", [&] { return OpenList(TYPE_BUILD); },
         [](const SubForm& window) { return window.select_ / BUILD_COLUMNS; }},
        {"profile", [&] { return Open(profile()); }, [](const SubForm& window) { return window.page_; }},
        {"machine", [&] { return OpenList(TYPE_TENANT_INFO_NEWVER); },
         [](const SubForm& window) { return window.page2_; }},
    };
    for (const Case& c : cases) {
        Ref<SubForm> window = c.open();
        const int first = c.position(*window);
        Press({kUp});
        const int last = c.position(*window);
        ASSERT_NE(last, first) << c.window;
        Close();

        window = c.open();
        for (int notch = 0; notch < 30 && c.position(*window) != last; ++notch) {
            const int before = c.position(*window);
            Wheel(-1);
            ASSERT_GE(c.position(*window), before) << c.window << ", notch " << notch;
        }
        Wheel(-1);
        EXPECT_EQ(c.position(*window), last) << c.window;
        Press({kDown});
        EXPECT_EQ(c.position(*window), first) << c.window;
        Wheel(1);
        EXPECT_EQ(c.position(*window), first) << c.window;
        Close();
    }
}

// Every window of the menu that the Down key or the Right key moves is moved by the wheel too, from the notches that
// come with its first frames, and three notches do not bring it back where it opened, in either shape of the screen.
TEST_F(ListScrolling, EachWindowOfTheMenuThatDownOrRightMovesAnswersTheFirstNotchesOfTheWheel) {
    const auto state = [](const SubForm& window) {
        return std::tuple(window.select_, window.select2_, window.page_, window.page2_, window.scrollValue_);
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        for (const int kind : kMenusWindows) {
            for (const auto key : {kDown, kRight}) {
                Ref<SubForm> window = OpenList(kind);
                const auto opened = state(*window);
                Press({key});
                const bool keyMoves = state(*window) != opened;
                Close();
                if (!keyMoves) continue;

                window = OpenList(kind);
                for (int notch = 0; notch < 3; ++notch) Wheel(-1);
                EXPECT_NE(state(*window), opened) << "kind " << kind << ", " << width << "x" << height;
                Close();
            }
        }
    }
}

// The keys go round the merchant's four doors, Up and Down as well as Left and Right along them, and Enter opens the
// one they stand on as a click does; the wheel stops at the first and at the last.
TEST_F(ListScrolling, TheKeysReachEachOfTheMerchantsDoorsAndTheWheelStopsAtTheEnds) {
    const Ref<SubForm> window = OpenList(TYPE_SHOPPING_TOP);
    driver.Step(3);
    ASSERT_EQ(window->select_, 0);
    Wheel(1);
    EXPECT_EQ(window->select_, 0);
    for (int notch = 0; notch < 5; ++notch) Wheel(-1);
    EXPECT_EQ(window->select_, 3);
    Press({kDown});
    EXPECT_EQ(window->select_, 0);
    Press({kUp});
    EXPECT_EQ(window->select_, 3);
    Press({kRight});
    EXPECT_EQ(window->select_, 0);
    Press({kLeft});
    EXPECT_EQ(window->select_, 3);
    Press({kLeft});
    EXPECT_EQ(window->select_, 2);
    Close();

    for (const Ref<GameData>& game : App().gameData_) {  // games on sale, so that their list stays open
        if (game->IsSoldAtRank(UserData::GetInstance().nowRank_)) game->state_ = GameData::STATE_UNFINDED;
    }
    const struct {
        int steps, kind;
    } doors[] = {
        {0, TYPE_SHOPPING_ITEMSELECT}, {1, TYPE_SHOPPING_ITEMSELECT}, {2, TYPE_SHOPPING_GAME}, {3, TYPE_TICKET_SHOP}};
    for (const int key : {kDown, kRight}) {
        for (const auto& [steps, kind] : doors) {
            Open(MakeRef<SubForm>(TYPE_SHOPPING_TOP, 1));  // as a script opens it, with no greeting
            driver.Step(3);
            for (int press = 0; press < steps; ++press) Press({key});
            Press({kSelect});
            driver.Step(3);
            EXPECT_EQ(TopKind(), kind) << steps << " presses of " << (key == kDown ? "Down" : "Right");
            Close();
        }
    }
}

// A press on a row and a slide on through the rows below it, let go under the last or beside the window, leaves the
// row chosen before the press; let go on the next row, it chooses that row. Nothing is bought or opened either way.
TEST_F(ListScrolling, ASlideLetGoOffTheRowsLeavesTheRowChosenBefore) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        for (const int kind : {TYPE_TICKET_SHOP}) {
            const auto rowAt = [](int row) {
                for (const int id : {ID_LIST, ID_SLIST}) {
                    if (const auto at = lab::Driver::FindArea(id, VALUE_SELECT | row)) return at;
                }
                return std::optional<engine::Vec2>{};
            };
            const auto slide = [&](auto to) {
                const Ref<SubForm> window = OpenList(kind);
                driver.Step(5);
                const std::optional<engine::Vec2> first = rowAt(1), second = rowAt(2);
                if (!first || !second) {
                    ADD_FAILURE() << "kind " << kind << ": no rows";
                    return std::pair{window->select_, window->select_};
                }
                const int before = window->select_;
                const std::int64_t money = App().GetMoney();
                driver.Drag(*first, to(*first, *second), 12);
                driver.Step(5);
                EXPECT_EQ(TopWindow(), window) << "kind " << kind;
                EXPECT_EQ(App().GetMoney(), money) << "kind " << kind;
                const auto chosen = std::pair{before, window->select_};
                Close();
                return chosen;
            };
            const std::string where =
                "kind " + std::to_string(kind) + ", " + std::to_string(width) + "x" + std::to_string(height);
            const auto below = [](engine::Vec2 a, engine::Vec2 b) { return engine::Vec2{a.x, b.y + 6 * (b.y - a.y)}; };
            const auto beside = [&](engine::Vec2 a, engine::Vec2) {
                return engine::Vec2{static_cast<float>(width) - 2, a.y};
            };
            const auto next = [](engine::Vec2, engine::Vec2 b) { return b; };
            for (const auto& [before, after] : {slide(below), slide(beside)}) EXPECT_EQ(after, before) << where;
            EXPECT_EQ(slide(next).second, 2) << where;
        }
    }
}

// The pointer stands for a finger only while its button is down: resting on a list's rows with the button up, it
// holds no row against the keys. Three Downs move the menu and each of its windows as far as with the pointer off
// in the corner, in either shape of the screen.
TEST_F(ListScrolling, APointerRestingOnTheRowsLeavesThemToTheKeys) {
    std::vector<int> kinds = {TYPE_MAIN_MENU};
    kinds.insert(kinds.end(), std::begin(kMenusWindows), std::end(kMenusWindows));
    const auto state = [](const SubForm& window) {
        return std::tuple(window.select_, window.select2_, window.page_, window.page2_, window.scrollValue_);
    };
    const auto rowUnder = [] {
        for (const int kind : {ID_LIST, ID_SLIST}) {
            for (const int value : {VALUE_SELECT | 1, VALUE_SELECT2 | 1}) {
                if (const std::optional<engine::Vec2> row = lab::Driver::FindArea(kind, value)) return *row;
            }
        }
        return engine::Vec2{static_cast<float>(engine::screen::Width()) / 2,
                            static_cast<float>(engine::screen::Height()) / 2};
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        for (const int kind : kinds) {
            const auto downThrice = [&](bool resting) {
                const Ref<SubForm> window = OpenList(kind);
                driver.Send(engine::MouseMoveInput{resting ? rowUnder() : engine::Vec2{0, 0}});
                if (kind == TYPE_MAIN_MENU) Press({kRight});
                Press({kDown, kDown, kDown});
                const auto reached = state(*window);
                Close();
                return reached;
            };
            EXPECT_EQ(downThrice(true), downThrice(false)) << "kind " << kind << ", " << width << "x" << height;
        }
    }
}

// The window of a bonus just achieved shows the bonuses found so far, with a scroll bar beside them.
TEST_F(ListScrolling, TheListOfAnAchievedBonusScrollsByTheWheelAndTheKeys) {
    const Ref<SubForm> window = OpenAchievedBonus();
    ASSERT_EQ(window->scrollValue_, 0);
    Wheel(-1);
    EXPECT_EQ(window->scrollValue_, 1);
    Press({kDown, kDown, kUp});
    EXPECT_EQ(window->scrollValue_, 2);
    EXPECT_TRUE(IsOpen(window));
}

// A click anywhere closes that window and pays its prize, but a press that starts on the bar's thumb is the bar's: let
// go where it went down it keeps the window, and a slide from it drags the list, also out past the window's frame.
// The tap over the whole view, laid after the bar, took the press on the thumb, so that a player who meant to scroll
// closed the window instead.
TEST_F(ListScrolling, APressOnTheAchievedBonusListsThumbIsTheBarsAndAClickElsewhereClosesTheWindow) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        const Ref<SubForm> window = OpenAchievedBonus();
        const Ref<TournamentBonusData> announced = window->tmBonusData_;
        const GameView& view = GameView::GetInstance();
        const float unit = view.GetScaleRatio() / 100;
        const auto thumb = [&] {
            const Ref<TouchComponent> bar = view.GetComponent(ID_VSCROLLBAR, VALUE_SCROLL);
            const std::optional<engine::Vec2> area = lab::Driver::FindArea(ID_VSCROLLBAR, VALUE_SCROLL);
            EXPECT_TRUE(bar && area) << width << ", no bar";
            if (!bar || !area) return engine::Vec2{};
            // The thumb is five units wide at the left of the bar's area; the area's middle is level with it.
            return engine::Vec2{static_cast<float>(view.GetX()) + (static_cast<float>(bar->paintX) + 2) * unit,
                                area->y};
        };
        driver.Click(thumb());
        driver.Step(5);
        EXPECT_TRUE(IsOpen(window)) << width << ", a click on the thumb";
        EXPECT_EQ(window->scrollValue_, 0) << width;
        // Down the track, and out past the window's frame where the screen leaves room.
        const engine::Vec2 from = thumb();
        driver.Drag(from, {std::min(from.x + 30 * unit, static_cast<float>(width) - 2), from.y + 60 * unit}, 10);
        driver.Step(5);
        EXPECT_TRUE(IsOpen(window)) << width << ", a drag from the thumb";
        EXPECT_GT(window->scrollValue_, 0) << width;
        EXPECT_NE(announced->state_, TournamentBonusData::STATE_ACHIVE) << width;
        driver.Click({from.x - 100 * unit, from.y});
        driver.Step(5);
        EXPECT_FALSE(IsOpen(window)) << width << ", a click on the rows";
        EXPECT_EQ(announced->state_, TournamentBonusData::STATE_ACHIVE) << width;
        Close();
    }
}

// The item list also takes a tap anywhere as select; that is no button, and the room past its last row stays. The
// machine settings' list takes left and right on the chosen row's arrows beside the rows. The first row, which reaches
// no higher than the others, still starts the slide back up past the list's top.
TEST_F(ListScrolling, ASlideFromAnEndRowPastTheListsEdgeScrollsIt) {
    for (const int kind : {TYPE_INFO_ITEM, TYPE_INFO_GAMEMALIST_NEW, TYPE_INFO_GAMEMACHINE_SETUP}) {
        DismissWindows();
        const Ref<SubForm> list = OpenList(kind);
        const std::optional<engine::Vec2> lastRow = lab::Driver::FindArea(ID_SLIST, VALUE_SELECT | 4);
        ASSERT_TRUE(lastRow) << "kind " << kind;
        SlideDownAndHold(*lastRow, 120);
        const int scrolled = list->scrollValue_;
        EXPECT_GT(scrolled, 0) << "kind " << kind;
        EXPECT_EQ(list->select_, scrolled + 4) << "kind " << kind;
        const std::optional<engine::Vec2> firstRow = lab::Driver::FindArea(ID_SLIST, VALUE_SELECT | scrolled);
        ASSERT_TRUE(firstRow) << "kind " << kind;
        SlideDownAndHold(*firstRow, -120);
        EXPECT_LT(list->scrollValue_, scrolled) << "kind " << kind;
        EXPECT_EQ(list->select_, list->scrollValue_) << "kind " << kind;
        Close();
    }
}

// The chosen row's arrows change its level on a click. A press that slides, whether it goes down on a row or beside
// an arrow and whether the list scrolls under it or not, changes no machine's level, in either shape of the screen.
TEST_F(ListScrolling, ASlideOverTheMachineSettingsChangesNoLevelAndAClickOnAnArrowDoes) {
    struct Slide {
        int row;      // the chosen row, pressed on
        float fromX;  // from the row's middle, in screen pixels
        float by;     // down, in screen pixels
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        for (const Slide& slide : {Slide{4, 0, 130}, Slide{0, 0, -110}, Slide{4, 0, 40}, Slide{2, 60, 90}}) {
            const Ref<SubForm> list = OpenList(TYPE_INFO_GAMEMACHINE_SETUP);
            while (list->select_ < slide.row) Press({kDown});
            while (list->select_ > slide.row) Press({kUp});
            driver.Step(3);
            const std::optional<engine::Vec2> row = lab::Driver::FindArea(ID_SLIST, VALUE_SELECT | slide.row);
            ASSERT_TRUE(row) << width;
            const std::vector<int> before = MachineLevels();
            SlideDownAndHold({row->x + slide.fromX, row->y}, slide.by);
            EXPECT_EQ(MachineLevels(), before)
                << width << "x" << height << ", row " << slide.row << ", by " << slide.by;
            Close();
        }
        OpenList(TYPE_INFO_GAMEMACHINE_SETUP);
        driver.Step(3);
        std::vector<int> expected = MachineLevels();
        // A slide that sets off slowly from the arrow itself.
        const std::optional<engine::Vec2> arrow = lab::Driver::FindArea(ID_ARROW, KEYID_LEFT);
        ASSERT_TRUE(arrow) << width;
        driver.Send(engine::MouseMoveInput{*arrow});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        for (int step = 1; step <= 30; ++step) {
            driver.Step();
            driver.Send(engine::MouseMoveInput{{arrow->x, arrow->y + 4.0f * static_cast<float>(step)}});
        }
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step(3);
        EXPECT_EQ(MachineLevels(), expected) << width << ", a slow slide from the arrow";
        Close();
        OpenList(TYPE_INFO_GAMEMACHINE_SETUP);
        driver.Step(3);
        ASSERT_TRUE(driver.ClickArea(ID_ARROW, KEYID_LEFT)) << width;
        driver.Step(3);
        int changed = 0;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (MachineLevels()[i] == expected[i]) continue;
            ++changed;
            EXPECT_EQ(MachineLevels()[i], (expected[i] + 4) % 5) << width;
        }
        EXPECT_EQ(changed, 1) << width;
        expected = MachineLevels();
        const std::optional<engine::Vec2> row = lab::Driver::FindArea(ID_SLIST, VALUE_SELECT | TopWindow()->select_);
        ASSERT_TRUE(row);
        // The row's middle, and the screen's, where a player clicks on it.
        for (const float x : {row->x, static_cast<float>(width) / 2}) {
            driver.Click({x, row->y});
            driver.Step(3);
            EXPECT_EQ(MachineLevels(), expected) << width << ", a click on the row's middle at " << x;
        }
        Close();
    }
}

// The chosen row's arrows take a click beside them and over the gaps round their row, as a finger's tap, but not on
// the rows above and below, where a click chooses that row, nor on the chosen machine's difficulty line under the
// list: a click there stepped the chosen machine's level.
TEST_F(ListScrolling, TheMachineSettingsArrowsReachNoFurtherThanTheGapsRoundTheirRow) {
    constexpr float kBand = 16, kGap = 3;
    const struct {
        const char* where;
        int row;        // the chosen row
        float fromTop;  // from the chosen row's top, in units
        bool steps;
        int chosen;  // the row chosen after the click
    } spots[] = {
        {"the row's middle", 2, kBand / 2, true, 2},
        {"a unit and a half over the row, in the gap", 2, -1.5F, true, 2},
        {"a unit and a half under the row, in the gap", 2, kBand + 1.5F, true, 2},
        {"half a unit under the foot of the row above, on its reach", 2, -kGap + 0.5F, false, 1},
        {"two units over the foot of the row above", 2, -kGap - 2, false, 1},
        {"five units over the foot of the row above", 2, -kGap - 5, false, 1},
        {"two units under the top of the row below", 2, kBand + kGap + 2, false, 3},
        {"a unit and a half under the last row, in the gap", 4, kBand + 1.5F, true, 4},
        {"the difficulty line under the last row", 4, kBand + 8, false, 4},
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        const float unit = GameView::GetInstance().GetScaleRatio() / 100;
        for (const auto& [where, row, fromTop, steps, chosen] : spots) {
            for (const int key : {KEYID_LEFT, KEYID_RIGHT}) {
                const Ref<SubForm> list = OpenList(TYPE_INFO_GAMEMACHINE_SETUP);
                while (list->select_ > 0) Press({kUp});
                while (list->select_ < row) Press({kDown});
                driver.Step(3);
                const std::optional<engine::Vec2> band = lab::Driver::FindArea(ID_SLIST, VALUE_SELECT | row);
                const std::optional<engine::Vec2> arrow = lab::Driver::FindArea(ID_ARROW, key);
                ASSERT_TRUE(band && arrow) << width;
                const std::vector<int> before = MachineLevels();
                driver.Click({arrow->x, band->y + (fromTop - kBand / 2) * unit});
                driver.Step(3);
                const std::string at = std::string(where) + (key == KEYID_LEFT ? ", left, " : ", right, ") +
                                       std::to_string(width) + "x" + std::to_string(height);
                const std::vector<int> after = MachineLevels();
                int stepped = 0;
                for (std::size_t i = 0; i < before.size(); ++i) {
                    if (after[i] == before[i]) continue;
                    ++stepped;
                    const int step = key == KEYID_LEFT ? GameMachine::kDifficultySettings - 1 : 1;
                    EXPECT_EQ(after[i], (before[i] + step) % GameMachine::kDifficultySettings) << at;
                }
                EXPECT_EQ(stepped, steps ? 1 : 0) << at;
                EXPECT_EQ(list->select_, chosen) << at;
                Close();
            }
        }
    }
}

// Every arrow that steps a setting or turns a page steps once on a click and repeats while a press rests on it, as a
// held key does, and a press that slides onto it or off it steps nothing: the title bar's page arrows of the lists,
// the shop's quantity, a machine's level and a clerk's work.
TEST_F(ListScrolling, EveryArrowStepsOnAClickOrAHoldAndNeverOnASlide) {
    // The press reaches the arrow a frame after it goes down, and the window takes the step a frame after that.
    constexpr int kFirstStep = BASE_FRAMERATE / 2 + 2;
    constexpr int kKeyRepeat = 10;  // the frames that a held key waits before it repeats
    constexpr int kHold = 40;
    const auto changes = [](std::function<int()> read) {
        return [read, last = std::optional<int>()]() mutable {
            const std::optional<int> before = std::exchange(last, read());
            return before && *before != *last;
        };
    };
    struct Case {
        const char* window;
        int kind;
        int key;
        engine::Vec2 away;  // where a slide goes to or comes from, in screen pixels from the arrow
        std::function<Ref<SubForm>()> open;
        std::function<std::function<bool()>(const Ref<SubForm>&)> stepped;
    };
    const Ref<GuestData> clerk = GuestData::GetClerkList()[0];
    const Case cases[] = {
        {"the town's rankings",
         ID_DLGPAGE,
         KEYID_RIGHT,
         {0, 110},
         [&] { return OpenList(TYPE_INFO_TOWN); },
         [&](const Ref<SubForm>& w) { return changes([w] { return w->page_; }); }},
        {"the machine settings",
         ID_ARROW,
         KEYID_RIGHT,
         {-60, 0},
         [&] { return OpenList(TYPE_INFO_GAMEMACHINE_SETUP); },
         [&](const Ref<SubForm>& w) {
             return changes([w] { return Store().gameMachineList_[w->select_]->difficultSetting_; });
         }},
        {"a clerk's work",
         ID_ARROW,
         KEYID_RIGHT,
         {0, 110},
         [&] {
             const auto window = MakeRef<SubForm>(TYPE_CLERK_INFO2);
             window->guestData_ = clerk;
             return Open(window);
         },
         [&](const Ref<SubForm>&) { return changes([clerk] { return clerk->Get_clerkWorkPolicy(); }); }},
        {"the shop's quantity",
         ID_ARROWPRESS2,
         KEYID_RIGHT,
         {0, 110},
         [&] {
             const Ref<ItemData> item = ItemData::GetShopItemList()[0];
             item->haveNum_ = ItemData::HAVENUM_MAX;
             const auto window = MakeRef<SubForm>(TYPE_SHOPPING_ITEMSELECT2, ItemData::PRICEMODE_SELL);
             window->itemData_ = item;
             return Open(window);
         },
         // Each step clicks, also at the quantity's end.
         [&](const Ref<SubForm>&) {
             return [] {
                 const Ref<SoundBase>& click = AppData::GetInstance().resSound_->sound[RESSOUND_SND_06DECIDE];
                 const bool playing = click->GetState() == SoundBase::PLAYING;
                 SoundPlayer::GetInstance().Stop(click);
                 return playing;
             };
         }},
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        for (const Case& c : cases) {
            const Ref<SubForm> window = c.open();
            driver.Step(3);
            const test::ArrowSteps steps = test::TryArrow(
                driver, [&] { return lab::Driver::FindArea(c.kind, c.key); }, c.stepped(window), c.away, kHold);
            EXPECT_EQ(steps.slidOnto, 0) << c.window << ", " << width;
            EXPECT_EQ(steps.slidOff, 0) << c.window << ", " << width;
            EXPECT_EQ(steps.clicked, 1) << c.window << ", " << width;
            EXPECT_EQ(steps.heldAt, test::HeldKeySteps(kFirstStep, kKeyRepeat, kHold)) << c.window << ", " << width;
            Close();
        }
    }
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

// The keys walk the empty cells that pad a tab, as the list's rule sets, and go round onto the last row. The wheel
// stands for a finger's slide: it stops at the last row that holds anything, on its left cell when the right one is
// empty, brings back a highlight that the keys left on a row of padding, and never rests on an empty cell.
TEST_F(ListScrolling, TheWheelOverTheBuildListNeverRestsOnAnEmptyCell) {
    const Ref<SubForm> build = OpenList(TYPE_BUILD);
    driver.Step(3);  // past the frames before the list takes its keys, when a notch goes sideways
    // The staged tabs fill their rows; a tab with few rows, as a new game has, ends in whole rows of padding.
    for (int cell = 0; cell < BUILD_COLUMNS; ++cell) buildList_[BUILD_TAB_COUNT - 1].Add(TENANTID_EMPTY);
    bool padded = false;
    for (int tab = 0; tab < BUILD_TAB_COUNT; ++tab) {
        const Vector<int>& entries = buildList_[tab];
        if (entries[0] == TENANTID_EMPTY) continue;
        int lastInUse = entries.Size() - 1;
        while (entries[lastInUse] == TENANTID_EMPTY) --lastInUse;
        const int rows = entries.Size() / BUILD_COLUMNS;
        padded = padded || lastInUse < entries.Size() - 1;

        build->page_ = tab;
        build->select_ = 1;
        build->scrollValue_ = 0;
        for (int notch = 0; notch < 2 * rows + 4; ++notch) {
            Wheel(-1);
            ASSERT_NE(entries[build->select_], TENANTID_EMPTY) << "tab " << tab << ", notch " << notch;
        }
        EXPECT_EQ(build->select_ / BUILD_COLUMNS, lastInUse / BUILD_COLUMNS) << "tab " << tab;
        Wheel(1);
        EXPECT_NE(entries[build->select_], TENANTID_EMPTY) << "tab " << tab;
        RestTheWheel();
        driver.Step(3);

        build->select_ = 0;
        Press({kUp});
        EXPECT_EQ(build->select_, (rows - 1) * BUILD_COLUMNS) << "tab " << tab;
        Wheel(-1);
        EXPECT_EQ(build->select_ / BUILD_COLUMNS, lastInUse / BUILD_COLUMNS) << "tab " << tab << ", from the last row";
        EXPECT_NE(entries[build->select_], TENANTID_EMPTY) << "tab " << tab << ", from the last row";
        RestTheWheel();
        driver.Step(3);
    }
    ASSERT_TRUE(padded) << "no tab of the staged game has empty cells to pass over";
}

// The build list takes its keys from its fourth frame. A notch that comes as it opens moves its rows or nothing, on
// whichever frame it lands, and never its tab or its column.
TEST_F(ListScrolling, ANotchAsTheBuildListOpensMovesOnlyItsRows) {
    for (const float notch : {1.0f, -1.0f}) {
        for (int frames = 0; frames < 6; ++frames) {
            FormManagerBase::NoteInput();  // the player asked for it
            const auto build = MakeRef<SubForm>(TYPE_BUILD);
            FormManager::GetInstance().Push(build);
            driver.Step(frames);
            Wheel(notch);
            driver.Step(3);
            EXPECT_EQ(build->page_, 0) << "notch " << notch << " after " << frames << " frames";
            EXPECT_EQ(build->select_ % BUILD_COLUMNS, 0) << "notch " << notch << " after " << frames << " frames";
            Close();
        }
    }
}

// The wheel moves the column under the pointer, as a finger slid there would; the keys keep to the focused one.
TEST_F(ListScrolling, TheWheelOverAColumnOfTheMainMenuMovesThatColumn) {
    const Ref<SubForm> menu = OpenMenuOnInfo();
    ASSERT_EQ(menu->select_, kInfo);
    const std::optional<engine::Vec2> entry = lab::Driver::FindArea(ID_SLIST, VALUE_SELECT2 | 1);
    ASSERT_TRUE(entry);
    driver.Send(engine::MouseMoveInput{*entry});
    for (int notch = 0; notch < 5; ++notch) Wheel(-1);
    EXPECT_EQ(menu->select_, kInfo);
    EXPECT_EQ(menu->page_, MainMenuWindow::ENTRIES);
    EXPECT_EQ(menu->select2_, 5);
    EXPECT_GT(menu->scrollValue_, 0);

    const std::optional<engine::Vec2> category = lab::Driver::FindArea(ID_MAINMENU, VALUE_SELECT | kInfo);
    ASSERT_TRUE(category);
    driver.Send(engine::MouseMoveInput{*category});
    Press({kUp});
    EXPECT_EQ(menu->select2_, 4);
    Wheel(1);
    EXPECT_EQ(menu->page_, MainMenuWindow::CATEGORIES);
    EXPECT_EQ(menu->select_, kInfo - 1);

    Wheel(-1);
    const std::optional<engine::Vec2> bar = lab::Driver::FindArea(ID_VSCROLLBAR);
    ASSERT_TRUE(bar);
    driver.Send(engine::MouseMoveInput{*bar});
    Wheel(-1);
    EXPECT_EQ(menu->select_, kInfo);
    EXPECT_EQ(menu->page_, MainMenuWindow::ENTRIES);
    EXPECT_EQ(menu->select2_, 1);
}

// The entries' side of the panel is theirs beyond their rows: the wheel turned in the blank over the first row, or
// where a short category's next row would stand, moves no category, in either shape. Over the pane of a category
// with no entry yet it moves nothing.
TEST_F(ListScrolling, TheWheelOverTheBlankOfTheEntriesPaneMovesNoCategory) {
    constexpr int kGames = 0, kRivals = 2;
    constexpr int kEntryPitch = 41;
    struct Case {
        int category;
        int underTheFirstRowsTop;  // where the pointer rests, in the view's units
        bool rivalsCome = true;
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        for (const auto& [category, underTheFirstRowsTop, rivalsCome] :
             {Case{kGames, -3}, Case{kRivals, 5 * kEntryPitch / 2}, Case{kRivals, kEntryPitch / 2, false}}) {
            if (!rivalsCome) Store().OffEventFlg(EVENTFLG_MENU_RIVAL);
            driver.Press('m');
            driver.Step(3);
            const Ref<SubForm> menu = TopWindow();
            ASSERT_EQ(menu->type_, TYPE_MAIN_MENU);
            ASSERT_EQ(menu->select_, kGames);
            const GameView& view = GameView::GetInstance();
            const Ref<TouchComponent> firstRow = view.GetComponent(ID_LIST, VALUE_SELECT2 | 0);
            ASSERT_TRUE(firstRow);
            const float unit = view.GetScaleRatio() / 100;
            const engine::Vec2 rest{
                static_cast<float>(view.GetX()) + static_cast<float>(firstRow->x + 10) * unit,
                static_cast<float>(view.GetY()) + static_cast<float>(firstRow->y + underTheFirstRowsTop) * unit};
            for (int down = 0; down < category; ++down) Press({kDown});
            int last = -1;
            while (lab::Driver::FindArea(ID_LIST, VALUE_SELECT2 | (last + 1))) ++last;
            driver.Send(engine::MouseMoveInput{rest});
            for (int notch = 0; notch < 4; ++notch) Wheel(-1);
            EXPECT_EQ(menu->select_, category) << width;
            EXPECT_EQ(menu->page_, last < 0 ? MainMenuWindow::CATEGORIES : MainMenuWindow::ENTRIES) << width;
            EXPECT_EQ(menu->select2_, std::max(last, 0)) << width << ", category " << category;
            Close();
            Store().OnEventFlg(EVENTFLG_MENU_RIVAL);
        }
    }
}

// A click beside the menu's panel is on none of its buttons and goes back, as the menu's rule sets: from the entries
// to the categories, and from there to the floor. One on the panel's own blank, where a short category's next entry
// would stand or under the last category, takes nothing on either page: it closed the menu under a player who clicked
// there by mistake while reading the entries. Just right of the panel, on an entry's line, the blank beside the
// entries ran on over the floor and took the click. In either shape; upright the panel fills the view's width.
TEST_F(ListScrolling, AClickBesideTheMenusPanelGoesBackAndOneOnItsBlankDoesNothing) {
    constexpr int kRivals = 2;
    constexpr int kEntryPitch = 41;
    enum Where { UNDER_THE_ENTRIES, UNDER_THE_CATEGORIES, UNDER_THE_PANEL, RIGHT_OF_THE_PANEL };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        for (const Where where : {UNDER_THE_ENTRIES, UNDER_THE_CATEGORIES, UNDER_THE_PANEL, RIGHT_OF_THE_PANEL}) {
            if (where == RIGHT_OF_THE_PANEL && MainMenuWindow::GetBandRows().bottom == 0) continue;
            for (const bool onEntries : {false, true}) {
                const auto at = testing::Message()
                                << width << ", spot " << where << (onEntries ? ", entries" : ", categories");
                driver.Press('m');
                driver.Step(3);
                const Ref<SubForm> menu = TopWindow();
                ASSERT_EQ(menu->type_, TYPE_MAIN_MENU) << at;
                for (int down = 0; down < kRivals; ++down) Press({kDown});
                if (onEntries) Press({kRight});
                int last = -1;
                while (lab::Driver::FindArea(ID_LIST, VALUE_SELECT2 | (last + 1))) ++last;
                ASSERT_GE(last, 0) << at;
                const std::vector<RectangleF> panel = FramesOf("[mainmenu_panel");
                const std::vector<RectangleF> categories = FramesOf("[mainmenu_category");
                ASSERT_EQ(panel.size(), 1U) << at;
                ASSERT_FALSE(categories.empty()) << at;
                const GameView& view = GameView::GetInstance();
                const Ref<TouchComponent> lastRow = view.GetComponent(ID_LIST, VALUE_SELECT2 | last);
                const float unit = view.GetScaleRatio() / 100;
                const float underTheEntries =
                    static_cast<float>(view.GetY()) + static_cast<float>(lastRow->y + 2 * kEntryPitch) * unit;
                ASSERT_LT(underTheEntries, panel[0].bottom - 4 * unit) << at;
                const engine::Vec2 spot =
                    where == UNDER_THE_ENTRIES
                        ? engine::Vec2{static_cast<float>(view.GetX()) +
                                           static_cast<float>(lastRow->x + lastRow->width / 2) * unit,
                                       underTheEntries}
                    : where == UNDER_THE_CATEGORIES
                        ? engine::Vec2{(categories.back().left + categories.back().right) / 2,
                                       panel[0].bottom - 4 * unit}
                    : where == RIGHT_OF_THE_PANEL
                        ? engine::Vec2{panel[0].right + 3 * unit,
                                       static_cast<float>(view.GetY()) +
                                           static_cast<float>(lastRow->y + lastRow->height / 2) * unit}
                        : engine::Vec2{(panel[0].left + panel[0].right) / 2, panel[0].bottom + 4 * unit};
                driver.Click(spot);
                driver.Step(3);
                if (where == UNDER_THE_ENTRIES || where == UNDER_THE_CATEGORIES) {
                    ASSERT_EQ(FormManager::GetInstance().GetTopForm(), menu) << at;
                    EXPECT_EQ(menu->page_, onEntries ? MainMenuWindow::ENTRIES : MainMenuWindow::CATEGORIES) << at;
                    EXPECT_EQ(menu->select_, kRivals) << at;
                    Close();
                    continue;
                }
                if (onEntries) {
                    ASSERT_EQ(FormManager::GetInstance().GetTopForm(), menu) << at;
                    EXPECT_EQ(menu->page_, MainMenuWindow::CATEGORIES) << at;
                    EXPECT_EQ(menu->select_, kRivals) << at;
                    driver.Click(spot);
                    driver.Step(3);
                }
                EXPECT_FALSE(IsOpen(menu)) << at;
                Close();
            }
        }
    }
}

// The entries of a menu category follow a slide as the window lists do: held past the last row the column scrolls,
// and a release there opens nothing. A slide let go on another entry only chooses it, the one the cursor followed
// to, and a click opens it, in either shape of the screen.
TEST_F(ListScrolling, ASlideOverTheMenusEntriesScrollsThemAndOpensNoneThatAClickOpens) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        const Ref<SubForm> menu = OpenMenuOnInfo();
        ASSERT_EQ(menu->select_, kInfo);
        const std::optional<engine::Vec2> lastRow = lab::Driver::FindArea(ID_SLIST, VALUE_SELECT2 | 3);
        ASSERT_TRUE(lastRow);
        SlideDownAndHold(*lastRow, 120);
        EXPECT_GT(menu->scrollValue_, 0) << width;
        EXPECT_EQ(menu->select2_, menu->scrollValue_ + 3) << width;
        EXPECT_EQ(FormManager::GetInstance().GetTopForm(), menu) << width;

        Press({kLeft});
        ASSERT_EQ(menu->page_, MainMenuWindow::CATEGORIES);
        const int first = menu->scrollValue_;
        for (const auto& [from, to] : {std::pair{3, 1}, std::pair{0, 2}}) {
            const std::optional<engine::Vec2> start = lab::Driver::FindArea(ID_SLIST, VALUE_SELECT2 | (first + from));
            const std::optional<engine::Vec2> end = lab::Driver::FindArea(ID_SLIST, VALUE_SELECT2 | (first + to));
            ASSERT_TRUE(start && end);
            SlideDownAndHold(*start, end->y - start->y);
            EXPECT_EQ(menu->select2_, first + to) << width;
            EXPECT_EQ(FormManager::GetInstance().GetTopForm(), menu)
                << width << ": a slide from entry " << from << " let go on " << to << " opened it";
        }
        const std::optional<engine::Vec2> chosen = lab::Driver::FindArea(ID_SLIST, VALUE_SELECT2 | menu->select2_);
        ASSERT_TRUE(chosen);
        driver.Click(*chosen);
        driver.Step(3);
        EXPECT_FALSE(IsOpen(menu)) << width << ": the entry clicked takes the menu's place";
        Close();
    }
}

// The menu's buttons stand apart with dark gaps between them. A click takes a button on its frame and a unit round it;
// one in the gap between two opens nothing, nor chooses a category: each button took the whole pitch below it, so that
// a click under Build opened Build and one under Save saved. The spots lie between the first two entries and between
// the second and third categories, in units from the frame's bottom or the next frame's top, in either shape.
TEST_F(ListScrolling, AClickInTheGapBetweenTwoOfTheMenusButtonsActsOnNeither) {
    constexpr int kNeither = -1;
    struct Spot {
        const char* where;
        bool belowTheFrame;  // else above the next one
        float units;         // past that edge, into the gap
        int takenBy;         // 0 the upper button, 1 the lower one
    };
    constexpr Spot kSpots[] = {{"on the upper button", true, -8, 0},
                               {"in the unit round its frame", true, 0.5F, 0},
                               {"just past that unit", true, 1.5F, kNeither},
                               {"in the gap's middle", true, 4, kNeither},
                               {"short of the lower one's unit", false, 1.5F, kNeither},
                               {"in the lower one's unit", false, 0.5F, 1},
                               {"on the lower button", false, -8, 1}};
    struct Column {
        const char* picture;
        int upper;  // the upper of the two buttons
        // The blank rows of the picture above and below its frame, in units.
        float blankAbove, blankBelow;
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        for (const auto& [picture, upper, blankAbove, blankBelow] :
             {Column{"[mainmenu_entry", 0, 0, 1}, Column{"[mainmenu_category", 1, 1, 2}}) {
            const bool entries = std::string_view(picture) == "[mainmenu_entry";
            for (const Spot& spot : kSpots) {
                const auto at = testing::Message() << width << ", " << picture << ": " << spot.where;
                const Ref<SubForm> menu = OpenMenuByItsKey();
                ASSERT_EQ(menu->type_, TYPE_MAIN_MENU) << at;
                ASSERT_EQ(menu->select_, 0) << at;
                const std::vector<RectangleF> frames = FramesOf(picture);
                ASSERT_GE(frames.size(), static_cast<std::size_t>(upper + 2)) << at;
                const float unit = GameView::GetInstance().GetScaleRatio() / 100;
                const RectangleF& above = frames[upper];
                const RectangleF& below = frames[upper + 1];
                const float y = spot.belowTheFrame ? above.bottom + (spot.units - blankBelow) * unit
                                                   : below.top + (blankAbove - spot.units) * unit;
                driver.Click({(above.left + above.right) / 2, y});
                driver.Step(3);
                if (spot.takenBy == kNeither) {
                    EXPECT_EQ(FormManager::GetInstance().GetTopForm(), menu) << at;
                    EXPECT_EQ(menu->select_, 0) << at;
                    EXPECT_EQ(menu->page_, MainMenuWindow::CATEGORIES) << at;
                } else if (entries) {
                    EXPECT_FALSE(IsOpen(menu)) << at;
                    EXPECT_EQ(menu->select2_, upper + spot.takenBy) << at;
                } else {
                    EXPECT_EQ(menu->select_, upper + spot.takenBy) << at;
                    EXPECT_EQ(menu->page_, MainMenuWindow::ENTRIES) << at;
                }
                Close();
            }
        }
    }
}

// The first and the last of the menu's buttons take their frame and a unit round it, as the others do. The layout gave
// them its whole pitch and reach beyond, so that a click in the blank under Set Difficulty opened Machine Settings and
// one under System chose System; that blank takes the click and does nothing with it, neither choosing nor going back.
// The game's entries scroll, and their end rows start short of the stretch that the view gives a scrolling list's ends.
TEST_F(ListScrolling, TheEndsOfTheMenusColumnsTakeTheirFrameAndNoBlankBeyond) {
    constexpr int kNothing = -1;
    struct Spot {
        bool first;   // else the last of the column shown
        float units;  // past the frame, outward
        bool takes;
    };
    constexpr Spot kSpots[] = {{true, 0.5F, true},  {true, 2, false},  {true, 6, false},
                               {false, 0.5F, true}, {false, 2, false}, {false, 6, false}};
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        for (const char* picture : {"[mainmenu_entry", "[mainmenu_category"}) {
            const bool entries = std::string_view(picture) == "[mainmenu_entry";
            for (const auto& [first, units, takes] : kSpots) {
                const auto at = testing::Message()
                                << width << ", " << picture << (first ? " first" : " last") << ", " << units;
                const Ref<SubForm> menu = OpenMenuByItsKey();
                ASSERT_EQ(menu->type_, TYPE_MAIN_MENU) << at;
                ASSERT_EQ(menu->select_, 0) << at;
                const std::vector<RectangleF> frames = FramesOf(picture);
                ASSERT_GE(frames.size(), 2U) << at;
                const float unit = GameView::GetInstance().GetScaleRatio() / 100;
                // The pictures' blank rows over and under their frames.
                const float blankAbove = entries ? 0 : 1;
                const float blankBelow = entries ? 1 : 2;
                const RectangleF& frame = first ? frames.front() : frames.back();
                const float y =
                    first ? frame.top + (blankAbove - units) * unit : frame.bottom + (units - blankBelow) * unit;
                driver.Click({(frame.left + frame.right) / 2, y});
                driver.Step(3);
                const int end = first ? 0 : static_cast<int>(frames.size()) - 1;
                const int taken = takes ? end : kNothing;
                if (entries) {
                    EXPECT_EQ(IsOpen(menu) ? kNothing : menu->select2_, taken) << at;
                } else {
                    ASSERT_TRUE(IsOpen(menu)) << at;
                    EXPECT_EQ(menu->page_ == MainMenuWindow::ENTRIES ? menu->select_ : kNothing, taken) << at;
                }
                if (!takes) {
                    ASSERT_TRUE(IsOpen(menu)) << at << ": the blank went back";
                    EXPECT_EQ(menu->select_, 0) << at;
                }
                Close();
            }
        }
    }
}

// Beside its ends a button of the menu takes what is drawn of it and nothing past that. On the right it takes the hand
// drawn by the chosen one, which is part of its row: the layout let each reach on over the blank to the next column, so
// that a click in the gap beside a category chose it and one past an entry's hand opened the entry; then the category
// still took the clear columns of its picture beside its plate, and the chosen one's row the blank above and below its
// hand. On the left a category stops at the panel's frame, where its plate starts: it reached forty units on over the
// floor, so that a click there, meant to leave the menu, opened a category. There, on a category's line or an entry's,
// a click is beside the panel and goes back, as Back does. The spots are in units from the button's picture's top left
// or from the panel's left edge, on the chosen first button and on the third, not chosen, of each column, in either
// shape; upright the panel starts at the screen's edge and nothing lies left of it.
TEST_F(ListScrolling, BesideItsEndsAMenusButtonTakesWhatIsDrawnAndNoMore) {
    constexpr int kNothing = -1;
    // The category's plate is drawn to 68 units of its picture's 71, the entry's across its 114. The hands point from
    // 72 and 116, 15 units down; wherever the hand bobs, it shows from 2 units left of there to 12 right, and from 4
    // above to 6 below. The entries stand 104 units right of the panel's left edge.
    constexpr float kCategoryPlate = 68, kEntryPlate = 114;
    constexpr float kHandMiddle = 5, kHandRight = 12, kHandTop = -4, kMiddle = 15;
    enum Outcome { TAKES, NOTHING, GOES_BACK };
    enum From { BUTTON, PANEL };
    struct Spot {
        const char* where;
        int row;
        From from;
        float units, down;
        Outcome outcome;
    };
    const auto spotsBeside = [&](float plate, float hand) {
        return std::vector<Spot>{{"on the chosen one's hand", 0, BUTTON, hand + kHandMiddle, kMiddle, TAKES},
                                 {"past its hand", 0, BUTTON, hand + kHandRight + 2, kMiddle, NOTHING},
                                 {"over its hand", 0, BUTTON, hand + kHandMiddle, kMiddle + kHandTop - 2, NOTHING},
                                 {"in the unit past its plate", 2, BUTTON, plate + 0.5F, kMiddle, TAKES},
                                 {"just past that unit", 2, BUTTON, plate + 1.5F, kMiddle, NOTHING},
                                 {"in the gap beside it", 2, BUTTON, plate + 8, kMiddle, NOTHING},
                                 {"left of the panel, on the chosen one's line", 0, PANEL, -20, kMiddle, GOES_BACK},
                                 {"just left of the panel's frame", 2, PANEL, -0.5F, kMiddle, GOES_BACK},
                                 {"left of the panel", 2, PANEL, -20, kMiddle, GOES_BACK},
                                 {"far left of the panel", 2, PANEL, -38, kMiddle, GOES_BACK}};
    };
    std::vector<Spot> categorySpots = spotsBeside(kCategoryPlate, 72);
    categorySpots.push_back({"on the panel's frame, where its plate starts", 2, PANEL, 0.3F, kMiddle, TAKES});
    std::vector<Spot> entrySpots = spotsBeside(kEntryPlate, 116);
    entrySpots.push_back({"on its plate's left edge", 2, BUTTON, 0.5F, kMiddle, TAKES});
    entrySpots.push_back({"just before it", 2, BUTTON, -1, kMiddle, NOTHING});
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        for (const bool entries : {false, true}) {
            for (const Spot& spot : entries ? entrySpots : categorySpots) {
                const auto at = testing::Message()
                                << width << (entries ? ", entries: " : ", categories: ") << spot.where;
                const Ref<SubForm> menu = OpenMenuByItsKey();
                ASSERT_EQ(menu->type_, TYPE_MAIN_MENU) << at;
                ASSERT_EQ(menu->select_, 0) << at;
                if (entries) Press({kRight});
                const std::vector<RectangleF> frames = FramesOf(entries ? "[mainmenu_entry" : "[mainmenu_category");
                const std::vector<RectangleF> panel = FramesOf("[mainmenu_panel");
                ASSERT_GT(frames.size(), static_cast<std::size_t>(spot.row)) << at;
                ASSERT_EQ(panel.size(), 1U) << at;
                const RectangleF& button = frames[spot.row];
                const float unit = GameView::GetInstance().GetScaleRatio() / 100;
                const float x = (spot.from == PANEL ? panel[0].left : button.left) + spot.units * unit;
                if (x < 0) {
                    EXPECT_EQ(panel[0].left, 0) << at << ": the floor shows left of the panel";
                    Close();
                    continue;
                }
                driver.Click({x, button.top + spot.down * unit});
                driver.Step(3);
                const bool open = IsOpen(menu);
                if (spot.outcome == GOES_BACK) {
                    if (entries) {
                        ASSERT_TRUE(open) << at;
                        EXPECT_EQ(menu->page_, MainMenuWindow::CATEGORIES) << at;
                        EXPECT_EQ(menu->select_, 0) << at;
                    } else {
                        EXPECT_FALSE(open) << at << ", at " << menu->select_;
                    }
                } else if (entries) {
                    EXPECT_EQ(open ? kNothing : menu->select2_, spot.outcome == TAKES ? spot.row : kNothing) << at;
                    if (open) {
                        EXPECT_EQ(menu->page_, MainMenuWindow::ENTRIES) << at;
                    }
                } else {
                    ASSERT_TRUE(open) << at;
                    EXPECT_EQ(menu->page_ == MainMenuWindow::ENTRIES ? menu->select_ : kNothing,
                              spot.outcome == TAKES ? spot.row : kNothing)
                        << at;
                }
                Close();
            }
        }
    }
}

// Right goes into a category's entries and, on a lit entry, opens it and closes the menu as Enter does; Left goes back
// to the categories.
TEST_F(ListScrolling, TheMenusRightOpensTheLitEntryAsEnterDoes) {
    const auto key = [&](int code) {
        driver.Press(code);
        driver.Step(3);
    };
    const Ref<SubForm> menu = OpenMenuOnInfo();
    key(engine::key::RIGHT);
    ASSERT_EQ(menu->page_, MainMenuWindow::ENTRIES);
    key(engine::key::LEFT);
    EXPECT_EQ(menu->page_, MainMenuWindow::CATEGORIES);
    key(engine::key::RIGHT);
    key(engine::key::RIGHT);
    EXPECT_FALSE(IsOpen(menu));
    EXPECT_EQ(TopKind(), TYPE_INFO_TOWN) << "Info's first entry, Your Arcade";
}

// The chosen entry's pointing hand stands so near the column's scroll bar that its back reaches under it: the bar,
// drawn after the hand, cut the hand off at the wrist. The hand lies over the bar, in every frame of its sway.
TEST_F(ListScrolling, TheMainMenusHandLiesOverItsScrollBar) {
    const Ref<SubForm> menu = OpenMenuOnInfo();
    Press({kRight});
    ASSERT_EQ(menu->page_, MainMenuWindow::ENTRIES);
    const std::vector<engine::Color> barColors = {{213, 199, 102, 255}, {123, 101, 60, 255},  {8, 146, 255, 255},
                                                  {0, 53, 230, 255},    {156, 223, 255, 255}, {29, 166, 255, 255},
                                                  {0, 89, 255, 255}};
    int framesOverTheBar = 0;
    for (int frame = 0; frame < 16; ++frame) {
        driver.Step();
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        // The entry's hand, right of the category's.
        auto hand = marks.end();
        for (auto mark = marks.begin(); mark != marks.end(); ++mark) {
            const bool finger =
                mark->kind == MediaDiagnostics::Mark::Kind::Art && mark->what.ToUtf8().starts_with("[finger");
            if (finger && (hand == marks.end() || mark->box.left > hand->box.left)) hand = mark;
        }
        ASSERT_NE(hand, marks.end());
        const engine::Bitmap shot = lab::Driver::Screenshot();
        const auto isBar = [&](const engine::Color& pixel) {
            return std::ranges::any_of(barColors, [&](const engine::Color& bar) {
                return bar.r == pixel.r && bar.g == pixel.g && bar.b == pixel.b;
            });
        };
        // The bar's left edge, on a row above the hand, where nothing lies over it; its thumb is five units wide.
        const int clearRow = static_cast<int>(hand->box.top) - 30;
        int barLeft = -1;
        for (int x = static_cast<int>(hand->box.left); x < shot.width && barLeft < 0; ++x) {
            if (isBar(shot.At(x, clearRow))) barLeft = x;
        }
        ASSERT_GE(barLeft, 0) << "no bar right of the hand";
        const int left = barLeft, right = std::min(barLeft + 5 * 3, static_cast<int>(hand->box.right));
        if (left >= right) continue;
        ++framesOverTheBar;
        bool handShows = false;
        for (int y = static_cast<int>(hand->box.top); y < static_cast<int>(hand->box.bottom); ++y) {
            for (int x = left; x < right; ++x) {
                handShows = handShows || !isBar(shot.At(x, y));
            }
        }
        EXPECT_TRUE(handShows) << "frame " << frame;
    }
    EXPECT_GT(framesOverTheBar, 0) << "the hand never reached the bar";
}

// The top and foot, in screen pixels, of the chosen row's highlight near the point: the longest run of its colour down
// the columns a little either side, where the row's words break it least.
std::optional<std::pair<float, float>> HighlightNear(engine::Vec2 at, float unit) {
    const engine::Bitmap shot = lab::Driver::Screenshot();
    const auto highlight = [&](int x, int y) {
        const engine::Color pixel = shot.At(x, y);
        return Graphics::GetColorOfRGB(pixel.r, pixel.g, pixel.b) == SC_WINDOW_SELECT;
    };
    std::optional<std::pair<float, float>> longest;
    const int reach = static_cast<int>(30 * unit);
    const int fromY = std::max(0, static_cast<int>(at.y) - reach);
    const int toY = std::min(shot.height, static_cast<int>(at.y) + reach);
    for (int x = static_cast<int>(at.x) - reach; x < static_cast<int>(at.x) + reach; x += static_cast<int>(unit)) {
        if (x < 0 || x >= shot.width) continue;
        for (int y = fromY; y < toY;) {
            if (!highlight(x, y)) {
                ++y;
                continue;
            }
            const int top = y;
            while (y < toY && highlight(x, y)) ++y;
            if (!longest || y - top > longest->second - longest->first) longest = {top, y};
        }
    }
    return longest;
}

// The smallest outline drawn round the point: the box of the list that holds it.
std::optional<RectangleF> BoxRound(const std::vector<MediaDiagnostics::Mark>& marks, engine::Vec2 at) {
    std::optional<RectangleF> smallest;
    for (const MediaDiagnostics::Mark& mark : marks) {
        const RectangleF& box = mark.box;
        if (mark.kind != MediaDiagnostics::Mark::Kind::Frame || at.x < box.left || at.x > box.right || at.y < box.top ||
            at.y > box.bottom)
            continue;
        if (!smallest || box.bottom - box.top < smallest->bottom - smallest->top) smallest = box;
    }
    return smallest;
}

// The lists drawn in a box by the shared list widget, scrolling or not, and how to open each on a staged game's game
// machine. A list without a marker takes a click on a row at once, and the prizes a guest has won go back to the
// profile.
struct BoxedList {
    const char* name;
    std::function<Ref<SubForm>()> make;
    bool closesOnClick = false;
};
std::vector<BoxedList> BoxedLists(const Vector<Ref<GameMachine>>& machines) {
    Ref<GameMachine> game;
    for (const Ref<GameMachine>& machine : machines) {
        if (machine->Get_gameData()->playHow_ == GameData::PLAYHOW_GAMEPLAY) game = machine;
    }
    if (!game) return {};
    return {
        {"the items to use",
         [game] {
             const auto window = MakeRef<SubForm>(TYPE_TENANT_INFO_ITEMSELECT);
             window->gameMachine_ = game;
             window->gameData_ = game->Get_gameData();
             return window;
         }},
        {"the guests", [] { return MakeRef<SubForm>(TYPE_INFO_GUESTLIST); }},
        {"the shop's items", [] { return MakeRef<SubForm>(TYPE_SHOPPING_ITEMSELECT, ItemData::PRICEMODE_BUY); }},
        {"the staff", [] { return MakeRef<SubForm>(TYPE_CLERK_MANAGE); }},
        {"a guest's crane prizes",
         [] {
             const auto window = MakeRef<SubForm>(TYPE_CHARA_INFO_ITEMSELECT_UFO);
             window->guestData_ = FindRow(AppData::GetInstance().guestData_,
                                          [](const GuestData& row) { return row.Is_charaType_guest(); });
             return window;
         },
         true},
    };
}

std::optional<engine::Vec2> ListRowArea(int index) {
    const std::optional<engine::Vec2> row = lab::Driver::FindArea(ID_SLIST, VALUE_SELECT | index);
    return row ? row : lab::Driver::FindArea(ID_LIST, VALUE_SELECT | index);
}

// A row takes a click on its own band and a unit beyond it, not the padding between the list's box and its first or
// last row, nor the box's frame: there a first click marked the end row and a second at the same spot used it, which
// spent an item on a machine. In both shapes of the screen, on lists that scroll and on one that does not.
TEST_F(ListScrolling, AListsEndRowsTakeNoClickOnThePaddingOrTheFrameBeyondThem) {
    const std::vector<BoxedList> lists = BoxedLists(Store().gameMachineList_);
    ASSERT_FALSE(lists.empty());
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        const float unit = GameView::GetInstance().GetScaleRatio() / 100;
        for (const auto& [name, make, closesOnClick] : lists) {
            Ref<SubForm> window = Open(make());
            driver.Step(5);
            // The first row as the list opens, then the last, which Up goes round to.
            for (const bool first : {true, false}) {
                const std::string where = std::to_string(width) + "x" + std::to_string(height) + ", " + name + ", " +
                                          (first ? "first" : "last") + " row";
                if (!first) Press({kUp});
                driver.Step(3);
                const int end = window->select_;
                const std::optional<engine::Vec2> row = ListRowArea(end);
                ASSERT_TRUE(row) << where;
                const std::optional<RectangleF> box = BoxRound(SettledFrameMarks(), *row);
                const std::optional<std::pair<float, float>> band = HighlightNear(*row, unit);
                ASSERT_TRUE(box && band) << where;
                const float out = first ? -1 : 1;
                const float edge = first ? band->first : band->second;
                const float rim = first ? box->top : box->bottom;
                ASSERT_GT((rim - edge) * out, 4 * unit) << where;
                Press({first ? kDown : kUp});
                const int other = window->select_;
                ASSERT_NE(other, end) << where;
                const struct {
                    const char* what;
                    float y;
                    bool takes;
                } spots[] = {
                    {"the padding two units beyond the row", edge + out * 2 * unit, false},
                    {"the padding's middle", (edge + rim) / 2, false},
                    {"the frame's border", rim - out * unit, false},
                    {"the row's edge", edge - out * unit / 2, true},
                };
                for (const auto& spot : spots) {
                    const std::string at = where + ", " + spot.what + " at y " + std::to_string(spot.y);
                    if (!ClickNearRow(window, make, closesOnClick, {row->x, spot.y}, spot.takes, end, other, at)) break;
                }
                if (TopWindow() != window) break;
                window->select_ = end;
            }
            Close();
        }
    }
}

// The longest run of the chosen row's highlight along the pixel row y near the point, in screen pixels: its left and
// right ends.
std::optional<std::pair<float, float>> HighlightAcross(engine::Vec2 at, int y, float unit) {
    const engine::Bitmap shot = lab::Driver::Screenshot();
    const auto highlight = [&](int x) {
        const engine::Color pixel = shot.At(x, y);
        return Graphics::GetColorOfRGB(pixel.r, pixel.g, pixel.b) == SC_WINDOW_SELECT;
    };
    std::optional<std::pair<float, float>> longest;
    const int reach = static_cast<int>(150 * unit);
    const int toX = std::min(shot.width, static_cast<int>(at.x) + reach);
    for (int x = std::max(0, static_cast<int>(at.x) - reach); x < toX;) {
        if (!highlight(x)) {
            ++x;
            continue;
        }
        const int left = x;
        while (x < toX && highlight(x)) ++x;
        if (!longest || x - left > longest->second - longest->first) longest = {left, x};
    }
    return longest;
}

// Nor does a row take a click beside it: on the padding between it and the box's sides, on the box's side borders,
// or right of the box on the scroll bar's track. The twenty units that the layout gives a row sideways reached over
// all three, so that two clicks on the bar beside a guest opened the guest's profile. The bar's thumb takes a click
// some way round it, as its layout sets; the fifth row of a list twice as long as the view stands beside the track,
// clear of the thumb.
TEST_F(ListScrolling, AListsRowsTakeNoClickBesideThemOnThePaddingTheFrameOrTheScrollBar) {
    const std::vector<BoxedList> lists = BoxedLists(Store().gameMachineList_);
    ASSERT_FALSE(lists.empty());
    constexpr int kRowBesideTheTrack = 4;
    int listsBesideTheTrack = 0;
    OnEachListInBothShapes(
        lists, [&](const BoxedList& list, const std::string& where, float unit, Ref<SubForm>& window, int count) {
            const auto& [make, closesOnClick] = std::tie(list.make, list.closesOnClick);
            const bool besideTheTrack = count >= 2 * kRowBesideTheTrack + 2;
            const int chosen = std::min(kRowBesideTheTrack, count - 1);
            for (int step = 0; step < chosen; ++step) Press({kDown});
            ASSERT_EQ(window->select_, chosen) << where;
            ASSERT_EQ(window->scrollValue_, 0) << where;
            const std::optional<engine::Vec2> row = ListRowArea(chosen);
            ASSERT_TRUE(row) << where;
            const std::optional<RectangleF> box = BoxRound(SettledFrameMarks(), *row);
            const std::optional<std::pair<float, float>> band = HighlightNear(*row, unit);
            ASSERT_TRUE(box && band) << where;
            // Just inside the highlight's top, above the row's words and icons.
            const std::optional<std::pair<float, float>> across =
                HighlightAcross(*row, static_cast<int>(band->first + unit / 2), unit);
            ASSERT_TRUE(across) << where;
            ASSERT_GT(box->right - across->second, 3 * unit) << where;
            const float y = (band->first + band->second) / 2;
            Press({kUp});
            const int other = window->select_;
            ASSERT_NE(other, chosen) << where;
            struct Spot {
                const char* what;
                float x;
                bool takes;
            };
            // A spot that takes the row marks it; the next spot's clicks land elsewhere and clear the mark again.
            std::vector<Spot> spots = {
                {"the row's right end", across->second - unit / 2, true},
                {"the padding on the left", box->left + 3 * unit, false},
                {"the left border", box->left + unit / 2, false},
                {"the padding on the right", box->right - 2 * unit, false},
                {"the right border", box->right - unit / 2, false},
                {"the row's left end", across->first + unit / 2, true},
            };
            if (besideTheTrack) {
                ++listsBesideTheTrack;
                spots.push_back({"the scroll bar's track right of the box", box->right + 4 * unit, false});
                spots.push_back({"ten units right of the box", box->right + 10 * unit, false});
            }
            for (const Spot& spot : spots) {
                const std::string at = where + ", " + spot.what + " at x " + std::to_string(spot.x);
                if (!ClickNearRow(window, make, closesOnClick, {spot.x, y}, spot.takes, chosen, other, at)) break;
            }
        });
    EXPECT_GT(listsBesideTheTrack, 0) << "no list long enough to stand a row beside the scroll bar's track";
}

// Nor does a row take a click in the gap under it. The services and the games fill only the upper part of a row's
// band, and the band's foot under the fill took the click: one click in the white gap under the chosen service opened
// its question, as a second click on it does, and one under another service chose that. The gap takes nothing up to the
// next row's fill, and each fill still takes a click just inside its edges. In both shapes of the screen, also on the
// lists whose fill is the band.
TEST_F(ListScrolling, AClickInTheGapUnderARowTakesNoRow) {
    std::vector<BoxedList> lists = BoxedLists(Store().gameMachineList_);
    ASSERT_FALSE(lists.empty());
    lists.push_back({"the services", [] { return MakeRef<SubForm>(TYPE_APLAN_TOP_NEWVER); }});
    lists.push_back({"the games", [] { return MakeRef<SubForm>(TYPE_INFO_GAMEMALIST_NEW); }});
    constexpr int kChosen = 1;
    constexpr int kNext = kChosen + 1;
    int listsTried = 0;
    OnEachListInBothShapes(
        lists, [&](const BoxedList& list, const std::string& where, float unit, Ref<SubForm>& window, int count) {
            const auto& [make, closesOnClick] = std::tie(list.make, list.closesOnClick);
            if (count <= kNext) return;
            ++listsTried;
            // Each fill measured while its row is chosen: the next row's, then that of the row over the gap.
            const auto fillOf = [&](int index) -> std::optional<std::pair<float, float>> {
                const std::optional<engine::Vec2> at = ListRowArea(index);
                if (window->select_ != index || !at) return std::nullopt;
                return HighlightNear(*at, unit);
            };
            Press({kDown, kDown});
            const std::optional<std::pair<float, float>> next = fillOf(kNext);
            Press({kUp});
            const std::optional<std::pair<float, float>> fill = fillOf(kChosen);
            const std::optional<engine::Vec2> row = ListRowArea(kChosen);
            ASSERT_TRUE(fill && next && row) << where;
            const auto [top, foot] = *fill;
            const float nextTop = next->first;
            ASSERT_GT(nextTop - foot, 2 * unit) << where;
            const struct {
                const char* what;
                float y;
                std::optional<int> takes;
            } spots[] = {
                {"the fill's top edge", top + unit / 2, kChosen},
                {"just under the fill", foot + 1.5f * unit, std::nullopt},
                {"the fill's foot", foot - unit / 2, kChosen},
                {"the gap's middle", (foot + nextTop) / 2, std::nullopt},
                {"the next fill's top edge", nextTop + unit / 2, kNext},
                {"just above the next fill", nextTop - 1.5f * unit, std::nullopt},
            };
            for (const auto& spot : spots) {
                const std::string at = where + ", " + spot.what + " at y " + std::to_string(spot.y);
                if (spot.takes) {
                    // Clicked with the other row chosen; the spot after it, taking none, clears the mark again.
                    const int other = *spot.takes == kChosen ? kNext : kChosen;
                    if (!ClickNearRow(window, make, closesOnClick, {row->x, spot.y}, true, *spot.takes, other, at))
                        break;
                    continue;
                }
                // Clicked with the row over the gap chosen, where a click that reached it would open it, and with the
                // row before it chosen, where a click that reached the row over the gap would choose that.
                if (!ClickNearRow(window, make, closesOnClick, {row->x, spot.y}, false, kChosen, kChosen, at) ||
                    !ClickNearRow(window, make, closesOnClick, {row->x, spot.y}, false, kChosen, kChosen - 1,
                                  at + ", the row before chosen"))
                    break;
            }
        });
    EXPECT_EQ(listsTried, 2 * static_cast<int>(lists.size())) << "a list too short for a gap between two rows";
}

// A row takes a click at its right end, where the price or the score stands, also where the bar's thumb stands beside
// it: the thumb's reach to its left took the click there, and it did nothing. With the view at the top the thumb
// stands beside the first row.
TEST_F(ListScrolling, ARowsRightEndTakesAClickBesideTheScrollBarsThumb) {
    const std::vector<BoxedList> lists = BoxedLists(Store().gameMachineList_);
    ASSERT_FALSE(lists.empty());
    int scrollingLists = 0;
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{480, 720}}) {
        driver.Resize(width, height);
        const float unit = GameView::GetInstance().GetScaleRatio() / 100;
        for (const auto& [name, make, closesOnClick] : lists) {
            const std::string where = std::to_string(width) + "x" + std::to_string(height) + ", " + name;
            const Ref<SubForm> window = Open(make());
            driver.Step(5);
            ASSERT_EQ(window->select_, 0) << where;
            const std::optional<engine::Vec2> row = lab::Driver::FindArea(ID_SLIST, VALUE_SELECT);
            if (!row) {
                Close();
                continue;
            }
            ++scrollingLists;
            const std::optional<std::pair<float, float>> band = HighlightNear(*row, unit);
            ASSERT_TRUE(band) << where;
            const std::optional<std::pair<float, float>> across =
                HighlightAcross(*row, static_cast<int>(band->first + unit / 2), unit);
            ASSERT_TRUE(across) << where;
            Press({kDown});
            driver.Click({across->second - unit / 2, (band->first + band->second) / 2});
            driver.Step(5);
            if (closesOnClick) {
                EXPECT_NE(TopWindow(), window) << where;
            } else {
                EXPECT_EQ(window->select_, 0) << where;
            }
            if (TopWindow() == window) Close();
        }
    }
    EXPECT_GT(scrollingLists, 0) << "no list long enough to scroll";
}

}  // namespace
}  // namespace brix::game

// What every window shares (its first frames, its touch values, its name in the log), the text fitting of the
// widgets and their icons, the paging of the news and the recycling window's staged confirm.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/bitmap.h"
#include "engine/input_event.h"
#include "engine/keys.h"
#include "engine/screen.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/media/media_diagnostics.h"
#include "game/app/app_data.h"
#include "game/app/clamp.h"
#include "game/app/draw/effect_ids.h"
#include "game/app/draw/icons.h"
#include "game/app/draw/text_widgets.h"
#include "game/app/form_manager.h"
#include "game/app/touch_ids.h"
#include "game/app/translate.h"
#include "game/app/window_request.h"
#include "game/data/game_data.h"
#include "game/data/guest_data.h"
#include "game/data/item_data.h"
#include "game/data/rival_data.h"
#include "game/data/row_queries.h"
#include "game/data/tournament_bonus_data.h"
#include "game/data/tournament_data.h"
#include "game/screens/game_form.h"
#include "game/screens/game_view.h"
#include "game/screens/touch_layout.h"
#include "game/sim/game_machine.h"
#include "game/state/build_list.h"
#include "game/state/user_data.h"
#include "game/tournament/tournament_booking.h"
#include "game/windows/machines/development_windows.h"
#include "game/windows/menus/new_game_window.h"
#include "game/windows/menus/settings_window.h"
#include "game/windows/sub_form.h"
#include "game/windows/tournament/entry_windows.h"
#include "ids/events.h"
#include "lab/play/controls.h"
#include "lab/play/staged_game.h"
#include "support/easel_test.h"
#include "support/game_test.h"
#include "support/prize_crane.h"

namespace brix::game {
namespace {

using test::BuildCrane;

// A machine's info window, not yet opened.
Ref<SubForm> MachineInfoWindow(const Ref<GameMachine>& machine) {
    const auto window = MakeRef<SubForm>(TYPE_TENANT_INFO_NEWVER);
    window->gameMachine_ = machine;
    window->gameData_ = machine->Get_gameData();
    return window;
}

class WindowTest : public test::GameTest {
protected:
    explicit WindowTest(lab::DriverOptions options = {}) : GameTest(std::move(options)) {}
    void TearDown() override { EXPECT_EQ(driver.ErrorCount(), 0); }

    // Opens recycling for `game` and reads on the talk that comes a few frames later over it.
    Ref<SubForm> OpenRecycling(const Ref<GameData>& game) {
        const auto recycle = MakeRef<SubForm>(TYPE_DESTRUCT_DEVELGAME);
        recycle->gameData_ = game;
        FormManager::GetInstance().Push(recycle);
        for (int calm = 0, frames = 0; calm < 10 || recycle->frame_ == 0; ++frames) {
            if (frames == 300) {
                ADD_FAILURE() << "the window's opening talk does not end";
                break;
            }
            calm = TopWindow() == recycle ? calm + 1 : 0;
            if (calm == 0) ClickKey(Canvas::KEY_SELECT);
            driver.Step();
        }
        return recycle;
    }
};

class WindowFrame : public WindowTest {};

TEST_F(WindowFrame, NamesItsKindAndStepAndSharesItsCursorsWithTouches) {
    const auto news = MakeRef<SubForm>(TYPE_NEWS);
    EXPECT_EQ(news->ToString(), "SubForm:12,,0");
    news->SetTouchValue(VALUE_BUILDCATEGORY | 3, 2);
    EXPECT_EQ(news->page_, 2);
    EXPECT_EQ(news->GetTouchValue(VALUE_PAGE, 0), 2);
    news->SetTouchValue(VALUE_SELECT | 7, 1);
    EXPECT_EQ(news->GetTouchValue(VALUE_SELECT, 0), 1);
    news->SetTouchValue(VALUE_UDARROWCNT, 9);
    EXPECT_EQ(news->select_, 1);
    EXPECT_EQ(news->page_, 2);
}

// The wait counts down in the first updates; the kind's own step runs in the update that brings it to 0.
TEST_F(WindowFrame, AWaitingWindowRunsItsOwnStepOnlyWhenItsWaitIsOver) {
    Boot();
    const Ref<SubForm> wait = SubForm::MakeWait(3);
    FormManager::GetInstance().Push(wait);
    ASSERT_TRUE(driver.StepUntil([&] { return !IsOpen(wait); }, 50));
    EXPECT_EQ(wait->frame_, 3);
    EXPECT_EQ(wait->loopCounter_, 1);
}

// A kind that has only its soft keys shows nothing and stays until something closes it.
TEST_F(WindowFrame, AKindWithoutStepsStaysOpenUntilClosed) {
    Boot();
    const Ref<SubForm> window = Open(MakeRef<SubForm>(TYPE_GAME_MENU));
    driver.Step(10);
    EXPECT_TRUE(IsOpen(window));
    window->Pop();
    driver.Step();
    EXPECT_FALSE(IsOpen(window));
}

// The item stages of the development show last as long as their items take: one throw every ten frames, and the
// rise of the gains after it.
TEST_F(WindowFrame, TheThrownItemsSetTheLengthOfTheirStages) {
    const auto window = MakeRef<SubForm>(TYPE_DEVEL_NV_ANIME_ITEM);
    auto& show = window->GetBehaviour<DevelopmentShowWindow>();
    show.thrownItems_ = {3, 5};
    show.itemGains_ = {{true, 0, 4}};
    const auto countEffects = [&](int id) {
        return std::ranges::count_if(window->effect_.GetEffects(), [&](const WindowEffect& e) { return e.id == id; });
    };
    std::vector<int> lengths = {0};
    for (bool finished = false; !finished;) {
        ASSERT_LT(lengths.size() + lengths.back(), 500U);
        const int stage = window->anime_.stage;
        finished = window->Update_anime(window->type_);
        ++lengths.back();
        if (!finished && window->anime_.stage != stage) lengths.push_back(0);
    }
    EXPECT_EQ(lengths, (std::vector<int>{10, 32, 10, 34, 10}));
    EXPECT_EQ(countEffects(EFID_SUBW_PARABOLLA_MOVE), 2);
    EXPECT_EQ(countEffects(EFID_KIRAN_9), 2);
    EXPECT_EQ(countEffects(EFID_GETVALUE_ICON_DEVEL), 1);
    EXPECT_EQ(window->effect_.GetEffects()[0].value, 3);
    EXPECT_TRUE(window->Update_anime(window->type_));
}

TEST_F(WindowFrame, RecyclingTakesAConfirmForEachStageAndThenClearsTheFloorOfTheGame) {
    StartNewGame();
    const Vector<Ref<GameMachine>>& machines = UserData::GetInstance().gameMachineList_;
    ASSERT_FALSE(machines.IsEmpty());
    const Ref<GameData> game = machines[0]->Get_gameData();
    const int held = game->haveNum_;
    const auto countOnFloor = [&] {
        int count = 0;
        for (const Ref<GameMachine>& machine : machines) count += machine->gameDataId_ == game->id_;
        return count;
    };
    ASSERT_GT(countOnFloor(), 0);

    const Ref<SubForm> recycle = OpenRecycling(game);
    EXPECT_EQ(recycle->select_, DIALOG_NO) << "the game is kept unless the player says otherwise";
    ClickKey(kLeft);
    ClickKey(Canvas::KEY_SELECT);
    ASSERT_EQ(recycle->page_, 1);
    // Each early confirm only skips to the end of the stage it falls in: the pause, the smoke, the last pause.
    for (const int stageEnd : {10, 17, 42}) {
        ClickKey(Canvas::KEY_SELECT);
        ASSERT_TRUE(IsOpen(recycle));
        EXPECT_GE(recycle->frame_, stageEnd);
        EXPECT_LT(recycle->frame_, stageEnd + 3);
    }
    EXPECT_GT(countOnFloor(), 0);
    ClickKey(Canvas::KEY_SELECT);
    EXPECT_FALSE(IsOpen(recycle));
    EXPECT_EQ(recycle->result_, 0);
    EXPECT_EQ(countOnFloor(), 0);
    EXPECT_EQ(game->haveNum_, Max(held - 1, 0));
}

// Recycling asks by two answers side by side. Each takes its plate and a unit beside it on the side that faces the
// other; a click in the rest of the gap takes neither, where each took the gap up to its middle and a click nearer Yes
// began taking the game off the floor. Each plate is its label's width and eight units either side.
TEST_F(WindowFrame, AClickBetweenRecyclingsYesAndNoTakesNeither) {
    StartNewGame();
    const Ref<GameData> game = UserData::GetInstance().gameMachineList_[0]->Get_gameData();
    enum Outcome { NEITHER, YES, NO };
    const struct {
        const char* where;
        float fromYes;  // units right of Yes's plate, or
        float fromNo;   // left of No's plate, when the first is 0
        Outcome outcome;
    } spots[] = {{"on Yes", -2, 0, YES},
                 {"past Yes's unit", 2, 0, NEITHER},
                 {"in the gap's middle", 0, 0, NEITHER},
                 {"short of No's unit", 0, 2, NEITHER},
                 {"on No", 0, -2, NO}};
    for (const auto& [where, fromYes, fromNo, outcome] : spots) {
        const Ref<SubForm> recycle = OpenRecycling(game);
        driver.Click(SpotBetweenPlates(SettledFrameMarks(), "はい", "いいえ", fromYes, fromNo));
        driver.Step(3);
        const Outcome taken = !IsOpen(recycle) ? NO : (recycle->page_ == 1 ? YES : NEITHER);
        EXPECT_EQ(taken, outcome) << where;
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
}

// The answers of a question side by side, in the message box and in a window of its own, take a click only on their
// plates and a unit round them, in either shape of the screen: a click in the gap between them, or on the message or
// the panel just above or below one, takes neither. In the message box each took a hundred units round it, so that a
// click between Yes and No quit the game; a window's answers reached thirty over and under their plates.
struct ScreenShape {
    int width;
    int height;
    const char* language;
};

std::string ShapeName(const testing::TestParamInfo<ScreenShape>& shape) {
    return std::string(shape.param.language) + std::to_string(shape.param.width);
}

class AnswerRows : public WindowTest, public testing::WithParamInterface<ScreenShape> {
protected:
    AnswerRows()
        : WindowTest({.width = GetParam().width, .height = GetParam().height, .language = GetParam().language}) {}

    // Where the window draws its answer `answer`, found by the highlight that lights it: `near` is its label.
    RectangleF LitPlate(const Ref<SubForm>& window, int answer, const RectangleF& near, float from, float to) {
        window->select_ = answer;
        driver.Step(2);
        const engine::Bitmap shot = lab::Driver::Screenshot();
        const float unit = GameView::GetInstance().GetScaleRatio() / 100;
        RectangleF plate{1e9F, 1e9F, -1e9F, -1e9F};
        for (int y = std::max(0, ToInt(near.top - 8 * unit)); y < std::min(shot.height, ToInt(near.bottom + 8 * unit));
             ++y) {
            for (int x = std::max(0, ToInt(from)); x < std::min(shot.width, ToInt(to)); ++x) {
                const engine::Color pixel = shot.At(x, y);
                if (pixel.r != 255 || pixel.g != 153 || pixel.b != 0) continue;
                plate = {std::min(plate.left, float(x)), std::min(plate.top, float(y)), std::max(plate.right, x + 1.0F),
                         std::max(plate.bottom, y + 1.0F)};
            }
        }
        EXPECT_LT(plate.left, plate.right) << "answer " << answer << " shows no highlight";
        return plate;
    }
};

TEST_P(AnswerRows, TakeAClickOnlyOnAnAnswersPlateAndAUnitRoundIt) {
    StartNewGame();
    const Ref<GameData> game = UserData::GetInstance().gameMachineList_[0]->Get_gameData();
    enum Outcome { NEITHER, FIRST, SECOND };
    // A window that acts on an answer leaves the top, or closes, with the answer that the click chose.
    const auto answered = [](const Ref<SubForm>& window) {
        if (TopWindow() == window) return NEITHER;
        return window->select_ == 0 ? FIRST : SECOND;
    };
    const struct Question {
        const char* name;
        const char* first;
        const char* second;
        std::function<Ref<SubForm>()> open;
        std::function<Outcome(const Ref<SubForm>&)> taken;
    } questions[] = {
        {"the quit question", "はい", "いいえ", [&] { return Open(SubForm::MakeYesNoDialog("ゲームを終了します")); },
         answered},
        {"a message asked on Yes", "はい", "いいえ",
         [&] {
             return Open(SubForm::MakeDialog(LT("引き継ぎデータを利用しますか"), LT(BUTTONSTR_HAI_IIE), DIALOG_YES));
         },
         answered},
        {"a rival's cup", "出場する", "考え直す",
         [&] {
             const auto cup = MakeRef<SubForm>(TYPE_TM_P2_RIVAL);
             cup->rivalData_ = RivalData::data_firstTournament;
             cup->tmData_ = cup->rivalData_->Get_tournamentData();
             return Open(cup);
         },
         answered},
        // Yes turns recycling's page to its staged confirm, and No closes it.
        {"recycling", "はい", "いいえ", [&] { return OpenRecycling(game); },
         [](const Ref<SubForm>& recycle) {
             return !IsOpen(recycle) ? SECOND : (recycle->page_ == 1 ? FIRST : NEITHER);
         }},
    };
    for (const Question& question : questions) {
        SCOPED_TRACE(question.name);
        RectangleF plates[2], words[2];
        {
            const Ref<SubForm> window = question.open();
            const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
            const auto label = [&](const char* text) {
                const auto mark = std::ranges::find_if(marks, [&](const auto& m) { return m.what == LT(text); });
                EXPECT_NE(mark, marks.end()) << text;
                return mark != marks.end() ? mark->box : RectangleF{};
            };
            words[0] = label(question.first);
            words[1] = label(question.second);
            const float middle = (words[0].right + words[1].left) / 2;
            plates[0] = LitPlate(window, 0, words[0], words[0].left - 100, middle);
            plates[1] = LitPlate(window, 1, words[1], middle, words[1].right + 100);
            lab::DiscardWindows(driver);
            driver.Step(3);
        }
        const float unit = GameView::GetInstance().GetScaleRatio() / 100;
        const auto centreX = [](const RectangleF& r) { return (r.left + r.right) / 2; };
        const float row = (plates[0].top + plates[0].bottom) / 2, top = plates[0].top, bottom = plates[0].bottom;
        // The lit answer shows its plate; the other its word alone, whose plate, unseen, reaches eight units past it at
        // most.
        for (const int lit : {0, 1}) {
            SCOPED_TRACE(lit == 0 ? "the first lit" : "the second lit");
            const float firstsEnd = lit == 0 ? plates[0].right + 2 * unit : words[0].right + 10 * unit;
            const float secondsStart = lit == 1 ? plates[1].left - 2 * unit : words[1].left - 10 * unit;
            const float first = centreX(lit == 0 ? plates[0] : words[0]);
            const float second = centreX(lit == 1 ? plates[1] : words[1]);
            const struct {
                const char* where;
                engine::Vec2 spot;
                Outcome outcome;
            } spots[] = {
                {"the first's centre", {first, row}, FIRST},
                {"half a unit over the first", {first, top - unit / 2}, FIRST},
                {"just right of the first", {firstsEnd, row}, NEITHER},
                {"just above the first", {first, top - 2 * unit}, NEITHER},
                {"just below the first", {first, bottom + 2 * unit}, NEITHER},
                {"the gap's middle", {(firstsEnd + secondsStart) / 2, row}, NEITHER},
                {"just left of the second", {secondsStart, row}, NEITHER},
                {"just above the second", {second, top - 2 * unit}, NEITHER},
                {"just below the second", {second, bottom + 2 * unit}, NEITHER},
                {"half a unit under the second", {second, bottom + unit / 2}, SECOND},
                {"the second's centre", {second, row}, SECOND},
            };
            for (const auto& [where, spot, outcome] : spots) {
                const Ref<SubForm> window = question.open();
                window->select_ = lit;
                driver.Step(2);
                driver.Click(spot);
                driver.Step(3);
                EXPECT_EQ(question.taken(window), outcome) << where;
                lab::DiscardWindows(driver);
                driver.Step(3);
            }
        }
    }
}

// The shop's four doors stand two units apart; each reached ten beside it, so that a click in the gap between two
// opened the one on the left, and one beside an outer door, across the window's frame, opened it, and the strip over
// the plates, across their width, opened them too. A click in a gap, a few units past the row's ends or over a plate
// beside its icon opens none; one on a door or its icon, or in the unit round its plate, opens it.
TEST_P(AnswerRows, TheShopsDoorsTakeNoClickInTheGapsBetweenThemNorBesideTheRow) {
    StartNewGame();
    const float unit = GameView::GetInstance().GetScaleRatio() / 100;
    const auto open = [&] { return Open(MakeRef<SubForm>(TYPE_SHOPPING_TOP, 1)); };
    std::vector<RectangleF> doors;
    {
        const Ref<SubForm> front = open();
        for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
            if (mark.kind == MediaDiagnostics::Mark::Kind::Art && std::abs(mark.box.Width() - 41 * unit) < unit &&
                std::abs(mark.box.Height() - 52 * unit) < unit) {
                doors.push_back(mark.box);
            }
        }
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
    ASSERT_EQ(doors.size(), 4U);
    std::ranges::sort(doors, {}, &RectangleF::left);
    const float row = (doors[0].top + doors[0].bottom) / 2;
    const auto door = [&](int i) { return engine::Vec2{(doors[i].left + doors[i].right) / 2, row}; };
    const auto gap = [&](int i) { return engine::Vec2{(doors[i].right + doors[i + 1].left) / 2, row}; };
    constexpr int kNone = -1;
    const struct {
        const char* where;
        engine::Vec2 spot;
        int opened;
    } spots[] = {
        {"Buy items", door(0), 0},
        {"half a unit left of Buy items", {doors[0].left - unit / 2, row}, 0},
        {"three units left of Buy items", {doors[0].left - 3 * unit, row}, kNone},
        {"eight units left of Buy items", {doors[0].left - 8 * unit, row}, kNone},
        {"between Buy and Sell items", gap(0), kNone},
        {"Sell items", door(1), 1},
        {"between Sell items and Buy games", gap(1), kNone},
        {"between the games and the tickets", gap(2), kNone},
        {"half a unit right of the tickets", {doors[3].right + unit / 2, row}, 3},
        {"three units right of the tickets", {doors[3].right + 3 * unit, row}, kNone},
        {"eight units right of the tickets", {doors[3].right + 8 * unit, row}, kNone},
        // The icons rise over the plates' tops at their middles; beside them there lies the stall's blank.
        {"on Sell items' icon, over its plate", {door(1).x, doors[1].top - 2 * unit}, 1},
        {"beside Sell items' icon, over its plate", {doors[1].left + 3 * unit, doors[1].top - 2 * unit}, kNone},
        {"ten units over Sell items", {door(1).x, doors[1].top - 10 * unit}, kNone}};
    for (const auto& [where, spot, opened] : spots) {
        const Ref<SubForm> front = open();
        front->select_ = 3;
        driver.Click(spot);
        driver.Step(3);
        EXPECT_EQ(TopWindow() == front ? kNone : front->select_, opened) << where;
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
}

// The rank goals' four terms stand three units apart, each a button that explains itself at a click; each reached ten
// over and under its plate, so that a click in the gap under a term explained it. A click on a term's plate, or half
// a unit round it, explains that term; one in a gap explains none.
TEST_P(AnswerRows, TheRankGoalsTermsTakeNoClickInTheGapsBetweenThem) {
    StartNewGame();
    const float unit = GameView::GetInstance().GetScaleRatio() / 100;
    const auto open = [&] { return Open(MakeRef<SubForm>(TYPE_AS_RANKUP_TOWN)); };
    constexpr int kTerms = 4;
    std::vector<RectangleF> plates;
    {
        const Ref<SubForm> window = open();
        const auto width = static_cast<float>(engine::screen::Width());
        for (int term = 1; term <= kTerms; ++term) {
            plates.push_back(
                LitPlate(window, term, {0, 0, width, static_cast<float>(engine::screen::Height())}, 0, width));
            ASSERT_NEAR(plates.back().Height(), 16 * unit, unit) << "term " << term;
        }
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
    const float x = (plates[0].left + plates[0].right) / 2;
    const auto middle = [&](int term) { return (plates[term].top + plates[term].bottom) / 2; };
    const auto gap = [&](int term) { return (plates[term].bottom + plates[term + 1].top) / 2; };
    constexpr int kNone = -1;
    const struct {
        const char* where;
        engine::Vec2 spot;
        int explained;  // the term, counted from 1
    } spots[] = {{"the first term", {x, middle(0)}, 1},
                 {"half a unit over the first", {x, plates[0].top - unit / 2}, 1},
                 {"half a unit under the first", {x, plates[0].bottom + unit / 2}, 1},
                 {"between the first and the second", {x, gap(0)}, kNone},
                 {"half a unit over the second", {x, plates[1].top - unit / 2}, 2},
                 {"between the second and the third", {x, gap(1)}, kNone},
                 {"the third term", {x, middle(2)}, 3},
                 {"between the third and the fourth", {x, gap(2)}, kNone},
                 {"half a unit under the fourth", {x, plates[3].bottom + unit / 2}, 4}};
    for (const auto& [where, spot, explained] : spots) {
        const Ref<SubForm> window = open();
        driver.Step(3);
        driver.Click(spot);
        driver.Step(3);
        EXPECT_EQ(TopWindow() == window ? kNone : window->select_, explained) << where;
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
}

// A clerk's Main job arrows take their pictures and a unit round them, and the left one the label "Main job" before
// it too. They reached thirty units over the row, up the stats panel, and the right one thirty past its picture, over
// the blank: a stray click there silently gave the clerk another job. A click on the field itself turns nothing.
TEST_P(AnswerRows, AClerksMainJobArrowsTakeNoClickOnThePanelOverThemNorOnTheBlankBeside) {
    StartNewGame();
    const float unit = GameView::GetInstance().GetScaleRatio() / 100;
    const Ref<GuestData> clerk = GuestData::GetClerkList()[0];
    const auto open = [&] {
        clerk->paramI_[GuestData::PARAMI_CLERK_POLICY] = GuestData::WORK_SERVICE;
        const auto window = MakeRef<SubForm>(TYPE_CLERK_INFO2);
        window->guestData_ = clerk;
        return Open(window);
    };
    RectangleF label, field;
    {
        const Ref<SubForm> window = open();
        const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
        const auto mark = std::ranges::find_if(marks, [](const auto& m) { return m.what == LT("主な仕事"); });
        ASSERT_NE(mark, marks.end());
        label = mark->box;
        // The field is filled as a lit row, whether it has the focus or not.
        field = LitPlate(window, window->select_, label, label.right, static_cast<float>(engine::screen::Width()));
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
    const float row = (field.top + field.bottom) / 2;
    // The arrows stand either side of the field, their pictures 11 units wide and two clear of it, from a unit under
    // the field's top to its foot.
    const float leftArrow = field.left - 7 * unit, rightArrow = field.right + 7 * unit;
    const float rightArrowsEnd = field.right + 13 * unit;
    enum Turn { NONE, BACK, ON };
    const struct {
        const char* where;
        engine::Vec2 spot;
        Turn turn;
    } spots[] = {
        {"the label", {(label.left + label.right) / 2, row}, BACK},
        {"half a unit before the label", {label.left - unit / 2, row}, BACK},
        {"three units before the label", {label.left - 3 * unit, row}, NONE},
        {"the left arrow", {leftArrow, row}, BACK},
        {"half a unit under the left arrow's picture", {leftArrow, field.bottom + unit / 2}, BACK},
        {"the panel five units over the field's left end", {field.left + 5 * unit, field.top - 5 * unit}, NONE},
        {"the panel fifteen units over it", {field.left + 5 * unit, field.top - 15 * unit}, NONE},
        {"the panel twenty-five units over it", {field.left + 5 * unit, field.top - 25 * unit}, NONE},
        {"the field's middle", {(field.left + field.right) / 2, row}, NONE},
        {"the right arrow", {rightArrow, row}, ON},
        {"half a unit over the right arrow's picture", {rightArrow, field.top + unit / 2}, ON},
        {"half a unit past the right arrow", {rightArrowsEnd + unit / 2, row}, ON},
        {"five units over the right arrow", {rightArrow, field.top - 5 * unit}, NONE},
        {"three units past the right arrow", {rightArrowsEnd + 3 * unit, row}, NONE},
        {"ten units past the right arrow", {rightArrowsEnd + 10 * unit, row}, NONE},
    };
    for (const auto& [where, spot, turn] : spots) {
        open();
        driver.Step(3);
        driver.Click(spot);
        driver.Step(3);
        const int job = clerk->Get_clerkWorkPolicy();
        EXPECT_EQ(job == GuestData::WORK_GAME ? BACK : job == GuestData::WORK_MAINTENANCE ? ON : NONE, turn) << where;
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
}

// A machine's own setting takes a click on its level's arrows and a unit round them, not on the blank box beside
// them: each step there changes the machine, and the arrows took clicks twenty units round their plates.
TEST_P(AnswerRows, AMachinesSettingArrowsTakeNoClickOnTheBlankBesideThem) {
    StartNewGame();
    const float unit = GameView::GetInstance().GetScaleRatio() / 100;
    const Ref<GameMachine> machine = UserData::GetInstance().gameMachineList_[0];
    const auto open = [&] {
        machine->difficultSetting_ = GameMachine::kNormalDifficulty;
        const auto window = MakeRef<SubForm>(TYPE_TENANT_SETUP_CHANGE);
        window->gameMachine_ = machine;
        window->gameData_ = machine->Get_gameData();
        return Open(window);
    };
    std::vector<RectangleF> plates;
    open();
    for (const MediaDiagnostics::Mark& mark : SettledFrameMarks()) {
        const std::string what = mark.what.ToUtf8();
        if (what.starts_with("[wnd_setting_obj00.png]") || what.starts_with("[wnd_setting_obj01.png]")) {
            plates.push_back(mark.box);
        }
    }
    lab::DiscardWindows(driver);
    driver.Step(3);
    ASSERT_EQ(plates.size(), 2U);
    std::ranges::sort(plates, {}, &RectangleF::left);
    const float row = (plates[0].top + plates[0].bottom) / 2;
    // How far a click at `spot` stepped the level.
    const auto stepAt = [&](engine::Vec2 spot) {
        open();
        driver.Step(3);
        driver.Click(spot);
        driver.Step(3);
        const int step = machine->difficultSetting_ - GameMachine::kNormalDifficulty;
        lab::DiscardWindows(driver);
        driver.Step(3);
        return step;
    };
    const struct {
        const char* where;
        float out;  // how far outward from the arrow's outer edge, in units; below zero, inward
        int step;
    } spots[] = {
        {"the arrow's outer edge", -0.5F, 1},       {"the arrow's middle", -11.5F, 1},
        {"the arrow's inner edge", -22.5F, 1},      {"half a unit beside the arrow", 0.5F, 1},
        {"five units beside the arrow", 5, 0},      {"eleven units beside the arrow", 11, 0},
        {"eighteen units beside the arrow", 18, 0}, {"three units inward past the arrow, on the level's box", -26, 0},
    };
    for (int side = 0; side < 2; ++side) {
        const int sign = side == 0 ? -1 : 1;
        const float edge = side == 0 ? plates[0].left : plates[1].right;
        for (const auto& [where, out, step] : spots) {
            EXPECT_EQ(stepAt({edge + sign * out * unit, row}), sign * step)
                << where << (side == 0 ? ", left" : ", right");
        }
    }
    const float leftMiddle = (plates[0].left + plates[0].right) / 2;
    const float rightMiddle = (plates[1].left + plates[1].right) / 2;
    const struct {
        const char* where;
        engine::Vec2 spot;
        int step;
    } over[] = {
        {"the left arrow's top edge", {leftMiddle, plates[0].top + unit / 2}, -1},
        {"the right arrow's bottom edge", {rightMiddle, plates[1].bottom - unit / 2}, 1},
        {"five units over the left arrow", {leftMiddle, plates[0].top - 5 * unit}, 0},
        {"five units under the right arrow", {rightMiddle, plates[1].bottom + 5 * unit}, 0},
    };
    for (const auto& [where, spot, step] : over) EXPECT_EQ(stepAt(spot), step) << where;
}

// A lone button at a window's foot, drawn lit, takes its plate and a unit round it upward; the stats frame, the EXP bar
// and the rows just over it take no click. Its reach of thirty up ran over them, so that a click on a machine's EXP bar
// opened its items and one on a guest's stats frame opened the prizes; the rank goals' Apply reached ten up, over the
// strip between the goals' frame and its plate, and the merchant's Buy twenty, into the box of the count, where a
// click bought.
TEST_P(AnswerRows, AButtonAtAWindowsFootTakesNoClickOnWhatStandsOverIt) {
    StartNewGame();
    Ref<GameMachine> machine;
    for (const Ref<GameMachine>& each : UserData::GetInstance().gameMachineList_) {
        if (each->Get_gameData()->GetInfoType() == GameData::INFOTYPE_GAME) machine = each;
    }
    ASSERT_TRUE(machine);
    const struct {
        const char* name;
        std::function<Ref<SubForm>()> make;
        int kind = ID_DLGSEL;
        // Whether the click pressed the button.
        std::function<bool(const Ref<SubForm>&)> taken = [](const Ref<SubForm>& window) {
            return TopWindow() != window;
        };
    } windows[] = {
        {"a machine's Use an Item", [&] { return MachineInfoWindow(machine); }},
        {"a guest's prizes",
         [] {
             const auto window = MakeRef<SubForm>(TYPE_CHARA_INFO);
             window->guestData_ = FindRow(AppData::GetInstance().guestData_,
                                          [](const GuestData& row) { return row.Is_charaType_guest(); });
             return window;
         }},
        // Over the merchant's Buy lies the box of the count and its total.
        {"the merchant's Buy",
         [] {
             const Ref<ItemData> item = ItemData::GetShopItemList()[0];
             item->haveNum_ = 3;
             const auto window = MakeRef<SubForm>(TYPE_SHOPPING_ITEMSELECT2, ItemData::PRICEMODE_BUY);
             window->itemData_ = item;
             return window;
         },
         ID_DLGSEL, [](const Ref<SubForm>&) { return ItemData::GetShopItemList()[0]->haveNum_ != 3; }},
        // Twenty units over Apply lies the last goal, which explains itself.
        {"the rank goals' Apply",
         [] {
             for (const int answer : {EVENT_RANKUP_YET, EVENT_RANKUP_YET_REST1}) App().eventNum_[answer] = 0;
             return MakeRef<SubForm>(TYPE_AS_RANKUP_TOWN);
         },
         ID_LIST,
         [](const Ref<SubForm>&) {
             return App().CheckAlreadyEvent(EVENT_RANKUP_YET) || App().CheckAlreadyEvent(EVENT_RANKUP_YET_REST1);
         }},
    };
    const GameView& view = GameView::GetInstance();
    const float unit = view.GetScaleRatio() / 100;
    for (const auto& [name, make, kind, taken] : windows) {
        SCOPED_TRACE(name);
        // The plate, by its highlight within the button's touch.
        RectangleF plate{1e9F, 1e9F, -1e9F, -1e9F};
        {
            Open(make());
            driver.Step(5);
            const Ref<TouchComponent> touch = view.GetComponent(kind, VALUE_SELECT | 0);
            ASSERT_TRUE(touch);
            const engine::Bitmap shot = lab::Driver::Screenshot();
            const auto screen = [&](int at, int origin) { return ToInt(static_cast<float>(origin) + at * unit); };
            for (int y = std::max(0, screen(touch->y, view.GetY()));
                 y < std::min(shot.height, screen(touch->y + touch->height, view.GetY())); ++y) {
                for (int x = std::max(0, screen(touch->x, view.GetX()));
                     x < std::min(shot.width, screen(touch->x + touch->width, view.GetX())); ++x) {
                    const engine::Color pixel = shot.At(x, y);
                    if (pixel.r != 255 || pixel.g != 153 || pixel.b != 0) continue;
                    plate = {std::min(plate.left, float(x)), std::min(plate.top, float(y)),
                             std::max(plate.right, x + 1.0F), std::max(plate.bottom, y + 1.0F)};
                }
            }
            lab::DiscardWindows(driver);
            driver.Step(3);
        }
        ASSERT_LT(plate.left, plate.right);
        const float x = (plate.left + plate.right) / 2;
        const struct {
            float units;  // above the plate's top
            bool takes;
        } spots[] = {{-4, true}, {0.5F, true}, {3, false}, {8, false}, {20, false}};
        for (const auto& [units, takes] : spots) {
            const Ref<SubForm> window = Open(make());
            driver.Step(5);
            driver.Click({x, plate.top - units * unit});
            driver.Step(5);
            EXPECT_EQ(taken(window), takes) << units << " units over the plate";
            lab::DiscardWindows(driver);
            driver.Step(3);
        }
    }
}

// A control at a window's rim takes a finger's reach round it, but only up to the window's frame: a click on the floor
// just past the frame acts on nothing in the window. The merchant's Buy and Sell reached twenty units under their
// window, Apply in the rank goals ten, Start on the new game's form twenty, and the build list's tabs sixteen over
// its top, and a clerk's arrows twenty and more round them; a crane's two buttons at the foot of its info took a click
// thirty units under the window and beside it. The settings' plus ran twenty units past its window, the second options
// far right of it and the rows' names a hundred left; the build list's tabs reached over the floor between their new
// marks, which the frame takes in. A question's answers reached along their row past the box's frame onto the floor:
// a click beside the box gave Yes, the first, even while No was lit, and No the other way. A scroll bar's thumb
// reached forty units past the frame: a press there, level with it, dragged the list, and in the menu a click on the
// floor beside the panel did nothing instead of going back. A drag that starts on the thumb still goes on past the
// frame, also where a click anywhere closes the window, as a cup's bonus does: there the press on the thumb closed it.
TEST_P(AnswerRows, NoControlAtAWindowsRimTakesAClickOnTheFloorPastItsFrame) {
    StartNewGame();
    const Ref<ItemData> item = ItemData::GetShopItemList()[0];
    const auto quantity = [&](int mode) {
        return [&, mode] {
            item->haveNum_ = 3;
            const auto window = MakeRef<SubForm>(TYPE_SHOPPING_ITEMSELECT2, mode);
            window->itemData_ = item;
            return Open(window);
        };
    };
    const auto dealt = [&](const Ref<SubForm>&) { return item->haveNum_ != 3; };
    const Ref<GuestData> clerk = GuestData::GetClerkList()[0];
    int job = 0;
    const auto settings = [&] {
        const auto window = Open(MakeRef<SubForm>(TYPE_CONFIG));
        window->SetTouchValue(VALUE_BGM_VOLUME, 3);
        return window;
    };
    const Ref<GameMachine> crane = BuildCrane();
    ASSERT_TRUE(crane);
    const Ref<GameMachine> game = UserData::GetInstance().gameMachineList_[0];
    const auto machineInfo = [this](const Ref<GameMachine>& machine) {
        return [this, machine] { return Open(MachineInfoWindow(machine)); };
    };
    const auto guestProfile = [this] {
        const auto window = MakeRef<SubForm>(TYPE_CHARA_INFO);
        window->guestData_ =
            FindRow(AppData::GetInstance().guestData_, [](const GuestData& row) { return row.Is_charaType_guest(); });
        return Open(window);
    };
    const auto opened = [](const Ref<SubForm>& window) { return TopWindow() != window; };
    // The choice of fighters for the first cup, over the town: the town's panel, drawn under the window in its form,
    // filled the view, and the window's OK reached thirty units under its frame onto the map.
    const auto fightersOverTown = [this] {
        const Ref<SubForm> town = Open(MakeRef<SubForm>(TYPE_WORLDMAP_NEWVER));
        for (int presses = 0; TopWindow() != town && presses < 100; ++presses) {
            lab::Skim(driver, 8);
            if (TopWindow() != town) ClickKey(Canvas::KEY_SELECT);
        }
        EXPECT_EQ(TopWindow(), town) << "the town's greeting does not end";
        const auto window = MakeRef<SubForm>(TYPE_TM_P3_GAMECHARA_SELECT_NEW, ENTRY_HELD_TOURNAMENT);
        window->rivalData_ = RivalData::data_firstTournament;
        window->tmData_ = window->rivalData_->Get_tournamentData();
        return Open(window);
    };
    const auto gameList = [&] { return Open(MakeRef<SubForm>(TYPE_INFO_GAMEMALIST_NEW)); };
    const auto scrolled = [](const Ref<SubForm>& window) { return window->GetTouchValue(VALUE_SCROLL, 0) != 0; };
    // The menu on Info, whose entries scroll.
    const auto menuOnInfo = [&] {
        const Ref<SubForm> menu = Open(MakeRef<SubForm>(TYPE_MAIN_MENU));
        Press({lab::kDown, lab::kDown, lab::kDown});
        return menu;
    };
    const auto kept = [](const Ref<SubForm>& window) { return IsOpen(window); };
    // The window of a cup's bonus just won, which a click anywhere closes, over every bonus found, once it may close.
    const auto bonusWon = [&] {
        const Array<Ref<TournamentBonusData>>& bonuses = App().tournamentBonusData_;
        for (const Ref<TournamentBonusData>& bonus : bonuses) bonus->ChangeState(1);
        const auto window = MakeRef<SubForm>(TYPE_TM_BONUS_ACHIVE);
        window->tmBonusData_ = bonuses[0];
        Open(window);
        EXPECT_TRUE(driver.StepUntil([&] { return window->frame_ >= 32; }, 100));
        return window;
    };
    const auto keptAndScrolled = [](const Ref<SubForm>& window) { return IsOpen(window) && window->scrollValue_ > 0; };
    const auto quitQuestion = [&] { return Open(SubForm::MakeYesNoDialog("ゲームを終了します")); };
    const auto askedOnYes = [&] {
        return Open(SubForm::MakeDialog(LT("引き継ぎデータを利用しますか"), LT(BUTTONSTR_HAI_IIE), DIALOG_YES));
    };
    // A question closes with the answer that the click chose.
    const auto answered = [](int answer) {
        return
            [answer](const Ref<SubForm>& question) { return TopWindow() != question && question->select_ == answer; };
    };
    enum Side { UNDER, OVER, LEFT, RIGHT };
    const struct Rim {
        const char* name;
        std::function<Ref<SubForm>()> open;
        int kind;
        int value;
        Side side;
        std::function<bool(const Ref<SubForm>&)> taken;
        bool reachesPast = false;
        // How far past the frame the click lands; below zero, inside it.
        float past = 3;
        // How far down the press slides before it is let go, as on a scroll bar. From the control it first goes out
        // level, past the frame to where a bar's drag still reaches, and slides down there.
        float slide = 0;
    } rims[] = {
        {"Buy", quantity(ItemData::PRICEMODE_BUY), ID_DLGSEL, VALUE_SELECT, UNDER, dealt},
        {"Sell", quantity(ItemData::PRICEMODE_SELL), ID_DLGSEL, VALUE_SELECT, UNDER, dealt},
        {"Apply", [&] { return Open(MakeRef<SubForm>(TYPE_AS_RANKUP_TOWN)); }, ID_LIST, VALUE_SELECT, UNDER,
         [](const Ref<SubForm>&) {
             return App().CheckAlreadyEvent(EVENT_RANKUP_YET) || App().CheckAlreadyEvent(EVENT_RANKUP_YET_REST1);
         }},
        {"the build list's second tab",
         [&] {
             App().eventNum_[EVENT_INIT_BUILD_WINDOW] = 1;
             return Open(MakeRef<SubForm>(TYPE_BUILD));
         },
         ID_DLGSEL, VALUE_BUILDCATEGORY | 1, OVER, [](const Ref<SubForm>& build) { return build->page_ == 1; }},
        {"the build list's second tab, from the floor between the new marks",
         [&] {
             App().eventNum_[EVENT_INIT_BUILD_WINDOW] = 1;
             return Open(MakeRef<SubForm>(TYPE_BUILD));
         },
         ID_DLGSEL, VALUE_BUILDCATEGORY | 1, OVER, [](const Ref<SubForm>& build) { return build->page_ == 1; }, false,
         -2},
        {"Start", [&] { return Open(MakeRef<SubForm>(TYPE_NEWGAME)); }, ID_SLIST, VALUE_SELECT | NewGameWindow::START,
         UNDER, [](const Ref<SubForm>& setup) { return !IsOpen(setup) || setup->select_ == NewGameWindow::START; }},
        {"the clerk's next job",
         [&] {
             job = clerk->Get_clerkWorkPolicy();
             const auto window = MakeRef<SubForm>(TYPE_CLERK_INFO2);
             window->guestData_ = clerk;
             return Open(window);
         },
         ID_ARROW, KEYID_RIGHT, RIGHT, [&](const Ref<SubForm>&) { return clerk->Get_clerkWorkPolicy() != job; }},
        {"the music's plus", settings, ID_PLUS, VALUE_KEY | KEYID_RIGHT, RIGHT,
         [](const Ref<SubForm>& window) { return window->GetTouchValue(VALUE_BGM_VOLUME, 0) != 3; }},
        {"the speed's Normal", settings, ID_KEYDOWN, SubForm::Tv(VALUE_GAMESPEED, 1), RIGHT,
         [](const Ref<SubForm>& window) { return window->select_ == SettingsWindow::CONFIG_SPEED; }},
        {"the sound's name", settings, ID_KEYDOWN, VALUE_SELECT | SettingsWindow::CONFIG_SE, LEFT,
         [](const Ref<SubForm>& window) { return window->select_ == SettingsWindow::CONFIG_SE; }},
        {"a crane's prize button", machineInfo(crane), ID_RECT, VALUE_SELECT | 0, UNDER, opened},
        {"a crane's prize button, beside it", machineInfo(crane), ID_RECT, VALUE_SELECT | 0, LEFT, opened},
        {"a crane's item button, beside it", machineInfo(crane), ID_RECT, VALUE_SELECT | 1, RIGHT, opened},
        {"a machine's Use an Item", machineInfo(game), ID_DLGSEL, VALUE_SELECT | 0, UNDER, opened},
        {"a guest's Prizes won", guestProfile, ID_DLGSEL, VALUE_SELECT | 0, UNDER, opened},
        {"the fighters' OK over the town", fightersOverTown, ID_DLGSEL, VALUE_SELECT | FighterChoiceWindow::DECIDE,
         UNDER, opened},
        {"the quit question's Yes", quitQuestion, ID_DLGSEL, VALUE_SELECT, LEFT, answered(0)},
        {"a question's No, asked on Yes", askedOnYes, ID_DLGSEL, VALUE_SELECT | 1, RIGHT, answered(1)},
        // Inside the frame the ends keep their reach along the row, right up to it.
        {"the quit question's Yes, just inside the frame", quitQuestion, ID_DLGSEL, VALUE_SELECT, LEFT, answered(0),
         true, -2},
        {"a question's No, asked on Yes, just inside the frame", askedOnYes, ID_DLGSEL, VALUE_SELECT | 1, RIGHT,
         answered(1), true, -2},
        {"the Game List's scroll bar", gameList, ID_VSCROLLBAR, VALUE_SCROLL, RIGHT, scrolled, false, 3, 60},
        {"the menu's scroll bar", menuOnInfo, ID_VSCROLLBAR, VALUE_SCROLL, RIGHT, kept},
        {"a cup bonus's scroll bar", bonusWon, ID_VSCROLLBAR, VALUE_SCROLL, RIGHT, keptAndScrolled, false, 3, 60},
        {"the menu's scroll bar, over the panel", menuOnInfo, ID_VSCROLLBAR, VALUE_SCROLL, OVER, kept},
        // A lone OK takes a click anywhere near it, past the frame too.
        {"a message's lone OK", [&] { return Open(SubForm::MakeDialog(LT("ゲームセーブ完了"))); }, ID_DLGSEL,
         VALUE_SELECT, RIGHT, opened, true},
    };
    const float unit = GameView::GetInstance().GetScaleRatio() / 100;
    for (const Rim& rim : rims) {
        SCOPED_TRACE(rim.name);
        // A slide goes out to `outTo` first, level with the press.
        const auto press = [&](engine::Vec2 at, float outTo) {
            if (rim.slide == 0) {
                driver.Click(at);
                return;
            }
            const engine::Vec2 out{outTo, at.y};
            const engine::Vec2 legs[][2] = {{at, out}, {out, {out.x, out.y + rim.slide * unit}}};
            driver.Send(engine::MouseMoveInput{at});
            driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
            for (const auto& [from, to] : legs) {
                for (int step = 1; step <= 5; ++step) {
                    driver.Step();
                    const float part = static_cast<float>(step) / 5;
                    driver.Send(
                        engine::MouseMoveInput{{from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part}});
                }
            }
            driver.Step();
            driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        };
        // Where a scroll bar's drag still reaches: most of the way to the far side of its reach, 135 units right of
        // the thumb, well past the window's frame.
        float dragReach = 0;
        {
            const Ref<SubForm> window = rim.open();
            const std::vector<MediaDiagnostics::Mark> marks = SettledFrameMarks();
            const std::optional<engine::Vec2> control = lab::Driver::FindArea(rim.kind, rim.value);
            ASSERT_TRUE(control);
            // The window's frame: the first that its form marked round the control, past the scene drawn under it. A
            // scroll bar's is the one round its thumb as painted, at the left of its area.
            engine::Vec2 inside = *control;
            if (IsScrollBarKind(rim.kind)) {
                const GameView& view = GameView::GetInstance();
                inside.x = static_cast<float>(view.GetX()) +
                           static_cast<float>(view.GetComponent(rim.kind, rim.value)->paintX) * unit;
                dragReach = inside.x + 120 * unit;
            }
            const int top = std::ranges::max(marks, {}, &MediaDiagnostics::Mark::form).form;
            const auto frame = std::ranges::find_if(marks, [&](const MediaDiagnostics::Mark& mark) {
                return mark.kind == MediaDiagnostics::Mark::Kind::Frame && mark.form == top && !mark.scenery &&
                       mark.box.left <= inside.x && inside.x <= mark.box.right && mark.box.top <= inside.y &&
                       inside.y <= mark.box.bottom;
            });
            ASSERT_NE(frame, marks.end()) << "the control's reach runs past its window";
            const float past = rim.past * unit;
            const float y = rim.side == UNDER ? frame->box.bottom + past : frame->box.top - past;
            const float x = rim.side == LEFT ? frame->box.left - past : frame->box.right + past;
            const engine::Vec2 spot =
                rim.side == LEFT || rim.side == RIGHT ? engine::Vec2{x, control->y} : engine::Vec2{control->x, y};
            // Where the frame runs on to the screen's edge, as the menu's panel does, nothing lies beyond it.
            if (spot.x >= 0 && spot.y >= 0 && spot.x < static_cast<float>(GetParam().width) &&
                spot.y < static_cast<float>(GetParam().height)) {
                press(spot, spot.x);
                driver.Step(3);
                EXPECT_EQ(rim.taken(window), rim.reachesPast) << "a click " << rim.past << " units past the frame";
            }
            lab::DiscardWindows(driver);
            driver.Step(3);
        }
        const Ref<SubForm> window = rim.open();
        const std::optional<engine::Vec2> control = lab::Driver::FindArea(rim.kind, rim.value);
        ASSERT_TRUE(control);
        press(*control, dragReach);
        driver.Step(3);
        EXPECT_TRUE(rim.taken(window)) << "a click on the control";
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
}

// A press on the second of a window's two rows that slides over the first and is let go off them both leaves the
// second chosen: a crane's buttons side by side at its info's foot, let go under them, and the event plan's rows, let
// go beside them on the floor.
TEST_P(AnswerRows, ASlideLetGoOffAPlansRowsOrACranesButtonsLeavesTheChoiceBeforeThePress) {
    StartNewGame();
    const Ref<GameMachine> crane = BuildCrane();
    ASSERT_TRUE(crane);
    const float unit = GameView::GetInstance().GetScaleRatio() / 100;
    const struct {
        const char* name;
        std::function<Ref<SubForm>()> open;
        engine::Vec2 off;  // from the first row's middle to where the slide is let go
    } windows[] = {
        {"a crane's buttons", [&] { return Open(MachineInfoWindow(crane)); }, {0, 60 * unit}},
        {"the event's plan", [&] { return Open(MakeRef<SubForm>(TYPE_GAMEROOM2_TOP)); }, {-140 * unit, 0}},
    };
    for (const auto& [name, open, off] : windows) {
        const Ref<SubForm> window = open();
        driver.Step(5);
        const std::optional<engine::Vec2> first = lab::Driver::FindArea(ID_RECT, VALUE_SELECT | 0);
        const std::optional<engine::Vec2> second = lab::Driver::FindArea(ID_RECT, VALUE_SELECT | 1);
        ASSERT_TRUE(first && second) << name;
        window->select_ = 1;
        driver.Send(engine::MouseMoveInput{*second});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        for (const engine::Vec2 at : {*second, *first, engine::Vec2{first->x + off.x, first->y + off.y}}) {
            driver.Send(engine::MouseMoveInput{at});
            driver.Step(2);
        }
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step(3);
        EXPECT_TRUE(IsOpen(window)) << name;
        EXPECT_EQ(window->select_, 1) << name;
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AnswerRows, testing::Values(ScreenShape{480, 720, "ja"}, ScreenShape{1280, 720, "en"}),
                         ShapeName);

// The build list's tabs take a click across their whole plates, in every shape of the screen. On a long list the
// scroll bar's thumb, at the top of its track under the right tab, reached up onto the tab and took the click on its
// right half.
class BuildList : public AnswerRows {
protected:
    // The build list of a new game, its first-use talk already seen.
    Ref<SubForm> OpenBuildList() {
        StartNewGame();
        lab::StageGame(driver, {.guests = 0});
        App().eventNum_[EVENT_INIT_BUILD_WINDOW] = 1;
        return Open(MakeRef<SubForm>(TYPE_BUILD));
    }
};

class BuildTabs : public BuildList {};

TEST_P(BuildTabs, EachTabTakesAClickAcrossItsWholePlate) {
    const Ref<SubForm> build = OpenBuildList();
    driver.Step(5);
    const GameView& view = GameView::GetInstance();
    const float unit = view.GetScaleRatio() / 100;
    for (int tab = 0; tab < BUILD_TAB_COUNT; ++tab) {
        const Ref<TouchComponent> touch = view.GetComponent(ID_DLGSEL, VALUE_BUILDCATEGORY | tab);
        ASSERT_TRUE(touch) << "tab " << tab;
        const float y = static_cast<float>(view.GetY()) + static_cast<float>(touch->y + touch->height - 10) * unit;
        // Just inside the touch's left edge, its middle and just inside its right edge, from each other tab.
        for (int from = 0; from < BUILD_TAB_COUNT; ++from) {
            if (from == tab) continue;
            for (const int across : {3, touch->width / 2, touch->width - 3}) {
                build->page_ = from;
                driver.Step(3);
                driver.Click({static_cast<float>(view.GetX()) + static_cast<float>(touch->x + across) * unit, y});
                driver.Step(3);
                EXPECT_EQ(build->page_, tab)
                    << "tab " << tab << " from " << from << ", " << across << " units into its touch";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BuildTabs,
                         testing::Values(ScreenShape{480, 720, "ja"}, ScreenShape{960, 720, "en"},
                                         ScreenShape{1280, 720, "en"}, ScreenShape{1280, 720, "ja"}),
                         ShapeName);

// The empty cells that pad a tab hold nothing to take: a click on one leaves the highlight where it was, on the row
// that the bar at the foot describes, which the next click on it still takes into placement.
class BuildCells : public BuildList {};

TEST_P(BuildCells, AnEmptyCellTakesNoClick) {
    const Ref<SubForm> build = OpenBuildList();
    driver.Step(3);
    const int game = buildList_[2][0];
    buildList_[2].Clear();
    buildList_[2].Add(game);
    while (buildList_[2].Size() < BUILD_COLUMNS * BUILD_VISIBLE_ROWS) buildList_[2].Add(TENANTID_EMPTY);
    build->page_ = 2;
    build->select_ = 0;
    driver.Step(3);
    for (int cell = 1; cell < buildList_[2].Size(); ++cell) {
        ASSERT_TRUE(driver.ClickArea(ID_SLIST_2LINE, VALUE_SELECT | cell)) << "cell " << cell;
        driver.Step(3);
        EXPECT_EQ(build->select_, 0) << "a click on empty cell " << cell;
        EXPECT_EQ(TopWindow(), build);
    }
    ASSERT_TRUE(driver.ClickArea(ID_SLIST_2LINE, VALUE_SELECT | 0));
    driver.Step(3);
    EXPECT_EQ(GameForm::GetInstance().state_, GameForm::STATE_BUILD);
    EXPECT_EQ(GameData::buildGameDataId, game);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BuildCells, testing::Values(ScreenShape{480, 720, "ja"}, ScreenShape{1280, 720, "en"}),
                         ShapeName);

TEST_F(WindowFrame, TheNewsWrapsItsPagesAndTheLastSelectClosesIt) {
    Boot();
    AppData& app = AppData::GetInstance();
    String longText = "";
    for (int line = 0; line < 20; ++line) longText = longText + "Line<br>";
    app.newsTitles_ = {"Title"};
    app.newsTexts_ = {longText};
    const Ref<SubForm> news = Open(SubForm::MakeNews(0, "Store"));
    ClickKey(Canvas::KEY_LEFT);
    const int last = news->page_;
    ASSERT_GT(last, 0);
    ClickKey(Canvas::KEY_RIGHT);
    EXPECT_EQ(news->page_, 0);
    for (int page = 0; page < last; ++page) ClickKey(Canvas::KEY_SELECT);
    EXPECT_TRUE(IsOpen(news));
    EXPECT_EQ(news->page_, last);
    ClickKey(Canvas::KEY_SELECT);
    EXPECT_FALSE(IsOpen(news));
}

// A paged window turns its page at a click on its title bar, back on the left half and on on the right, and at no
// other click: not on the headings under the bar, beside the window or above it, nor on the floor's corner button or
// the bar of money at the screen's top, where a click does what it does anywhere outside the window: nothing, or, on
// the news, which a tap anywhere reads on, the next page. The arrows' reach, 120 beside and above them and 20 under,
// took all of those; and a list's first and last rows, stretched for the slide that scrolls it, reached the headings
// over the list and the line under it, where a click chose a row.
class PagedWindowClicks : public test::GameTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    PagedWindowClicks() : GameTest({.width = GetParam().first, .height = GetParam().second}) {}
    void SetUp() override {
        StartNewGame();
        lab::StageGame(driver);
    }
    void TearDown() override { EXPECT_EQ(driver.ErrorCount(), 0); }

    // The outline of the window whose title ends in its page and count of pages.
    RectangleF WindowFrame() {
        using Mark = MediaDiagnostics::Mark;
        const std::vector<Mark> marks = SettledFrameMarks();
        const auto title = std::ranges::find_if(marks, [](const Mark& mark) {
            return mark.kind == Mark::Kind::Text && mark.what.ToUtf8().find('/') != std::string::npos;
        });
        EXPECT_NE(title, marks.end());
        if (title == marks.end()) return {};
        for (const Mark& mark : marks) {
            const RectangleF& box = mark.box;
            if (mark.kind == Mark::Kind::Frame && box.top <= title->box.top && box.left <= title->box.left &&
                box.right >= title->box.right && box.bottom > title->box.bottom)
                return box;
        }
        ADD_FAILURE() << "no outline round the title";
        return {};
    }
};

TEST_P(PagedWindowClicks, OnlyTheTitleBarTurnsThePage) {
    const auto news = [] {
        AppData& app = AppData::GetInstance();
        String text = "";
        for (int line = 0; line < 30; ++line) text = text + "Line<br>";
        app.newsTitles_ = {"Title"};
        app.newsTexts_ = {text};
        return SubForm::MakeNews(0, "Store");
    };
    const struct {
        const char* name;
        std::function<Ref<SubForm>()> make;
        int elsewhere;  // the pages that a click outside the title bar turns
    } windows[] = {
        {"the store's info", [] { return MakeRef<SubForm>(TYPE_INFO_TOWN); }, 0},
        {"the guest list", [] { return MakeRef<SubForm>(TYPE_INFO_GUESTLIST); }, 0},
        {"the news", news, 1},
    };
    const float width = static_cast<float>(GetParam().first);
    const float unit = GameView::GetInstance().GetScaleRatio() / 100;
    for (const auto& [name, make, elsewhere] : windows) {
        const Ref<SubForm> window = Open(make());
        driver.Step(5);
        const RectangleF frame = WindowFrame();
        const float across = frame.right - frame.left;
        const float middle = (frame.left + frame.right) / 2;
        const float bar = frame.top + 10 * unit;  // the title bar is 19 high under the outline's top line
        const float headings = frame.top + 30 * unit;
        const struct {
            const char* where;
            engine::Vec2 at;
            int turn;
        } spots[] = {
            {"the title bar's left end", {frame.left + across / 10, bar}, -1},
            {"the title, left of its middle", {middle - across / 10, bar}, -1},
            {"the title, right of its middle", {middle + across / 10, bar}, 1},
            {"the title bar's right end", {frame.right - across / 10, bar}, 1},
            {"the headings, left", {frame.left + across / 4, headings}, elsewhere},
            {"the headings, right", {frame.right - across / 4, headings}, elsewhere},
            {"beside the window, left", {frame.left / 2, bar}, elsewhere},
            {"beside the window, right", {(frame.right + width) / 2, bar}, elsewhere},
            {"above the window, left", {middle - across / 4, frame.top / 2}, elsewhere},
            {"above the window, right", {middle + across / 4, frame.top / 2}, elsewhere},
            {"the line under the list", {middle, frame.bottom - 16 * unit}, elsewhere},
            {"the corner button", {12 * unit, 8 * unit}, elsewhere},
            {"the money", {width - 60 * unit, 18 * unit}, elsewhere},
        };
        const auto speed = Store().speedUp_.speedUpAry_[SPEEDUPIDX_STATE];
        for (const auto& spot : spots) {
            window->page_ = 1;
            driver.Step(20);
            const int chosen = window->select_;
            driver.Click(spot.at);
            driver.Step(20);
            ASSERT_EQ(TopWindow(), window) << name << ", a click on " << spot.where;
            if (spot.turn == 0) {
                EXPECT_EQ(window->select_, chosen) << name << ", a click on " << spot.where;
            }
            EXPECT_EQ(window->page_, 1 + spot.turn)
                << name << ", a click on " << spot.where << " at " << spot.at.x << "," << spot.at.y;
        }
        EXPECT_EQ(Store().speedUp_.speedUpAry_[SPEEDUPIDX_STATE], speed) << name;
        lab::DiscardWindows(driver);
        driver.Step(3);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PagedWindowClicks, testing::Values(std::pair{1280, 720}, std::pair{480, 720}));

class TextFitting : public test::EaselTest {};

TEST_F(TextFitting, LowersTheSizeUntilTheTextIsNarrowerThanTheRoomAndRestoresTheFont) {
    bool measured = false;
    Show([&](Graphics& g) {
        measured = true;
        const String text = "Popularity";
        const int before = g.GetFont().GetSize();
        const int wide = Get_strLen(g, text, 12);
        EXPECT_EQ(Get_strFitLen_fontSize(g, text, 12, wide + 1, 7), 12);
        EXPECT_LT(Get_strFitLen_fontSize(g, text, 12, wide, 7), 12) << "a text as wide as the room does not fit";
        EXPECT_EQ(Get_strFitLen_fontSize(g, text, 12, 1, 7), 6);
        EXPECT_EQ(Get_strLen_pic(g, "<pic=no_such_picture>" + text, 10), Get_strLen(g, text, 10));
        EXPECT_EQ(g.GetFont().GetSize(), before);
    });
    EXPECT_TRUE(measured);
}

class Icons : public test::EaselTest {
protected:
    // The screen under the 24 x 24 units from (x, 10) of the view.
    static std::vector<engine::Color> Cell(int x) {
        const engine::Bitmap screen = lab::Driver::Screenshot();
        std::vector<engine::Color> cell;
        for (int y = 10 * kZoom; y < 34 * kZoom; ++y) {
            for (int column = x * kZoom; column < (x + 24) * kZoom; ++column) cell.push_back(screen.At(column, y));
        }
        return cell;
    }
};

TEST_F(Icons, AGenderIsAHeartAnUnknownModeIsNothingAndTheItemDataAddItsRank) {
    int ranked = 0;
    while (AppData::GetInstance().itemData_[ranked]->Get_rank() < 1) ++ranked;
    Show([&](Graphics& g) {
        const std::pair<int, int> icons[] = {
            {ICON_GENDER, 2},         {ICON_HEART, 2},          {ICON_INSPIRE, 0},        {56, 0},
            {ICON_ITEM_BACK, ranked}, {ICON_ITEM_DATA, ranked}, {ICON_ITEM_DATA2, ranked}};
        for (int i = 0; i < std::ssize(icons); ++i) Draw_icon(g, 10 + 30 * i, 10, icons[i].first, icons[i].second);
    });
    const std::vector<engine::Color> nothing = Cell(220);
    EXPECT_EQ(Cell(10), Cell(40));
    EXPECT_NE(Cell(10), nothing);
    EXPECT_EQ(Cell(70), nothing);
    EXPECT_EQ(Cell(100), nothing);
    EXPECT_EQ(Cell(130), Cell(160));
    EXPECT_NE(Cell(160), Cell(190)) << "without the rank";
}

}  // namespace
}  // namespace brix::game

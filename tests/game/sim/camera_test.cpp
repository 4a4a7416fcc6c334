#include "game/sim/camera.h"

#include "engine/clock.h"
#include "floor_test.h"
#include "framework/base/streams.h"
#include "framework/graphics/canvas.h"
#include "framework/media/media_diagnostics.h"
#include "game/app/window_kind.h"
#include "game/data/tutorial_data.h"
#include "game/screens/game_form_support.h"
#include "game/screens/game_view.h"
#include "game/sim/human.h"
#include "game/state/month_end_report.h"
#include "ids/events.h"
#include "lab/play/looks.h"
#include "support/overlap.h"

namespace brix::game {
namespace {

using CameraTest = FloorTest;

TEST(CameraConversions, TruncateTowardsZero) {
    EXPECT_EQ(Camera::ConvertGlobalToScreen({250, 7.9f, 150}), Point(120, -8));
    EXPECT_EQ(Camera::ConvertScreenToAddress({911, -69}), Point(17, 12));
    EXPECT_EQ(Camera::ConvertGlobalToAddress({-50, 0, 199}), Point(0, 1));
    EXPECT_EQ(Camera::ConvertGlobalToAddress2({149, 0, 150}), Point(2, 3));
}

// A point on the upper part of a machine's picture, in screen units: on a cabinet that stands taller than its tile,
// it lies over the tile behind.
Point OnTheCabinetsTop(const GameMachine& machine) {
    const Ref<Mapchip> tile = Map::Get_mapchip(machine.baseAddress_);
    const Rect picture = tile->GetMapchipData()->GetPictureRect(tile->mapchipFrame_);
    return Map::GetScreenPos(machine.baseAddress_) +
           Point(picture.X + picture.Width / 2, -(picture.Y + picture.Height / 4));
}

// Clears the floor of people and centres the view a little off the machine's cabinet top, with the cursor faded, as a
// mouse player sees it before a click; returns that top.
Point ViewBesideTheCabinetsTop(lab::Driver& driver, const GameMachine& machine) {
    lab::App().humans_.Clear();
    const Point top = OnTheCabinetsTop(machine);
    GameForm::SetCameraPosition(top.X + 40, top.Y + 20);
    Camera::GetInstance().cursorCnt_ = Camera::CURSOR_MAX;
    driver.Step(2);
    return top;
}

TEST_F(CameraTest, AHeldDiagonalSpeedsUpTwice) {
    Camera& camera = Camera::GetInstance();
    Canvas::GetInstance().KeyDown(Canvas::KEY_UP);
    Canvas::GetInstance().KeyDown(Canvas::KEY_RIGHT);
    Canvas::GetInstance().DecideKeyState();
    for (int update = 1; update <= 23; ++update) {
        camera.Update_pos();
        const float step = update <= 4 ? 4 : update <= 21 ? 8 : 10;
        ASSERT_EQ(camera.v, Vector3D(step, step / 2, 0)) << update;
    }
}

TEST_F(CameraTest, TheCursorPicksTheNearestPersonElseTheMachine) {
    Camera& camera = Camera::GetInstance();
    const Ref<GameMachine> machine = Place("star_shooter", Inside(2, 3));
    DismissWindows();
    ASSERT_EQ(GameForm::GetInstance().state_, GameForm::STATE_MAIN);
    const Point at = machine->GetCenterSpos();
    Camera::cursor_pos = Vector3D(at.X, at.Y, 0);
    camera.cursorCnt_ = 0;
    App().humans_.Clear();
    camera.Collision(at.X, at.Y);
    EXPECT_EQ(camera.subGameMachine_, machine);

    for (int dx : {5, 3, -3}) {
        const Ref<Human> person = MakeRef<Human>();
        person->screen_pos_ = at + Point(dx, -Human::IMG_W);
        App().humans_.Add(person);
    }
    camera.Collision(at.X, at.Y);
    EXPECT_EQ(camera.subPlayer_, App().humans_[2]);
    EXPECT_FALSE(camera.subGameMachine_);

    camera.cursorCnt_ = Camera::CURSOR_MAX;
    camera.Collision(at.X, at.Y);
    EXPECT_FALSE(camera.subPlayer_);
}

// A click takes what the player sees: a cabinet's picture stands over the tile behind it, where a person's body and
// a cabinet's picture meet the one drawn in front is taken, and the clear corner of the picture's box is no cabinet.
TEST_F(CameraTest, AClickOnACabinetPicksTheThingDrawnInFront) {
    enum class Also { Nothing, MachineBehind, PersonBehind, PersonInFront, ClearCorner };
    const struct {
        const char* what;
        const char* tag;
        Also also;
    } cases[] = {
        {"a cabinet's top over a bare tile", "star_shooter", Also::Nothing},
        {"a table's top over a bare tile", "brick_bounce", Also::Nothing},
        {"a cabinet's top over a machine behind it", "star_shooter", Also::MachineBehind},
        {"a cabinet's top over a clerk behind it", "star_shooter", Also::PersonBehind},
        {"a guest standing in front of the cabinet", "star_shooter", Also::PersonInFront},
        {"the clear corner of the cabinet picture's box", "star_shooter", Also::ClearCorner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartNewGame();
        Camera& camera = Camera::GetInstance();
        const Ref<GameMachine> machine = Place(c.tag, Inside(2, 3));
        Point at = OnTheCabinetsTop(*machine);
        const Point behind = Camera::ConvertScreenToAddress(at);
        ASSERT_NE(behind, machine->baseAddress_);
        if (c.also == Also::MachineBehind) {
            ASSERT_TRUE(Place("brick_bounce", behind));
        }
        DismissWindows();
        App().humans_.Clear();
        Ref<Human> person;
        if (c.also == Also::PersonBehind || c.also == Also::PersonInFront) {
            person = MakeRef<Human>();
            // The tile's front corner lies 30 below its top corner.
            const Point feet = c.also == Also::PersonBehind ? at - Point(0, Human::IMG_W / 2)
                                                            : Map::GetScreenPos(machine->baseAddress_) + Point(30, -32);
            person->screen_pos_ = feet;
            App().humans_.Add(person);
            if (c.also == Also::PersonInFront) at = feet + Point(0, Human::IMG_W / 2);
        }
        if (c.also == Also::ClearCorner) {
            const Ref<Mapchip> tile = Map::Get_mapchip(machine->baseAddress_);
            const Rect picture = tile->GetMapchipData()->GetPictureRect(tile->mapchipFrame_);
            at = Map::GetScreenPos(machine->baseAddress_) + Point(picture.X + 1, -(picture.Y + 1));
            ASSERT_FALSE(Map::GetMachineAt(Camera::ConvertScreenToAddress(at)));
        }
        Camera::cursor_pos = Vector3D(at.X, at.Y, 0);
        camera.cursorCnt_ = 0;
        camera.Collision(at.X, at.Y);
        if (c.also == Also::ClearCorner) {
            EXPECT_FALSE(camera.subGameMachine_);
        } else if (c.also == Also::PersonInFront) {
            EXPECT_EQ(camera.subPlayer_, person);
            EXPECT_FALSE(camera.subGameMachine_);
        } else {
            EXPECT_EQ(camera.subGameMachine_, machine);
            EXPECT_FALSE(camera.subPlayer_);
        }
    }
}

// A first click on a cabinet's top picks the cabinet and slides the view towards that point; the second click on the
// cabinet's top where it then stands opens it, and a new player's first machine brings its first talk.
TEST_F(CameraTest, TwoClicksOnACabinetsTopOpenIt) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(2, 3));
    DismissWindows();
    Camera& camera = Camera::GetInstance();
    const Point top = ViewBesideTheCabinetsTop(driver, *machine);
    const auto onTheTop = [&] {
        const GameForm& form = GameForm::GetInstance();
        return engine::Vec2{640 + (static_cast<float>(top.X) - Camera::pos.x_) * 1280 / form.GetGameWidth(),
                            360 - (static_cast<float>(top.Y) - Camera::pos.y_) * 720 / form.GetGameHeight()};
    };
    driver.Click(onTheTop());
    driver.Step(10);
    ASSERT_FALSE(TopWindow());
    EXPECT_EQ(camera.subGameMachine_, machine);
    driver.Click(onTheTop());
    // A new player's first machine opens with its first talk over the machine's window.
    EXPECT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 5));
}

// Where a point of the map stands in the window, as the floor is drawn now: about the view's whole units.
engine::Vec2 InTheWindow(Point point, int windowWidth) {
    const GameView& surface = GameView::GetInstance();
    const Point view = Camera::Truncate(Camera::pos);
    const float perUnit = static_cast<float>(windowWidth) / static_cast<float>(surface.GetGameWidth());
    const int scale = GameForm::GetInstance().GetScale();
    return {(static_cast<float>(surface.GetGameWidth() / 2 + (point.X - view.X) * scale / 100) + 0.5f) * perUnit,
            (static_cast<float>(surface.GetGameHeight() / 2 - (point.Y - view.Y) * scale / 100) + 0.5f) * perUnit};
}

// The view glides on under a still pointer, and a press reaches the floor a frame after it was read, when the view has
// moved a step further: a second click on the top row of a cabinet's roof, where the picture showed it as the button
// went down, quick or held, went to the sky above it while the view glided and dropped the pick.
TEST_F(CameraTest, ASecondClickOnACabinetsRoofEdgeOpensItWhileTheViewGlides) {
    const struct {
        int framesAfter;
        int held;
    } cases[] = {{0, 2}, {2, 0}, {4, 2}, {12, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.framesAfter << " frames after the first click, held " << c.held);
        const Ref<GameMachine> machine = AStarShooterAloneInAnUprightWindow();
        Camera& camera = Camera::GetInstance();
        Point edge = OnTheCabinetsTop(*machine);
        GameForm::SetCameraPosition(edge.X + 70, edge.Y + 110);
        camera.cursorCnt_ = Camera::CURSOR_MAX;
        driver.Step(2);
        while (Map::FindMachineDrawnAt(Camera::ConvertScreenToCamera(edge.X, edge.Y + 1)) == machine) ++edge.Y;
        driver.Click(InTheWindow(edge, 480));
        ASSERT_EQ(camera.subGameMachine_, machine);
        driver.Step(c.framesAfter);
        ASSERT_EQ(camera.state_ == Camera::STATE_MOVE, c.framesAfter < 8) << "the view glides yet, or has stopped";

        driver.Send(engine::MouseMoveInput{InTheWindow(edge, 480)});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        driver.Step(c.held);
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        EXPECT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 5));
    }
}

// A first click on a machine far from the middle glides the view a long way and carries the machine from under the
// pointer. The second press of a double click at the spot of the first is a click on the picked machine and opens it,
// as the system counts one or slower, within a second of the first; a second click elsewhere, or one at the spot
// after that second, is read where it goes down and does not.
TEST_F(CameraTest, ADoubleClickOnAMachineOpensItThoughTheGlideCarriedItAway) {
    const struct {
        const char* what;
        int clicks;  // as the system counts the second press
        engine::Vec2 moved;
        int afterMillis;  // from the first press; sooner, three frames after it
        bool opens;
    } cases[] = {
        {"the second of a double click at the same spot", 2, {0, 0}, 0, true},
        {"the second of a double click a hand's slack off", 2, {2, -2}, 0, true},
        {"the second of a double click farther off", 2, {12, 0}, 0, false},
        {"a second click slower than the system counts", 1, {0, 0}, 700, true},
        {"a second click slower than the system counts, a hand's slack off", 1, {-3, 2}, 950, true},
        {"a second click slower than the system counts, farther off", 1, {12, 0}, 700, false},
        {"a later click at the same spot", 1, {0, 0}, 1100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Ref<GameMachine> machine = AStarShooterAloneInAnUprightWindow();
        Camera& camera = Camera::GetInstance();
        const Point at = machine->GetCenterSpos();
        GameForm::SetCameraPosition(at.X + 80, at.Y + 140);
        camera.cursorCnt_ = Camera::CURSOR_MAX;
        driver.Step(2);
        const engine::Vec2 first = InTheWindow(at, 480);
        // The click's press is taken in the frame that it is delivered to.
        const std::int64_t pressedAt = engine::Clock::UtcMillis();
        driver.Click(first);
        ASSERT_EQ(camera.subGameMachine_, machine);
        driver.Step(3);
        ASSERT_EQ(camera.state_, Camera::STATE_MOVE);
        driver.StepUntil([&] { return engine::Clock::UtcMillis() - pressedAt >= c.afterMillis - 50; }, 40);
        const engine::Vec2 second{first.x + c.moved.x, first.y + c.moved.y};

        driver.Send(engine::MouseMoveInput{second});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true, .clicks = c.clicks});
        driver.Step(1);
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        EXPECT_EQ(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 5), c.opens);
    }
}

// The cursor fades when the keys rest, but a tap is no cursor: it takes what lies under the finger.
TEST_F(CameraTest, AFirstTapOnAMachineThatCanGrowLevelsItUp) {
    const Ref<GameMachine> machine = Place("star_shooter", Inside(2, 3));
    const Ref<GameData> kind = machine->Get_gameData();
    kind->Add_exp(kind->Get_needLvUpExp());
    ASSERT_TRUE(kind->Is_lvUpAble());
    Play(2);  // the secretary points out the machine
    DismissWindows();
    App().humans_.Clear();
    const Point at = machine->GetCenterSpos();
    GameForm::SetCameraPosition(at.X, at.Y);
    driver.Step(2);
    ASSERT_FALSE(TopWindow());
    Camera::GetInstance().cursorCnt_ = Camera::CURSOR_MAX;

    driver.Click({640, 360});
    driver.Step(2);
    EXPECT_EQ(kind->Get_lv(), 2);
}

// A star shooter with its level-up mark at the centre of the view and no one about.
class LevelUpMarkTest : public FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        machine = Place("star_shooter", Inside(2, 3));
    }

    // With experience for so many times what the next level needs; the view centres on that point of the mark.
    Point CentreOnTheMark(int needs, Point onMark = {30, 40}) {
        const Ref<GameData> kind = machine->Get_gameData();
        kind->Add_exp(kind->Get_needLvUpExp() * needs);
        Play(2);
        DismissWindows();
        App().humans_.Clear();
        const Point mark = Map::GetScreenPos(machine->baseAddress_) + onMark;
        GameForm::SetCameraPosition(mark.X, mark.Y);
        driver.Step(2);
        EXPECT_FALSE(TopWindow());
        EXPECT_EQ(Camera::Truncate(Camera::pos), mark);
        return mark;
    }

    Ref<GameMachine> machine;
};

// The level-up mark is drawn over whoever walks behind it: a tap on it levels the machine up and does nothing else,
// neither at once nor while the cursor still rests where the mark stood: it picks no person and no machine.
TEST_F(LevelUpMarkTest, ATapOnTheMarkLevelsTheMachineAndPicksNoOneUnderIt) {
    enum Person { NONE, AT_THE_TAP, AFTER_THE_TAP };
    const struct {
        const char* what;
        Point onMark;
        Person person;
    } cases[] = {{"the foot of the mark, over a machine", {48, 30}, NONE},
                 {"a person standing behind the mark as it is tapped", {30, 40}, AT_THE_TAP},
                 {"a person stepping in where the mark stood", {30, 40}, AFTER_THE_TAP}};
    const Ref<GameData> kind = machine->Get_gameData();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int level = kind->Get_lv();
        const Point mark = CentreOnTheMark(1, c.onMark);
        Camera& camera = Camera::GetInstance();
        camera.cursorCnt_ = Camera::CURSOR_MAX;
        // A clerk: a guest would bring on the secretary's talk about the first guest.
        const Ref<Human> clerk = MakeRef<Human>();
        clerk->charaType_ = Human::CHARATYPE_CLERK;
        clerk->pos_ = Camera::ConvertScreenToGlobal(mark - Point(0, Human::IMG_W / 2));
        if (c.person == AT_THE_TAP) App().humans_.Add(clerk);

        driver.Click({640, 360});
        for (int frame = 0; frame < 20; ++frame) {
            driver.Step(1);
            ASSERT_FALSE(camera.subPlayer_) << frame;
            EXPECT_FALSE(kind->Get_lv() > level && camera.subGameMachine_) << frame;
            if (c.person != NONE && kind->Get_lv() > level && !App().humans_.Contains(clerk)) App().humans_.Add(clerk);
        }
        EXPECT_EQ(kind->Get_lv(), level + 1);
        EXPECT_EQ(GameForm::GetInstance().state_, GameForm::STATE_MAIN);
    }
}

// The mark takes a tap where it is drawn, and a tap a little beside or above it is the floor's: it levels nothing up.
TEST_F(LevelUpMarkTest, OnlyATapOnTheDrawnMarkLevelsTheMachineUp) {
    const Ref<GameData> kind = machine->Get_gameData();
    const Rect mark = machine->GetLvUpMarkRect();
    const Point tile = Map::GetScreenPos(machine->baseAddress_);
    const Point middle(mark.X + mark.Width / 2, mark.Y - mark.Height / 2);
    constexpr int kClear = 6;  // past the mark by more than half the finger's box
    const struct {
        const char* what;
        Point at;
        bool levels;
    } cases[] = {{"its middle", middle, true},
                 {"just above it", {middle.X, mark.Y + kClear}, false},
                 {"just left of it", {mark.X - kClear, middle.Y}, false},
                 {"just right of it", {mark.X + mark.Width + kClear, middle.Y}, false}};
    const GameForm& form = GameForm::GetInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int level = kind->Get_lv();
        CentreOnTheMark(1, middle - tile);
        Camera::GetInstance().cursorCnt_ = Camera::CURSOR_MAX;
        driver.Click({640.0f + (c.at.X - middle.X) * 1280 / form.GetGameWidth(),
                      360.0f - (c.at.Y - middle.Y) * 720 / form.GetGameHeight()});
        driver.Step(3);
        EXPECT_EQ(kind->Get_lv(), c.levels ? level + 1 : level);
        DismissWindows();
    }
}

// Under a window the floor's picture stands as last painted, till what lies over the floor changes: the sign-ups'
// meter that comes up under the top bar while a talk is open has the level-up mark that it would hide painted again
// out from under it, once, and so does the boom's meter that comes up under it.
TEST_F(LevelUpMarkTest, AMeterThatComesUpUnderATalkHasTheMarkPaintedClearOfIt) {
    const auto paintedMarks = [this] {
        lab::looks::Begin(true);
        driver.Step(1);
        MediaDiagnostics::TakeMarks();
        driver.Step(1);
        std::vector<RectangleF> boxes;
        for (const MediaDiagnostics::Mark& mark : MediaDiagnostics::TakeMarks()) {
            if (mark.what.ToUtf8().find("lvup") != std::string::npos) boxes.push_back(mark.box);
        }
        MediaDiagnostics::KeepMarks(false);
        return boxes;
    };
    // A second machine of the kind near the floor's top corner, zoomed in: the view can bring its mark to the spot
    // under the bar where the meter comes up (in the screen's pixels).
    CentreOnTheMark(1);
    const Point high = Map::GetScreenPos(Place("star_shooter", Inside(7, 0))->baseAddress_);
    for (int notch = 0; notch < 4; ++notch) driver.Wheel(5), driver.Step(2);
    GameForm::SetCameraPosition(high.X, high.Y);
    driver.Step(2);
    const PointF spot(1150, 185);
    const float scale = 1280.0f / static_cast<float>(GameForm::GetInstance().GetGameWidth());
    const std::vector<RectangleF> centred = paintedMarks();
    ASSERT_FALSE(centred.empty());
    const RectangleF nearest = *std::ranges::min_element(centred, {}, [&](const RectangleF& box) {
        return std::abs((box.left + box.right) / 2 - spot.X) + std::abs((box.top + box.bottom) / 2 - spot.Y);
    });
    GameForm::SetCameraPosition(ToInt(Camera::pos.x_ - (spot.X - (nearest.left + nearest.right) / 2) / scale),
                                ToInt(Camera::pos.y_ + (spot.Y - (nearest.top + nearest.bottom) / 2) / scale));
    driver.Step(2);
    const RectangleF atTheSpot(spot.X - 10, spot.Y - 10, spot.X + 10, spot.Y + 10);
    ASSERT_TRUE(
        std::ranges::any_of(paintedMarks(), [&](const RectangleF& box) { return test::Overlaps(box, atTheSpot); }));
    // A picture shows the marks of its paint while it is kept: the floor's last one before the talk is unwatched.
    driver.Step(1);

    App().eventNum_[EVENT_MONEY_MINUS] = 0;
    App().save_->lngs[SAVEL_MONEY] = -1;
    ASSERT_TRUE(driver.StepUntil([] { return TopKind() == TYPE_TALK; }, 10));
    driver.Step(2);
    const float unit = 1280.0f / static_cast<float>(GameForm::VIEW_W);
    const auto metersOnScreen = [unit] {
        const Rect meters = GameForm::GetInstance().GetMetersRect();
        return RectangleF(meters.X * unit, meters.Y * unit, (meters.X + meters.Width) * unit,
                          (meters.Y + meters.Height) * unit);
    };
    // Painted unwatched too: the frames after it show no marks unless the floor is painted again.
    Store().timeBar_.Proc_pripareGameEvent_timeBar();
    ASSERT_TRUE(test::Overlaps(metersOnScreen(), atTheSpot));
    driver.Step(1);
    EXPECT_TRUE(paintedMarks().empty()) << "the floor is painted on every frame";

    Store().timeBar_.Proc_startStorePopularUp_timeBar(TIMEBAR_STOREPOPULARUP_TYPE_POPULAR);
    const RectangleF meters = metersOnScreen();
    const std::vector<RectangleF> after = paintedMarks();
    EXPECT_EQ(TopKind(), TYPE_TALK);
    EXPECT_FALSE(after.empty()) << "the floor was not painted again";
    for (const RectangleF& box : after) {
        EXPECT_FALSE(test::Overlaps(box, meters))
            << box.left << "," << box.top << " " << box.right << "," << box.bottom;
    }
}

// With experience for two levels the mark stays after the first press, and so does the cursor on it: Enter levels the
// machine up again.
TEST_F(LevelUpMarkTest, EnterOnAMarkThatStaysLevelsTheMachineUpAgain) {
    const Ref<GameData> kind = machine->Get_gameData();
    CentreOnTheMark(3);
    Camera::GetInstance().cursorCnt_ = 0;

    ClickKey(kSelect);
    driver.Step(2);
    ASSERT_EQ(kind->Get_lv(), 2);
    ASSERT_TRUE(kind->Is_lvUpAble());
    ClickKey(kSelect);
    driver.Step(2);
    EXPECT_EQ(kind->Get_lv(), 3);
    EXPECT_FALSE(TopWindow());
}

// A first click on a machine picks it and slides the view to centre it; a second click where it then stands opens it,
// and so does Enter, whether a click or the cursor keys picked it. The pick lasts as long as the cursor, two seconds
// from the click, and the strip at the foot of the view names it for just that long; a second click or Enter once it
// has faded still opens it, unless another click, a drag or an arrow key came between.
TEST_F(CameraTest, ASecondClickOrEnterOpensThePickedMachine) {
    enum class Pick { Click, Cursor };
    enum class Between { Nothing, FloorClick, Drag, Arrow };
    enum class Then { Nothing, Click, Enter };
    const struct {
        const char* what;
        Pick pick;
        int wait;
        Between between;
        Then then;
        bool opens;
    } cases[] = {
        {"a first click", Pick::Click, 10, Between::Nothing, Then::Nothing, false},
        {"a second click where it then stands", Pick::Click, 10, Between::Nothing, Then::Click, true},
        {"Enter after a click", Pick::Click, 10, Between::Nothing, Then::Enter, true},
        {"Enter on the cursor", Pick::Cursor, 2, Between::Nothing, Then::Enter, true},
        {"Enter once the pick has faded", Pick::Click, 50, Between::Nothing, Then::Enter, true},
        {"a second click once the pick has faded", Pick::Click, 50, Between::Nothing, Then::Click, true},
        {"a second click after a click on the bare floor", Pick::Click, 50, Between::FloorClick, Then::Click, false},
        {"a second click after a drag of the floor", Pick::Click, 50, Between::Drag, Then::Click, false},
        {"a second click after an arrow key", Pick::Click, 50, Between::Arrow, Then::Click, false},
    };
    const Ref<GameMachine> crane = Place("plush_crane", Inside(2, 3));
    DismissWindows();
    const Point at = crane->GetCenterSpos();
    const Point bare = Camera::ConvertGlobalToScreen(Map::GetGlobalPosFromAddressCenter(Inside(2, 5)));
    ASSERT_FALSE(Map::GetMachineAt(Inside(2, 5)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        App().humans_.Clear();
        Camera& camera = Camera::GetInstance();
        // The slide of the last row's click ends here, or it would bring the cursor back where that click left it.
        camera.ChangeState(Camera::STATE_NORMAL);
        if (c.pick == Pick::Click) {
            GameForm::SetCameraPosition(at.X + 40, at.Y + 20);
            camera.cursorCnt_ = Camera::CURSOR_MAX;
            driver.Step(2);
            driver.Click(InTheWindow(at, 1280));
        } else {
            GameForm::SetCameraPosition(at.X, at.Y);
            camera.cursorCnt_ = 0;
        }
        driver.Step(c.wait);
        ASSERT_FALSE(TopWindow()) << TopKind();
        EXPECT_EQ(screen::Store().btmBar_.isDispBtmBar, c.wait < Camera::CURSOR_MAX / 2);
        EXPECT_EQ(camera.subGameMachine_ == crane, c.wait < Camera::CURSOR_MAX / 2);
        if (c.between == Between::FloorClick) {
            driver.Click(InTheWindow(bare, 1280));
            driver.Step(2);
            ASSERT_FALSE(camera.subGameMachine_);
        }
        if (c.between == Between::Drag) driver.Drag(InTheWindow(at, 1280), InTheWindow(at + Point(30, 0), 1280));
        if (c.between == Between::Arrow) driver.Press(engine::key::RIGHT);
        if (c.between != Between::Nothing) driver.Step(Camera::CURSOR_MAX / 2 + 10);
        if (c.then == Then::Click) driver.Click(InTheWindow(at, 1280));
        if (c.then == Then::Enter) ClickKey(kSelect);
        driver.Step(2);
        EXPECT_EQ(TopKind() == TYPE_TENANT_INFO_NEWVER, c.opens);
        while (TopWindow()) ClickKey(kBack);
    }
}

// Enter once the cursor has faded opens nothing unseen, but it is not lost either: it brings the cursor back where it
// rested, naming the machine under it at the foot of the view, and the next Enter opens that machine.
TEST_F(CameraTest, EnterOnceTheCursorHasFadedShowsItAgain) {
    const Ref<GameMachine> crane = Place("plush_crane", Inside(2, 3));
    DismissWindows();
    App().humans_.Clear();
    Camera& camera = Camera::GetInstance();
    const Point at = crane->GetCenterSpos();
    GameForm::SetCameraPosition(at.X, at.Y);
    camera.cursorCnt_ = 0;
    driver.Step(Camera::CURSOR_MAX / 2 + 10);
    ASSERT_FALSE(camera.IsCursorShown());
    ASSERT_FALSE(camera.subGameMachine_);
    ClickKey(kSelect);
    driver.Step(2);
    EXPECT_FALSE(TopWindow()) << TopKind();
    EXPECT_TRUE(camera.IsCursorShown());
    EXPECT_EQ(camera.subGameMachine_, crane);
    EXPECT_TRUE(screen::Store().btmBar_.isDispBtmBar);
    ClickKey(kSelect);
    driver.Step(2);
    EXPECT_EQ(TopKind(), TYPE_TENANT_INFO_NEWVER);
    while (TopWindow()) ClickKey(kBack);
}

// A player who rests the cursor on a cabinet and goes on with Enter at a reader's pace, each press after the cursor
// has faded: the first brings the cursor back on the machine and names it, and the next opens it, though the cursor
// has faded again meanwhile. Once the cursor has moved onto another machine, Enter there only names that one first.
TEST_F(CameraTest, EnterAtAReadersPaceOpensTheMachineThatTheCursorCameBackTo) {
    const Ref<GameMachine> named = Place("star_shooter", Inside(2, 3));
    const Ref<GameMachine> other = Place("plush_crane", Inside(5, 3));
    // The machine that opens stays open: its first talk takes no Back.
    for (const bool moved : {true, false}) {
        SCOPED_TRACE(moved ? "the cursor moved onto another machine" : "the cursor rests where it was");
        DismissWindows();
        Camera& camera = Camera::GetInstance();
        App().humans_.Clear();
        const Point top = OnTheCabinetsTop(*named);
        GameForm::SetCameraPosition(top.X, top.Y);
        camera.cursorCnt_ = 0;
        driver.Step(2);
        ASSERT_EQ(camera.subGameMachine_, named);
        const auto enterOnceFaded = [&] {
            driver.Step(Camera::CURSOR_MAX / 2 + 5);
            ASSERT_FALSE(camera.IsCursorShown());
            ClickKey(kSelect);
            driver.Step(2);
        };
        enterOnceFaded();
        ASSERT_FALSE(TopWindow()) << TopKind();
        EXPECT_EQ(camera.subGameMachine_, named);
        if (moved) {
            const Point at = other->GetCenterSpos();
            GameForm::SetCameraPosition(at.X, at.Y);
            enterOnceFaded();
            EXPECT_FALSE(TopWindow()) << TopKind();
            EXPECT_EQ(camera.subGameMachine_, other);
        } else {
            enterOnceFaded();
            EXPECT_TRUE(TopWindow());
        }
    }
}

// A loaded game's cursor names the machine under it, but the player has not clicked it: the first click on it picks
// it and opens nothing, the second opens it.
TEST_F(CameraTest, TheCursorOfALoadedGameIsNoFirstClick) {
    const Ref<GameMachine> crane = Place("plush_crane", Inside(2, 3));
    DismissWindows();
    App().humans_.Clear();
    const Point at = crane->GetCenterSpos();
    GameForm::SetCameraPosition(at.X, at.Y);
    Camera& camera = Camera::GetInstance();
    ByteArrayOutputStream out;
    camera.Serialize(out);
    ByteArrayInputStream in(out.ToByteArray());
    camera.Deserialize(in);
    camera.cursorCnt_ = 0;
    driver.Step(2);
    ASSERT_EQ(camera.subGameMachine_, crane);

    driver.Click({640, 360});
    driver.Step(2);
    EXPECT_FALSE(TopWindow());
    driver.Click({640, 360});
    driver.Step(2);
    EXPECT_EQ(TopKind(), TYPE_TENANT_INFO_NEWVER);
}

// The month's report takes every click and Enter, over a machine that the cursor names too: while it opens, before
// it takes taps, they do nothing; on a page they turn it. They open nothing under the report.
TEST_F(CameraTest, WhileTheMonthsReportIsUpAClickOrEnterOpensNothingUnderIt) {
    const Ref<GameMachine> crane = Place("plush_crane", Inside(2, 3));
    DismissWindows();
    const Point at = crane->GetCenterSpos();
    const struct {
        const char* what;
        int state;
        int wait;
        bool click;
        bool turns;
    } cases[] = {{"Enter as it opens", ENDMONTHSTATE_FADEIN, 3, false, false},
                 {"a click as it opens", ENDMONTHSTATE_FADEIN, 3, true, false},
                 {"Enter on a page", ENDMONTHSTATE_INCOME, 12, false, true},
                 {"a click in the report's first moment", ENDMONTHSTATE_INCOME, 12, true, false},
                 {"a click on a page once seen", ENDMONTHSTATE_INCOME, 40, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        screen::Store().monthEnd_.Start_endMonth(c.state);
        driver.Step(c.wait - 3);
        App().humans_.Clear();
        GameForm::SetCameraPosition(at.X, at.Y);
        Camera::GetInstance().cursorCnt_ = 0;
        driver.Step(3);
        ASSERT_EQ(Camera::GetInstance().subGameMachine_, crane);
        const int count = screen::Store().paramI_[PARAMI_ENDMONTH_STATECNT];
        if (c.click) driver.Click({640, 360});
        if (!c.click) ClickKey(kSelect);
        driver.Step(2);
        EXPECT_FALSE(TopWindow());
        EXPECT_EQ(screen::Store().paramI_[PARAMI_ENDMONTH_STATECNT] > count + 10, c.turns);
        MonthEndReport::Finish_endMonth();
        driver.Step(2);
    }
}

// The floor stays shut to Enter for a moment after the month's report closes, and no longer, even where the clock
// is set back meanwhile, as when the computer's time is corrected.
TEST_F(CameraTest, EnterOpensAMachineOnceTheReportHasClosedThoughTheClockWasSetBack) {
    const Ref<GameMachine> crane = Place("plush_crane", Inside(2, 3));
    DismissWindows();
    const Point at = crane->GetCenterSpos();
    screen::Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_INCOME);
    driver.Step(12);
    MonthEndReport::Finish_endMonth();
    driver.Step(2);
    engine::Clock::UseManual(engine::Clock::UtcMillis() - 60 * 60 * 1000);
    App().humans_.Clear();
    GameForm::SetCameraPosition(at.X, at.Y);
    Camera::GetInstance().cursorCnt_ = 0;
    driver.Step(3);
    ASSERT_EQ(Camera::GetInstance().subGameMachine_, crane);
    ClickKey(kSelect);
    driver.Step(2);
    EXPECT_EQ(TopKind(), TYPE_TENANT_INFO_NEWVER);
}

// The report's last page closes by itself, and a click aimed at it or at its Details button may come down just after:
// in the half second after it went, and within a reader's pace where it stood, such a click opens nothing on the
// floor under it; after that it opens the machine that the cursor names.
TEST_F(CameraTest, AClickWhereTheReportHasJustGoneOpensNothingUnderIt) {
    const Ref<GameMachine> crane = Place("plush_crane", Inside(2, 3));
    DismissWindows();
    const Point at = crane->GetCenterSpos();
    const struct {
        int framesAfter;  // a frame lasts 50 ms
        bool opens;
    } cases[] = {{2, false}, {16, false}, {32, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.framesAfter << " frames after the report went");
        screen::Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_INCOME);
        driver.Step(12);
        App().humans_.Clear();
        GameForm::SetCameraPosition(at.X, at.Y);
        Camera::GetInstance().cursorCnt_ = 0;
        driver.Step(3);
        MonthEndReport::Finish_endMonth();
        driver.Step(c.framesAfter);
        ASSERT_EQ(Camera::GetInstance().subGameMachine_, crane);
        driver.Click({640, 360});
        driver.Step(3);
        EXPECT_EQ(TopKind() == TYPE_TENANT_INFO_NEWVER, c.opens) << TopKind();
        DismissWindows();
    }
}

// The report rises as the hint comes up under it, and a click aimed at it where it stood before that, on the floor
// once it has gone, picks nothing there within a reader's pace of its going; after that it picks the machine.
TEST_F(CameraTest, AClickWhereTheReportStoodBeforeItRoseOpensNothingUnderIt) {
    const Ref<GameMachine> crane = Place("plush_crane", Inside(2, 3));
    DismissWindows();
    Camera& camera = Camera::GetInstance();
    const GameForm& form = GameForm::GetInstance();
    const Point centre = crane->GetCenterSpos();
    const struct {
        int framesAfter;  // a frame lasts 50 ms
        bool picks;
    } cases[] = {{16, false}, {32, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.framesAfter << " frames after the report went");
        screen::Store().monthEnd_.Start_endMonth(ENDMONTHSTATE_INCOME);
        driver.Step(12);
        const Rect before = MonthEndReport::GetReportRect();
        App().tutorialData_[0]->ChangeState(TutorialData::STATE_DISP);
        driver.Step(12);
        const std::vector<Rect> risen = MonthEndReport::GetCovers();
        ASSERT_LT(risen[0].Y, before.Y) << "the report rose";
        // A spot in its bottom row before it rose, clear of where it stands now.
        const Point spot(before.X + 10, before.Y + before.Height - 4);
        ASSERT_FALSE(std::ranges::any_of(risen, [&](const Rect& cover) { return cover.Contains(spot.X, spot.Y); }));
        App().humans_.Clear();
        // The crane under that spot, and the cursor's pick nowhere.
        const float x = static_cast<float>(spot.X) * 1280 / form.GetGameWidth();
        const float y = static_cast<float>(spot.Y) * 720 / form.GetGameHeight();
        GameForm::SetCameraPosition(centre.X - (x - 640) * form.GetGameWidth() / 1280,
                                    centre.Y + (y - 360) * form.GetGameHeight() / 720);
        camera.cursorCnt_ = Camera::CURSOR_MAX;
        camera.subGameMachine_ = nullptr;
        MonthEndReport::Finish_endMonth();
        driver.Step(c.framesAfter);
        driver.Click({x, y});
        driver.Step(8);
        EXPECT_EQ(camera.subGameMachine_ == crane, c.picks);
        EXPECT_FALSE(TopWindow());
        App().tutorialData_[0]->ChangeState(TutorialData::STATE_FINISH);
        DismissWindows();
        driver.Step(30);
    }
}

// With the clock running, a click on a machine's tile picks it however quick the click, at either speed, and a second
// one where it then stands opens it. A mouse's press and release may come in one frame or over several; in one
// frame, the floor answers them a frame later.
TEST_F(CameraTest, AClickPicksAMachineAtEitherSpeedHoweverQuickTheClick) {
    const Ref<GameMachine> crane = Place("plush_crane", Inside(2, 3));
    DismissWindows();
    Play(400);
    DismissWindows();
    Camera& camera = Camera::GetInstance();
    const Point centre = crane->GetCenterSpos();
    const auto click = [&](int heldFrames) {
        const GameForm& form = GameForm::GetInstance();
        const engine::Vec2 at = {640 + (centre.X - Camera::pos.x_) * 1280 / form.GetGameWidth(),
                                 360 - (centre.Y - Camera::pos.y_) * 720 / form.GetGameHeight()};
        driver.Send(engine::MouseMoveInput{at});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
        driver.Step(heldFrames);
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
        driver.Step(3);
    };
    for (const int speed : {0, 1}) {
        for (const int heldFrames : {0, 1, 3}) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", held " << heldFrames << " frames");
            screen::SaveInt(SAVEI_GAME_SPEED) = speed;
            // A guest who walks over the tile would take the pick, as the hit test's rule sets.
            App().humans_.Clear();
            GameForm::SetCameraPosition(centre.X + 50, centre.Y + 30);
            camera.cursorCnt_ = Camera::CURSOR_MAX;
            driver.Step(2);
            click(heldFrames);
            driver.Step(8);
            EXPECT_EQ(camera.subGameMachine_, crane);
            EXPECT_FALSE(TopWindow());
            click(heldFrames);
            EXPECT_EQ(TopKind(), TYPE_TENANT_INFO_NEWVER);
            while (TopWindow()) ClickKey(kBack);
        }
    }
}

}  // namespace
}  // namespace brix::game

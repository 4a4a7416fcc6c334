/*
 * Feeds touches to surfaces and compares the events that come out with an expected text. Each
 * Frame() registers the touch areas by drawing, hands the input to every surface, and then lets
 * the surface manager work out and deliver the events. A recording surface writes these down, and
 * Frame() returns and empties that record. Coordinates are given in the surface's own units and
 * converted to screen pixels on the way in. A window must have been shown for two frames before it
 * takes a press, so the fixture runs two empty frames first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/input.h"
#include "framework/forms/form_manager_base.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/forms/touch_value.h"
#include "framework/graphics/graphics.h"
#include "support/headless_engine.h"

namespace brix {
namespace {

constexpr int DOWN = MotionEvent::ACTION_DOWN;
constexpr int MOVE = MotionEvent::ACTION_MOVE;
constexpr int UP = MotionEvent::ACTION_UP;

// The low bits of these kinds are zero, which leaves room to add a small number: SELECTION + 1 is
// 131073.
constexpr int SELECTION = 0x20000;
constexpr int SCROLL = 0x40000;

// Writes down what it is handed, as "down1 drag1(3,0)".
class RecordingSurface : public SurfaceBase {
public:
    void Draw(Graphics& /*g*/) override { draw(); }
    bool IsGameSurface() const override { return true; }
    void RotateClear() override {}

    void OnTouchEvent(const TouchEvent& e) override {
        // The order has to match the numbers of the event types, since the type is the index. The
        // checked access throws for a type without an entry instead of reading past the end.
        static const std::array<std::string, 14> NAMES{"down", "up",   "enter", "leave",  "move",       "click", "lost",
                                                       "drag", "grid", "cell",  "cancel", "pinchstart", "pinch", "on"};
        log += (log.empty() ? "" : " ") + NAMES.at(e.type) + std::to_string(e.component->id);
        // Relies on the three drag types having consecutive numbers: 7, 8 and 9.
        if (e.type >= TouchEvent::TYPE_DRAG && e.type <= TouchEvent::TYPE_CELL_DRAG) {
            log += "(" + std::to_string(e.dx) + "," + std::to_string(e.dy) + ")";
        }
        if (e.type == TouchEvent::TYPE_PINCH) log += "(" + std::to_string(e.pinch) + ")";
        if (e.type == TouchEvent::TYPE_ON) heldX.push_back(e.component->x);
    }

    std::function<void()> draw = [] {};
    std::string log;
    std::vector<int> heldX;  // the left edge of each area told that it is held
};

// Leaves the layout empty, so that the places and sizes set by the tests stay as they are.
class OneSurface : public SurfaceManagerBase {
    void AdjustSurfaceLayout() override {}
};

// Holds the values that the touch areas read and write. Any kind other than SCROLL goes to the
// selection.
class ListForm : public FormBase {
public:
    ListForm() : FormBase(0) {}
    int GetTouchValue(int type, int /*index*/) override { return type == SCROLL ? scroll : selection; }
    void SetTouchValue(int type, int value) override { (type == SCROLL ? scroll : selection) = value; }

    int scroll = 0;
    int selection = 0;
};

// The surface lies at (100, 50) on the screen, at twice the size; the tests speak in its units.
class GestureTest : public testing::Test {
protected:
    struct Input {
        int action;
        float x;
        float y;
    };

    GestureTest() {
        surface->SetLocation(100, 50);
        surface->SetSize(480, 480);
        surface->SetScaleRatio(200);
        surfaces.surfaceList_.AddElement(surface);
        // The form has to be initialised and then painted twice; until then a press would go
        // nowhere.
        forms.Push(list);
        forms.ExecuteInitAndFinish();
        Settle();
    }

    // Lets the player see what the surface shows now, as the next press would find it.
    void Settle() {
        Frame();
        Frame();
    }

    // A second surface over the first, in the same place.
    Ref<RecordingSurface> AddFrontSurface() {
        const auto front = MakeRef<RecordingSurface>();
        front->SetLocation(100, 50);
        front->SetSize(480, 480);
        front->SetScaleRatio(200);
        surfaces.surfaceList_.AddElement(front);
        return front;
    }

    // From surface units to screen pixels: the unit point (10, 0) becomes 100 + 20 = 120 and 50 +
    // 0 = 50.
    static MotionEvent::Pointer At(int id, float x, float y) { return {id, 100 + 2 * x, 50 + 2 * y}; }

    // Each area starts at the top and is 100 units high, so tests that use it tell their areas
    // apart by x alone.
    void Area(int id, int x, int width, const Ref<TouchOption>& option = nullptr) {
        surface->AddTouchComponent(id, x, 0, width, 100, 0, option);
    }

    // Registers the areas, delivers the input, and answers the events of that frame.
    std::string Frame(std::initializer_list<Input> inputs = {}) {
        // The areas of the last frame go first, and new ones are accepted between the begin and
        // the end of the registration alone. The input comes after that, so it meets the areas of
        // this frame.
        surfaces.ClearTouchComponent();
        surfaces.BeginTouchRegist(g);
        for (const Ref<SurfaceBase>& each : surfaces.surfaceList_) each->OnDraw(g);
        surfaces.EndTouchRegist(g);
        for (const Input& input : inputs) {
            // Every surface gets every input, wherever it lies; which one acts on it is settled in
            // DoEvents().
            for (const Ref<SurfaceBase>& each : surfaces.surfaceList_) {
                each->OnReceiveTouchEvent({input.action, {At(0, input.x, input.y)}, true});
            }
        }
        surfaces.DoEvents();
        // Covers the first surface alone. A second one keeps its own log, which the test has to
        // read directly.
        return std::exchange(surface->log, "");
    }

    // Declared first, so the engine is set up before the members below and taken down after them.
    test::HeadlessEngine headless;
    Graphics g;
    Ref<RecordingSurface> surface = MakeRef<RecordingSurface>();
    OneSurface surfaces;
    Ref<ListForm> list = MakeRef<ListForm>();
    FormManagerBase forms;
};

TEST(TouchValue, AFlagIsAnAnswerOrNoneAndAFractionIsNeither) {
    const auto answer = [](bool active) -> TouchValue { return active; };
    EXPECT_FALSE(answer(false));
    EXPECT_TRUE(answer(true));
    // The number behind a true flag is 0, so the number alone does not tell whether there was an
    // answer; the value itself has to be tested.
    EXPECT_EQ(static_cast<int>(answer(true)), 0);
    static_assert(!std::is_convertible_v<float, TouchValue>);
}

TEST_F(GestureTest, TapsWithinOneFrameAndOverSeveral) {
    // Ten units in and 50 wide: x = 10 is inside and x = 60 is already outside.
    surface->draw = [&] { Area(1, 10, 50); };
    EXPECT_EQ(Frame({{DOWN, 10, 0}, {UP, 10, 0}}), "down1 click1 up1 leave1 lost1");
    EXPECT_EQ(Frame({{DOWN, 60, 0}, {UP, 60, 0}}), "") << "the right edge is outside";

    EXPECT_EQ(Frame({{DOWN, 20, 20}}), "enter1 on1 down1");
    EXPECT_EQ(Frame(), "on1");
    EXPECT_TRUE(surface->CheckFirstTouch(1, 0));
    // Released 14 units from where it went down, this is still a click. At 15 units, below, it
    // turns into a drag and the click is gone.
    EXPECT_EQ(Frame({{UP, 34, 20}}), "click1 up1 leave1 lost1");
    EXPECT_FALSE(surface->CheckTouch(1));

    Frame({{DOWN, 20, 20}});
    EXPECT_EQ(Frame({{UP, 35, 20}}), "drag1(15,0) up1 leave1 lost1");
}

// Two areas may share an id and a value, as the arrows of two rows that step the same key: a press resting on one
// is told to that one alone, once a frame, whether it went down there or the other came first.
TEST_F(GestureTest, APressHeldOnOneOfTwoAlikeAreasIsHeldOnThatOneOnly) {
    surface->draw = [&] {
        Area(1, 0, 50);
        Area(1, 100, 50);
    };
    for (const int x : {10, 110}) {
        surface->heldX.clear();
        EXPECT_EQ(Frame({{DOWN, static_cast<float>(x), 10}}), "enter1 on1 down1") << x;
        EXPECT_EQ(Frame(), "on1") << x;
        EXPECT_EQ(Frame(), "on1") << x;
        // The left edge is x - 10, so 0 for the first area and 100 for the second, once for each
        // of the three frames. An event for the other area would add an edge or change one.
        EXPECT_EQ(surface->heldX, std::vector<int>(3, x - 10)) << x;
        Frame({{UP, static_cast<float>(x), 10}});
    }
}

TEST_F(GestureTest, OnlyTheAreaWhereTheTouchBeganIsDraggedAndLost) {
    surface->draw = [&] {
        Area(1, 0, 50);
        Area(2, 50, 50);
        // This flag makes the area accept a touch that went down on its own id only, so the touch
        // sliding over it later brings no event.
        Area(3, 100, 50, TouchOption::Create(TouchOption::FLAG_SAME_ID));
    };
    // The surface remembers where the touch went down for as long as the engine holds the button.
    engine::Input::Get().Post(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
    engine::Input::Get().BeginFrame(0, 0);
    EXPECT_EQ(Frame({{DOWN, 10, 10}, {MOVE, 14, 12}}), "enter1 on1 down1 drag1(4,2)");
    // The touch began on area 1, so it is area 1 that is told of the loss. Area 2 gets a move
    // instead of a drag, and at the end a release without a click.
    EXPECT_EQ(Frame({{MOVE, 60, 10}}), "enter2 on2 leave1 lost1");
    EXPECT_EQ(Frame({{MOVE, 70, 10}}), "move2 on2");
    EXPECT_EQ(Frame({{MOVE, 110, 10}}), "leave2");
    EXPECT_EQ(Frame({{UP, 60, 10}}), "enter2 up2 leave2");
}

TEST_F(GestureTest, PriorityThenLatestRegistrationDecidesAndThroughPassesOn) {
    const struct {
        int firstFlag;
        int secondFlag;
        const char* events;
    } cases[] = {
        {0, 0, "enter2 up2 leave2"},
        {TouchOption::FLAG_MAX_PRIORITY, 0, "enter1 up1 leave1"},
        {0, TouchOption::FLAG_MIN_PRIORITY, "enter1 up1 leave1"},
        {TouchOption::FLAG_TOP_PRIORITY, TouchOption::FLAG_MAX_PRIORITY, "enter1 up1 leave1"},
        {0, TouchOption::FLAG_THROUGH, "enter2 up2 leave2 enter1 up1 leave1"},
        {0, TouchOption::FLAG_CANCEL_TOUCH, ""},
    };
    for (const auto& c : cases) {
        surface->draw = [&] {
            Area(1, 0, 50, TouchOption::Create(c.firstFlag));
            Area(2, 0, 50, TouchOption::Create(c.secondFlag));
        };
        EXPECT_EQ(Frame({{UP, 5, 5}}), c.events) << c.firstFlag << " under " << c.secondFlag;
    }
}

TEST_F(GestureTest, TheLaterSurfaceTakesATouchOfEqualPriority) {
    const Ref<RecordingSurface> front = AddFrontSurface();
    surface->draw = [&] { Area(1, 0, 50); };
    front->draw = [&] { front->AddTouchComponent(2, 0, 0, 50, 100); };
    // The first surface stays silent: with two areas of equal priority at the point, the surface
    // added later takes the touch.
    EXPECT_EQ(Frame({{UP, 5, 5}}), "");
    EXPECT_EQ(front->log, "enter2 up2 leave2");
}

// The wheel asks which area lies under the pointer: it must be the one that a press there reaches, though a
// surface in front offers an area of a lower priority over it.
TEST_F(GestureTest, TheAreaFoundAtAPointIsTheOneAPressThereReaches) {
    const Ref<RecordingSurface> front = AddFrontSurface();
    surface->draw = [&] { Area(1, 0, 50); };
    front->draw = [&] {
        front->AddTouchComponent(2, 0, 0, 200, 100, 0, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
    };
    EXPECT_EQ(Frame({{UP, 5, 5}}), "enter1 up1 leave1");
    const auto foundAt = [&](float x, float y) {
        // The search takes screen pixels and not the units of the surface, hence the conversion.
        const MotionEvent::Pointer at = At(0, x, y);
        const Ref<TouchComponent> found = surfaces.FindComponentAt(static_cast<int>(at.x), static_cast<int>(at.y));
        return found ? found->id : -1;
    };
    EXPECT_EQ(foundAt(5, 5), 1);
    // Beyond x = 50 the area of low priority is the only one left, and below y = 100 there is none
    // at all.
    EXPECT_EQ(foundAt(150, 5), 2);
    EXPECT_EQ(foundAt(5, 150), -1);
}

TEST_F(GestureTest, AReleaseActsOnNothingThatCameUpWhileTheButtonWasHeld) {
    surface->draw = [&] { Area(1, 0, 50); };
    Frame({{DOWN, 5, 5}});
    surface->draw = [&] { Area(2, 0, 50); };
    // The release falls on area 2, which was not there at the press. Area 2 gets nothing, and area
    // 1 is cancelled.
    EXPECT_EQ(Frame({{UP, 5, 5}}), "cancel1 cancel1") << "an area drawn since the press";

    surface->draw = [&] { Area(1, 0, 50); };
    Frame({{DOWN, 5, 5}});
    forms.Push(MakeRef<ListForm>());
    forms.ExecuteInitAndFinish();
    // The area has the same id and place as the one pressed, but the form on top is another one,
    // so there is neither an up nor a click.
    EXPECT_EQ(Frame({{UP, 5, 5}}), "leave1 lost1") << "the same area of a window that opened since";

    // The new window has been painted a second time before this input is delivered, so the press
    // counts.
    EXPECT_EQ(Frame({{DOWN, 5, 5}, {UP, 5, 5}}), "down1 click1 up1 leave1 lost1");
}

// What was under the touch when it went down is no more its own once a window has come and gone: the release is no
// tap there either, and the touch slides onto no area of what has come up.
TEST_F(GestureTest, APressDoesNotOutliveAWindowThatCameAndWent) {
    surface->draw = [&] {
        Area(1, 0, 50);
        Area(2, 50, 50);
    };
    const auto window = MakeRef<ListForm>();
    const auto cameAndWent = [&] {
        forms.Push(window);
        forms.ExecuteInitAndFinish();
        forms.Pop(window);
        forms.ExecuteInitAndFinish();
        // Rules out that the press is refused because the form has just come up again. The events
        // of these two frames are dropped, so the texts below begin after the window has gone.
        Settle();
    };
    EXPECT_EQ(Frame({{DOWN, 5, 5}}), "enter1 on1 down1");
    cameAndWent();
    EXPECT_EQ(Frame({{UP, 5, 5}}), "leave1 lost1");

    Frame({{DOWN, 5, 5}});
    cameAndWent();
    // Area 2 gets no enter: a touch that began before the window came belongs to no area any more.
    EXPECT_EQ(Frame({{MOVE, 55, 5}}), "leave1 lost1");
    EXPECT_EQ(Frame({{UP, 55, 5}}), "");
}

// A press that comes before a window has been on the screen for two frames was aimed at what the player saw before
// it, as the second click of a double click whose first opened it. It and its release go nowhere.
TEST_F(GestureTest, APressTooSoonAfterAWindowCameUpGoesNowhere) {
    surface->draw = [&] { Area(1, 0, 50); };
    forms.Push(MakeRef<ListForm>());
    forms.ExecuteInitAndFinish();
    EXPECT_EQ(Frame({{DOWN, 5, 5}}), "");
    // By now the window has been painted twice, but the release belongs to a press that was not
    // accepted, so it is dropped as well.
    EXPECT_EQ(Frame({{UP, 5, 5}}), "");
    EXPECT_EQ(Frame({{DOWN, 5, 5}, {UP, 5, 5}}), "down1 click1 up1 leave1 lost1");
}

TEST_F(GestureTest, AnAreaThatVanishesUnderTheTouchIsCancelledWithItsOwnIdentity) {
    surface->draw = [&] { Area(1, 0, 50); };
    Frame({{DOWN, 5, 5}});
    surface->draw = [&] { Area(2, 100, 50); };
    EXPECT_EQ(Frame(), "cancel1 cancel1") << "once as the start of the touch and once as held";
    EXPECT_EQ(Frame(), "");
}

TEST_F(GestureTest, GridDragKeepsTheRemainderAndStopsAtTheEndOfTheList) {
    list->scroll = 1;
    surface->draw = [&] {
        surface->AddTouchComponent(1, 0, 0, 50, 200, SCROLL, TouchOption::Drag(0, 10)->Arg({9, 4}));
    };
    Frame({{DOWN, 0, 50}});
    // 25 units at 10 to a row are two rows, and 5 units are left over. The next 5 units complete
    // one more row.
    EXPECT_EQ(Frame({{MOVE, 0, 75}}), "grid1(0,2) on1");
    // The drag just reports steps. The test moves the list itself, as the receiver of the event
    // would.
    list->scroll = 3;
    EXPECT_EQ(Frame({{MOVE, 0, 80}}), "grid1(0,1) on1");
    list->scroll = 4;
    // 110 units would be eleven rows, but one is reported: from 4 the list can go to 5, which is 9
    // - 4.
    EXPECT_EQ(Frame({{MOVE, 0, 190}}), "grid1(0,1) on1");
}

TEST_F(GestureTest, CellDragClampsAndFoldsTheGap) {
    surface->draw = [&] {
        const Ref<TouchOption> option = TouchOption::Drag(20, 0, 100, 100, 10, 1);
        // The gap is set on the cell data that the six-argument Drag() creates, before the area is
        // registered with it.
        option->dragCell->gapStart = 2;
        option->dragCell->gapLength = 3;
        Area(1, 0, 200, option);
    };
    Frame({{DOWN, 50, 50}});
    // The first and the last position test the two ends of the clamp. Each position gives a column
    // different from the one before, so each move has an event to report.
    for (const auto& [x, column] : {std::pair{0, 0}, {35, 1}, {65, 2}, {75, 3}, {190, 9}}) {
        EXPECT_EQ(Frame({{MOVE, static_cast<float>(x), 90}}), "cell1(" + std::to_string(column) + ",0) on1");
    }
}

TEST_F(GestureTest, APinchSilencesTheSinglePointerEvents) {
    surface->draw = [&] { Area(1, 0, 200); };
    // Handed to the surface directly, because the inputs of Frame() carry one pointer. They wait
    // there until the next Frame() delivers them.
    surface->OnReceiveTouchEvent({DOWN, {At(0, 50, 50)}, true});
    surface->OnReceiveTouchEvent({MotionEvent::ACTION_POINTER_2_DOWN, {At(0, 50, 50), At(1, 80, 50)}, true});
    surface->OnReceiveTouchEvent({MOVE, {At(0, 50, 50), At(1, 90, 50)}, true});
    // The fingers went from 30 to 40 units apart, hence 10; going back to 36 then gives -4. The
    // single pointer's down event does not appear.
    EXPECT_EQ(Frame(), "pinchstart1 pinch1(10) on1");
    surface->OnReceiveTouchEvent({MOVE, {At(0, 50, 50), At(1, 86, 50)}, true});
    EXPECT_EQ(Frame(), "pinch1(-4) leave1 lost1 on1");
    // The second finger lifts far from where it was, at 40 units on the other side, and still no
    // further pinch is reported.
    surface->OnReceiveTouchEvent({MotionEvent::ACTION_POINTER_2_UP, {At(0, 50, 50), At(1, 10, 50)}, true});
    EXPECT_EQ(Frame(), "leave1 lost1");
}

TEST_F(GestureTest, APinchTakesWholeUnitsAndDropsWhatIsLeft) {
    surface->draw = [&] { Area(1, 0, 200); };
    surface->OnReceiveTouchEvent({DOWN, {At(0, 50, 50)}, true});
    surface->OnReceiveTouchEvent({MotionEvent::ACTION_POINTER_2_DOWN, {At(0, 50, 50), At(1, 80, 50)}, true});
    surface->OnReceiveTouchEvent({MOVE, {At(0, 50, 50), At(1, 90, 50)}, true});
    Frame();
    // A pixel is half a unit on this surface.
    surface->OnReceiveTouchEvent({MOVE, {At(0, 50, 50), At(1, 90.5F, 50)}, true});
    EXPECT_EQ(Frame(), "pinch1(0) leave1 lost1 on1");
    // Both fingers move by 2 units and stay 40.5 apart, so there is nothing to pinch and the
    // movement is a drag.
    surface->OnReceiveTouchEvent({MOVE, {At(0, 52, 50), At(1, 92.5F, 50)}, true});
    EXPECT_EQ(Frame(), "drag1(2,0) on1") << "fingers that move together pan";
    // The distance is now 41. Added to the half unit dropped earlier this would be a whole one,
    // but the result is 0 again.
    surface->OnReceiveTouchEvent({MOVE, {At(0, 52, 50), At(1, 93, 50)}, true});
    EXPECT_EQ(Frame(), "pinch1(0) leave1 lost1 on1") << "the half unit before is not carried over";
}

TEST_F(GestureTest, ClearingLetsGoAndIgnoresTheNextFrame) {
    surface->draw = [&] { Area(1, 0, 50); };
    Frame({{DOWN, 5, 5}});
    surface->ClearTouchEvent();
    // The area that was held is told of its end in the first frame after the clearing. The input
    // of the frame after that is ignored whole, and the next press works again.
    EXPECT_EQ(Frame(), "leave1 lost1");
    EXPECT_EQ(Frame({{DOWN, 5, 5}, {UP, 5, 5}}), "");
    EXPECT_EQ(Frame({{DOWN, 5, 5}}), "enter1 on1 down1");
}

TEST_F(GestureTest, CallbacksComeBeforeHooksAndHooksGoWithTheirForm) {
    int called = 0;
    surface->draw = [&] {
        Area(1, 0, 50, TouchOption::Create()->OnTouchEvent([&](const TouchEvent&) { ++called; }));
        Area(2, 50, 50);
    };
    // The hook belongs to the form and lets an event through by returning true, here for the
    // release alone.
    surface->RegistTouchEventHook(list, [](const TouchEvent& e) { return e.type == TouchEvent::TYPE_UP; });
    EXPECT_EQ(Frame({{UP, 5, 5}}), "");
    // Enter, up and leave make three calls. The callback of the area takes them all, so not even
    // the release, which the hook would let through, reaches the surface.
    EXPECT_EQ(called, 3);
    EXPECT_EQ(Frame({{UP, 55, 5}}), "up2");
    // Taking the form off is enough to end its hook: the same release now brings the enter and the
    // leave too.
    list->Pop();
    EXPECT_EQ(Frame({{UP, 55, 5}}), "enter2 up2 leave2");
}

TEST_F(GestureTest, InputThatArrivesDuringTheDispatchWaitsForTheNextFrame) {
    surface->draw = [&] { Area(1, 0, 50); };
    surface->RegistTouchEventHook(list, [&](const TouchEvent& e) {
        // Adds input while the events of this frame are being delivered. It must not join the
        // round in progress, or the click would already appear in the first text.
        if (e.type == TouchEvent::TYPE_DOWN) surface->OnReceiveTouchEvent({UP, {At(0, 5, 5)}, true});
        return true;
    });
    EXPECT_EQ(Frame({{DOWN, 5, 5}}), "enter1 on1 down1");
    EXPECT_EQ(Frame(), "click1 up1 leave1 lost1");
}

TEST_F(GestureTest, APressOnTheScrollBackgroundJumpsThereAndGrabsTheBar) {
    constexpr int BAR = 12;
    constexpr int BACKGROUND = 13;
    // A press on the background is treated as one on the bar beside it, within the bar's own
    // width: x = 160 lies on the background but outside 200 to 210.
    surface->SetScrollComponent(BACKGROUND, {BAR});
    surface->draw = [&] {
        // The bar is 20 units high and moves 5 units for each row of the list.
        surface->AddTouchComponent(BAR, 200, list->scroll * 5, 10, 20, SCROLL, TouchOption::Create({20, 4, SELECTION}));
        surface->AddTouchComponent(BACKGROUND, 150, 0, 80, 100, 0, TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
    };
    Frame({{DOWN, 160, 60}, {UP, 160, 60}});
    EXPECT_EQ(list->scroll, 0) << "the background is only as wide as the bar";

    Frame({{DOWN, 205, 60}});
    // The middle of the bar jumps to the press: its top goes to 60 - 10 = 50, which is row 50 / 5
    // = 10. The selection follows along.
    EXPECT_EQ(list->scroll, 10);
    EXPECT_EQ(list->selection, 10);
    Frame({{MOVE, 205, 61}});
    EXPECT_EQ(Frame({{MOVE, 205, 65}}), "drag12(0,4) on12");
    Frame({{UP, 205, 65}});
    Settle();

    // A quick pointer leaves the bar in the frame that it is grabbed, and the bar is still its own when it comes back.
    Frame({{DOWN, 205, 90}});
    // (90 - 10) / 5 is 16, which is also the last position, 20 - 4. The bar now reaches from 80 to
    // 100.
    ASSERT_EQ(list->scroll, 16);
    Frame({{MOVE, 205, 40}});
    // The move to 40 left the bar but did not end the grab, and the drag is measured from there:
    // 85 - 40 = 45.
    EXPECT_EQ(Frame({{MOVE, 205, 85}}), "drag12(0,45) on12");
}

TEST_F(GestureTest, PooledObjectsAreReusedUnlessACachedDrawingHoldsThem) {
    Ref<TouchComponent> latest;
    surface->draw = [&] { latest = surface->AddTouchComponent(1, 0, 0, 9, 9, 0, TouchOption::Create()->Keys(7)); };
    Frame();
    const Ref<TouchComponent> first = latest;
    const Ref<TouchOption> firstOption = first->option;
    Frame();
    // The references held here do not keep the objects from being used again; their content
    // changes with each frame. What does keep them is the count set below.
    EXPECT_TRUE(latest == first && latest->option == firstOption);

    first->hasCount = firstOption->hasCount = 1;
    Frame();
    EXPECT_TRUE(latest != first && latest->option != firstOption);

    const TouchComponent copy(*first);
    firstOption->Keys(8);
    // The copy has an option of its own, so it still says 7 after the original's was changed to 8.
    EXPECT_EQ(copy.GetKeyCode(0), 7);
    EXPECT_FALSE(surface->AddTouchComponent(1, 0, 0, 9, 9)) << "registration is closed between draws";
}

TEST_F(GestureTest, AViewThatDoesNotFitShrinksTheDrawingUntilItsEnd) {
    surface->draw = [&] {
        g.Scale(200);
        // 480 pixels at twice the size are 240 units, so this view fits exactly and nothing is
        // shrunk.
        surface->BeginWindow(g, 240, 240);
        EXPECT_FALSE(surface->IsWindowMode());
        surface->BeginWindow(g, 240, 300);
        // 300 units have to fit into 240, which is a factor of 0.8, and 200 becomes 160. Ending
        // the window brings the height of 240 back.
        EXPECT_EQ(g.GetScale(), 160);
        EXPECT_EQ(surface->GetGameHeight(), 300);
        surface->EndWindow();
        EXPECT_EQ(surface->GetGameHeight(), 240);
    };
    // The checks above sit in the drawing, so they run here.
    Frame();
}

TEST(TouchEventTest, PositiveTypesAndNames) {
    // The range starts one below the first type and ends one above the last, so numbers that are
    // no type must come out as not positive.
    for (int type = -1; type <= 14; ++type) {
        const bool positive = type == 0 || type == 2 || type == 4 || type == 7 || type == 8 || type == 9;
        EXPECT_EQ(TouchEvent::IsPositive(type), positive) << type;
    }
    const auto area = MakeRef<TouchComponent>();
    area->id = 3;
    area->value = SELECTION + 1;
    EXPECT_EQ(TouchEvent(TouchEvent::TYPE_GRID_DRAG, area).ToString(), "TouchEvent:TYPE_GRID_DRAG (3,131073)");
    // A type without a printed name shows its number instead.
    EXPECT_EQ(TouchEvent(TouchEvent::TYPE_PINCH, area).ToString(), "TouchEvent:NONE[12] (3,131073)");
    EXPECT_EQ(TouchEvent(TouchEvent::TYPE_ON, area).ToString(), "TouchEvent:TYPE_ON (3,131073)");
    // An event may come without a component; the text then ends after the label, and no id is
    // read.
    EXPECT_EQ(TouchEvent(TouchEvent::TYPE_DOWN).ToString(), "TouchEvent:component=");
}

}  // namespace
}  // namespace brix

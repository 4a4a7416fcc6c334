/*
 * Simulated mouse, finger, key, wheel and controller input is sent through `driver`, and the tests
 * check what comes out of the canvas for it. Input is queued and then handled as frames run, so a
 * check follows a step or a driver call that runs frames. Results arrive by two routes: the
 * application records touches and motions, and the form's update handler asks the canvas about
 * keys. The helpers that take recordings also empty them, so each check sees only what happened
 * since the last one. Tests that need a setting at launch assign `TestApplication::configure`
 * before `Begin`.
 */
#include <gmock/gmock.h>

#include "engine/input.h"
#include "engine/preferences.h"
#include "framework/app/config.h"
#include "framework/app/joystick.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/forms/ui_component.h"
#include "framework/graphics/canvas.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

namespace key = engine::key;
using engine::TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

class CanvasInput : public ApplicationTest {
protected:
    // Has to run before anything uses `app` or `canvas`, which are null until then. It is not part
    // of the set-up, so that a test can first change what the launch will read.
    void Begin() {
        app = &Launch();
        canvas = &Canvas::GetInstance();
    }

    // Collects the keys among `keys` that the form sees pressed.
    void WatchKeys(const std::vector<int>& keys) {
        // Replaces the form's previous update handler, so a second call changes the watched set
        // instead of adding to it. Keys found in one frame are appended in the order of `keys`,
        // not the order of pressing, and `pressed` is not cleared here. The list is copied because
        // callers pass temporaries.
        app->form->onUpdate = [this, keys] {
            for (const int watched : keys) {
                if (canvas->CheckKeyPulse(watched)) pressed.push_back(watched);
            }
        };
    }

    // Empties the whole recording and then drops the other types, so events of another type are
    // lost and cannot be asked for afterwards.
    std::vector<TouchEvent> TakeTouches(int type) {
        std::vector<TouchEvent> events = std::exchange(app->touches, {});
        std::erase_if(events, [type](const TouchEvent& event) { return event.type != type; });
        return events;
    }

    // Keeps the action codes alone and discards the motions, so coordinates have to be read from
    // `app->motions` before this is called.
    std::vector<int> TakeActions() {
        std::vector<int> actions;
        for (const MotionEvent& motion : std::exchange(app->motions, {})) actions.push_back(motion.action);
        return actions;
    }

    // Sends all the touches before the single step, so that they fall in the same frame. A
    // finger's landing and its lift therefore take two calls when they should be in different
    // frames.
    void Fingers(std::initializer_list<engine::TouchInput> touches) {
        for (const engine::TouchInput& touch : touches) driver.Send(touch);
        driver.Step();
    }

    TestApplication* app = nullptr;
    Canvas* canvas = nullptr;
    std::vector<int> pressed;
};

TEST_F(CanvasInput, AClickLandsExactlyUnderThePointer) {
    Begin();
    // The points sit on both sides of the button's edges. At three pixels to a unit its 20 units
    // cover 300 to 359 across and 150 to 209 down, so 359,209 is its last pixel and 299 or 149 is
    // one pixel outside.
    for (const auto& [position, area] : {std::pair<engine::Vec2, int>{{300, 150}, RecordingForm::BUTTON},
                                         {{359, 209}, RecordingForm::BUTTON},
                                         {{299, 150}, RecordingForm::BACKGROUND},
                                         {{300, 149}, RecordingForm::BACKGROUND}}) {
        driver.Click(position);
        const std::vector<TouchEvent> clicks = TakeTouches(TouchEvent::TYPE_CLICK);
        ASSERT_EQ(clicks.size(), 1U) << position.x << "," << position.y;
        EXPECT_EQ(clicks[0].component->id, area) << position.x << "," << position.y;
    }
    ASSERT_TRUE(driver.ClickArea(RecordingForm::BUTTON));
    // The middle of the button is 300 + 30 = 330, which shows that motions carry screen pixels and
    // not surface units.
    EXPECT_EQ(app->motions.back().GetX(), 330);
    EXPECT_EQ(canvas->GetCurrentInputDevice(), InputDevices::Mouse);

    // The left click above has left its motions behind; without this the check for the other
    // button would fail on them.
    app->motions.clear();
    driver.Click({330, 180}, key::MOUSE_RIGHT);
    EXPECT_THAT(app->motions, IsEmpty());
}

TEST_F(CanvasInput, ADragReportsItsOffsetInSurfaceUnits) {
    Begin();
    // The pointer goes 90 pixels right and 60 up in two moves. Divided by three pixels to a unit,
    // that is 30 and -20, and the last drag event carries this whole offset, not just the last
    // move's share.
    driver.Drag({600, 300}, {690, 240}, 2);
    EXPECT_THAT(TakeActions(), ElementsAre(MotionEvent::ACTION_DOWN, MotionEvent::ACTION_MOVE, MotionEvent::ACTION_MOVE,
                                           MotionEvent::ACTION_UP));
    const std::vector<TouchEvent> drags = TakeTouches(TouchEvent::TYPE_DRAG);
    ASSERT_FALSE(drags.empty());
    EXPECT_EQ(drags.back().dx, 30);
    EXPECT_EQ(drags.back().dy, -20);
}

TEST_F(CanvasInput, FingersBecomeMotionEvents) {
    Begin();
    Fingers({{0, TouchPhase::Began, {100, 100}}, {1, TouchPhase::Began, {500, 100}}});
    // Read first, because the next line empties the motions.
    EXPECT_EQ(app->motions[0].GetY(), 100);
    // The first finger to land gives a plain down, and the second gives a pointer action with a
    // further bit set. The shift binds tighter than the bitwise or, so 512 is combined with the
    // action.
    EXPECT_THAT(TakeActions(), ElementsAre(MotionEvent::ACTION_DOWN, MotionEvent::ACTION_POINTER_DOWN | 1 << 9));
    // One finger moves while the other lifts in the same frame, which gives two separate motions
    // in the order they were sent.
    Fingers({{0, TouchPhase::Moved, {110, 100}}, {1, TouchPhase::Ended, {500, 100}}});
    EXPECT_THAT(TakeActions(), ElementsAre(MotionEvent::ACTION_MOVE, MotionEvent::ACTION_POINTER_UP | 1 << 9));

    // Finger 0 is still down at this point. Its later move and lift must produce nothing, and it
    // counts again only after a new landing, which the end of the test tries.
    canvas->ClearKeyBuffer();
    Fingers({{0, TouchPhase::Moved, {120, 100}}});
    Fingers({{0, TouchPhase::Ended, {120, 100}}});
    driver.Step();
    EXPECT_THAT(TakeActions(), IsEmpty()) << "a finger held through a clearing is ignored";
    Fingers({{0, TouchPhase::Began, {100, 100}}});
    Fingers({{0, TouchPhase::Ended, {100, 100}}});
    EXPECT_THAT(TakeActions(), ElementsAre(MotionEvent::ACTION_DOWN, MotionEvent::ACTION_UP));
}

TEST_F(CanvasInput, AFingerLandsAboveWhereItTouchesAndTheMouseExactlyThere) {
    Begin();
    app->TouchOffset = true;
    const SurfaceBase& view = *canvas->GetSurfaceManager()->GetSurfaceList().ElementAt(0);
    const int offset = view.GetTouchOffset();
    // The offset is negative and in pixels. It must be more than one pixel, so that the point
    // chosen below is clearly outside the button for the mouse.
    ASSERT_LT(offset, -1);
    constexpr int PIXELS_PER_UNIT = 3;
    // The button ends before pixel 210, so this is 209 - offset. With an offset of -30 it would be
    // 239: below the button for the mouse, but raised by 30 for a finger it becomes 209, the
    // button's last row.
    const float belowButton =
        static_cast<float>((RecordingForm::BUTTON_Y + RecordingForm::BUTTON_SIZE) * PIXELS_PER_UNIT - offset - 1);

    driver.Click({330, belowButton});
    std::vector<TouchEvent> clicks = TakeTouches(TouchEvent::TYPE_CLICK);
    ASSERT_EQ(clicks.size(), 1U);
    EXPECT_EQ(clicks[0].component->id, RecordingForm::BACKGROUND);

    // The same point as the mouse click, now touched by a finger, so that the offset alone can
    // account for the different result.
    Fingers({{0, TouchPhase::Began, {330, belowButton}}});
    Fingers({{0, TouchPhase::Ended, {330, belowButton}}});
    driver.Step();
    clicks = TakeTouches(TouchEvent::TYPE_CLICK);
    ASSERT_EQ(clicks.size(), 1U);
    EXPECT_EQ(clicks[0].component->id, RecordingForm::BUTTON);

    // Going to the screen multiplies by three and takes the offset away: 107 becomes 321 and 64
    // becomes 192 - offset, which is lower on the screen. The way back must undo both steps
    // exactly.
    const TouchPosition screen = view.LocalTouchToScreen(107, 64);
    EXPECT_EQ(screen, (TouchPosition{321, 192 - offset}));
    EXPECT_EQ(view.ScreenTouchToLocal(screen.x, screen.y), (TouchPosition{107, 64}));
}

TEST_F(CanvasInput, TheSecondaryButtonPressesOnlyAreasThatAskForIt) {
    Begin();
    // Both areas cover the same square, 30 to 90 in pixels, and the one added last does not ask
    // for the secondary button. They are added on every draw, as the areas come from what was
    // drawn.
    app->form->onDraw = [](Graphics& /*g*/) {
        SurfaceBase& view = *SurfaceManagerBase::CurrentSurface();
        view.AddTouchComponent(7, 10, 10, 20, 20, 0, TouchOption::Create(TouchOption::FLAG_RIGHT_CLICK));
        view.AddTouchComponent(8, 10, 10, 20, 20);
    };
    // The areas do not exist until the form has been drawn with the new handler, so frames have to
    // pass before the click.
    driver.Step(2);
    driver.Click({60, 60}, key::MOUSE_RIGHT);
    ASSERT_FALSE(app->motions.empty()) << "an area that does not ask for it does not hide one that does";
    EXPECT_TRUE(app->motions.front().IsRightClick());

    app->motions.clear();
    // This point is in the middle of the form's own button, which answers the main button only.
    driver.Click({330, 180}, key::MOUSE_RIGHT);
    EXPECT_THAT(app->motions, IsEmpty());
}

TEST_F(CanvasInput, EachPhysicalKeyPressesItsLogicalKeyOnce) {
    Begin();
    WatchKeys({Keys::Select, Keys::Left, Keys::Num5, Keys::Soft1, Keys::Soft3, Keys::BBack});
    // The order of the rows matters: F11 has to come first, while no keyboard has been seen. Where
    // one key presses two logical ones, as 'z' does, the expected order is that of the watched
    // list.
    for (const auto& [code, keys] :
         std::vector<std::pair<int, std::vector<int>>>{{key::F11, {}},  // Not before a keyboard has been seen.
                                                       {key::RETURN, {Keys::Select}},
                                                       {'z', {Keys::Select, Keys::Soft3}},
                                                       {'a', {Keys::Left}},
                                                       {'5', {Keys::Num5}},
                                                       {key::LEFT_SHIFT, {Keys::Soft1}},
                                                       {key::BACKSPACE, {Keys::BBack}},
                                                       {'p', {}}}) {
        // Held for 15 frames, yet each logical key is expected a single time, so a pulse does not
        // repeat while the key stays down.
        driver.Press(code, 15);
        EXPECT_EQ(std::exchange(pressed, {}), keys) << code;
    }
    // With zero frames the key goes down and up before the form is updated even once, and the
    // press must still reach it.
    driver.Press(key::LEFT, 0);
    EXPECT_THAT(pressed, ElementsAre(Keys::Left)) << "a press shorter than a frame";
}

TEST_F(CanvasInput, EscapeAndMenuPressTheSoftKeyThatShowsTheirLabel) {
    Begin();
    WatchKeys({Keys::Soft1, Keys::Soft2, Keys::Soft3});
    // The label decides the key, not its position: Escape finds "Back" on the second soft key and
    // 'm' finds "MENU" on the first. After the change below, Escape follows "Cancel" to the third.
    app->form->SetSoftLabel("MENU", "Back");
    driver.Step();
    driver.Press(key::ESCAPE);
    driver.Press('m');
    app->form->SetSoftLabel("", "", "Cancel");
    driver.Step();
    driver.Press(key::ESCAPE);
    driver.Press(key::ESCAPE);
    EXPECT_THAT(pressed, ElementsAre(Keys::Soft2, Keys::Soft1, Keys::Soft3, Keys::Soft3));
    // Escape was taken by a soft key each time, so it must not have brought up a dialog as well.
    EXPECT_THAT(driver.Prompts().dialogs, IsEmpty());
}

TEST_F(CanvasInput, GuardsHoldKeysOffAndEndByThemselves) {
    Begin();
    WatchKeys({Keys::Up});
    // Presses Up and reports whether the form saw it. It empties `pressed` on the way, so that
    // every call gives an answer of its own.
    const auto getsThrough = [this] {
        driver.Press(key::UP);
        return !std::exchange(pressed, {}).empty();
    };
    canvas->SetInputGuard(500);
    EXPECT_FALSE(getsThrough());
    // Ten frames are half a second, which is as long as the guard of 500 lasts.
    driver.Step(10);
    EXPECT_TRUE(getsThrough());
    canvas->SetInputGuard(20000);
    EXPECT_TRUE(getsThrough()) << "a guard that far ahead means that the clock was set back";
    // This form of the guard is tied to an owner and given no duration; the call with the same
    // form and false lifts it.
    canvas->SetInputGuard(app->form, true);
    EXPECT_FALSE(getsThrough());
    canvas->SetInputGuard(app->form, false);
    EXPECT_TRUE(getsThrough());
}

TEST_F(CanvasInput, TheForemostModalComponentTakesTheKeys) {
    struct Modal : UIComponent {
        Modal() : UIComponent("modal") {
            KeyInputMode = KeyInputModes::Modal;
            Enable = true;
        }
    };
    Begin();
    // The component with the larger last argument wins. The lower one is added later, so the order
    // of adding would give the opposite answer.
    const auto high = app->form->AddComponent(MakeRef<Modal>(), DisplayModes::Form, 5);
    const auto low = app->form->AddComponent(MakeRef<Modal>(), DisplayModes::Form, 1);
    EXPECT_EQ(&canvas->GetFocusKeypad(), high->GetKeypad());
    // Hiding the foremost component is enough to pass the keys to the next one; it need not be
    // removed.
    high->SetVisible(false);
    EXPECT_EQ(&canvas->GetFocusKeypad(), low->GetKeypad());
    // The new form has no modal component and those of the form beneath no longer count, so the
    // focus goes back to the canvas's own keypad.
    app->GetFormManager()->Push(MakeRef<RecordingForm>());
    EXPECT_EQ(&canvas->GetFocusKeypad(), &canvas->CurrentKeypad());
}

TEST_F(CanvasInput, TheWheelScrollsTheWayThatTheFormAsksAbout) {
    Begin();
    WatchKeys({Keys::Up, Keys::Down, Keys::Left, Keys::Right});
    // The wheel's direction depends on the keys that the form asked about in an earlier frame, so
    // one has to run after each change of the watched keys and before the wheel turns.
    driver.Step();
    driver.Wheel(-1);
    driver.Wheel(1);
    WatchKeys({Keys::Left, Keys::Right});
    driver.Step();
    driver.Wheel(-1);
    EXPECT_THAT(pressed, ElementsAre(Keys::Down, Keys::Up, Keys::Right));
}

// A form that asked for no direction in a frame, as one just opened by a click or a talk that waits for confirm, gets
// that frame's notch sideways but keeps the wheel for its list afterwards; one that asked for sideways keys alone keeps
// the wheel sideways for the rest of that turn of the wheel: until a key, or until the wheel has rested.
TEST_F(CanvasInput, OnlyAFormThatAskedForSidewaysKeysHoldsTheWheelSideways) {
    Begin();
    const std::vector<int> all = {Keys::Up, Keys::Down, Keys::Left, Keys::Right};
    // Both lists hold no direction key: one asks nothing at all and the other asks for confirm and
    // a soft key. The first notch goes by that frame and becomes Right; by the second the form has
    // asked for all four, so it becomes Down.
    for (const std::vector<int>& first : {std::vector<int>{}, std::vector<int>{Keys::Select, Keys::Soft2}}) {
        pressed.clear();
        WatchKeys(first);
        driver.Step();
        WatchKeys(all);
        driver.Wheel(-1);
        driver.Wheel(-1);
        EXPECT_THAT(pressed, ElementsAre(Keys::Right, Keys::Down)) << first.size() << " keys watched first";
    }

    // Leaves two Rights in `pressed`: the second notch stays sideways although the form by then
    // asks about all directions. Each part below starts from this state and tries one way of
    // ending it.
    const auto turnSideways = [&] {
        pressed.clear();
        WatchKeys({Keys::Left, Keys::Right});
        driver.Step();
        WatchKeys(all);
        driver.Wheel(-1);
        driver.Wheel(-1);
    };
    turnSideways();
    // Of the two Downs expected, the first comes from this key and the second from the notch after
    // it, which shows that the key released the wheel.
    driver.Press(key::DOWN);
    driver.Wheel(-1);
    EXPECT_THAT(pressed, ElementsAre(Keys::Right, Keys::Right, Keys::Down, Keys::Down));

    turnSideways();
    driver.Step(10);  // half a second
    driver.Wheel(-1);
    EXPECT_THAT(pressed, ElementsAre(Keys::Right, Keys::Right, Keys::Down));
}

TEST_F(CanvasInput, TheWheelAndTheKeysPinchAZoomingView) {
    Begin();
    app->wheelMode = Canvas::WHEEL_MODE_ZOOM;
    // The second finger starts at 820, so the first is at 320. The position has to be read before
    // the actions are taken, since taking them discards the motions.
    driver.Wheel(2);
    // The second finger starts 500 pixels right of the first and moves 200 for each unit of the wheel.
    EXPECT_FLOAT_EQ(app->motions.back().GetX(1), 820 + 2 * engine::Input::WHEEL_PER_NOTCH * 200);
    // Nothing lifts the fingers explicitly: the pinch ends by itself once the wheel has rested,
    // and these frames give it the time.
    driver.Step(10);
    // The first finger's lift is a cancel, which taps nothing.
    EXPECT_THAT(TakeActions(),
                ElementsAre(MotionEvent::ACTION_DOWN, MotionEvent::ACTION_POINTER_2_DOWN, MotionEvent::ACTION_MOVE,
                            MotionEvent::ACTION_POINTER_2_UP, MotionEvent::ACTION_CANCEL));
    EXPECT_THAT(TakeTouches(TouchEvent::TYPE_CLICK), IsEmpty());
    // The recording was emptied just above, so anything found now would come from a finger still
    // acting in these three frames.
    driver.Step(3);
    EXPECT_THAT(app->touches, IsEmpty()) << "no finger is left on the screen";
    EXPECT_FALSE(canvas->GetFirstSurface()->IsPressDown()) << "nor a press that holds what waits for presses to rest";

    // A held key moves the second finger 20 pixels of a 1920 wide screen in each frame; a tap shorter than a frame
    // moves it as far as a notch of the wheel, and a hold that goes further is left as it went.
    driver.Step(10);
    // On this canvas, 1280 wide, 20 of 1920 pixels are about 13.33 a frame. Twelve frames make
    // 160, which is beyond a notch's 120 and is kept; zero frames and one frame are both made up
    // to 120. The sign is negative because '-' draws the fingers together.
    for (const auto& [frames, moved] : {std::pair{0, -120.0f}, {1, -120.0f}, {12, -160.0f}}) {
        // With the list cleared, entry 0 is the first finger's landing and entry 1 the second's,
        // so entry 1 holds the position from which the movement is measured.
        app->motions.clear();
        driver.Press('-', frames);
        EXPECT_NEAR(app->motions.back().GetX(1) - app->motions.at(1).GetX(1), moved, 0.01) << frames << " frames";
        // Lets this pinch finish, or the next press would carry on with it instead of landing two
        // new fingers.
        driver.Step(10);
    }
    // A window that comes up before the tap ends stops the view zooming: the tap is not made up to a notch there.
    app->motions.clear();
    // Down and up are sent separately, because the mode has to change between them. Only the one
    // frame's 13.33 pixels are expected.
    driver.Send(engine::KeyInput{.code = '-', .down = true});
    driver.Step();
    app->wheelMode = Canvas::WHEEL_MODE_SCROLL;
    driver.Send(engine::KeyInput{.code = '-', .down = false});
    driver.Step(2);
    EXPECT_NEAR(app->motions.back().GetX(1) - app->motions.at(1).GetX(1), -20.0f * 1280 / 1920, 0.01);
    driver.Step(10);
    app->wheelMode = Canvas::WHEEL_MODE_ZOOM;
    // Sixty frames would move the finger 800 pixels, but only 500 lie between the two, so it has
    // to stop where the first finger is.
    driver.Press('-', 60);
    EXPECT_EQ(app->motions.back().GetX(1), app->motions.back().GetX(0)) << "the fingers never cross";
    driver.ClickArea(RecordingForm::BUTTON);
    // Touches have not been emptied since the pinches by key began, so a count of one also shows
    // that none of those pinches clicked.
    EXPECT_EQ(TakeTouches(TouchEvent::TYPE_CLICK).size(), 1U) << "a click takes over from a pinch";

    // The secondary button stops a pinch too, where it presses nothing: the first finger is lifted all the same.
    driver.Wheel(1);
    driver.Click({330, 180}, key::MOUSE_RIGHT);
    driver.Step(20);
    EXPECT_THAT(TakeTouches(TouchEvent::TYPE_CLICK), IsEmpty());
    EXPECT_FALSE(canvas->GetFirstSurface()->IsPressDown()) << "no press is held after a pinch the button stopped";
}

TEST_F(CanvasInput, AControllerButtonRepeatsWhileHeldAndPulsesOnRelease) {
    // Set before the launch, so that the controller is already switched on in the first frame.
    TestApplication::configure = [] { Config::JOYSTICK_ENABLE = true; };
    Begin();
    std::string seen;
    app->form->onUpdate = [&] {
        // Writes one mark for each frame. A repeat is asked about first, so a pulse in the same
        // frame would not show.
        seen += canvas->CheckKeyRepeat(Canvas::KEY_A) ? 'r' : canvas->CheckKeyPulse(Canvas::KEY_A) ? 'p' : '.';
        if (canvas->CheckKeyPulse(Keys::Select)) seen += 'S';
    };
    driver.Press(key::JOYSTICK_BUTTON_0, 12);
    // The first twelve marks are the frames held: a repeat at once, nine silent frames, then a
    // repeat in each frame from the eleventh on. The release gives the pulse, and Select comes
    // with it, not with the press.
    EXPECT_EQ(seen, "r.........rrpS..");

    WatchKeys({Keys::Left});
    // The stick counts only beyond half way: exactly -0.5 does nothing and -0.51 presses Left. Two
    // frames at that position still give one pulse.
    for (const float x : {-0.5F, -0.51F}) {
        driver.Send(engine::AxisInput{engine::Axis::LeftX, x});
        driver.Step(2);
        EXPECT_EQ(pressed.size(), x < -0.5F ? 1U : 0U);
    }
}

TEST_F(CanvasInput, AControllerSaysNothingWhileSwitchedOffOrHeldOffByItsGuard) {
    constexpr int A = Canvas::JOYSTICK_INDEX_A;
    const auto hold = [this](bool down) {
        driver.Send(engine::KeyInput{.code = key::JOYSTICK_BUTTON_0, .down = down});
        driver.Step();
    };
    Begin();
    hold(true);
    driver.Step(2);
    EXPECT_FALSE(canvas->GetJoystickPress(A) || canvas->GetJoystickDown(A));
    EXPECT_EQ(canvas->GetJoystickPressCount(A), 0) << "switched off, the counters stay still";
    hold(false);
    EXPECT_FALSE(canvas->GetJoystickUp(A));

    // Switched on after the launch this time. The setting is static and would outlast the test, so
    // it is put back on leaving.
    Config::JOYSTICK_ENABLE = true;
    const ScopeExit disable([] { Config::JOYSTICK_ENABLE = false; });
    driver.Step(2);
    // Zero frames are asked for, so a button that is up meets the condition too. That makes this
    // call a probe for the guard, used again below.
    EXPECT_TRUE(canvas->GetJoystickHoldDown(A, 0)) << "no frames are held by any button";
    hold(true);
    EXPECT_TRUE(canvas->GetJoystickPress(A) && canvas->GetJoystickDown(A));
    canvas->SetInputGuardJoystick();
    driver.Step(5);
    EXPECT_FALSE(canvas->GetJoystickPress(A)) << "guarded while the button is held";
    // One frame for the press and five under the guard make six.
    EXPECT_EQ(canvas->GetJoystickPressCount(A), 6) << "the guard hides the button but does not stop its count";
    hold(false);
    EXPECT_FALSE(canvas->GetJoystickHoldDown(A, 0)) << "and for two frames after the release";
    driver.Step(2);
    EXPECT_TRUE(canvas->GetJoystickHoldDown(A, 0));
}

TEST_F(CanvasInput, TheScreenCursorStaysInsideTheCanvasInTheOnlyModesThereAre) {
    Begin();
    ASSERT_TRUE(canvas->IsJoystick());
    EXPECT_FALSE(canvas->GetScreenCursor());
    canvas->SetControllerType(Canvas::CONTROLLER_TYPE_REMOTECONTROLLER);
    EXPECT_TRUE(canvas->IsJoystick()) << "a type that the table lacks changes nothing";

    // A cursor exists only in this mode; the check above found none while the type was the
    // joystick.
    canvas->SetControllerType(Canvas::CONTROLLER_TYPE_SCREENCURSOR);
    ASSERT_TRUE(canvas->IsScreenCursor() && canvas->IsPointingMode());
    const float right = static_cast<float>(canvas->GetWidth() - Canvas::SIDE_LIMIT);
    const float bottom = static_cast<float>(canvas->GetHeight() - Canvas::SIDE_LIMIT);
    // Each pair is a given position and the one expected. Both axes are held between SIDE_LIMIT
    // and the canvas size less SIDE_LIMIT, each on its own: half a pixel too low changes y and
    // leaves x alone.
    const std::pair<Controller::Cursor, Controller::Cursor> cases[] = {
        {{-5, 3}, {Canvas::SIDE_LIMIT, Canvas::SIDE_LIMIT}},
        {{100, 50}, {100, 50}},
        {{right, bottom + 0.5f}, {right, bottom}},
        {{100000, 100000}, {right, bottom}},
    };
    for (const auto& [given, kept] : cases) {
        canvas->SetScreenCursor(given.x, given.y);
        EXPECT_FLOAT_EQ(canvas->GetScreenCursor()->x, kept.x) << given.x;
        EXPECT_FLOAT_EQ(canvas->GetScreenCursor()->y, kept.y) << given.y;
    }
    canvas->ChangeControllerType();
    EXPECT_TRUE(canvas->IsJoystick()) << "the two modes take turns";
}

TEST_F(CanvasInput, ReversedButtonsSwapTheRolesThatTheFormsCodesGiveThem) {
    TestApplication::configure = [] { Config::JOYSTICK_ENABLE = true; };
    Begin();
    canvas->SetJoystickKeyReverse(true);
    const ScopeExit unreverse([this] { canvas->SetJoystickKeyReverse(false); });
    // Takes away the form's code for A. The swap looks at the code the form gave each button, so B
    // still changes its role while A has none to exchange.
    app->form->SetJoystickKeycode(FormBase::JOYIDX_A, key::NONE);
    WatchKeys({Keys::Select, Keys::BBack});
    for (const auto& [button, keys] : std::vector<std::pair<int, std::vector<int>>>{
             {key::JOYSTICK_BUTTON_0 + 1, {Keys::Select}},  // B confirms, as its own code goes back.
             {key::JOYSTICK_BUTTON_0, {}},                  // A would go back only while its code confirms.
         }) {
        driver.Press(button, 3);
        // Controller keys pulse on release, so frames have to run after the press before the
        // result is read.
        driver.Step(2);
        EXPECT_EQ(std::exchange(pressed, {}), keys) << button;
    }
}

TEST_F(CanvasInput, AControllerButtonClicksItsAreasOncePerDraw) {
    TestApplication::configure = [] { Config::JOYSTICK_ENABLE = true; };
    const ScopeExit disable([] { Config::JOYSTICK_ENABLE = false; });
    Begin();
    int clicks = 0;
    app->form->onDraw = [&clicks](Graphics& /*g*/) {
        // One option is made for each draw and shared by both areas, so a single button belongs to
        // two places at once.
        const Ref<TouchOption> option = TouchOption::Create()->Button(0, 0, 0, 0, 100);
        option->OnTouchEvent([&clicks](const TouchEvent& e) { clicks += e.type == TouchEvent::TYPE_CLICK; });
        SurfaceBase& view = *SurfaceManagerBase::CurrentSurface();
        view.AddTouchComponent(9, 200, 10, 20, 20, 0, option);
        view.AddTouchComponent(10, 230, 10, 20, 20, 0, option);
    };
    // The count runs on through both presses. If each area clicked for itself, it would already be
    // two after the first press.
    for (const int expected : {1, 2}) {
        driver.Press(key::JOYSTICK_BUTTON_0, 3);
        driver.Step(2);
        EXPECT_EQ(clicks, expected);
    }
}

TEST_F(CanvasInput, AGuideIsHiddenForGoodOnceItsFormClosesAndBadLinesAreSkipped) {
    // The second and third lines are malformed: one has no commas and the other has no number in
    // front. They stay until the list has been read and is written again.
    const std::string original = "0,First_a,0\nnonsense\nx,y,1\n1,Last_b,1";
    engine::Preferences::Get().SetString(Joystick::ONCEBUTTON_PREF_KEY, original);
    const auto stored = [] { return engine::Preferences::Get().GetString(Joystick::ONCEBUTTON_PREF_KEY); };
    Joystick::SaveOnceButtons();
    EXPECT_EQ(stored(), original) << "a list that was never read is not written";
    Begin();
    canvas->SetCurrentInputDevice(InputDevices::Joystick);
    const auto window = MakeRef<RecordingForm>();
    // Runs on every draw, yet three frames add a single line. Its middle field joins the form's
    // name and the given label.
    window->onDraw = [](Graphics& g) { Joystick::ShowOnceButton(g, Joystick::Buttons::ZL, 10, 10, "page"); };
    app->GetFormManager()->Push(window);
    driver.Step(3);
    EXPECT_EQ(stored(), "0,First_a,0\n1,Last_b,1\n8,RecordingForm_page,1");
    // Closing the form turns the last field of its line from 1 to 0 and leaves the other lines as
    // they were.
    window->Pop();
    driver.Step();
    EXPECT_EQ(stored(), "0,First_a,0\n1,Last_b,1\n8,RecordingForm_page,0");
}

}  // namespace
}  // namespace brix::test

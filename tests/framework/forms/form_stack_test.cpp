/*
 * Runs a stack of forms frame by frame and compares the order in which their methods are called
 * with an expected text. The probes and panels append to one shared string, which Frames() empties
 * before it steps the application, so each expectation covers just the frames that it asked for. A
 * change to the stack made between frames shows its effect in the next frame's text. Tests that
 * expect an exception call Execute() on the form manager directly. The component tests put a form
 * on the same stack that passes updates and draws on to its components.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/clock.h"
#include "engine/keys.h"
#include "engine/prompts.h"
#include "framework/app/app_event.h"
#include "framework/app/config.h"
#include "framework/app/joystick.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/forms/ui_component.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/offscreen.h"
#include "framework/i18n/language.h"
#include "framework/io/save_recorder.h"
#include "support/test_application.h"

namespace brix {
namespace {

// Shared by all the probes and panels of a test. Frames() clears it first, so a call recorded
// earlier, such as an init during Open(), does not show in the next expected text.
std::string calls;

// Writes its life cycle into `calls`, as "A.init A.update".
class Probe : public FormBase {
public:
    // The first letter of the name also serves as the id of the touch area that Draw() registers,
    // so the names within a test need different first letters.
    explicit Probe(std::string name, bool mainWindow = true) : FormBase(0), name_(std::move(name)), main_(mainWindow) {}

    // The call is recorded before the body runs, so it stands in the text even when the body
    // returns false, throws or sleeps on another thread.
    bool Init() override { return Note("init") && onInit(); }
    bool Update() override { return Note("update") && onUpdate(); }
    void Draw(Graphics& /*g*/) override {
        Note("draw");
        SurfaceManagerBase::CurrentSurface()->AddTouchComponent(name_[0], 0, 0, 10, 10);
    }
    bool Finish() override { return Note("finish"); }
    // Note() returns true, so an exit event is recorded and then reported as not consumed. Other
    // events stop at the comparison and leave no trace.
    bool ProcessEvent(const AppEvent& event) override { return event.Type == AppEventType::Exit && !Note("exit"); }
    void AnswerKeysMeantForIt() override { Note("keys"); }
    bool CheckMainWindow() const override { return main_; }
    bool IsShowLowerForm() const override { return showsLower; }

    std::function<bool()> onInit = [] { return true; };
    std::function<bool()> onUpdate = [] { return true; };
    bool showsLower = false;

private:
    // Returns true so that callers can chain it with && or negate it. The separator is left out
    // for the first entry, which keeps a leading space out of the expected texts.
    bool Note(const char* call) {
        calls += (calls.empty() ? "" : " ") + name_ + "." + call;
        return true;
    }

    std::string name_;
    bool main_;
};

// Tells the two ways of unlocking apart: a forced unlock drops the whole depth at once and counts
// as a flush, an ordinary one takes back a single Lock(). A depth of 0 with no new flush therefore
// means that the ordinary unlocks matched the locks.
class CountingRecorder : public SaveRecorderBase {
public:
    void Lock() override { ++depth; }
    void Unlock(bool forced) override {
        depth = forced ? 0 : depth - 1;
        flushes += forced ? 1 : 0;
    }

    int depth = 0;
    int flushes = 0;
};

class FormStackTest : public test::ApplicationTest {
protected:
    // Returns what was recorded during these frames alone. With a count above one the frames run
    // together in the text, with no mark between them.
    std::string Frames(int count = 1) {
        calls.clear();
        driver.Step(count);
        return calls;
    }

    // The last form in the list ends up on top. The frame run here uses up the inits, so that the
    // texts compared afterwards begin with a settled stack.
    void Open(std::initializer_list<Ref<FormBase>> opened) {
        for (const Ref<FormBase>& form : opened) forms.Push(form);
        Frames();
    }

    // Members are initialised in the order of their declaration: Launch() has to run here before
    // the next line reads the surface list of the canvas.
    FormManagerBase& forms = *Launch().GetFormManager();
    SurfaceBase& view = *Canvas::GetInstance().GetSurfaceManager()->GetSurfaceList()[0];
    // A counts as a main window; B and C do not, which decides whether they are drawn under
    // another form and whether RemoveAllDialogs() takes them away.
    Ref<Probe> a = MakeRef<Probe>("A");
    Ref<Probe> b = MakeRef<Probe>("B", false);
    Ref<Probe> c = MakeRef<Probe>("C", false);
};

TEST_F(FormStackTest, InitGoesUpFinishGoesDownAndOnlyTheTopIsUpdated) {
    a->onInit = [&] {
        a->SetSoftLabel("menu", "save");
        return true;
    };
    forms.Push(a);
    forms.Push(c);
    // Pushed last, yet with these arguments b goes beneath the others: it is the first to be
    // initialised and the first to be drawn.
    forms.Push(nullptr, b, true);
    EXPECT_EQ(Frames(), "B.init A.init C.init C.update B.draw A.draw C.draw");

    c->SetSoftLabel("", "back");
    // The top form removes itself and the bottom one from inside its own update. Both finish
    // within that frame, from the top down, and A, now on top, is updated and drawn in the same
    // frame with its own soft label back.
    c->onUpdate = [&] { return b->Pop() && c->Pop(); };
    EXPECT_EQ(Frames(), "C.update C.finish B.finish A.update A.draw");
    EXPECT_EQ(Canvas::GetInstance().GetSoftLabelR(), "save");

    // b comes and goes before any frame runs, so it gets a finish without ever having had an init.
    // A form's Finish() has to cope with that.
    a->Push(b);
    b->Pop();
    EXPECT_EQ(Frames(), "B.finish A.update A.draw");
}

TEST_F(FormStackTest, FalseResultsAreRetriedAndReportedOnce) {
    int inits = 0;
    int updates = 0;
    // The third init and the second update are the first to return true. The five calls lead to a
    // single draw over the two frames, and the two failed inits to a single toast.
    a->onInit = [&] { return ++inits > 2; };
    a->onUpdate = [&] { return ++updates > 1; };
    forms.Push(a);
    EXPECT_EQ(Frames(2), "A.init A.init A.init A.update A.update A.draw");
    EXPECT_EQ(driver.Prompts().toasts, std::vector<std::string>{"Probe の Init() で false が返されました。"});
}

TEST_F(FormStackTest, ChangingToALowerFormKeepsItAndToTheTopFormRestartsIt) {
    Open({a, b, c});
    // b is already in the stack, so it is kept without an init, while the form above it and the
    // one below it are both finished.
    forms.ChangeCurrentForm(b);
    EXPECT_EQ(Frames(), "C.finish A.finish B.update B.draw");
    // Now b is the top form itself. It is initialised again, and no finish comes before that.
    forms.ChangeCurrentForm(b);
    EXPECT_EQ(Frames(), "B.init B.update B.draw");
}

TEST_F(FormStackTest, CoveredWindowsAreSkippedAndOnlyTheTopTakesTouches) {
    Open({a, b, c});
    // B is neither on top nor a main window, so it is left out of the drawing until the top form
    // says that it shows the lower one.
    EXPECT_EQ(Frames(), "C.update A.draw C.draw");
    c->showsLower = true;
    EXPECT_EQ(Frames(), "C.update A.draw B.draw C.draw");
    // All three probes registered an area while drawing in this frame; the one that remains is
    // that of the top form.
    ASSERT_EQ(view.GetComponentLength(), 1);
    EXPECT_EQ(view.GetComponent(0)->id, 'C');

    forms.RemoveAllDialogs();
    EXPECT_EQ(Frames(), "C.finish B.finish A.update A.draw");
}

TEST_F(FormStackTest, PauseAndWaitHoldTheUpdate) {
    Open({a});
    forms.SetPause(true);
    EXPECT_EQ(Frames(), "A.draw");
    // Lets one update through while the pause stays on: of the two frames that follow, the first
    // updates and the second just draws.
    forms.FrameAdvance();
    EXPECT_EQ(Frames(2), "A.update A.draw A.draw");
    forms.SetPause(false);

    // While the wait lasts the form is still drawn, but it is not updated and its touch area is
    // not kept, so it cannot be pressed.
    forms.SetWait(3);
    EXPECT_EQ(Frames(2), "A.draw A.draw");
    EXPECT_EQ(view.GetComponentLength(), 0);
    // Drops one draw and no update: two frames give two updates and one draw.
    forms.DrawSkip();
    EXPECT_EQ(Frames(2), "A.update A.update A.draw");
}

TEST_F(FormStackTest, SlowMotionUpdatesOnEveryTwentiethPassOnlyInDebugBuilds) {
    Open({a});
    forms.SetSlow(true);
    EXPECT_FALSE(forms.IsSlow());
    // The request above was ignored because the flag was off. The flag is global, so it goes back
    // at once; the slow mode stays on without it.
    Config::DEBUG = true;
    forms.SetSlow(true);
    Config::DEBUG = false;
    int updates = 0;
    a->onUpdate = [&] { return ++updates > 0; };
    Frames(60);
    // 60 passes with an update on every twentieth make 3. Once the slow mode is off, which needs
    // no debug flag, 10 more passes add 10 and make 13.
    EXPECT_EQ(updates, 3);
    forms.SetSlow(false);
    Frames(10);
    EXPECT_EQ(updates, 13);
}

TEST_F(FormStackTest, AGlyphTakesItsButtonFromAFormForFiveFramesUnlessTheFormMappedIt) {
    Joystick::AutoDisplayAssign = true;
    // The setting is global, so it is put back however the test ends, including by an exception.
    const ScopeExit restore([] { Joystick::AutoDisplayAssign = false; });
    Open({a});
    // The key is read before each frame is run, so the first of the six readings comes before any
    // frame has passed. Five readings of 0 followed by the key mean that the button comes back
    // after the fifth frame.
    const auto keysOverFrames = [&] {
        std::vector<int> keys;
        for (int frame = 0; frame < 6; ++frame, Frames()) keys.push_back(a->GetJoystickKeycode(FormBase::JOYIDX_B));
        return keys;
    };
    a->SetAutoCancelJoystick(7);
    a->SetAutoCancelJoystick(FormBase::JOYIDX_B);
    EXPECT_EQ(keysOverFrames(), (std::vector<int>{0, 0, 0, 0, 0, engine::key::BACKSPACE}));
    // A key that the form mapped itself is not taken away by the same call that gave 0 above, and
    // the other button keeps its default key throughout.
    a->JoystickBKeycode('x');
    a->SetAutoCancelJoystick(FormBase::JOYIDX_B);
    EXPECT_EQ(a->JoystickBKeycode(), 'x');
    EXPECT_EQ(a->GetJoystickKeycode(FormBase::JOYIDX_A), engine::key::KEYPAD_ENTER);
}

TEST_F(FormStackTest, AFasterUpdateRateAndCatchingUpAddUpdates) {
    Open({a});
    // 25 updates for 20 frames: five more updates than frames, which is one extra in every four
    // frames on average.
    a->SetFrameRate(20, 25, false);
    int updates = 0;
    a->onUpdate = [&] { return ++updates > 0; };
    Frames(20);
    EXPECT_EQ(updates, 25);

    a->SetFrameRate(20, -1, true);
    Frames();
    // At 20 frames a second, 400 ms are worth eight frames. The next pass still runs just two
    // updates and one draw, so a long stall does not set off a burst of updates.
    engine::Clock::Advance(400);
    EXPECT_EQ(Frames(), "A.update A.update A.draw") << "at most two frames are made up for";
}

TEST_F(FormStackTest, AnAsynchronousChangeRunsOnlyTheBodiesOnTheWorker) {
    Open({a});
    b->onInit = [&] {
        EXPECT_FALSE(IApplication::CheckUiThread());
        b->SetSoftLabel("left", "right");
        // Keeps the worker busy during the ten frames counted below. "B.init" was recorded before
        // the body began, so it is in their text although the init has not returned yet.
        JThread::Sleep(200);
        return true;
    };
    int loadingFrames = 0;
    // Stands in for the drawing of the forms while the change is under way: it is called once in
    // each of the ten frames, and none of them contains a draw of A or B.
    forms.SetAsyncMethod([&](Graphics&, std::int64_t) { ++loadingFrames; });
    forms.ChangeCurrentForm(b, true);
    EXPECT_EQ(Frames(10), "A.finish B.init");
    EXPECT_EQ(forms.GetTargetFps(), 120);
    EXPECT_EQ(loadingFrames, 10);

    // Gives the worker time to return. After that b is updated and drawn as usual, and the label
    // that it set on the worker is the one shown.
    Frames(40);
    EXPECT_EQ(Frames(), "B.update B.draw");
    EXPECT_EQ(Canvas::GetInstance().GetSoftLabelL(), "left");
}

TEST_F(FormStackTest, AFailureOnTheWorkerIsThrownOnTheMainThread) {
    Open({a});
    b->onInit = []() -> bool { throw std::runtime_error("no such picture"); };
    forms.ChangeCurrentForm(b, true);
    forms.Execute();
    ASSERT_TRUE(IApplication::Wait([&] { return !forms.IsFormChanging(); }, 1, 1000));
    // From here the init would succeed, so an exception from the next Execute() can only be the
    // one kept from the worker.
    b->onInit = [] { return true; };
    EXPECT_THROW(forms.Execute(), std::runtime_error);
}

TEST_F(FormStackTest, TheSaveLockIsReleasedOnEveryWayOutOfAFrame) {
    // A local object that the update below refers to. Constructing it is all the test does to have
    // the frames lock and unlock it.
    CountingRecorder recorder;
    a->onUpdate = [&] {
        EXPECT_GT(recorder.depth, 0);
        return true;
    };
    Open({a});
    EXPECT_EQ(recorder.flushes, 1);

    // The second way out is an exception. The depth must return to 0 while the flush count stays
    // at 1, so the lock has to be released by ordinary unlocks and not by a forced one.
    a->onUpdate = []() -> bool { throw std::runtime_error("broken"); };
    EXPECT_THROW(forms.Execute(), std::runtime_error);
    EXPECT_EQ(recorder.depth, 0);
    EXPECT_EQ(recorder.flushes, 1) << "a failed update must not be saved";

    // The third way out: the player answers Yes, and the game ends during the frame.
    driver.Prompts().dialogAnswers = {engine::DialogAnswer::Yes};
    forms.ShowTerminationDialog();
    Frames();
    EXPECT_EQ(recorder.depth, 0);
}

TEST_F(FormStackTest, AnUnconsumedBackKeyAsksBeforeEndingTheGame) {
    Open({a, b});
    Frames(2);  // the window has been seen
    forms.ProcessBackKey();
    EXPECT_FALSE(forms.CheckShowTerminationDialog()) << "a window consumes the key";

    b->Pop();
    // The answers are used in order: the first question gets No and the game goes on, the second
    // gets Yes.
    driver.Prompts().dialogAnswers = {engine::DialogAnswer::No, engine::DialogAnswer::Yes};
    forms.ProcessBackKey();
    // The forms paint once more before the question, and run no step; the question comes in the next frame.
    EXPECT_EQ(Frames(), "B.finish A.draw");
    // The question was answered No at the start of this frame, so the update and the draw follow
    // as usual.
    EXPECT_EQ(Frames(), "A.update A.draw");
    forms.ProcessBackKey();
    EXPECT_EQ(Frames(), "A.draw");
    // The question was answered Yes: the form gets the exit event, and nothing is updated or drawn
    // any more.
    EXPECT_EQ(Frames(), "A.exit");
    // A form pushed after the exit gets no init and does not stay. The remaining form is finished
    // and the stack ends up empty.
    forms.Push(c);
    EXPECT_EQ(Frames(), "A.finish");
    EXPECT_EQ(forms.GetFormsNum(), 0);
}

// The device speaks English here: the question must still answer in the game's language.
TEST_F(FormStackTest, TheQuitQuestionsButtonsSpeakTheGamesLanguage) {
    Open({a});
    Frames(2);
    Language::SetTranslateEnable(true);
    for (const auto& [language, buttons] :
         {std::pair{Language::JAPANESE, "はい,いいえ"}, {Language::ENGLISH, "Yes,No"}}) {
        Config::LANGUAGE = language;
        Language::InitStaticFields();
        // Answering No keeps the game running for the second language.
        driver.Prompts().dialogAnswers = {engine::DialogAnswer::No};
        forms.ProcessBackKey();
        // Two frames, because the forms paint once more before the question appears.
        Frames(2);
        // Has to stop the test here when there was no dialog, since the next line reads the last
        // one.
        ASSERT_FALSE(driver.Prompts().dialogs.empty());
        EXPECT_EQ(driver.Prompts().dialogs.back().buttons, buttons);
    }
}

// A window counts as seen once the screen has shown it for two paints; the forms under it were seen before.
TEST_F(FormStackTest, AWindowIsSeenOnceItHasBeenShownForTwoPaints) {
    Open({a});
    Frames(2);
    forms.Push(b);
    EXPECT_FALSE(forms.IsSeen(*b)) << "before it came up";
    Frames();
    EXPECT_FALSE(forms.IsSeen(*b)) << "after one paint";
    // The new window on top does not take away that the form beneath it has been seen.
    EXPECT_TRUE(forms.IsSeen(*a));
    Frames();
    EXPECT_TRUE(forms.IsSeen(*b));
    forms.ProcessBackKey();
    EXPECT_FALSE(forms.CheckShowTerminationDialog()) << "the window takes the back key";
}

// A window that comes up by itself takes no key before the player can have seen it: the frame's keys and the back key
// go to the form that they saw under it. A window that comes up in answer to a press takes the keys at once.
TEST_F(FormStackTest, AWindowThatComesUpByItselfLeavesTheKeysToTheFormSeenUnderIt) {
    Open({a});
    Frames(2);
    driver.Prompts().dialogAnswers = {engine::DialogAnswer::No};
    for (const bool asked : {false, true}) {
        // Notes a press before the push, which makes the window count as an answer to it. The
        // first pass leaves this out.
        if (asked) FormManagerBase::NoteInput();
        forms.Push(b);
        const std::string frame = Frames();
        EXPECT_EQ(frame.find("A.keys") != std::string::npos, !asked) << frame;
        forms.ProcessBackKey();
        // The back key that passes over the window reaches A, which does not consume it, and so
        // the question about quitting comes up. That happens in the first pass alone, so one No is
        // enough for both.
        EXPECT_EQ(forms.CheckShowTerminationDialog(), !asked) << "asked for: " << asked;
        Frames(2);
        EXPECT_EQ(Frames().find("A.keys"), std::string::npos) << "once seen, the window takes the keys";
        forms.ProcessBackKey();
        EXPECT_FALSE(forms.CheckShowTerminationDialog()) << "asked for: " << asked;
        b->Pop();
        // Lets b finish and A be shown again before the next pass pushes the same window.
        Frames(2);
    }
}

// A window that came up by itself and leaves the keys to the form under it for a moment to be taken in takes them
// once the moment is over, though the clock was set back meanwhile, as when the computer's time is corrected: the
// moment does not last for as long as the clock went back.
TEST_F(FormStackTest, AWindowsMomentToBeTakenInEndsThoughTheClockIsSetBack) {
    Open({a});
    Frames(2);
    b->SetTakeInMillis(500);
    forms.Push(b);
    // More frames than the two paints after which a window counts as seen, so what still keeps the
    // keys from it is the 500 ms alone.
    Frames(3);
    ASSERT_NE(Frames().find("A.keys"), std::string::npos) << "the window took the keys before its moment";
    // Sets the clock back by an hour, 3,600,000 ms. A plain comparison with the time at which the
    // window came up would hold the keys back for that long as well.
    engine::Clock::UseManual(engine::Clock::UtcMillis() - 60 * 60 * 1000);
    Frames(12);
    EXPECT_EQ(Frames().find("A.keys"), std::string::npos) << "the keys still pass over the window";
}

TEST_F(FormStackTest, AnotherThreadHoldsTheFrameStepBetweenUpdates) {
    Open({a});
    std::int64_t heldUp = 0;
    const JThread saver = JThread::Run([&] {
        EXPECT_TRUE(forms.WaitLateUpdate());
        forms.LockUpdate();
        // The lock nests: the inner unlock returns 0, and the outer one lets the frame step go on
        // and returns how long it was held up.
        forms.LockUpdate();
        JThread::Sleep(300);
        EXPECT_EQ(forms.UnlockUpdate(), 0);
        heldUp = forms.UnlockUpdate();

        // A change to the stack from another thread is put between these two calls, while the main
        // thread goes on running frames.
        forms.BeginSynchronize();
        forms.Push(b);
        forms.EndSynchronize();
    });
    Frames(5);
    // The join has to come before heldUp and the top form are read, since the other thread writes
    // both.
    saver.Join();
    // Less than the 300 ms slept, because the main thread may reach the lock some time after it
    // was taken.
    EXPECT_GE(heldUp, 200);
    EXPECT_EQ(forms.GetTopForm(), b);
}

// Puts a space before its name even when nothing was recorded yet, so a frame in which a panel is
// alone gives " g" and not "g".
class Panel : public UIComponent {
public:
    explicit Panel(const String& name) : UIComponent(name) {}
    void OnDraw(Graphics& /*g*/, float /*x*/, float /*y*/, float /*width*/, float /*height*/) override {
        calls += " " + Name.ToUtf8();
    }
};

// A type of its own, so that a search for Panel that accepts derived types can be told from one
// that wants the exact type.
class FancyPanel : public Panel {
    using Panel::Panel;
};

TEST_F(FormStackTest, FloatingComponentsAreDrawnLastAndFoundFromEveryForm) {
    const auto fixed = a->AddComponent(MakeRef<Panel>("fixed"));
    const auto floating = fixed->AddComponent(MakeRef<FancyPanel>("floating"), DisplayModes::Float, 0);
    Open({a, b});
    // The floating panel is drawn after B although it hangs under a component of A. The fixed one
    // does not appear, because a Probe draws no components.
    EXPECT_EQ(Frames(), "B.update A.draw B.draw floating");
    // From b just the floating panel can be found. The template search accepts it as a kind of
    // Panel; the search by typeid below does not, since its exact type is FancyPanel.
    EXPECT_EQ(b->GetComponent<Panel>(), floating);
    EXPECT_FALSE(b->GetComponent("fixed"));
    EXPECT_FALSE(b->GetComponent(typeid(Panel)));
    EXPECT_EQ(a->GetComponents<Panel>().Size(), 2);

    // The panel was added to the fixed one, yet its removal through the form reaches it there and
    // disposes of it.
    a->RemoveComponent(floating);
    EXPECT_TRUE(floating->IsDispose);
    EXPECT_EQ(Frames(), "B.update A.draw B.draw");
}

// Counts what reaches it. Its drawing registers a touch area with its own letter.
class Gauge : public Panel {
public:
    using Panel::Panel;

    void OnPreUpdate() override { ++preUpdates; }
    void OnUpdate() override { ++updates; }
    void OnDraw(Graphics& g, float x, float y, float width, float height) override {
        Panel::OnDraw(g, x, y, width, height);
        // Keeps the value that held during the drawing, which can differ from the one that the
        // component has before and after it.
        enabledInDraw = Enable;
        SurfaceManagerBase::CurrentSurface()->AddTouchComponent(Name[0], 0, 0, 10, 10);
    }
    // The type needs its namespace here, because the component has a member of the same name that
    // hides it.
    void OnStaticRender(Graphics& /*g*/, brix::Offscreen& /*offscreen*/) override { ++staticRenders; }
    // Records whether the drawing target still exists at this moment, which shows that the hook
    // runs before the target is released.
    void OnDispose() override { targetAtDispose = Offscreen.GetObject() != nullptr; }

    int preUpdates = 0;
    int updates = 0;
    bool enabledInDraw = false;
    int staticRenders = 0;
    bool targetAtDispose = false;
};

// A form that updates and draws its components, as an application's own would.
class ComponentTest : public FormStackTest {
protected:
    ComponentTest() {
        host->onUpdate = [this] { host->UpdateComponents(); };
        // While `drawing` is false the host is still drawn but its components are not, which
        // separates being enabled from having been drawn.
        host->onDraw = [this](Graphics& g) {
            if (drawing) host->DrawComponents(g);
        };
        forms.Push(host);
        Frames();
    }

    Ref<test::RecordingForm> host = MakeRef<test::RecordingForm>();
    bool drawing = true;
};

TEST_F(ComponentTest, AComponentUpdatesOnceEnabledAndDrawnAndDrawsNothingWhenTransparent) {
    drawing = false;
    const auto gauge = host->AddComponent(MakeRef<Gauge>("g"));
    Frames();
    gauge->Enable = true;
    Frames();
    EXPECT_EQ(gauge->updates, 0);
    // The early update ran in both frames, before and after the component was enabled; the
    // ordinary update in neither, since nothing had been drawn yet.
    EXPECT_EQ(gauge->preUpdates, 2);

    drawing = true;
    const auto clear = host->AddComponent(MakeRef<Gauge>("clear"));
    clear->AddComponent(MakeRef<Panel>("child"));
    clear->Enable = true;
    // With an alpha of 0 neither the component nor its child draws, as the lone " g" shows, but
    // its update runs all the same.
    clear->Alpha = 0;
    EXPECT_EQ(Frames(), " g");
    EXPECT_EQ(gauge->updates, 1) << "at its first draw";
    EXPECT_EQ(clear->updates, 1);
    Frames(2);
    EXPECT_EQ(gauge->updates, 3);
}

TEST_F(ComponentTest, OnlyTheTopFormsComponentsTakeTouches) {
    const auto gauge = host->AddComponent(MakeRef<Gauge>("g"));
    gauge->Enable = true;
    Frames();
    EXPECT_TRUE(gauge->enabledInDraw);
    EXPECT_TRUE(view.GetComponentId('g'));

    forms.Push(b);
    EXPECT_EQ(Frames(), "B.init B.update g B.draw");
    // The covered form still draws the gauge, but with Enable switched off for the time of the
    // drawing and back on afterwards. Its touch area is gone as well.
    EXPECT_FALSE(gauge->enabledInDraw);
    EXPECT_FALSE(view.GetComponentId('g'));
    EXPECT_TRUE(gauge->Enable);
}

TEST_F(ComponentTest, LeavingTheLastContainerDisposesUnlessKept) {
    const auto gauge = host->AddComponent(MakeRef<Gauge>("g"));
    gauge->Offscreen.SetEnable(true);
    const auto kept = host->AddComponent(MakeRef<Gauge>("kept"));
    const auto child = kept->AddComponent(MakeRef<Gauge>("child"));
    // A kept component outlives its removal together with its children, until
    // RemoveKeepComponents() disposes of them all.
    kept->SetKeep(true);
    EXPECT_TRUE(gauge->Offscreen.GetObject());

    host->RemoveComponent(gauge);
    host->RemoveComponent(kept);
    EXPECT_TRUE(gauge->IsDispose);
    EXPECT_TRUE(gauge->targetAtDispose);
    EXPECT_FALSE(gauge->Offscreen.GetObject());
    EXPECT_FALSE(kept->IsDispose);
    EXPECT_TRUE(host->Components.IsEmpty());
    EXPECT_EQ(kept->GetComponent("child"), child);

    UIComponent::RemoveKeepComponents();
    EXPECT_TRUE(kept->IsDispose);
    EXPECT_TRUE(child->IsDispose);
}

TEST_F(ComponentTest, ANarrowRefreshDoesNotCancelAPendingFullOne) {
    const auto gauge = host->AddComponent(MakeRef<Gauge>("g"));
    gauge->SetPosition(0, 0, 40, 30);
    gauge->Offscreen.SetEnable(true);
    // Lets the first renders pass, so that the counts below come from the refreshes alone.
    Frames(3);
    const auto staticsAfter = [&](std::initializer_list<bool> dynamicsOnly) {
        const int before = gauge->staticRenders;
        for (const bool each : dynamicsOnly) gauge->Refresh(each);
        Frames();
        return gauge->staticRenders - before;
    };
    // False asks for a full refresh, true for the dynamic part alone. One full request among the
    // two is enough for one static render, whichever comes first.
    EXPECT_EQ(staticsAfter({false, true}), 1);
    EXPECT_EQ(staticsAfter({true}), 0);
    EXPECT_EQ(staticsAfter({true, false}), 1);
}

}  // namespace
}  // namespace brix

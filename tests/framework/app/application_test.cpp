/*
 * Runs a small recording application frame by frame and checks its timing, layout, life cycle,
 * input shortcuts, worker threads and error reports. Launch or driver.Start creates the
 * application, driver.Step advances it, and the test then reads what the form, the prompts, the
 * screen or the console recorded. Settings that must hold from the start go into
 * TestApplication::configure or onCreate before the launch. Config, ServiceHooks, the console
 * observer and the engine are shared by the whole process, so hooks that point at a test's local
 * variables are taken out again before those variables go.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/keys.h"
#include "engine/screen.h"
#include "engine/url_opener.h"
#include "framework/app/config.h"
#include "framework/app/dialog.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/canvas.h"
#include "framework/i18n/language.h"
#include "framework/services/service_hooks.h"
#include "support/released_media.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Application = ApplicationTest;

// The form shows red where its button is and blue around it, so one pixel tells both the layout
// and whether the form was painted at all.
constexpr engine::Color RED{255, 0, 0, 255};
constexpr engine::Color BLUE{0, 0, 255, 255};

TEST_F(Application, UpdatesAndPaintsItsFormTwentyTimesASecond) {
    TestApplication& app = Launch();
    int updates = 0;
    app.form->onUpdate = [&] { ++updates; };
    const std::int64_t start = JSystem::CurrentTimeMillis();
    driver.Step(40);

    EXPECT_EQ(updates, 40);
    // Forty steps in 2,000 ms make 50 ms a frame on the clock the application reads. The frame
    // counts in the tests of held buttons are worked out from this.
    EXPECT_EQ(JSystem::CurrentTimeMillis() - start, 2000);
    EXPECT_EQ(driver.Screenshot().At(300, 150), RED);
    EXPECT_EQ(driver.Screenshot().At(299, 150), BLUE);
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(Application, LaysItselfOutAgainWhenTheWindowIsResized) {
    TestApplication& app = Launch();
    EXPECT_TRUE(app.IsSide());
    driver.Resize(480, 720);

    EXPECT_FALSE(app.IsSide());
    EXPECT_EQ(app.GetScaleRatio(), 200);
    EXPECT_EQ(driver.Screenshot().At(200, 100), RED);
    EXPECT_EQ(driver.Screenshot().At(479, 719), BLUE);
    // The click is given in window pixels. It reaches the button only if touches are read with the
    // new layout too, not just the painting.
    driver.Click({200, 100});
    EXPECT_EQ(app.touches.back().component->id, RecordingForm::BUTTON);
}

TEST_F(Application, TakesOrientationsAsCodesOrDegrees) {
    TestApplication& app = Launch();
    using engine::Orientation;
    // Codes and degrees share one parameter, so 1 and 90 mean the same turn. 45 is neither and
    // falls to automatic rotation; it must stay last, because the checks after the loop read the
    // state it leaves.
    for (const auto& [asked, orientation] : {std::pair{0, Orientation::Portrait},
                                             {1, Orientation::LandscapeRight},
                                             {90, Orientation::LandscapeRight},
                                             {180, Orientation::PortraitUpsideDown},
                                             {3, Orientation::LandscapeLeft},
                                             {270, Orientation::LandscapeLeft},
                                             {45, Orientation::AutoRotation}}) {
        app.SetOrientation(asked);
        EXPECT_EQ(engine::screen::GetRequestedOrientation(), orientation) << asked;
    }
    EXPECT_TRUE(app.IsAutoOrientation());
    EXPECT_EQ(app.GetOrientation(), ApplicationScreen::ORIENTATION_LANDSCAPE_LEFT) << "a wide window";
    app.ResetOrientation();
    EXPECT_EQ(engine::screen::GetRequestedOrientation(), Orientation::LandscapeLeft) << "as the window began";
}

// A screen whose height changes in the first frames has had its bars come or go, and touches are read
// against the new height; later changes are the player's own.
TEST_F(Application, NotesAHeightThatSettlesOnlyInItsFirstFrames) {
    TestApplication& app = Launch();
    ASSERT_LT(app.GetTotalFrames(), 19);
    driver.Resize(1280, 700);
    driver.Step();
    EXPECT_TRUE(app.TouchOffset);

    // The flag is cleared by hand, so that a true value at the end could come only from the second
    // resize. Twenty more frames put the count past the 19 asserted above, however many Launch has
    // used.
    app.TouchOffset = false;
    driver.Step(20);
    driver.Resize(1280, 680);
    driver.Step();
    EXPECT_FALSE(app.TouchOffset);
}

TEST_F(Application, ChangesItsResolutionUntilTheWindowIsResized) {
    TestApplication& app = Launch();
    EXPECT_FLOAT_EQ(app.GetHalfResolutionScaleRatio(), 200.0F / 3);
    // The 90 asked for is held to the maximum of 75: a width of 1280 becomes 960, and the scale of
    // 200 becomes 150. GetWidth2 goes on giving the window's own 1280.
    app.resolutionScaleMax_ = 75;
    app.SetResolutionScaleRatio(90);
    app.SetScaleRatio(200);
    driver.Step(12);
    EXPECT_EQ(driver.Screenshot().width, 960);
    EXPECT_EQ(app.GetWidth(), 960);
    EXPECT_EQ(app.GetWidth2(), 1280);
    EXPECT_EQ(app.GetScaleRatio(), 150);
    EXPECT_EQ(app.GetScaleRatio(true), 225);

    driver.Resize(800, 600);
    // The window's full width is back. With 75 percent still in force, GetWidth would give 600.
    EXPECT_EQ(app.GetWidth(), 800);
    EXPECT_EQ(app.GetWidth2(), 800);
}

TEST_F(Application, SuspendsAndResumesItsFormsFromTheTopDown) {
    TestApplication& app = Launch();
    const auto top = MakeRef<RecordingForm>();
    top->name = "top";
    app.GetFormManager()->Push(top);
    // The pushed form needs a step to take its place on the stack before the pause goes through
    // the forms.
    driver.Step();

    app.HandlePause(true);
    app.HandlePause(false);
    EXPECT_THAT(app.lifeCycle,
                ElementsAre("hidden", "top suspend", "form suspend", "shown", "top resume", "form resume"));
}

TEST_F(Application, StandsStillWithoutTheFocus) {
    TestApplication& app = Launch();
    int updates = 0;
    app.form->onUpdate = [&] { ++updates; };
    app.HandleFocus(false);
    driver.Step(3);
    EXPECT_EQ(updates, 0);
    app.HandleFocus(true);
    driver.Step(3);
    // Three updates and not six: the frames passed without the focus are dropped, not made up for
    // later.
    EXPECT_EQ(updates, 3);
}

TEST_F(Application, SendsQueuedRequestsInTheBackgroundAfterAResumeAndThenSaves) {
    struct Service : ServiceHooks {
        bool IsLoggedIn() const override { return true; }
        int GetAsyncConnectNum() const override { return 1; }
        // Each hook records a different word according to the thread it runs on, so the one list
        // at the end proves the order and the threads together. "main" or "worker" in it would
        // mean that a call came on the wrong thread.
        void ExecuteAsyncConnects() override { calls.emplace_back(MainThread::CheckUiThread() ? "main" : "connect"); }
        void Save() override { calls.emplace_back(MainThread::CheckUiThread() ? "save" : "worker"); }
        std::vector<std::string> calls;
    } service;
    ServiceHooks::Install(&service);
    // ServiceHooks is handed a pointer to a local object. This guard is declared after the object
    // and so runs before it is destroyed, also when an assertion leaves the test early.
    const ScopeExit uninstall([] { ServiceHooks::Install(nullptr); });
    TestApplication& app = Launch();

    app.HandlePause(false);
    app.StartAsyncConnectThread();
    driver.Step(2);
    // There is one round only, although the explicit start follows a resume and GetAsyncConnectNum
    // still answers 1 after the requests were sent.
    EXPECT_THAT(service.calls, ElementsAre("connect", "save"));
}

TEST_F(Application, EndsWhenItsLastFormHasGoneUnlessToldNotTo) {
    TestApplication& app = Launch();
    IApplication::TerminateCheckEnable = false;
    app.form->Pop();
    driver.Step(3);
    EXPECT_TRUE(driver.IsRunning());

    // The form is already gone, so the first step with the check enabled finds nothing left to
    // show and ends the application. JThread::abort_ is raised with it, which tells workers to
    // stop.
    IApplication::TerminateCheckEnable = true;
    driver.Step();
    EXPECT_FALSE(driver.IsRunning());
    EXPECT_TRUE(JThread::abort_);
}

TEST_F(Application, AsksBeforeEscapeEndsIt) {
    TestApplication& app = Launch();
    // The answers are used up in order, one for each Escape: the first prompt is refused and the
    // second accepted.
    driver.Prompts().dialogAnswers = {engine::DialogAnswer::No, engine::DialogAnswer::Yes};
    driver.Press(engine::key::ESCAPE);
    EXPECT_TRUE(driver.IsRunning());
    driver.Press(engine::key::ESCAPE);
    EXPECT_FALSE(driver.IsRunning());
    driver.Stop();
    // The refused prompt leaves no entry. The list is read after Stop, when the whole ending has
    // been recorded.
    EXPECT_THAT(app.lifeCycle, ElementsAre("exit", "destroy"));
}

TEST_F(Application, GivesABrowserThreeUpdatesToOpenBeforeItQuits) {
    TestApplication& app = Launch();
    app.form->onUpdate = [&] {
        Canvas::OpenBrowser("https://example.test/");
        app.form->Pop();
    };
    driver.Step(3);
    // After three steps the application is marked as ending but still runs, and the fourth step
    // ends it. Ending at once would leave the browser no time to open.
    EXPECT_TRUE(app.IsTermination());
    EXPECT_TRUE(driver.IsRunning());
    driver.Step();
    EXPECT_FALSE(driver.IsRunning());
}

// The fast loader serves workers in the idle rest of a frame, which the player need not wait for.
TEST_F(Application, ShowsTheFrameBeforeServingWorkersInTheRestOfIt) {
    TestApplication& app = Launch();
    std::vector<std::string> order;
    JThread worker;
    app.form->onDraw = [&](Graphics&) {
        // A paint that comes while the worker still waits must not start a second one, which would
        // add another "drawn" to the list.
        if (worker.IsAlive()) return;
        order.emplace_back("drawn");
        // The worker passes its entry to the main thread instead of writing it itself, so the list
        // is filled from one thread and needs no lock.
        worker = JThread::Run([&] { app.RunOnUiThread([&] { order.emplace_back("served"); }); });
    };
    engine::Engine::Get().onFrameShown = [&] { order.emplace_back("shown"); };
    driver.StepUntil([&] { return !order.empty() && order.back() == "served"; }, 3);
    // The engine outlives this test, and the callback refers to the local list, so it is cleared
    // before the test returns.
    engine::Engine::Get().onFrameShown = nullptr;
    worker.Join();

    EXPECT_THAT(order, ElementsAre("drawn", "shown", "served"));
}

TEST_F(Application, StopsOnASignalWhileAWorkerWaitsForTheMainThread) {
    // Without the fast loader nothing serves the worker after the paint.
    TestApplication::configure = [] { Config::FAST_LOADER = false; };
    TestApplication app;
    bool ran = false;
    bool unwound = false;
    JThread worker;
    app.form->onDraw = [&](Graphics&) {
        worker = JThread::Run([&] {
            // The guard's note is made only when the worker's function is left. As the call below
            // is never served, it shows that the wait was broken off and the stack unwound.
            const ScopeExit note([&] { unwound = true; });
            app.RunOnUiThread([&] { ran = true; });
        });
        // The pause gives the worker time to start waiting before the signal comes. raise returns
        // only after the handler has run, so the stop is already asked for when this paint ends.
        JThread::Sleep(1);
        std::raise(SIGTERM);
    };
    engine::Engine::Get().Run(app);

    EXPECT_TRUE(unwound);
    EXPECT_FALSE(worker.IsAlive());
    // A result of 0 means that the abandoned call is no longer queued. Otherwise it would run
    // here, with references to a worker's function that has ended.
    EXPECT_EQ(app.ExecuteUIMethods(), 0);
    EXPECT_FALSE(ran);
    EXPECT_EQ(driver.ErrorCount(), 0);
}

TEST_F(Application, StopsInTheMiddleOfAnAsynchronousFormChange) {
    struct EndlessLoader : RecordingForm {
        bool Init() override {
            // Init never returns, so the only way out is for RunOnUiThread to throw when the
            // application stops. It must therefore run on a worker, as on the main thread it would
            // hold up the very first step.
            for (;;) MainThread::RunOnUiThread([this] { ++steps; });
        }
        int steps = 0;
    };
    TestApplication& app = Launch();
    const auto loader = MakeRef<EndlessLoader>();
    app.GetFormManager()->ChangeCurrentForm(loader, true);
    driver.Step(5);
    EXPECT_GT(loader->steps, 5);
    driver.Stop();
    EXPECT_EQ(app.lifeCycle.back(), "destroy");
    // Breaking the loader off is a normal end and must not be counted as an error.
    EXPECT_EQ(driver.ErrorCount(), 0);
}

// The end of one application stops its workers; the next one in the same process keeps its own.
TEST(ApplicationAfterAnother, RunsItsWorkersToTheirEnd) {
    // The first end raises the static JThread::abort_. If the second start left it raised, that
    // run's worker would be stopped in its sleep, woke would stay false and the ten steps would
    // run out.
    for (int run = 0; run < 2; ++run) {
        // The folder is declared before the driver and so is removed after it, when nothing uses
        // the files any more.
        TempFolder folder;
        lab::Driver driver({.dataFolder = folder.Path()});
        driver.Start<TestApplication>();
        driver.Step();
        std::atomic<bool> woke = false;
        const JThread worker = JThread::Run([&] {
            JThread::Sleep(20);
            woke = true;
        });
        EXPECT_TRUE(driver.StepUntil([&] { return woke.load(); }, 10)) << "application " << run + 1;
        worker.Join();
        driver.Stop();
    }
}

// The maker's picture comes before the first form only on the desktop type, fades in from its own corner colour, and
// holds the game back for three seconds.
TEST(ApplicationSplash, ComesBeforeTheFirstFormOnlyOnTheDesktopType) {
    // On the desktop type only a splash of 0 turns the picture off, and -1 shows it just as 1
    // does. On the other type the setting makes no difference.
    const struct {
        int type;
        int splash;
        bool shown;
    } cases[] = {{Config::APPLITYPE_STEAM, -1, true},
                 {Config::APPLITYPE_STEAM, 1, true},
                 {Config::APPLITYPE_STEAM, 0, false},
                 {Config::APPLITYPE_ANDROID, -1, false},
                 {Config::APPLITYPE_ANDROID, 1, false}};
    const ScopeExit forget([] { TestApplication::configure = nullptr; });
    for (const auto& [type, splash, shown] : cases) {
        // Declared first in the loop body, this runs last, after the driver and its folder have
        // gone.
        const ScopeExit release(&ReleaseMedia);
        TestApplication::configure = [type = type, splash = splash] {
            Config::APPLI_TYPE = type;
            Config::SPLASH = splash;
        };
        TempFolder folder;
        lab::Driver driver({.dataFolder = folder.Path(), .width = 480, .height = 480});
        TestApplication& app = driver.Start<TestApplication>();
        int updates = 0;
        app.form->onUpdate = [&] { ++updates; };
        driver.Step();
        const std::int64_t start = JSystem::CurrentTimeMillis();
        const engine::Bitmap first = driver.Screenshot();
        EXPECT_EQ(updates, shown ? 0 : 1) << type << " " << splash;
        // Before the fade the frame has one colour, equal at centre and corner, and that colour is
        // not the form's blue. Without the splash the corner is already blue, so the whole
        // condition is false.
        EXPECT_EQ(first.At(240, 240) == first.At(0, 0) && first.At(0, 0) != BLUE, shown) << type << " " << splash;
        if (shown) {
            driver.StepUntil([&] { return JSystem::CurrentTimeMillis() - start >= 1000; });
            EXPECT_NE(driver.Screenshot().At(240, 240), first.At(0, 0)) << "the picture has faded in";
            // The picture runs with a VSync count of 0, and a count other than 0 marks its end.
            // Waiting for that lets the test measure the length instead of assuming a number of
            // frames.
            ASSERT_TRUE(driver.StepUntil([] { return engine::Engine::Get().GetVSyncCount() != 0; }, 200));
            EXPECT_NEAR(JSystem::CurrentTimeMillis() - start, 3000, 50) << "ended and gave the pace back";
            EXPECT_EQ(updates, 0);
            driver.Step();
            EXPECT_EQ(updates, 1);
        }
        driver.Stop();
    }
}

TEST_F(Application, TranslatesOnlyWhileEnglishIsOffered) {
    TestApplication::configure = [] { Config::LANG_EN_ENABLE = false; };
    Launch();
    // TRANSLATE itself stays on, so the refusal in the next check can come only from English not
    // being offered.
    EXPECT_TRUE(Config::TRANSLATE);
    EXPECT_FALSE(Language::TranslateEnable());
}

// Holding the controller's L on the title for more than four seconds, while the left soft key offers the site, opens
// the support form, once.
TEST_F(Application, HoldingLOnTheTitleOpensTheSupportForm) {
    struct Support final : ServiceHooks {
        Ref<FormBase> CreateSupportForm() override {
            ++made;
            return MakeRef<RecordingForm>();
        }
        int made = 0;
    } service;
    ServiceHooks::Install(&service);
    const ScopeExit uninstall([] { ServiceHooks::Install(nullptr); });
    struct Title final : RecordingForm {
        // The title is recognised by this type name, which is why a plain RecordingForm would not
        // do here.
        String GetTypeName() const override { return "TitleForm"; }
    };
    TestApplication& app = Launch();
    const auto title = MakeRef<Title>();
    app.GetFormManager()->Push(title);
    driver.Step();
    constexpr int L_BUTTON = engine::key::JOYSTICK_BUTTON_0 + 4;
    // The first frame that sees the button starts the time at 0, so frame 82 is at 81 * 50 = 4,050
    // ms, just over the limit. Only the missing site label keeps the form closed.
    driver.Press(L_BUTTON, 82);
    EXPECT_EQ(service.made, 0) << "without the site on offer";

    Canvas::GetInstance().SetSoftLabel("ｻｲﾄ", "");
    Canvas::GetInstance().UpdateSoftLabel();
    driver.Press(L_BUTTON, 81);  // 4,000 ms from the first frame that saw it held
    // 81 and 2 frames together would pass the limit if the release between them did not reset the
    // time.
    driver.Press(L_BUTTON, 2);
    EXPECT_EQ(service.made, 0) << "a release starts the time again";
    driver.Press(L_BUTTON, 82);
    EXPECT_EQ(service.made, 1);
    EXPECT_NE(FormManagerBase::FindTopForm(), title);
}

// The warning is for developers, and only for a quality above the plainest.
TEST_F(Application, ADebugBuildWarnsOfAQualityThatMaySlowOldDevices) {
    std::vector<std::string> toasts;
    engine::console::SetObserver([&](engine::console::Level, std::string_view line) {
        if (line.starts_with("[Toast] Quality")) toasts.emplace_back(line);
    });
    // The observer writes to the local list, so it is removed before the list is destroyed.
    const ScopeExit unobserve([] { engine::console::SetObserver(nullptr); });
    // The level is set before the launch, because the warning is given while the application
    // starts.
    engine::Engine::Get().SetQualityLevel(1);
    TestApplication::configure = [] { Config::DEBUG = true; };
    Launch();
    EXPECT_THAT(toasts,
                testing::ElementsAre("[Toast] Quality Settings が Fine の為、古い端末で速度低下の恐れがあります。"
                                     "Plain, Fine を推奨します。"));
}

TEST_F(Application, NoQualityWarningAtThePlainestQualityOrOutsideADebugBuild) {
    std::vector<std::string> toasts;
    engine::console::SetObserver([&](engine::console::Level, std::string_view line) {
        if (line.starts_with("[Toast] Quality")) toasts.emplace_back(line);
    });
    const ScopeExit unobserve([] { engine::console::SetObserver(nullptr); });
    engine::Engine::Get().SetQualityLevel(5);
    // A level of 5 is brought down to 1, the highest there is. That is the level that warns in the
    // test above, so here the silence comes from DEBUG not being set.
    EXPECT_EQ(engine::Engine::Get().GetQualityLevel(), 1);
    Launch();
    EXPECT_TRUE(toasts.empty());
}

// In a debug build a trigger that has no key of its own is a shortcut once held for more than 400 ms: ZL, with one
// form open that is not the title, clicks the first key once; ZR skips ahead until it is let go.
TEST_F(Application, DebugBuildsTakeHeldTriggersAsShortcuts) {
    TestApplication::configure = [] { Config::DEBUG = true; };
    TestApplication& app = Launch();
    Canvas& canvas = Canvas::GetInstance();
    // With NONE for both, neither trigger has a key of its own, and a held trigger can count as a
    // shortcut.
    canvas.SetJoystickKeyCode(engine::key::NONE, engine::key::NONE);
    int clicks = 0;
    // This counts the updates that see the key down, so a click that lasted two frames would give
    // 2.
    app.form->onUpdate = [&] { clicks += (canvas.GetKeyState() & Canvas::KEY_0) != 0 ? 1 : 0; };
    const auto hold = [&](engine::Axis trigger, int frames) {
        driver.Send(engine::AxisInput{.axis = trigger, .value = 1});
        driver.Step(frames);
    };
    const auto release = [&](engine::Axis trigger) {
        driver.Send(engine::AxisInput{.axis = trigger, .value = 0});
        driver.Step();
    };

    hold(engine::Axis::LeftTrigger, 9);  // 400 ms from the first frame that saw it held
    EXPECT_EQ(clicks, 0);
    // The tenth frame is at 450 ms and makes the click. The eleventh would click again if the time
    // did not start anew.
    driver.Step(2);
    EXPECT_EQ(clicks, 1) << "and the hold starts again";
    release(engine::Axis::LeftTrigger);

    hold(engine::Axis::RightTrigger, 9);
    EXPECT_FALSE(canvas.joystickSkip_);
    // The tenth frame held, at 450 ms, is the first one over the limit.
    driver.Step();
    EXPECT_TRUE(canvas.joystickSkip_);
    release(engine::Axis::RightTrigger);
    EXPECT_FALSE(canvas.joystickSkip_);
    EXPECT_EQ(canvas.inputGuardJoystickAppFrame_, app.GetTotalFrames() - 1) << "set before the frame was counted";
}

// Lines of standard error while it lives, with those of the log that --verbose adds, where the support reads the
// error's own text.
class StandardError {
public:
    StandardError() {
        // Info lines go to log and those of every other level to lines. The observer holds this
        // object's address, which is why the class cannot be copied and why its destructor removes
        // the observer.
        engine::console::SetObserver([this](engine::console::Level level, std::string_view line) {
            (level == engine::console::Level::Info ? log : lines).emplace_back(line);
        });
    }
    ~StandardError() { engine::console::SetObserver(nullptr); }
    StandardError(const StandardError&) = delete;
    StandardError& operator=(const StandardError&) = delete;

    std::vector<std::string> lines;
    std::vector<std::string> log;
};

// The one dialog shown, which says what the game can say in the player's words: no class and no English of the
// error's own. Standard error says the same; the error's text is in the log, on its one line.
void ExpectToldInThePlayersWords(const lab::Driver& driver, const StandardError& standardError, const char* error) {
    // Exactly one dialog, even when the failure comes back on each step. This assertion also
    // guards the index below, and on failure it leaves only this helper, not the test that called
    // it.
    ASSERT_EQ(driver.Prompts().dialogs.size(), 1U);
    EXPECT_EQ(driver.Prompts().dialogs[0].message, "Something went wrong inside the game.");
    EXPECT_THAT(standardError.lines, testing::Contains("Something went wrong inside the game."));
    EXPECT_THAT(standardError.lines, testing::Not(testing::Contains(HasSubstr(error))));
    EXPECT_THAT(standardError.log, testing::Contains(HasSubstr(error)));
}

TEST_F(Application, ShowsAFailedUpdateOnceWithoutMakingALinkOfItAndEnds) {
    const StandardError standardError;
    TestApplication& app = Launch();
    app.form->onUpdate = [] { throw Exception("broken\thttps://example.test/"); };
    driver.Step(5);

    // The tab in the message is written as %09, which keeps the text on one line of the log.
    ExpectToldInThePlayersWords(driver, standardError, "Exception: broken%09https://example.test/");
    EXPECT_THAT(engine::OpenedUrls(), IsEmpty());
    EXPECT_FALSE(driver.IsRunning());
    EXPECT_EQ(engine::Engine::Get().GetExitStatus(), 1);
}

class ApplicationThatCannotUpdate final : public TestApplication {
    // Here the application's own update fails, not a form's, so the step that would take the forms
    // off the stack is never reached.
    void OnUpdate() override { throw Exception("no update"); }
};

// Its forms would never leave the stack, as that is the update's work.
TEST_F(Application, EndsAnUpdateThatFailsOnAndOnAfterItsErrorHasBeenShown) {
    const StandardError standardError;
    driver.Start<ApplicationThatCannotUpdate>();
    driver.Step(5);

    ExpectToldInThePlayersWords(driver, standardError, "no update");
    EXPECT_FALSE(driver.IsRunning());
}

// The form manager keeps a form's failed drawing to itself; this is the paint around it.
class ApplicationThatCannotPaint final : public TestApplication {
    void OnDraw() override { throw Exception("no paint"); }
};

TEST_F(Application, ShowsAFailedPaintOnceAndEnds) {
    const StandardError standardError;
    driver.Start<ApplicationThatCannotPaint>();
    driver.Step(5);

    ExpectToldInThePlayersWords(driver, standardError, "no paint");
    EXPECT_FALSE(driver.IsRunning());
    // As after a failed update, the process reports 1 to its caller.
    EXPECT_EQ(engine::Engine::Get().GetExitStatus(), 1);
}

// A file that the system refused is named with what is wrong, in the player's language.
TEST_F(Application, ShowsAFailedCreationInADialog) {
    // Each case gives the language, the start of the dialog's text and a piece of the error's own
    // text that the player must not see. For a file error the text goes on after a line break with
    // a path, of which only the leading slash is checked.
    const struct {
        std::function<void()> fail;
        const char* pack;
        std::string told;
        const char* error;
    } cases[] = {
        {[] { throw Exception("no data"); }, Language::VELTO_ENGLISH, "Something went wrong inside the game.",
         "no data"},
        {[] { throw Exception("no data"); }, Language::VELTO_JAPANESE, "ゲームの中でエラーが起きました。", "no data"},
        {[] { throw engine::FileError("write", "/media/saves/a", EROFS); }, Language::VELTO_ENGLISH,
         "The disk can be read but not written:\n/", "Read-only file system"},
        {[] { throw engine::FileError("write", "/media/saves/a", ENOSPC); }, Language::VELTO_JAPANESE,
         "ディスクがいっぱいです。\n/", "No space left on device"},
        {[] { throw std::bad_alloc(); }, Language::VELTO_JAPANESE, "メモリが足りません。", "bad_alloc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        const StandardError standardError;
        // One driver serves all the cases and its dialogs add up, so each case looks for one more
        // than before.
        const std::size_t shown = driver.Prompts().dialogs.size();
        TestApplication::onCreate = [&] {
            // The language is chosen before the failure, since the message is worded in the
            // language set when the error is shown.
            Language::SetLanguagePack(c.pack, nullptr, false);
            c.fail();
        };
        Launch();
        ASSERT_EQ(driver.Prompts().dialogs.size(), shown + 1);
        EXPECT_THAT(driver.Prompts().dialogs.back().message,
                    testing::AllOf(testing::StartsWith(c.told), testing::Not(HasSubstr(c.error))));
        // The console passes on single lines, so only the first line of the text is looked for.
        // Without a line break find gives npos, and substr then returns the whole text.
        EXPECT_THAT(standardError.lines, testing::Contains(HasSubstr(c.told.substr(0, c.told.find('\n')))));
        EXPECT_THAT(standardError.lines, testing::Not(testing::Contains(HasSubstr(c.error))));
        EXPECT_THAT(standardError.log, testing::Contains(HasSubstr(c.error)));
        EXPECT_FALSE(driver.IsRunning());
        driver.Stop();
    }
}

TEST_F(Application, PaintsAFailureThatCameBeforeThePluginForThreeSeconds) {
    TestApplication::configure = [] { throw Exception("bad settings"); };
    // The time is taken before Launch, as Launch already paints the failure and its frames belong
    // to the three seconds.
    const std::int64_t start = JSystem::CurrentTimeMillis();
    Launch();
    // White pixels show that the message has been painted on the screen itself, in place of a
    // dialog.
    EXPECT_THAT(driver.Screenshot().pixels, testing::Contains(engine::WHITE));

    driver.StepUntil([&] { return !driver.IsRunning(); });
    // The range is 3,000 to 3,100 ms: the three seconds and up to two frames of 50 ms around them.
    EXPECT_NEAR(JSystem::CurrentTimeMillis() - start, 3050, 50);
    driver.Stop();
    EXPECT_THAT(driver.Prompts().dialogs, IsEmpty());
    EXPECT_EQ(driver.ErrorCount(), 0);
}

}  // namespace
}  // namespace brix::test

/*
 * Tests how work reaches the main thread and when it runs there: calls queued by workers, update
 * callbacks, handler posts, sleeps and coroutines that wait for a server. A worker blocked in
 * RunOnUiThread goes on once the main thread has run its task, be it inside Wait or during a
 * frame. The tests on the ApplicationTest fixture use a manual clock that driver.Step moves by 50
 * ms a frame, which is why they can expect exact times and orders.
 */
#include <gmock/gmock.h>

#include <latch>

#include "engine/clock.h"
#include "engine/frame_listener.h"
#include "framework/app/config.h"
#include "framework/app/handler.h"
#include "framework/app/routine.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "support/headless_engine.h"
#include "support/loopback_server.h"
#include "support/test_application.h"

namespace brix::test {
namespace {

using testing::ElementsAre;

using MainThreadWork = ApplicationTest;

// On the real clock, so that the threads really do run side by side.
TEST(MainThreadQueue, HandsResultsAndErrorsBackToManyWorkers) {
    // Takes the place of an application: the constructing thread becomes the main one, and the
    // destructor gives that role up so that later tests do not inherit it.
    struct Owner : MainThread {
        Owner() {
            RecordUiThread();
            MarkCreated();
        }
        ~Owner() { ReleaseUiThread(); }
    } owner;
    // A plain int will do, since the tasks that raise it run on the main thread alone; sum and
    // errors are atomic because the workers write them.
    int counter = 0;
    std::atomic<int> sum = 0;
    std::atomic<int> errors = 0;
    std::vector<JThread> workers;
    workers.reserve(4);
    for (int i = 0; i < 4; ++i) {
        workers.push_back(JThread::Run([&] {
            for (int call = 0; call < 25; ++call) sum += MainThread::RunOnUiThread([&] { return ++counter; });
            try {
                MainThread::RunOnUiThread([] { throw EOFException("cut short"); });
            } catch (const EOFException&) {
                ++errors;
            }
        }));
    }
    // The workers' tasks run on this thread while it is inside Wait; the condition ends the wait
    // once no worker is left that could still use the locals above.
    EXPECT_TRUE(MainThread::Wait([&] { return std::ranges::none_of(workers, &JThread::IsAlive); }, 1));
    JThread::StopAll();
    // The 4 * 25 calls return the numbers 1 to 100, one each, so a lost or repeated result would
    // change the sum of 5050.
    EXPECT_EQ(sum, 100 * 101 / 2);
    EXPECT_EQ(errors, 4);
}

// Outside play every thread may do the main thread's work; in play, only the one that the application records.
TEST(MainThreadOutsidePlay, EveryThreadCountsAsTheMainOneUntilAPlayedApplicationRecordsItsOwn) {
    HeadlessEngine engine;
    const auto onWorker = [] {
        bool answer = false;
        // Join ends the worker before the answer is read, so a plain bool is enough.
        JThread::Run([&] { answer = MainThread::CheckUiThread(); }).Join();
        return answer;
    };
    engine::FrameListener idle;
    EXPECT_TRUE(onWorker());
    engine->Start(idle);
    EXPECT_TRUE(onWorker()) << "an engine that plays without an application has nobody to drain the queue";
    engine->Stop();
    {
        const TestApplication app;
        EXPECT_TRUE(onWorker()) << "the engine is not playing";
        engine->Start(idle);
        EXPECT_FALSE(onWorker());
        EXPECT_FALSE(MainThread::CheckUiThread()) << "the application has not recorded its thread yet";
        engine->Stop();
    }
    EXPECT_TRUE(onWorker());
}

TEST_F(MainThreadWork, CountsOnlyTheTasksThatSucceed) {
    Launch();
    int answer = -1;
    JThread::Run([&] {
        // With false the call does not wait for its task, so it returns the default 0 and not 7;
        // the starting value of -1 shows that the call did return something.
        answer = MainThread::RunOnUiThread([] { return 7; }, false);
        MainThread::RunOnUiThread([] { throw Exception("unseen"); }, false);
    }).Join();
    EXPECT_EQ(answer, 0);
    // Both tasks were queued, but the one that throws is left out of the count and shows up as an
    // error of the driver instead.
    EXPECT_EQ(MainThread::ExecuteUIMethods(), 1);
    EXPECT_EQ(driver.ErrorCount(), 1);
    EXPECT_FALSE(MainThread::Wait([] { return false; }, 0, 30));
}

TEST_F(MainThreadWork, ServesManyRoundTripsInOneFrameAndInARepeatableOrder) {
    Launch();
    std::string order;
    for (const char name : {'a', 'b', 'c'}) {
        // Each worker adds its letter and then blocks until the main thread has run the empty
        // task, so the three take turns, four rounds within one frame. The name is copied because
        // the loop variable may be gone when the thread reads it.
        JThread::Run([&order, name] {
            for (int i = 0; i < 4; ++i) {
                order += name;
                MainThread::RunOnUiThread([] {});
            }
        });
    }
    driver.Step();
    EXPECT_EQ(order, "abcabcabcabc");
}

TEST_F(MainThreadWork, RunsUpdateWorkAtOnceOnlyInsideTheUpdate) {
    TestApplication& app = Launch();
    std::string log;
    app.form->onUpdate = [&] { EXPECT_TRUE(app.RunOnUpdate([&] { log += "u"; })); };
    app.form->onDraw = [&](Graphics&) { EXPECT_FALSE(app.RunOnUpdate([&] { log += "d"; })); };
    driver.Step(2);
    // Frame 1 runs its "u" and keeps the "d" handed over while drawing. Frame 2 runs that "d"
    // before its own "u", and the "d" it adds is still waiting at the end.
    EXPECT_EQ(log, "udu");
}

TEST_F(MainThreadWork, RaisesEachUpdatedHandlerOncePerFrame) {
    Launch();
    // Being static, the counter can be used by the lambda without a capture.
    static int calls = 0;
    const IApplication::UpdatedHandler count = [] { ++calls; };
    IApplication::AddUpdatedEvent(count);
    IApplication::AddUpdatedEvent(count);
    driver.Step(2);
    // The handler was added twice but counts once, so a single removal is enough to silence it.
    IApplication::RemoveUpdatedEvent(count);
    driver.Step();
    EXPECT_EQ(calls, 2);
}

TEST_F(MainThreadWork, SleepsInWholeSlices) {
    // The time is rounded up to slices of 50 ms, with at least one: 0 takes one slice and 120
    // takes three.
    for (const auto& [asked, slept] : {std::pair{0, 50}, {120, 150}}) {
        const std::int64_t start = JSystem::CurrentTimeMillis();
        MainThread::Sleep(asked);
        EXPECT_EQ(JSystem::CurrentTimeMillis() - start, slept);
    }
}

// On the real clock a slice always runs a little past its 50 ms, so a wait of whole slices takes no slice more.
TEST(MainThreadSleep, OnTheRealClockAWaitOfWholeSlicesEndsWithItsLastSlice) {
    for (const auto& [asked, slices] : {std::pair{50, 1}, {100, 2}}) {
        const std::int64_t start = engine::Clock::SteadyMillis();
        MainThread::Sleep(asked);
        const std::int64_t slept = engine::Clock::SteadyMillis() - start;
        EXPECT_GE(slept, 50 * slices);
        EXPECT_LT(slept, 50 * (slices + 1)) << "a wait of " << asked << " ms took a slice more";
    }
}

TEST_F(MainThreadWork, AShortDelayOvertakesThePostThatTheHandlerSleepsOn) {
    TestApplication& app = Launch();
    std::vector<int> frames;
    const auto note = [&, start = app.GetTotalFrames()] { frames.push_back(app.GetTotalFrames() - start); };
    app.GetHandler().PostAtTime(note, JSystem::CurrentTimeMillis() + 910);
    driver.Step();
    app.GetHandler().PostDelayed(note, 10);
    driver.Step(30);
    app.GetHandler().PostDelayed(note, 10);
    driver.Step();
    // At 50 ms a frame, the 10 ms post made after frame 1 runs in frame 2, the 910 ms post in
    // frame 19 (at 950 ms), and the last one, made after frame 31, in frame 32.
    EXPECT_THAT(frames, ElementsAre(2, 19, 32));
}

// A clock set back while a post waits leaves it what was left of its wait, not as long again as the clock went back.
TEST_F(MainThreadWork, APostWaitsOutItsDelayThoughTheClockIsSetBack) {
    TestApplication& app = Launch();
    bool ran = false;
    app.GetHandler().PostDelayed([&] { ran = true; }, 500);
    driver.Step(4);
    // Four frames have used up 200 of the 500 ms. A post timed by the wall clock would now wait an
    // hour longer, far beyond the loop below.
    engine::Clock::UseManual(engine::Clock::UtcMillis() - 60 * 60 * 1000);
    // Two seconds: the test's clock, set back, starts its count of the waits' own time again as well.
    for (int frame = 0; frame < 40 && !ran; ++frame) driver.Step();
    EXPECT_TRUE(ran) << "the post waits for the clock to catch up";
}

// The url is taken by value so that the coroutine keeps its own copy while suspended; app and
// replies are references and must outlive the routine.
Routine Ask(IApplication& app, String url, std::vector<String>& replies) {
    std::vector<String> keys = {"a", "b c"};
    co_await app.DoProcOnSrv(url, keys);
    replies.push_back(IApplication::GetRetOfSrvProc());
}

TEST_F(MainThreadWork, AServerProcedureLeavesItsReplyOrNothing) {
    std::latch release(1);
    const LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/silent") release.wait();
        response.body = request.get_param_value("keyword1") + "|" + request.get_param_value("keyword2");
    });
    // Declared after the server and so destroyed before it: a handler still blocked on the latch
    // is let go before the server is torn down, even when an assertion ends the test early.
    const ScopeExit answer([&] { release.count_down(); });

    TestApplication& app = Launch();
    std::vector<String> replies;
    app.StartRoutine(Ask(app, server.Url("/echo"), replies));
    EXPECT_THAT(replies, ElementsAre("")) << "it fails at once while the network is off";

    // The server answers in real time, so the manual clock is held back from the time-out meanwhile.
    Config::INTERNET = true;
    app.StartRoutine(Ask(app, server.Url("/echo"), replies));
    while (replies.size() < 2) app.HandleUpdate();

    app.StartRoutine(Ask(app, server.Url("/silent"), replies));
    // Nine seconds and one frame are still within the time-out; the further second passes it, and
    // the routine resumes with an empty reply.
    engine::Clock::Advance(9000);
    driver.Step();
    EXPECT_EQ(replies.size(), 2U);
    engine::Clock::Advance(1000);
    driver.Step();
    EXPECT_THAT(replies, ElementsAre("", "a|b c", ""));
}

}  // namespace
}  // namespace brix::test

#include "framework/services/analytics_tracker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "framework/app/config.h"
#include "framework/app/main_thread.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/io/player_prefs.h"
#include "support/headless_engine.h"
#include "support/loopback_server.h"

namespace brix::test {
namespace {

// The set-up happens once in a process, so one test follows a stored hit through a failure and a success.
TEST(AnalyticsTrackerTest, AStoredHitStaysQueuedUntilItsRequestSucceeds) {
    HeadlessEngine engine;
    Config::INTERNET = true;
    // The editor never sends.
    const ScopedValue outsideEditor(Config::ENGINE_EDITOR, false);
    std::atomic<int> status = 500;
    std::atomic<int> requests = 0;
    LoopbackServer server([&](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        ++requests;
    });
    const String hit = server.Url("/collect?v=1").c_str();
    const auto stored = [] { return PlayerPrefs::GetString(AnalyticsTracker::ANALYTICS_KEY); };
    // The engine's clock is manual, so the wait is measured on the wall clock.
    const auto becomes = [&](const String& expected) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        MainThread::Wait([&] { return stored() == expected || std::chrono::steady_clock::now() > deadline; }, 10);
        return stored() == expected;
    };
    PlayerPrefs::SetString(AnalyticsTracker::ANALYTICS_KEY, "1" + hit + "\t0\t1700000000000");

    AnalyticsTracker::Setup();
    EXPECT_TRUE(becomes("1" + hit + "\t1\t1700000000000")) << stored();
    EXPECT_EQ(requests, 1) << "the sender stops at a failure";

    status = 200;
    AnalyticsTracker::DispatchPageView();
    EXPECT_TRUE(becomes("1")) << stored();
    EXPECT_EQ(requests, 2);
    // As the application does when it ends: the sender may still be on its way out.
    JThread::StopAll();
}

}  // namespace
}  // namespace brix::test

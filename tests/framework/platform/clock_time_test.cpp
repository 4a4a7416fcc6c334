/*
 * Checks how a time received from a server is carried on by a manual clock, and how refreshing it
 * backs off when it fails. The fixture installs itself as the service hooks, so each refresh
 * attempt ends in its ConnectTime, which notes the second and throws.
 */
#include "framework/platform/clock_time.h"

#include <gmock/gmock.h>

#include "engine/clock.h"
#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_thread.h"
#include "framework/services/service_hooks.h"
#include "support/headless_engine.h"

namespace brix::ClockTime {
namespace {

using engine::Clock;

constexpr std::int64_t SERVER_TIME = 5'000'000;

class ClockTimeTest : public testing::Test, public ServiceHooks {
protected:
    ClockTimeTest() {
        Config::ENGINE_EDITOR = false;
        ServiceHooks::Install(this);
    }
    // Workers can still call ConnectTime, so they are stopped before the members it uses are
    // destroyed.
    ~ClockTimeTest() override { JThread::StopAll(); }

    static void CountOurselves() { Config::APPLI_TYPE = Config::APPLITYPE_STEAM; }

    void ConnectTime() override {
        attemptSeconds.push_back(Clock::SteadyMillis() / 1000);
        throw IOException(failure);
    }

    test::HeadlessEngine engine;
    String failure = "timeout";
    std::vector<std::int64_t> attemptSeconds;
};

TEST_F(ClockTimeTest, ThePluginCarriesTheServersTimeOnAndNeedsNoRefresh) {
    EXPECT_EQ(GetTime(), test::HeadlessEngine::START_TIME);
    Clock::Advance(70);
    SetTime(SERVER_TIME, 10);
    UpdateServerTime();
    Clock::Advance(30'000);
    EXPECT_EQ(GetTime(), SERVER_TIME + 30'000);
    EXPECT_TRUE(attemptSeconds.empty());
}

TEST_F(ClockTimeTest, TheCounterGainsAtMostASecondInATick) {
    CountOurselves();
    SetTime(SERVER_TIME, 10);
    for (int tick = 0; tick < 5; ++tick) Clock::Advance(10);
    EXPECT_EQ(GetTime(), SERVER_TIME + 50);
    // Five ticks of 10 ms count in full, but the single tick of an hour adds 1000 ms: 50 + 1000 =
    // 1050.
    Clock::Advance(3'600'000);
    EXPECT_EQ(GetTime(), SERVER_TIME + 1050);

    Destroy();
    EXPECT_EQ(GetTime(), Clock::UtcMillis());
}

TEST_F(ClockTimeTest, OneRefreshBacksOffUntilTheServerHasNoTimeService) {
    CountOurselves();
    SetTime(SERVER_TIME, 10);
    UpdateServerTime();
    UpdateServerTime();
    for (int second = 0; second < 400; ++second) {
        if (second == 150) failure = "HTTP status 404";
        Clock::Advance(1000);
    }
    // Two calls make one attempt at 0, and the waits grow: 5, 15, 30, 60, 60. The 404 set at 150
    // is met at 170 and ends the retries, until a new call makes the seventh attempt.
    EXPECT_THAT(attemptSeconds, testing::ElementsAre(0, 5, 20, 50, 110, 170));

    UpdateServerTime();
    Clock::Settle();
    EXPECT_EQ(attemptSeconds.size(), 7u);
}

}  // namespace
}  // namespace brix::ClockTime

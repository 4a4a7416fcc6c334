/*
 * Tests time zones, calendar arithmetic, dates, the clock and worker threads. The clock tests set
 * a manual clock, so hours pass without real waiting and the expected times are exact. The thread
 * tests share variables with their worker by reference; they read them after the worker has ended,
 * or through an atomic while it still runs. The last test raises a static abort flag and has to
 * lower it again.
 */
#include <gmock/gmock.h>

#include "engine/clock.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_calendar.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/java_plugin.h"

namespace brix {
namespace {

TEST(JCalendar, UsesStandardOffsetsOnly) {
    // Offsets are in minutes and ignore summer time, so London is 0 and New York -300. Etc names
    // count westwards, which makes GMT+12 negative. An unknown name, a mere region and a name that
    // climbs out of its directory all give 0.
    const std::pair<const char*, int> zones[] = {{"Etc/GMT+12", -720},
                                                 {"America/St_Johns", -210},
                                                 {"America/New_York", -300},
                                                 {"Europe/London", 0},
                                                 {"Asia/Kathmandu", 345},
                                                 {"JST", 540},
                                                 {"Pacific/Norfolk", 690},
                                                 {"Pacific/Kiritimati", 840},
                                                 {"Nowhere", 0},
                                                 {"Asia", 0},
                                                 {"../zoneinfo/Japan", 0}};
    for (const auto& [id, minutes] : zones) EXPECT_EQ(JavaPlugin::GetUtcOffset(id), minutes * 60'000) << id;
}

TEST(JCalendar, SetsLenientlyAndFormats) {
    JCalendar calendar(JTimeZone("Asia/Tokyo"));
    // The fields set next don't include milliseconds; starting from 0 makes them 000 in the text.
    calendar.SetTimeInMillis(0);
    calendar.Set(2024, JCalendar::JANUARY, 31, 12, 8, 9);
    // 31 January plus one month would be 31 February, so the day is held to the 29th, the last of
    // that month in 2024.
    calendar.Add(JCalendar::MONTH, 1);
    // [hh] counts from 0 to 11, so noon shows as 00 PM. [mm] is padded to two digits and [s] is
    // not.
    EXPECT_EQ(calendar.GetString("[YYYY]/[MM]/[DD] [hh]:[mm]:[s].[ms] [ap] [w][wj] [date]"),
              "2024/02/29 00:08:9.000 PM Thu.木 1709176089000");
    // Day 0 of February is 31 January, a Wednesday. Weeks begin on Sunday, so moving to Sunday
    // goes back to the 28th.
    calendar.Set(JCalendar::DATE, 0);
    calendar.Set(JCalendar::DAY_OF_WEEK, JCalendar::SUNDAY);
    EXPECT_EQ(calendar.Get(JCalendar::DAY_OF_YEAR), 28);
    EXPECT_THROW(calendar.Set(15, 0), NotSupportedException);
    EXPECT_THROW(calendar.Set(JCalendar::YEAR, 10'000), ArgumentOutOfRangeException);
}

TEST(JDate, CountsFromTheStartOf1970) {
    using namespace std::chrono;
    const JDate date(sys_days(2026y / March / 5) + 7h + 8min);
    EXPECT_EQ(date.GetTime(), 1'772'694'480'000);
    EXPECT_EQ(date.GetDateTime() - JDate::UNIX_TIME, milliseconds(date.GetTime()));
    EXPECT_TRUE(date.Equals(JDate(date.GetTime())));
    EXPECT_FALSE(date.Equals(JDate(date.GetTime() + 86'400'000)));
}

// A wait measured from a time that the clock has since gone back past goes on from where the clock now stands: no
// negative span, and none that lasts as long as the clock went back.
TEST(JSystem, TheTimeSinceAMomentGoesOnFromNowOnceTheClockIsSetBackPastIt) {
    constexpr std::int64_t kHour = 3'600'000;
    engine::Clock::UseManual(10 * kHour);
    std::int64_t at = JSystem::CurrentTimeMillis();
    engine::Clock::Advance(300);
    EXPECT_EQ(JSystem::MillisSince(at), 300);
    EXPECT_EQ(at, 10 * kHour) << "a clock that went on moved the moment";

    engine::Clock::UseManual(9 * kHour);
    // MillisSince takes the moment by reference: finding it in the future, it moves it to the
    // current time and returns 0.
    EXPECT_EQ(JSystem::MillisSince(at), 0);
    EXPECT_EQ(at, 9 * kHour);
    engine::Clock::Advance(200);
    EXPECT_EQ(JSystem::MillisSince(at), 200);
}

TEST(JThread, KeepsStepWithTheManualClock) {
    engine::Clock::UseManual(0);
    std::vector<std::int64_t> wakings;
    const JThread worker = JThread::Run([&] {
        for (int i = 0; i < 3; ++i) {
            // No line here advances the clock, so the waits themselves must move it on, by exactly
            // 1000 each time.
            JThread::Sleep(1000);
            wakings.push_back(JSystem::CurrentTimeMillis());
        }
    });
    worker.Join();
    EXPECT_THAT(wakings, testing::ElementsAre(1000, 2000, 3000));
}

TEST(JThread, IsInterruptedAndAbortedInItsWaits) {
    std::atomic<bool> interrupted = false;
    bool ranOn = false;
    JThread worker = JThread::Run([&] {
        EXPECT_THROW(JThread::Sleep(600'000), ThreadInterruptedException);
        // The flag is set before NotifyAll so that the woken waiter finds its condition true.
        interrupted = true;
        JThread::NotifyAll();
        JThread::Sleep(600'000);
        ranOn = true;
    });
    // Run has already started the thread, and a second start is refused.
    EXPECT_THROW(worker.Start(), ThreadStateException);
    // The worker may not have reached its Sleep yet; the interruption has to take effect there all
    // the same.
    worker.Interrupt();
    JThread::WaitUntil([&] { return interrupted.load(); });

    JThread::StopAll();
    // StopAll ends the worker inside its second Sleep, so the line after that never runs.
    EXPECT_FALSE(ranOn);
    EXPECT_FALSE(worker.IsAlive());
    // The abort is meant for workers: the thread that runs the test can still sleep.
    EXPECT_NO_THROW(JThread::Sleep(1));
    JThread::abort_ = false;  // Workers of the tests that follow run on.
}

}  // namespace
}  // namespace brix

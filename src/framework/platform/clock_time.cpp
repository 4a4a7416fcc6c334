/*
 * Answers the current time from one of three sources: the device clock until SetTime is called,
 * then the plug-in if it accepts the time, or else a counter with a thread of its own. SetTime
 * chooses the source and GetTime follows that choice through isSetTime_ and counter_.
 * UpdateServerTime asks the server on another thread, and Destroy returns to the device clock.
 */
#include "framework/platform/clock_time.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/platform/log.h"
#include "framework/platform/velto_plugin.h"
#include "framework/services/service_hooks.h"

namespace brix::ClockTime {
namespace {

// Also a bound on the precision: with a longer period than this, each tick would add less than has
// really passed.
constexpr std::int64_t LONGEST_TICK = 1000;
constexpr std::array RETRY_SECONDS{5, 15, 30, 60};

// Carries the time on in small steps, so that it follows neither leaps of the device clock nor its going back.
class ClockTimeCounter : public std::enable_shared_from_this<ClockTimeCounter> {
public:
    void SetTime(std::int64_t time, int precision) {
        const std::scoped_lock lock(mutex_);
        now_ = time;
        lastUpdateTime_ = JSystem::CurrentTimeMillis();
        precision_ = precision;
        // The thread holds a share in the counter, which therefore outlives Destroy until the loop
        // ends. Later calls only move the time and leave the running thread alone.
        if (!th_) th_ = JThread::Run([self = shared_from_this()] { self->Run(); });
    }

    std::int64_t Now() const { return now_; }
    void Stop() { stop_ = true; }

private:
    void Run() {
        // The lock makes a thread that ends at once wait until SetTime has stored its handle, so
        // the clearing comes after the storing.
        const ScopeExit forgetThread([this] {
            const std::scoped_lock lock(mutex_);
            th_ = {};
        });
        while (!stop_) {
            Tick();
            JThread::Sleep(precision_);
        }
    }

    void Tick() {
        const std::scoped_lock lock(mutex_);
        const std::int64_t deviceTime = JSystem::CurrentTimeMillis();
        // With the last update at 10000, a device time of 10016 adds 16, one of 9000 adds 0 and
        // one of 3610000 adds 1000.
        now_ += std::clamp<std::int64_t>(deviceTime - lastUpdateTime_, 0, LONGEST_TICK);
        // Moves even when the step was cut, so that a leap is counted once and not again on the
        // next tick.
        lastUpdateTime_ = deviceTime;
    }

    std::mutex mutex_;
    std::atomic<std::int64_t> now_ = 0;
    std::int64_t lastUpdateTime_ = 0;
    std::atomic<int> precision_ = 0;
    std::atomic<bool> stop_ = false;
    JThread th_;
};

constinit std::atomic<bool> isSetTime_ = false;
constinit JThread thServer_;  // Main thread only.
constinit std::mutex counterMutex_;
// Null while the plug-in keeps the time.
constinit std::shared_ptr<ClockTimeCounter> counter_;

std::shared_ptr<ClockTimeCounter> Counter() {
    const std::scoped_lock lock(counterMutex_);
    return counter_;
}

// False when it is worth another try.
bool AskServer() {
    try {
        ServiceHooks::GetInstance().ConnectTime();
        return true;
    } catch (const std::exception& error) {
        const bool hasNoTimeService = MessageOf(error).Contains("404");
        if (!hasNoTimeService) ReportIgnored(error);
        if (hasNoTimeService && Config::PRINT) Log::Info("time.php : " + MessageOf(error));
        // A 404 counts as done, since asking again would not help; other failures give false and
        // are retried.
        return hasNoTimeService;
    }
}

void _updateServerTime() {
    // Waits 5, 15, 30 and then 60 seconds, staying at the last entry for as long as it fails.
    for (std::size_t retry = 0; !AskServer(); retry = std::min(retry + 1, RETRY_SECONDS.size() - 1)) {
        JThread::Sleep(RETRY_SECONDS[retry] * 1000);
    }
}

}  // namespace

void SetTime(std::int64_t time, int precision) {
    if (!VeltoPlugin::SetClockTime(time, precision)) {
        const std::scoped_lock lock(counterMutex_);
        if (!counter_) counter_ = std::make_shared<ClockTimeCounter>();
        counter_->SetTime(time, precision);
    }
    // Set last, so that GetTime does not look for a counter before there is one.
    isSetTime_ = true;
}

std::int64_t GetTime() {
    if (!isSetTime_) return JSystem::CurrentTimeMillis();
    const auto counter = Counter();
    return counter ? counter->Now() : VeltoPlugin::GetClockTime();
}

void UpdateServerTime() {
    if (isSetTime_ && Counter() && !thServer_.IsAlive()) thServer_ = JThread::Run(_updateServerTime);
}

void Destroy() {
    const std::scoped_lock lock(counterMutex_);
    if (const auto counter = std::exchange(counter_, nullptr)) counter->Stop();
    isSetTime_ = false;
}

}  // namespace brix::ClockTime

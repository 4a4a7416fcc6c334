// The one source of time, of waiting and of random seeds.
//
// A headless run swaps in the manual clock. Time then moves only when the main thread advances it or sleeps, and only
// after every worker has come to rest in a wait. Workers run only while the main thread waits here, one at a time and
// oldest first, so the run never sleeps for real and repeats exactly.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace brix::engine {

class Clock {
public:
    static constexpr std::int64_t kForever = -1;

    // Milliseconds since 1970, UTC.
    static std::int64_t UtcMillis();
    // Time that never steps back, counted from its first use.
    static std::int64_t SteadyMicros();
    static std::int64_t SteadyMillis() { return SteadyMicros() / 1000; }

    static void Sleep(std::int64_t millis) { SleepMicros(millis * 1000); }
    static void SleepMicros(std::int64_t micros);

    // Waits until `done` holds (true) or the time is up (false). `done` runs under the clock's lock, on any thread, so
    // it may only read atomics; whoever makes it true calls Notify.
    static bool WaitUntil(const std::function<bool()>& done, std::int64_t timeoutMillis = kForever);
    static void Notify();

    // Stops time at `utcMillis`; from now on the calling thread drives it.
    static void UseManual(std::int64_t utcMillis);
    // Lets time run on its own again, for a run that follows a headless one in the same process.
    static void UseReal();
    static bool IsManual();
    // Manual clock only: lets the workers come to rest, moves time on, and lets them come to rest again.
    static void Advance(std::int64_t millis) { SleepMicros(millis * 1000); }
    // Manual clock only: returns once every worker has ended or waits for something that has not happened yet.
    static void Settle();

    // The manual clock keeps step with the workers announced here. The thread that starts a worker calls
    // ExpectWorker; the worker then runs its body inside a WorkerScope made from the ticket.
    static int ExpectWorker();
    class WorkerScope {
    public:
        explicit WorkerScope(int ticket);
        ~WorkerScope();
        WorkerScope(const WorkerScope&) = delete;
        WorkerScope& operator=(const WorkerScope&) = delete;
    };

    // The seed of a generator that is given none: the time, or the next of a series once FixSeed has been called.
    static std::int64_t NextSeed();
    static void FixSeed(std::optional<std::int64_t> seed);
};

}  // namespace brix::engine

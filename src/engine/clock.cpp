/*
 * Serves time, waits and seeds from one shared state, in a real or a manual mode. Every wait goes
 * through Await. In real mode it sleeps on the condition variable until its condition holds or its
 * deadline passes. In manual mode the driving thread alternates between settling the workers and
 * stepping the time, while a waiting worker gives up its turn until SettleLocked hands it back.
 * One mutex guards the worker table and the turns; the time itself is atomic and read without it.
 */
#include "engine/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace brix::engine {
namespace {

using std::chrono::duration_cast;
using std::chrono::microseconds;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kManualPollMicros = 1000;
// A worker stuck outside the clock's waits (on a socket, on a lock) must not stop time for good.
constexpr auto kSettlePatience = std::chrono::seconds(5);
constexpr std::int64_t kSeedStride = 1'000'003;

// Holds `done` by reference, so it must not outlive the caller's function. The deadline is on the
// scale of SteadyMicros.
struct Wait {
    const std::function<bool()>& done;
    std::int64_t deadline;

    bool IsOver() const { return done() || Clock::SteadyMicros() >= deadline; }
};

struct Worker {
    bool running = false;
    const Wait* wait = nullptr;  // Null before its first turn.

    bool WantsTurn() const { return !running && (!wait || wait->IsOver()); }
};

struct State {
    std::mutex mutex;
    std::condition_variable changed;
    const steady_clock::time_point origin = steady_clock::now();

    std::atomic<bool> manual = false;
    std::atomic<std::int64_t> manualMicros = 0;
    std::atomic<std::int64_t> manualUtcOrigin = 0;
    std::thread::id driver;
    int lastTicket = 0;
    // Ordered by ticket, and tickets count up from 1, so a search from the front meets the oldest
    // worker first.
    std::map<int, Worker> workers;

    std::optional<std::int64_t> nextSeed;
};

State& TheState() {
    static State& state = *new State;  // Outlives every static that still asks for the time at exit.
    return state;
}

thread_local int ownTicket = 0;  // 0 on a thread that is no worker.

// Hands out turns until no worker wants one. Each pass waits for the running worker to rest, then
// marks the oldest ready one as running; the notice at the top of the next pass wakes it. The
// search starts afresh each time, since one worker's turn may fulfil another's condition.
void SettleLocked(State& state, std::unique_lock<std::mutex>& lock) {
    for (;;) {
        state.changed.notify_all();
        state.changed.wait_for(lock, kSettlePatience, [&] {
            return std::ranges::none_of(state.workers, [](const auto& entry) { return entry.second.running; });
        });
        const auto next =
            std::ranges::find_if(state.workers, [](const auto& entry) { return entry.second.WantsTurn(); });
        if (next == state.workers.end()) return;
        next->second.running = true;
    }
}

void DriveUntil(State& state, std::unique_lock<std::mutex>& lock, const Wait& wait, std::int64_t stride) {
    for (SettleLocked(state, lock); !wait.IsOver(); SettleLocked(state, lock)) {
        // Never steps past the deadline: with a stride of 1000 and 2500 left, the steps are 1000,
        // 1000 and 500. A sleep passes its whole length as the stride, so a worker due midway
        // wakes only at the end.
        state.manualMicros += std::min(stride, wait.deadline - state.manualMicros);
    }
}

void BlockUntil(State& state, std::unique_lock<std::mutex>& lock, const Wait& wait) {
    Worker outsider;
    // A thread without a ticket gets a throwaway record, so the code below serves both kinds.
    Worker& self = ownTicket != 0 ? state.workers.at(ownTicket) : outsider;
    self = {.running = false, .wait = &wait};
    if (state.manual) state.changed.notify_all();
    // Under the manual clock a worker waits for its turn, not for its condition, which
    // SettleLocked checks on its behalf. The mode is read again on each pass, so that UseReal
    // releases a worker that has no turn.
    while (state.manual && ownTicket != 0 ? !self.running : !wait.IsOver()) {
        // No timeout under the manual clock, where real time means nothing, nor for kNever, whose
        // huge span could overflow when converted.
        if (state.manual || wait.deadline == kNever) {
            state.changed.wait(lock);
        } else {
            state.changed.wait_for(lock, microseconds(wait.deadline - Clock::SteadyMicros()));
        }
    }
    // Also drops the pointer to `wait`, which dies with the caller.
    self = {.running = true};
}

bool Await(const Wait& wait, std::int64_t manualStride) {
    State& state = TheState();
    std::unique_lock lock(state.mutex);
    if (state.manual && std::this_thread::get_id() == state.driver) {
        DriveUntil(state, lock, wait, manualStride);
    } else if (state.manual && ownTicket != 0) {
        // A worker that polls without letting any time pass would keep the turn for good.
        BlockUntil(state, lock, {wait.done, std::max(wait.deadline, state.manualMicros + 1)});
    } else {
        BlockUntil(state, lock, wait);
    }
    // Asked once more, so a condition that came true just as the time ran out still counts.
    return wait.done();
}

}  // namespace

std::int64_t Clock::UtcMillis() {
    const State& state = TheState();
    // With 2500 microseconds gone, this gives the origin plus 2 milliseconds.
    if (state.manual) return state.manualUtcOrigin + state.manualMicros / 1000;
    return duration_cast<milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::SteadyMicros() {
    const State& state = TheState();
    if (state.manual) return state.manualMicros;
    return duration_cast<microseconds>(steady_clock::now() - state.origin).count();
}

void Clock::SleepMicros(std::int64_t micros) {
    const std::function<bool()> never = [] { return false; };
    Await({never, SteadyMicros() + micros}, micros);
}

bool Clock::WaitUntil(const std::function<bool()>& done, std::int64_t timeoutMillis) {
    return Await({done, timeoutMillis < 0 ? kNever : SteadyMicros() + timeoutMillis * 1000}, kManualPollMicros);
}

void Clock::Notify() {
    State& state = TheState();
    // Without the lock, a notice could fall between a waiter's check of its condition and its
    // going to sleep, and be lost.
    const std::scoped_lock lock(state.mutex);
    state.changed.notify_all();
}

void Clock::UseManual(std::int64_t utcMillis) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    state.driver = std::this_thread::get_id();
    state.manualMicros = 0;
    state.manualUtcOrigin = utcMillis;
    // Set last, because the time is read without the lock and must not mix the manual mode with
    // old values.
    state.manual = true;
}

void Clock::UseReal() {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    state.manual = false;
    state.changed.notify_all();
}

bool Clock::IsManual() {
    return TheState().manual;
}

void Clock::Settle() {
    State& state = TheState();
    std::unique_lock lock(state.mutex);
    if (state.manual) SettleLocked(state, lock);
}

int Clock::ExpectWorker() {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    // Under the real clock the worker has its turn from the start, so WorkerScope does not hold it
    // up. The ticket comes from the starting thread, so the order does not hang on which thread
    // gets going first.
    state.workers[++state.lastTicket].running = !state.manual;
    return state.lastTicket;
}

Clock::WorkerScope::WorkerScope(int ticket) {
    State& state = TheState();
    std::unique_lock lock(state.mutex);
    ownTicket = ticket;
    state.changed.wait(lock, [&] { return state.workers.at(ticket).running; });
}

Clock::WorkerScope::~WorkerScope() {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    // Erasing the record gives up the turn, which SettleLocked may be waiting for.
    state.workers.erase(std::exchange(ownTicket, 0));
    state.changed.notify_all();
}

std::int64_t Clock::NextSeed() {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    if (!state.nextSeed) return UtcMillis();
    // After FixSeed(7) the seeds are 7, 1000010, 2000013 and so on.
    return std::exchange(*state.nextSeed, *state.nextSeed + kSeedStride);
}

void Clock::FixSeed(std::optional<std::int64_t> seed) {
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    state.nextSeed = seed;
}

}  // namespace brix::engine

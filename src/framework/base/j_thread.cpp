/*
 * Runs bodies on worker threads and sees to their end. Handles share one Thread record; Start puts
 * it with its system thread on a process-wide roster, Main runs the body and marks the end, and
 * Reap or StopAll joins. Sleep and Join go through WaitUntil, where an abort or an interruption
 * surfaces as an exception. The record's flags are atomics because the worker and the holders of
 * handles use them at once.
 */
#include "framework/base/j_thread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <mutex>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "framework/base/exceptions.h"

namespace brix {

using engine::Clock;

struct JThread::Thread {
    // The started workers that nobody has joined yet.
    struct Roster {
        std::mutex mutex;
        std::vector<std::pair<Ref<Thread>, std::thread>> workers;

        // Gives the system threads of the workers that have ended back to the system.
        void Reap() {
            const std::scoped_lock lock(mutex);
            std::erase_if(workers, [](auto& worker) {
                // Read once: a worker that ended between two reads would be erased unjoined, and
                // destroying a joinable std::thread terminates the process.
                const bool ended = worker.first->ended;
                if (ended) worker.second.join();
                return ended;
            });
        }
    };

    std::function<void()> body;
    bool isWorker = false;
    std::atomic<bool> started = false;
    std::atomic<bool> ended = false;
    std::atomic<bool> interrupted = false;
    std::atomic<pid_t> systemId = 0;
    std::atomic<int> niceness = 0;

    static Roster& TheRoster() {
        static Roster& roster = *new Roster;  // A process may exit with workers still on it.
        return roster;
    }

    // Otherwise a worker that ended after the last start would be left to the system unjoined at exit.
    struct ReapAtExit {
        ReapAtExit() { TheRoster(); }
        ~ReapAtExit() { TheRoster().Reap(); }
    };
    static inline const ReapAtExit reapAtExit;

    static Ref<Thread>& Current() {
        thread_local Ref<Thread> current;
        return current;
    }

    static void Main(const Ref<Thread>& self, int ticket) {
        const Clock::WorkerScope scope(ticket);
        Current() = self;
        // Stored before niceness is read, while SetPriority stores niceness before it reads
        // systemId. Whichever thread comes second sees the other's value, so a priority set during
        // the start is not lost.
        self->systemId = gettid();
        if (self->niceness != 0) self->ApplyNiceness();
        try {
            // Moved out of the record, so that the body and its captures are destroyed here and
            // not kept alive by remaining handles.
            std::exchange(self->body, nullptr)();
        } catch (const ThreadAbort&) {
            // The way a worker is meant to end at shutdown.
        } catch (const std::exception& error) {
            ReportIgnored(error);
        }
        self->systemId = 0;
        self->ended = true;
    }

    // Raising a priority takes a privilege that a game seldom has, so a refusal is no error.
    void ApplyNiceness() const {
        if (const pid_t id = systemId) setpriority(PRIO_PROCESS, id, niceness);
    }
};

JThread::JThread(std::function<void()> body) : thread_(MakeRef<Thread>()) {
    thread_->body = std::move(body);
    thread_->isWorker = true;
}

JThread::JThread(const Ref<JRunnable>& target) : JThread([target] { target->Run(); }) {}

JThread JThread::Run(std::function<void()> body) {
    JThread thread(std::move(body));
    thread.Start();
    return thread;
}

void JThread::Start() {
    if (!thread_) return;
    if (thread_->started.exchange(true)) throw ThreadStateException("The thread has already been started.");

    Thread::Roster& roster = Thread::TheRoster();
    // Reap locks the same non-recursive mutex, so it has to finish before the lock below is taken.
    roster.Reap();
    const std::scoped_lock lock(roster.mutex);
    roster.workers.emplace_back(thread_, std::thread(Thread::Main, thread_, Clock::ExpectWorker()));
}

void JThread::Interrupt() {
    if (!thread_) return;
    thread_->interrupted = true;
    NotifyAll();
}

bool JThread::IsAlive() const {
    return thread_ && thread_->started && !thread_->ended;
}

void JThread::Join() const {
    // Waiting on the flags, not in std::thread::join, lets the joining thread itself be
    // interrupted or aborted.
    WaitUntil([this] { return !IsAlive(); });
    Thread::TheRoster().Reap();
}

void JThread::SetPriority(int priority) {
    constexpr int kNicenessStep = 5;
    priority_ = priority;
    // The constants are not in order of urgency: 0 is normal, 1 highest, 2 lowest. Any other value
    // is kept in this handle alone and changes no niceness.
    if (!thread_ || priority < NORM_PRIORITY || priority > MIN_PRIORITY) return;
    thread_->niceness = priority == MAX_PRIORITY ? -kNicenessStep : priority == MIN_PRIORITY ? kNicenessStep : 0;
    thread_->ApplyNiceness();
}

JThread JThread::CurrentThread() {
    Ref<Thread>& current = Thread::Current();
    if (!current) {
        // A thread that Start did not make, such as the main one, gets its record at its first
        // call. isWorker stays false, which exempts it from aborts.
        current = MakeRef<Thread>();
        current->started = true;
        current->systemId = gettid();
    }
    JThread handle;
    handle.thread_ = current;
    return handle;
}

bool JThread::IsCurrentThread(const JThread& thread) {
    return thread == CurrentThread();
}

void JThread::Sleep(std::int64_t millis) {
    // Without the clamp, Sleep(-1) would pass kForever.
    WaitUntil([] { return false; }, millis < 0 ? 0 : millis);
}

bool JThread::WaitUntil(const std::function<bool()>& done, std::int64_t timeoutMillis) {
    Thread& self = *CurrentThread().thread_;
    const auto aborted = [&] { return self.isWorker && abort_; };
    Clock::WaitUntil([&] { return done() || self.interrupted || aborted(); }, timeoutMillis);
    if (aborted()) throw ThreadAbort();
    // Clearing the flag makes one Interrupt end one wait. It throws even if done() holds by now.
    if (self.interrupted.exchange(false)) throw ThreadInterruptedException("The thread was interrupted in a wait.");
    return done();
}

void JThread::NotifyAll() {
    Clock::Notify();
}

void JThread::Yield() {
    std::this_thread::yield();
}

void JThread::AbortAll() {
    abort_ = true;
    NotifyAll();
}

void JThread::StopAll() {
    AbortAll();
    Thread::Roster& roster = Thread::TheRoster();
    // A worker may start another on its way out, hence the loop.
    for (;;) {
        std::unique_lock lock(roster.mutex);
        // The list is taken out and the lock released before joining, since a worker on its way
        // out may need the mutex for Start or Join.
        auto workers = std::exchange(roster.workers, {});
        lock.unlock();
        if (workers.empty()) return;
        Clock::Settle();
        for (auto& worker : workers) worker.second.join();
    }
}

}  // namespace brix

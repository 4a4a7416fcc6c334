// Worker threads in the manner of Java's Thread. A JThread is a handle: copies name the same thread, and the thread
// runs on when its handles are gone. Workers wait only through Sleep, WaitUntil and Join, which is how they are
// interrupted, stopped at shutdown, and kept in step with the manual clock.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "framework/base/ref.h"

namespace brix {

class JRunnable {
public:
    virtual ~JRunnable() = default;
    virtual void Run() = 0;
};

// Unwinds a worker once the application has ended. It is no std::exception, so that error handlers let it pass.
struct ThreadAbort {};

class JThread {
public:
    static constexpr int NORM_PRIORITY = 0;
    static constexpr int MAX_PRIORITY = 1;
    static constexpr int MIN_PRIORITY = 2;
    static constexpr std::int64_t kForever = -1;

    // Set when the application ends: every worker ends at its next wait. Cleared only when a new application
    // starts in the same process, once the old one's workers have ended.
    static inline std::atomic<bool> abort_ = false;

    // Names no thread; Start, Interrupt and Join then do nothing.
    JThread() = default;
    explicit JThread(std::function<void()> body);
    explicit JThread(const Ref<JRunnable>& target);

    // Makes a thread and starts it.
    static JThread Run(std::function<void()> body);

    void Start();
    // The wait that the thread is in, or its next one, throws ThreadInterruptedException.
    void Interrupt();
    // Started and not yet ended.
    bool IsAlive() const;
    void Join() const;

    int GetPriority() const { return priority_; }
    void SetPriority(int priority);

    explicit operator bool() const { return static_cast<bool>(thread_); }
    bool Equals(const JThread& other) const { return thread_ == other.thread_; }
    bool operator==(const JThread& other) const { return Equals(other); }

    static JThread CurrentThread();
    static bool IsCurrentThread(const JThread& thread);

    // On a worker these throw ThreadAbort once abort_ is set; the main thread is never aborted.
    static void Sleep(std::int64_t millis);
    // False if the time ran out first. `done` may only read atomics; whoever makes it true calls NotifyAll.
    static bool WaitUntil(const std::function<bool()>& done, std::int64_t timeoutMillis = kForever);
    static void NotifyAll();
    static void Yield();

    // Sets abort_ and wakes every waiting worker.
    static void AbortAll();
    // Aborts every worker and waits for it to end. For the main thread, at shutdown.
    static void StopAll();

private:
    struct Thread;

    Ref<Thread> thread_;
    int priority_ = NORM_PRIORITY;
};

}  // namespace brix

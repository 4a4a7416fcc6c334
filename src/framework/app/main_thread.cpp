#include "framework/app/main_thread.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/clock.h"
#include "engine/engine.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/base/scope_exit.h"
#include "framework/forms/surface_manager_base.h"
#include "framework/graphics/canvas.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

constexpr std::int64_t SLEEP_SLICE_MS = 50;

struct MethodTask {
    MainThread::Runnable method;
    bool awaited = false;
    std::exception_ptr error;  // Written before `finished`.
    std::atomic<bool> finished = false;
};

class TaskQueue {
public:
    // Wakes the main thread if it rests in Wait.
    void Add(const Ref<MethodTask>& task) {
        {
            const std::scoped_lock lock(lockUITask_);
            tasks_.push_back(task);
            size_ = tasks_.size();
        }
        engine::Clock::Notify();
    }

    // Null when the queue is empty.
    Ref<MethodTask> Take() {
        const std::scoped_lock lock(lockUITask_);
        if (tasks_.empty()) return nullptr;
        Ref<MethodTask> task = std::move(tasks_.front());
        tasks_.pop_front();
        size_ = tasks_.size();
        return task;
    }

    // False when the task has already been taken.
    bool Cancel(const Ref<MethodTask>& task) {
        const std::scoped_lock lock(lockUITask_);
        const bool cancelled = std::erase(tasks_, task) > 0;
        size_ = tasks_.size();
        return cancelled;
    }

    // Without the lock, so that a wait of the clock may ask it.
    bool IsEmpty() const { return size_ == 0; }

private:
    std::mutex lockUITask_;
    std::deque<Ref<MethodTask>> tasks_;
    std::atomic<std::size_t> size_ = 0;
};

struct State {
    std::atomic<std::thread::id> uiThread{};
    std::atomic<bool> created = false;
    std::atomic<bool> applicationExists = false;
    std::atomic<bool> isWaiting = false;
    TaskQueue uiMethodTasks;
    // These two belong to the main thread.
    bool updating = false;
    std::deque<MainThread::Runnable> updateMethodTasks;
};

State& GetState() {
    static State state;
    return state;
}

void Await(const Ref<MethodTask>& task) {
    const auto finished = [&task] { return task->finished.load(); };
    // The task may refer to this thread's stack, so an abort or an interruption must not leave it behind.
    const ScopeExit withdraw([&] {
        if (!finished() && !GetState().uiMethodTasks.Cancel(task)) engine::Clock::WaitUntil(finished);
    });
    JThread::WaitUntil(finished);
    if (task->error) std::rethrow_exception(std::exchange(task->error, nullptr));
}

void Run(MethodTask& task, int& successes) {
    try {
        std::exchange(task.method, nullptr)();
        ++successes;
    } catch (const std::exception& e) {
        Log::Info("ExecuteUIMethods:" + Describe(e));
        if (task.awaited) {
            task.error = std::current_exception();
        } else {
            ReportIgnored(e);
        }
    }
}

void AdjustSurfaceLayout() {
    const Canvas* canvas = Canvas::GetInstance(false);
    if (canvas && canvas->GetSurfaceManager()) canvas->GetSurfaceManager()->DoAdjustSurfaceLayout();
}

}  // namespace

void MainThread::RecordUiThread() {
    GetState().uiThread = std::this_thread::get_id();
}

void MainThread::SetApplicationExists(bool exists) {
    GetState().applicationExists = exists;
}

void MainThread::MarkCreated() {
    GetState().created = true;
}

void MainThread::SetUpdating(bool updating) {
    GetState().updating = updating;
}

void MainThread::ReleaseUiThread() {
    State& state = GetState();
    // An engine that plays on, as it does while its host changes applications, keeps its main thread.
    if (!engine::Engine::IsPlaying()) state.uiThread = std::thread::id();
    state.updateMethodTasks.clear();
    while (state.uiMethodTasks.Take()) continue;
}

bool MainThread::CheckUiThread() {
    const State& state = GetState();
    const std::thread::id uiThread = state.uiThread;
    // Tools and set-up outside play have no main thread but their own. Once an engine plays an application, work
    // handed over before it has recorded its main thread waits in the queue for the first drain. An engine that
    // plays without an application has nobody to drain the queue, so there too every thread is the main one.
    if (uiThread == std::thread::id() && !(state.applicationExists && engine::Engine::IsPlaying())) return true;
    if (!state.created) {
        Log::Info("アプリケーションの初期化が完了していません。MyConfigでstatic変数の初期値に関数を指定してませんか？");
    }
    return uiThread == std::this_thread::get_id();
}

void MainThread::Dispatch(Runnable work, bool wait) {
    if (!CheckUiThread()) {
        const auto task = MakeRef<MethodTask>();
        task->method = std::move(work);
        task->awaited = wait;
        GetState().uiMethodTasks.Add(task);
        if (wait) Await(task);
        return;
    }
    try {
        work();
    } catch (const std::exception& e) {
        Log::Info("RunOnUiThread:" + Describe(e));
        if (wait) throw;
        ReportIgnored(e);
    }
}

int MainThread::ExecuteUIMethods() {
    int count = 0;
    while (const Ref<MethodTask> task = GetState().uiMethodTasks.Take()) {
        Run(*task, count);
        task->finished = true;
        JThread::NotifyAll();
    }
    return count;
}

bool MainThread::RunOnUpdate(Runnable work) {
    State& state = GetState();
    if (!state.updating) {
        state.updateMethodTasks.push_back(std::move(work));
        return false;
    }
    work();
    return true;
}

int MainThread::ExecuteUpdateMethods() {
    std::deque<Runnable>& tasks = GetState().updateMethodTasks;
    int count = 0;
    while (!tasks.empty()) {
        const Runnable work = std::move(tasks.front());
        tasks.pop_front();
        if (!work) continue;
        try {
            work();
        } catch (const std::exception& e) {
            Log::Info("ExecuteUpdateMethods:" + Describe(e));
            throw;
        }
        ++count;
    }
    return count;
}

// Timed in microseconds on the steady clock. A slice of the real clock always lasts a little more than its 50 ms, so
// a wait of 50 ms has had more than its time after one slice; whole milliseconds would mostly read exactly 50 and
// take a second slice. The steady clock never goes back, so no jump of the wall clock cuts a wait short either.
void MainThread::Sleep(int ms) {
    constexpr std::int64_t SLICE_MICROS = SLEEP_SLICE_MS * 1000;
    const std::int64_t start = engine::Clock::SteadyMicros();
    for (std::int64_t slice = start; slice - start <= std::int64_t{ms} * 1000; slice = engine::Clock::SteadyMicros()) {
        try {
            // The layout belongs to the main thread, which keeps it current anyway while a worker sleeps.
            if (CheckUiThread()) AdjustSurfaceLayout();
        } catch (const std::exception& e) {
            ReportIgnored(e);
        }
        const std::int64_t rest =
            std::clamp<std::int64_t>(slice + SLICE_MICROS - engine::Clock::SteadyMicros(), 0, SLICE_MICROS);
        // An abort ends a worker here, as at any other wait of its own: were it swallowed, the worker would spin
        // through the rest of the wait, and for good on a clock that only moves when somebody sleeps.
        JThread::Sleep((rest + 999) / 1000);
        JThread::Yield();
    }
}

bool MainThread::Wait(const WaitMethod& condition, std::int64_t interval, std::int64_t timeout) {
    const bool onMain = CheckUiThread();
    const ScopeExit done([onMain] {
        if (onMain) GetState().isWaiting = false;
    });
    // A manual clock stands still, and its workers with it, unless somebody sleeps.
    if (engine::Clock::IsManual()) interval = std::max<std::int64_t>(interval, 1);

    std::int64_t start = JSystem::CurrentTimeMillis();
    while (!condition()) {
        if (timeout >= 1 && JSystem::MillisSince(start) > timeout) return false;
        if (onMain) {
            GetState().isWaiting = true;
            ExecuteUIMethods();
            AdjustSurfaceLayout();
        }
        if (onMain && !engine::Clock::IsManual()) {
            // A task that a worker posts ends the rest at once, or each of a worker's turns would cost a rest.
            // The manual clock keeps its rests whole, so that time in a headless run moves as it always has.
            JThread::WaitUntil([] { return !GetState().uiMethodTasks.IsEmpty(); }, interval);
        } else {
            JThread::Sleep(interval);
        }
    }
    return true;
}

bool MainThread::IsWaiting() {
    return GetState().isWaiting;
}

}  // namespace brix

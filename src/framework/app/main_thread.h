// The way back to the main thread, the only one that may touch the engine. IApplication inherits
// all of this; it is static because workers may come here before the application exists.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace brix {

class MainThread {
public:
    using Runnable = std::function<void()>;
    using WaitMethod = std::function<bool()>;

    // Also true on every thread until an application that an engine plays has recorded its main thread, as in
    // tools and unit tests.
    static bool CheckUiThread();

    // Runs `work` on the main thread, at once when called there. A caller that waits gets its result
    // or its exception. Work that is not waited for must own what it captures.
    template <class Work, class Result = std::invoke_result_t<Work&>>
    static Result RunOnUiThread(Work work, bool wait = true) {
        if constexpr (std::is_void_v<Result>) {
            Dispatch(std::move(work), wait);
        } else {
            std::optional<Result> result;
            if (wait || CheckUiThread()) {
                Dispatch([&] { result.emplace(work()); }, wait);
            } else {
                Dispatch(std::move(work), false);
            }
            return result ? std::move(*result) : Result{};
        }
    }

    // Drains the queue, and answers how many tasks ran without an exception.
    static int ExecuteUIMethods();

    // Main thread only. Inside a frame's update runs `work` now and answers true; else at the next.
    static bool RunOnUpdate(Runnable work);
    // Unlike ExecuteUIMethods, stops at a failing task and passes its exception on.
    static int ExecuteUpdateMethods();

    // Waits in slices of 50 ms until more than `ms` have passed, keeping the surfaces laid out.
    static void Sleep(int ms);
    // Answers the condition's last result; a timeout below 1 means none. On the main thread it goes
    // on serving workers, so the condition may depend on them.
    static bool Wait(const WaitMethod& condition, std::int64_t interval, std::int64_t timeout = 0);
    static bool IsWaiting();

protected:
    // From the making of an application object to its end.
    static void SetApplicationExists(bool exists);
    static void RecordUiThread();
    static void MarkCreated();
    static void SetUpdating(bool updating);
    // Forgets whatever is still queued for the main thread, and the thread itself unless an engine plays on.
    static void ReleaseUiThread();

private:
    static void Dispatch(Runnable work, bool wait);
};

}  // namespace brix

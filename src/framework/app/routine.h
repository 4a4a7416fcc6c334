// Work that is spread over frames, written as a coroutine and run by IApplication::StartRoutine:
//
//     Routine LogIn(String key) {
//         co_await app.DoProcOnSrv(url, keys);  // Runs another routine to its end.
//         co_await Routine::NextFrame();
//     }
//
// A routine outlives the call that makes it, so it takes its arguments by value. Destroying it cancels it.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace brix {

class [[nodiscard]] Routine {
public:
    using NextFrame = std::suspend_always;

    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Routine* awaited = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Runs up to the next wait. False once the routine has ended; an error that ended it is thrown.
    bool Step() {
        if (Advance()) return true;
        await_resume();
        return false;
    }

    bool await_ready() { return !Advance(); }
    void await_suspend(std::coroutine_handle<promise_type> caller) { caller.promise().awaited = this; }
    void await_resume() const {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    bool Advance() {
        if (handle_.done()) return false;
        Routine*& awaited = handle_.promise().awaited;
        if (awaited && awaited->Advance()) return true;
        awaited = nullptr;
        handle_.resume();
        return !handle_.done();
    }

    std::coroutine_handle<promise_type> handle_;
};

}  // namespace brix

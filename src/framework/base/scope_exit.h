// Scope guards, for whatever must be undone on every way out of a block.
#pragma once

#include <utility>

namespace brix {

// const ScopeExit pop([&] { g.PopClip(); });
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ~ScopeExit() { action_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action action_;
};

// Gives a variable another value until the end of the block.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    template <class U>
    ScopedValue(T& variable, U&& value)
        : variable_(variable), saved_(std::exchange(variable, std::forward<U>(value))) {}
    ~ScopedValue() { variable_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& variable_;
    T saved_;
};

}  // namespace brix

// What the Java-style wrappers (JInteger, JFloat and the rest) have in common: one immutable value.
#pragma once

#include "framework/base/arithmetic.h"
#include "framework/base/string.h"

namespace brix {

template <class T>
class Boxed {
public:
    constexpr Boxed(T value) : value_(value) {}
    template <class F>
    Boxed(F) requires(LosesFraction<F, T>) = delete;

    constexpr operator T() const { return value_; }
    constexpr bool Equals(const Boxed& other) const { return value_ == other.value_; }
    int GetHashCode() const { return static_cast<int>(std::hash<T>()(value_)); }
    String ToString() const { return Concat(value_); }
    static String ToString(T value) { return Concat(value); }

protected:
    T value_;
};

class JBoolean : private Boxed<bool> {
public:
    constexpr explicit JBoolean(bool value) : Boxed(value) {}

    constexpr bool BooleanValue() const { return value_; }
    constexpr bool Equals(const JBoolean& other) const { return value_ == other.value_; }
    using Boxed::GetHashCode;
    using Boxed::ToString;
};

}  // namespace brix

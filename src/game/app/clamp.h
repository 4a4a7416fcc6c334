// Limits on a value. Unlike the standard library's, they are defined when the limits cross, and take mixed types.
#pragma once

#include <type_traits>

namespace brix::game {

template <class A, class B>
constexpr std::common_type_t<A, B> Max(A a, B b) {
    return a < b ? b : a;
}

template <class A, class B>
constexpr std::common_type_t<A, B> Min(A a, B b) {
    return a > b ? b : a;
}

constexpr auto ClampMin(auto value, auto min) {
    return Max(value, min);
}

constexpr auto ClampMax(auto value, auto max) {
    return Min(value, max);
}

// `min` wins when it is above `max`.
constexpr auto Clamp(auto value, auto min, auto max) {
    return ClampMin(ClampMax(value, max), min);
}

// A value beyond one end comes back at the other.
template <class T>
constexpr T Wrap(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value > max ? min : value < min ? max : value;
}

}  // namespace brix::game

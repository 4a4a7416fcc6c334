// Integer operations whose plain C++ forms are undefined for some operands.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace brix {

// A float or double that an integer parameter would take in silently, without its fraction. Types that convert from
// an integer delete their constructor for such an argument, so that it does not compile.
template <class From, class To>
concept LosesFraction = std::floating_point<From> && std::integral<To>;

// Truncating division; a zero divisor gives 0.
template <class A, class B>
requires std::is_integral_v<A> && std::is_integral_v<B>
constexpr auto Div(A dividend, B divisor) -> decltype(dividend / divisor) {
    if (divisor == 0) return 0;
    if constexpr (std::is_signed_v<B>) {
        if (divisor == -1) return -static_cast<decltype(dividend / divisor)>(dividend);
    }
    return dividend / divisor;
}

// The remainder that goes with Div, so a zero divisor leaves the whole dividend.
template <class A, class B>
requires std::is_integral_v<A> && std::is_integral_v<B>
constexpr auto Mod(A dividend, B divisor) -> decltype(dividend % divisor) {
    return dividend - Div(dividend, divisor) * divisor;
}

// Truncates towards zero, saturating at the type's limits; NaN gives 0.
template <class Integer = int>
constexpr Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

constexpr std::int64_t ToLong(double value) {
    return ToInt<std::int64_t>(value);
}

}  // namespace brix

// Java's math functions. Mixed operands are promoted, and the comparisons fix what NaN and crossed bounds give.
#pragma once

#include <type_traits>

namespace brix::JMath {

inline constexpr double E = 2.718281828459045;
inline constexpr double PI = 3.141592653589793;

template <class T>
constexpr T Abs(T a) {
    return a >= 0 ? a : static_cast<T>(-a);
}

template <class A, class B>
constexpr std::common_type_t<A, B> Max(A a, B b) {
    return a >= b ? a : b;
}

template <class A, class B>
constexpr std::common_type_t<A, B> Min(A a, B b) {
    return a <= b ? a : b;
}

// `min` wins when it exceeds `max`.
template <class T, class Low, class High>
constexpr std::common_type_t<T, Low, High> Clamp(T value, Low min, High max) {
    return Max(Min(value, max), min);
}

double Ceil(double a);
double Floor(double a);
double Sqrt(double a);
double Sin(double radians);
double Cos(double radians);
double Tan(double radians);

constexpr double ToDegrees(double radians) {
    return radians * 180.0 / PI;
}

constexpr double ToRadians(double degrees) {
    return degrees * PI / 180.0;
}

}  // namespace brix::JMath

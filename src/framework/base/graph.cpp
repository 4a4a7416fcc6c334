/*
 * Maps a time value to a position, either a point on a quadratic curve or a number between two end
 * values. The integer curve and Lerp multiply in 64 bits and divide by their scale last, while the
 * Easing overloads share the float template Ease.
 */
#include "framework/base/graph.h"

#include <algorithm>

#include "framework/base/arithmetic.h"
#include "framework/base/fast_math.h"
#include "framework/base/geometric_value.h"

namespace brix::Graph {
namespace {

constexpr int kBezierScale = kBezierEnd * kBezierEnd;
constexpr std::int64_t kLerpScale = 100'000'000;
constexpr float kPi = 3.1415927f;
constexpr float kEdgingUnit = 314.15927f;

// With `edging` 100 the sine term raises the starting slope to 2 and lowers the final one to 0.
// Stronger edging would overshoot, hence the clamp, whose bounds are sorted because v0 may exceed
// v1. The early returns also keep a length of 0 out of the division.
template <class T>
T Ease(T v0, T v1, T length, T frame, float edging) {
    if (frame < 0) return v0;
    if (frame >= length) return v1;
    const float progress = static_cast<float>(frame) / static_cast<float>(length);
    const float bulge = edging / kEdgingUnit * FastMath::Sin(progress * kPi * 180 / kPi);
    const float value = (progress + bulge) * static_cast<float>(v1 - v0) + static_cast<float>(v0);
    return std::clamp(geometry::Convert<T>(value), std::min(v0, v1), std::max(v0, v1));
}

}  // namespace

std::array<int, 2> Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t) {
    // A 64-bit `t` widens the products: t * t alone reaches 2^24.
    const auto along = [t = std::int64_t{t}](int p1, int p2, int p3) {
        const std::int64_t rest = kBezierEnd - t;
        return static_cast<int>((t * t * p3 + (rest * p1 + 2 * t * p2) * rest) / kBezierScale);
    };
    return {along(x1, x2, x3), along(y1, y2, y3)};
}

std::array<float, 2> BezierF(float x1, float y1, float x2, float y2, float x3, float y3, int t) {
    const auto along = [t = static_cast<float>(t)](float p1, float p2, float p3) {
        const float rest = kBezierEnd - t;
        return (t * p3 * t + ((p2 + p2) * t * rest + rest * p1 * rest)) / kBezierScale;
    };
    return {along(x1, x2, x3), along(y1, y2, y3)};
}

// The steps weigh length, length - 1 and so on, in units of the distance over their full sum. From
// 0 to 100 with length 4 the unit is 10, so frames 1 to 3 give 40, 70 and 90, and later frames
// stay at 90. A length below 2 returns v1 before the division.
int Lerp(int v1, int v2, int length, int frame) {
    const std::int64_t steps = std::min(frame, length - 1);
    if (steps < 1) return v1;
    const std::int64_t unit = Div((v2 - v1) * kLerpScale, length * (length + 1) / 2);
    return static_cast<int>((v1 * kLerpScale + unit * (steps * length - steps * (steps - 1) / 2)) / kLerpScale);
}

int Easing(int v0, int v1, int length, int frame, int edging) {
    return Ease(v0, v1, length, frame, static_cast<float>(edging));
}

std::int64_t Easing(std::int64_t v0, std::int64_t v1, std::int64_t length, std::int64_t frame, int edging) {
    return Ease(v0, v1, length, frame, static_cast<float>(edging));
}

float Easing(float v0, float v1, float length, float frame, float edging) {
    return Ease(v0, v1, length, frame, edging);
}

}  // namespace brix::Graph

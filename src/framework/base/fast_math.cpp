/*
 * The inverse functions widen their argument to double, and Degrees narrows the angle back to
 * float; the inner-int pair scales by 4096.
 */
#include "framework/base/fast_math.h"

#include <cmath>

#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_math.h"

namespace brix::FastMath {
namespace {

constexpr float kInnerUnit = 4096;
constexpr float kInnerLimit = 0x1p31f;

float Degrees(double radians) {
    return static_cast<float>(JMath::ToDegrees(radians));
}

}  // namespace

float Sqrt(float x) {
    return std::sqrt(x);
}

float Sin(float degrees) {
    return static_cast<float>(std::sin(JMath::ToRadians(degrees)));
}

float Cos(float degrees) {
    return static_cast<float>(std::cos(JMath::ToRadians(degrees)));
}

float Tan(float degrees) {
    return std::isfinite(degrees) ? static_cast<float>(std::tan(JMath::ToRadians(degrees))) : 0;
}

float Asin(float a) {
    if (a < -1 || a > 1) throw ArithmeticException(Concat("asin OutOfRange:", a, " / [-1, 1]"));
    // NaN fails both comparisons above, so it needs its own test.
    if (std::isnan(a)) throw ArgumentException();
    return Degrees(std::asin(double{a}));
}

float Acos(float a) {
    return Degrees(std::acos(double{a}));
}

float Atan(float a) {
    return Degrees(std::atan(double{a}));
}

float Atan2(float a, float b) {
    const float angle = Degrees(std::atan2(double{b}, double{a}));
    // Lines have no direction: (1, -1) gives -45, which becomes 135.
    return b < 0 ? angle + 180 : angle;
}

int FloatToInnerInt(float value) {
    const float scaled = value * kInnerUnit;
    // Magnitudes above 524288 (2^31 / 4096) throw; 1.5 becomes 6144.
    if (Abs(scaled) > kInnerLimit) throw ArgumentException();
    return ToInt(scaled);
}

float InnerIntToFloat(int value) {
    // Beyond 2^24 in magnitude, the conversion to float may round off low bits.
    return static_cast<float>(value) / kInnerUnit;
}

}  // namespace brix::FastMath

/*
 * Forwards to the <cmath> functions: angles are in radians, NaN passes through, and Sqrt of a
 * negative number gives NaN.
 */
#include "framework/base/j_math.h"

#include <cmath>

namespace brix::JMath {

double Ceil(double a) {
    return std::ceil(a);
}

double Floor(double a) {
    return std::floor(a);
}

double Sqrt(double a) {
    return std::sqrt(a);
}

double Sin(double radians) {
    return std::sin(radians);
}

double Cos(double radians) {
    return std::cos(radians);
}

double Tan(double radians) {
    return std::tan(radians);
}

}  // namespace brix::JMath

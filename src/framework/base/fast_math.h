// Scalar mathematics on floats with angles in degrees, and the fixed-point form with 4096 steps to the unit.
#pragma once

namespace brix::FastMath {

constexpr float Abs(float a) {
    return a < 0 ? -a : a;
}
constexpr float Add(float x, float y) {
    return x + y;
}
constexpr float Sub(float x, float y) {
    return x - y;
}
constexpr float Mul(float x, float y) {
    return x * y;
}
constexpr float Div(float x, float y) {
    return x / y;
}
float Sqrt(float x);

float Sin(float degrees);
float Cos(float degrees);
// 0 for an angle that is not finite.
float Tan(float degrees);
// Throws outside [-1, 1].
float Asin(float a);
float Acos(float a);
float Atan(float a);
// The angle of the line through (a, b), in [0, 180]. Note the order: `b` is the ordinate.
float Atan2(float a, float b);

int FloatToInnerInt(float value);
float InnerIntToFloat(int value);

}  // namespace brix::FastMath

// Curves and easing.
#pragma once

#include <array>
#include <cstdint>

namespace brix::Graph {

// The Bézier parameter that stands for 1.0.
inline constexpr int kBezierEnd = 4096;

// The point {x, y} at `t` of the quadratic curve from the first point over the second to the third.
std::array<int, 2> Bezier(int x1, int y1, int x2, int y2, int x3, int y3, int t);
std::array<float, 2> BezierF(float x1, float y1, float x2, float y2, float x3, float y3, int t);

// An ease-out whose step shrinks evenly. It comes to rest one smallest step short of `v2`.
int Lerp(int v1, int v2, int length, int frame);

// From `v0` at frame 0 to `v1` at frame `length`, never beyond either. A positive `edging` starts fast and ends
// slowly, a negative one the other way round; 0 is linear.
int Easing(int v0, int v1, int length, int frame, int edging);
std::int64_t Easing(std::int64_t v0, std::int64_t v1, std::int64_t length, std::int64_t frame, int edging);
float Easing(float v0, float v1, float length, float frame, float edging);

}  // namespace brix::Graph

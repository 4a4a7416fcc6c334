// Plane and solid geometry: hit tests, crossings, angles, projectiles, roots and triangles.
//
// Angles are in degrees. A Vector3D in a plane test is read as the point (x, z).
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "framework/base/arithmetic.h"
#include "framework/base/array.h"
#include "framework/base/circle.h"
#include "framework/base/rect.h"
#include "framework/base/vector.h"

namespace brix {

class Transform;

// Whether a test hit, where, and how far along the tested segment (1 if the test has no such measure). A Hit made by
// a test has its flag set; a default one is a zeroed value that is no hit.
class Hit {
public:
    static constexpr float kNone = std::numeric_limits<float>::quiet_NaN();

    PointF CrossPoint;
    float DeltaTime = 0;

    constexpr Hit() = default;
    // A miss has neither point nor parameter.
    constexpr Hit(bool isHit) : CrossPoint(kNone, kNone, kNone), DeltaTime(isHit ? 1 : kNone), assign_(true) {}
    template <class F>
    Hit(F) requires(LosesFraction<F, bool>) = delete;
    constexpr Hit(const PointF& cross, float deltaTime) : CrossPoint(cross), DeltaTime(deltaTime), assign_(true) {}
    constexpr Hit(float x, float y, float h, float deltaTime) : Hit(PointF(x, y, h), deltaTime) {}

    // An infinite parameter still counts.
    constexpr bool IsHit() const { return assign_ && DeltaTime == DeltaTime; }
    constexpr explicit operator bool() const { return IsHit(); }

private:
    bool assign_ = false;
};

namespace VeltoMath {

inline constexpr float PI = 3.1415927f;

// A point on an edge is outside.
template <class T>
constexpr bool CheckHitPointRect(T x, T y, T rcx, T rcy, T rcw, T rch) {
    return rcx < x && x < rcx + rcw && rcy < y && y < rcy + rch;
}
template <class T>
constexpr bool CheckHitPointRect(const BasicPoint<T>& p, const BasicRect<T>& rc) {
    return CheckHitPointRect(p.X, p.Y, rc.X, rc.Y, rc.Width, rc.Height);
}

// In the remaining tests, touching counts as a hit.
template <class T>
constexpr bool CheckHitRect(T x1, T y1, T w1, T h1, T x2, T y2, T w2, T h2) {
    return x1 + w1 >= x2 && x2 + w2 >= x1 && y2 + h2 >= y1 && y1 + h1 >= y2;
}
template <class T>
constexpr bool CheckHitRect(const BasicRect<T>& a, const BasicRect<T>& b) {
    return CheckHitRect(a.X, a.Y, a.Width, a.Height, b.X, b.Y, b.Width, b.Height);
}
// Each array is {x, y, width, height}.
bool CheckHitRect(const Array<int>& a, const Array<int>& b);

bool CheckHitPointCircle(const PointF& p, const CircleF& circle);
bool CheckHitPointCircle(const Vector3D& p, const Vector3D& centre, float radius);
bool CheckHitCircle(const CircleF& a, const CircleF& b);
bool CheckHitCircle(const Vector3D& centre1, float radius1, const Vector3D& centre2, float radius2);
bool CheckHitPointBox(const PointF& p, const PointF& min, const PointF& max);
bool CheckHitPointBox(const Vector3D& p, const Vector3D& min, const Vector3D& max);
bool CheckHitPointTriangle(const PointF& p, const PointF& v1, const PointF& v2, const PointF& v3);
bool CheckHitPointTriangle(const Vector3D& p, const Vector3D& v1, const Vector3D& v2, const Vector3D& v3);
// Whether a convex polygon of either winding holds the point.
bool IsContainPoint(std::span<const PointF> polygon, float x, float y);
bool IsContainPoint(std::span<const Vector3D> polygon, float x, float z);

// Where a segment enters a circle; one that starts inside does not hit.
Hit CheckHitLineCircle(const PointF& p1, const PointF& p2, const CircleF& circle);
std::optional<Vector3D> CheckHitLineCircle(const Vector3D& start, const Vector3D& direction, const Vector3D& centre,
                                           float radius);

// Where segments AB and CD cross; parallel segments never do.
std::optional<Point> CheckHitLine(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy);
std::optional<PointF> CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy);
Hit CheckHitLine(const PointF& a, const PointF& b, const PointF& c, const PointF& d);

// Whether two segments touch or cross; overlapping on one line counts.
bool CheckHitLinePlane(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2);
bool CheckHitLinePlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1, const Vector3D& b2);
bool CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x, float b2y);
bool CheckHitLineRect(const PointF& p1, const PointF& p2, float rcx, float rcy, float rcw, float rch);
bool CheckHitLineRect(const Vector3D& p1, const Vector3D& p2, float rcx, float rcy, float rcw, float rch);

// The foot of the perpendicular from `p` on the line through `a1` and `a2`; none if those coincide.
Hit GetCrossPlane(const PointF& a1, const PointF& a2, const PointF& p);
std::optional<Vector3D> GetCrossPlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& p);
// Where two infinite lines cross; not finite if they are parallel.
PointF GetCrossLine(const PointF& v1, const PointF& v2, const PointF& v3, const PointF& v4);
Vector3D GetCrossLine(const Vector3D& v1, const Vector3D& v2, const Vector3D& v3, const Vector3D& v4);
Vector3D GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y, float v4x, float v4y);

// The bearing in [0, 360): 0 towards +z, 90 towards +x.
float VecToAngle(float x, float z);
// From the first vector to the second in [0, 360), counter-clockwise with y up.
float VecToAngle(float v1x, float v1y, float v2x, float v2y);
float GetDifferenceAngle(float angle1, float angle2);
// Screen x, screen y and depth on a 240-pixel view. The translation stays in `viewMatrix`.
Vector3D TransPoint(float x, float y, float z, Transform& viewMatrix, int viewAngle);

template <class T>
constexpr T DotProduct(T v1x, T v1y, T v2x, T v2y) {
    return v1x * v2x + v1y * v2y;
}
// (B − A)·(D − C)
template <class T>
constexpr T DotProduct(T ax, T ay, T bx, T by, T cx, T cy, T dx, T dy) {
    return DotProduct(bx - ax, by - ay, dx - cx, dy - cy);
}
// (B − A)·(C − A)
template <class T>
constexpr T DotProduct(T ax, T ay, T bx, T by, T cx, T cy) {
    return DotProduct(ax, ay, bx, by, ax, ay, cx, cy);
}

// 1, -1 or 0: the sign of the turn from the point through the line's two ends.
int GetLineSide(float px, float py, float x1, float y1, float x2, float y2);
Vector3D GetNormalVector(const Vector3D& p1, const Vector3D& p2, const Vector3D& p3);
PointF GetNormalVector2D(const PointF& v1, const PointF& v2);
PointF GetNormalVector2D(float x1, float y1, float x2, float y2);
float GetDistance(float x1, float y1, float x2, float y2);
float GetDistanceSq(float x1, float y1, float x2, float y2);

// A throw over level ground. The angle is NaN if the distance is out of reach.
float GetArrivalAngle(float speed, float gravity, float distance);
float GetArrivalDistance(float speed, float gravity, float angle);
float GetArrivalSpeed(float gravity, float angle, float distance);

int Pow(int x, int y);
// Rounds down, except that one short of a square rounds up.
std::int64_t Sqrt(std::int64_t c);
float Cbrt(float c);

void Sort(const Array<int>& list);
// Sorts the rows in place, ascending by one column. Answers them, or for `ascending` false a reversed copy.
Array<Array<int>> QSort(const Array<Array<int>>& rows, int column, bool ascending);

CircleF GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy);
CircleF GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy);
// The circle beyond side AB (0), BC (1) or CA (2); any other side gives the inscribed circle.
CircleF GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy, int side = 0);
float GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy);

// The pixels of a line, both ends included. `isXInc` tells whether x is the axis that steps every time.
Vector<Point> GetLine(int x1, int y1, int x2, int y2, bool* isXInc = nullptr);

}  // namespace VeltoMath
}  // namespace brix

// Angles, distances, roots, sorts, triangles and lines.

#include "framework/base/velto_math.h"

#include <algorithm>
#include <cmath>

#include "framework/base/array_util.h"
#include "framework/base/transform.h"

namespace brix::VeltoMath {
namespace {

// The corners, and the length of the side opposite each.
struct Triangle {
    PointF cornerA, cornerB, cornerC;
    // The lengths are initialised from the corners, so the corners must stay declared first.
    float a = (cornerC - cornerB).Length();
    float b = (cornerA - cornerC).Length();
    float c = (cornerB - cornerA).Length();

    float DoubleArea() const { return FastMath::Abs((cornerB - cornerA).Cross(cornerC - cornerA)); }
    // The sum is not divided by the total weight; callers do that.
    PointF Weighted(float wA, float wB, float wC) const { return cornerA * wA + cornerB * wB + cornerC * wC; }
};

PointF AsUnit(float x, float y) {
    const PointF v(x, y);
    // Skips the root and division when the squared length is within 0.0001 of 1, so a result may
    // be slightly longer than 1; VecToAngle clamps the dot product for Acos.
    const bool nearlyUnit = v.Length2() > 0.9999f && v.Length2() < 1.0001f;
    return nearlyUnit ? v : v / v.Length();
}

}  // namespace

float VecToAngle(float x, float z) {
    if (x == 0) return z < 0 ? 180 : 0;
    const float angle = FastMath::Atan2(z, x);
    return x < 0 ? std::fmod(angle + 180, 360.0f) : angle;
}

float VecToAngle(float v1x, float v1y, float v2x, float v2y) {
    const PointF from = AsUnit(v1x, v1y);
    const PointF to = AsUnit(v2x, v2y);
    const float angle = FastMath::Acos(std::clamp(from.Dot(to), -1.0f, 1.0f));
    // Acos only gives 0 to 180, so the cross product's sign picks the direction: from (1, 0) to
    // (0, -1) measures 90 and becomes 270.
    return to.Cross(from) > 0 ? 360 - angle : angle;
}

float GetDifferenceAngle(float angle1, float angle2) {
    const float direct = FastMath::Abs(angle2 - angle1);
    // Takes off a single turn, so the angles should be no more than 360 apart. For 350 and 10 the
    // direct gap is 340, and 10 - (350 - 360) gives 20.
    return direct > 180 ? FastMath::Abs(angle2 - (angle1 + (angle2 < angle1 ? -360 : 360))) : direct;
}

Vector3D TransPoint(float x, float y, float z, Transform& viewMatrix, int viewAngle) {
    constexpr float kHalfView = 120;
    // Integer division drops half a degree from an odd angle: 91 gives 45, whose tangent of 1
    // makes the focal length 120.
    const int halfAngle = viewAngle / 2;
    const float focal = 1 / FastMath::Tan(static_cast<float>(halfAngle)) * kHalfView;
    viewMatrix.Translate(x, y, z);
    Vector3D seen;
    viewMatrix.TransVector(Vector3D(), seen);
    return {seen.x_ * focal / seen.z_ + kHalfView, seen.y_ * focal / seen.z_ + kHalfView, seen.z_};
}

int GetLineSide(float px, float py, float x1, float y1, float x2, float y2) {
    // Twice the signed area of the triangle formed by the line's ends and the point. For the line
    // (0, 0) to (1, 0) and the point (0, 1) it is 1.
    const float turn = (py - y1) * x2 + (y1 - y2) * px + (y2 - py) * x1;
    return (turn > 0) - (turn < 0);
}

Vector3D GetNormalVector(const Vector3D& p1, const Vector3D& p2, const Vector3D& p3) {
    Vector3D normal;
    normal.Cross(p2 - p1, p3 - p1);
    // Collinear or coinciding points can give a zero cross product, for which Normalize throws.
    normal.Normalize();
    return normal;
}

PointF GetNormalVector2D(const PointF& v1, const PointF& v2) {
    const PointF direction = (v2 - v1).Normalize();
    return {direction.Y, -direction.X};
}

PointF GetNormalVector2D(float x1, float y1, float x2, float y2) {
    return GetNormalVector2D(PointF(x1, y1), PointF(x2, y2));
}

float GetDistance(float x1, float y1, float x2, float y2) {
    return FastMath::Sqrt(GetDistanceSq(x1, y1, x2, y2));
}

float GetDistanceSq(float x1, float y1, float x2, float y2) {
    return PointF(x2 - x1, y2 - y1).Length2();
}

float GetArrivalAngle(float speed, float gravity, float distance) {
    // Level range is speed² · sin(2 · angle) / gravity, solved here for the sine. Halving Asin
    // picks the flatter of the two possible throws, at most 45 degrees.
    const float sine = gravity * distance / (speed * speed);
    return sine > 1 ? std::numeric_limits<float>::quiet_NaN() : FastMath::Asin(sine) * 0.5f;
}

float GetArrivalDistance(float speed, float gravity, float angle) {
    return FastMath::Cos(angle) * speed * (FastMath::Sin(angle) * speed) * 2 / gravity;
}

float GetArrivalSpeed(float gravity, float angle, float distance) {
    return FastMath::Sqrt(distance / (FastMath::Sin(2 * angle) / gravity));
}

int Pow(int x, int y) {
    // A y of zero or less gives 1; the product must stay within int.
    int power = 1;
    for (int i = 0; i < y; ++i) power *= x;
    return power;
}

std::int64_t Sqrt(std::int64_t c) {
    constexpr int kSteps = 10;
    if (c == 0) return 0;
    // Starts from the first whole number whose square reaches c.
    std::int64_t root = c < 0 ? 1 : ToLong(std::sqrt(static_cast<double>(c)));
    if (root * root < c) ++root;
    // Just below a square the steps alternate: for 8 the start is 3, then 2, 3, 2 and so on. An
    // even step count therefore ends on 3, and an odd one would end on 2.
    for (int i = 0; i < kSteps; ++i) root = (root + Div(c, root)) / 2;
    return root;
}

float Cbrt(float c) {
    // Large roots end up hopping between two neighbouring doubles, and NaN never settles.
    constexpr int kMaxSteps = 1000;
    constexpr double kTolerance = 1e-11;
    double root = 1;
    for (int i = 0; i < kMaxSteps; ++i) {
        // A Newton step; exchange returns the old estimate so the two can be compared. For 8 they
        // run 1, 3.33, 2.46 and on towards 2.
        const double previous = std::exchange(root, (2 * root + c / (root * root)) / 3);
        if (std::abs(root - previous) <= kTolerance) break;
    }
    return static_cast<float>(root);
}

void Sort(const Array<int>& list) {
    ArrayUtil::Sort(list);
}

Array<Array<int>> QSort(const Array<Array<int>>& rows, int column, bool ascending) {
    ArrayUtil::QuickSort(rows, [=](const Array<int>& x, const Array<int>& y) { return x[column] <=> y[column]; });
    if (ascending) return rows;
    // Reversing a clone keeps the caller's rows ascending; rows with equal keys are reversed too.
    Array<Array<int>> reversed = rows.Clone();
    std::ranges::reverse(reversed);
    return reversed;
}

CircleF GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy) {
    constexpr int kNoSide = -1;
    return GetEscribedCircle(ax, ay, bx, by, cx, cy, kNoSide);
}

CircleF GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy) {
    const Triangle t{{ax, ay}, {bx, by}, {cx, cy}};
    const float a2 = t.a * t.a;
    const float b2 = t.b * t.b;
    const float c2 = t.c * t.c;
    const float area = t.DoubleArea() * 0.5f;
    // These weights add up to 16 · area², hence the divisor below. For (0, 0), (3, 0), (0, 4) they
    // are 0, 288 and 288, giving centre (1.5, 2) and radius 2.5.
    const PointF sum = t.Weighted(a2 * (b2 + c2 - a2), b2 * (c2 + a2 - b2), c2 * (a2 + b2 - c2));
    return {sum / (16 * area * area), t.a * t.b * t.c / (4 * area)};
}

CircleF GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy, int side) {
    const Triangle t{{ax, ay}, {bx, by}, {cx, cy}};
    // Negating one side's length moves the centre across that side. For (0, 0), (3, 0), (0, 4),
    // side 0 gives centre (2, -2) and radius 2; with no side negated it is (1, 1) and 1.
    const float a = side == 1 ? -t.a : t.a;
    const float b = side == 2 ? -t.b : t.b;
    const float c = side == 0 ? -t.c : t.c;
    return {t.Weighted(a, b, c) / (a + b + c), t.DoubleArea() / (a + b + c)};
}

float GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy) {
    return Triangle{{ax, ay}, {bx, by}, {cx, cy}}.DoubleArea() * 0.5f;
}

Vector<Point> GetLine(int x1, int y1, int x2, int y2, bool* isXInc) {
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const bool alongX = dx >= dy;
    if (isXInc) *isXInc = alongX;

    const Point stepX(x2 < x1 ? -1 : 1, 0);
    const Point stepY(0, y2 < y1 ? -1 : 1);
    // The pair holds references to dx and dy, so both must remain named variables.
    const auto [minor, major] = std::minmax(dx, dy);
    Vector<Point> line;
    Point at(x1, y1);
    // Adds major + 1 pixels, so equal ends give one. The error decides when the minor axis steps
    // too: (0, 0) to (3, 1) starts at -1 and yields (0, 0), (1, 0), (2, 1), (3, 1).
    for (int error = 2 * minor - major; line.Size() <= major; error += 2 * minor) {
        line.Add(at);
        at += alongX ? stepX : stepY;
        if (error >= 0) {
            at += alongX ? stepY : stepX;
            error -= 2 * major;
        }
    }
    return line;
}

}  // namespace brix::VeltoMath

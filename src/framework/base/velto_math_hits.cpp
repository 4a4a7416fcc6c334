// Hit tests and crossings.

#include <algorithm>

#include "framework/base/velto_math.h"

namespace brix::VeltoMath {
namespace {

// The point at zero height, so that a plane test ignores the vector's y.
PointF OnGround(const Vector3D& v) {
    return {v.x_, v.z_};
}

// The way back from the plane: the height is lost and y becomes 0, so a result built here lies on
// the ground whatever the input's y was.
Vector3D OnGround(const PointF& p) {
    return {p.X, 0, p.Y};
}

// A miss stays empty, so the point of a failed Hit is never read.
std::optional<Vector3D> OnGround(const Hit& hit) {
    return hit ? std::optional(OnGround(hit.CrossPoint)) : std::nullopt;
}

// Solves |offset + t * direction|² = radius² for t and keeps the smaller root, the place where the
// path goes in. With start (0, 0), direction (10, 0) and a circle of radius 2 at (5, 0), a is 100,
// b is -100 and the discriminant 1600, so t is 0.3 and the point (3, 0). A start inside the circle
// has a negative smaller root and gives no hit.
Hit EnterCircle(const PointF& start, const PointF& direction, const CircleF& circle) {
    // Without a direction a would be 0 and the division for t undefined.
    if (direction.X == 0 && direction.Y == 0) return false;
    const PointF offset = start - circle.Position;
    const float a = direction.Length2();
    const float b = 2 * direction.Dot(offset);
    const float discriminant = b * b - 4 * a * (offset.Length2() - circle.Radius * circle.Radius);
    // Below 0 the line passes the circle by; exactly 0 is a tangent, which still counts.
    if (discriminant < 0) return false;
    const float t = (-b - FastMath::Sqrt(discriminant)) / (2 * a);
    return t < 0 || t > 1 ? Hit(false) : Hit(start + direction * t, t);
}

// Finds where segment a–b meets segment c–d, with both positions given as fractions of their
// segments. For (0, 0)–(4, 4) and (0, 4)–(4, 0) both fractions are 0.5 and the answer is (2, 2).
// End points count, because 0 and 1 are accepted. The answer takes its H from a.
template <class T>
std::optional<PointF> CrossSegments(BasicPoint<T> a, BasicPoint<T> b, BasicPoint<T> c, BasicPoint<T> d) {
    const auto denominator = static_cast<float>((b - a).Cross(d - c));
    // Zero means parallel segments or one without length. Segments that overlap on one line
    // therefore report no crossing either.
    if (denominator == 0) return std::nullopt;
    const float alongCd = static_cast<float>((c - a).Cross(b - a)) / denominator;
    const float alongAb = static_cast<float>((c - a).Cross(d - c)) / denominator;
    if (alongCd < 0 || alongCd > 1 || alongAb < 0 || alongAb > 1) return std::nullopt;

    // A level or upright segment gives its coordinate exactly.
    const auto coordinate = [=](T fromA, T fromB, T fromC, T fromD) -> float {
        // c–d is asked first, then a–b; interpolation, with its rounding, is left for a coordinate
        // in which both segments change.
        return fromC == fromD ? fromC : fromA == fromB ? fromA : fromA + alongAb * (fromB - fromA);
    };
    return PointF(coordinate(a.X, b.X, c.X, d.X), coordinate(a.Y, b.Y, c.Y, d.Y), a.H);
}

// Compares the bounding boxes of the two segments. The comparisons are strict, so boxes that
// merely touch are not apart.
bool CheckLineCrossRough(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2) {
    const auto apart = [](float p1, float p2, float q1, float q2) {
        return std::max(p1, p2) < std::min(q1, q2) || std::min(p1, p2) > std::max(q1, q2);
    };
    return !apart(a1.X, a2.X, b1.X, b2.X) && !apart(a1.Y, a2.Y, b1.Y, b2.Y);
}

// Each segment must have the other's ends on different sides of its line, or on the line itself,
// where the product is 0. Segments on one common line always pass: (0, 0)–(1, 0) and (2, 0)–(3, 0)
// give only zeros, and it takes the rough test to tell them apart.
bool CheckLineCrossLeftRight(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2) {
    const auto onOneSide = [](const PointF& from, const PointF& to, const PointF& p, const PointF& q) {
        return (to - from).Cross(p - from) * (to - from).Cross(q - from) > 0;
    };
    return !onOneSide(a1, a2, b1, b2) && !onOneSide(b1, b2, a1, a2);
}

// Compares the side on which p lies of the first edge with its side of every other edge; one
// opposite sign means outside. This works for convex outlines only, wound either way.
template <class Corner>
bool PolygonContains(std::span<const Corner> polygon, const PointF& p) {
    const auto side = [&](std::size_t i) {
        const PointF from = p - PointF(polygon[i]);
        // The remainder closes the outline, joining the last corner to the first.
        const PointF to = p - PointF(polygon[(i + 1) % polygon.size()]);
        return from.Cross(to - from);
    };
    // The check for an empty polygon keeps side(0) from dividing by a size of 0 and reading a
    // corner that is not there. The loop is then skipped and the result is true.
    const float first = polygon.empty() ? 0 : side(0);
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        const float other = side(i);
        if ((first >= 0 && other < 0) || (first <= 0 && other > 0)) return false;
    }
    return true;
}

}  // namespace

// Both arrays need at least four elements, which are passed on in their order.
bool CheckHitRect(const Array<int>& a, const Array<int>& b) {
    return CheckHitRect(a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]);
}

// Compares squares, which spares a square root; a point on the rim is a hit.
bool CheckHitPointCircle(const PointF& p, const CircleF& circle) {
    return (circle.Position - p).Length2() <= circle.Radius * circle.Radius;
}

bool CheckHitPointCircle(const Vector3D& p, const Vector3D& centre, float radius) {
    return CheckHitPointCircle(PointF(p), CircleF(PointF(centre), radius));
}

// Two circles meet when one centre lies within the sum of the radii of the other: radii 2 and 3
// with centres 5 apart just touch, 25 <= 25.
bool CheckHitCircle(const CircleF& a, const CircleF& b) {
    return CheckHitPointCircle(a.Position, CircleF(b.Position, a.Radius + b.Radius));
}

bool CheckHitCircle(const Vector3D& centre1, float radius1, const Vector3D& centre2, float radius2) {
    return CheckHitPointCircle(centre1, centre2, radius1 + radius2);
}

// The faces belong to the box, and H is tested like X and Y, so all three must be set sensibly in
// each point.
bool CheckHitPointBox(const PointF& p, const PointF& min, const PointF& max) {
    return min.X <= p.X && p.X <= max.X && min.Y <= p.Y && p.Y <= max.Y && min.H <= p.H && p.H <= max.H;
}

bool CheckHitPointBox(const Vector3D& p, const Vector3D& min, const Vector3D& max) {
    return CheckHitPointBox(PointF(p), PointF(min), PointF(max));
}

// The three cross products share a sign when p is inside, positive or negative by the winding of
// the corners. Zero fits both cases, so a point on an edge is inside.
bool CheckHitPointTriangle(const PointF& p, const PointF& v1, const PointF& v2, const PointF& v3) {
    const float a = (v1 - p).Cross(v2 - p);
    const float b = (v2 - p).Cross(v3 - p);
    const float c = (v3 - p).Cross(v1 - p);
    return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
}

bool CheckHitPointTriangle(const Vector3D& p, const Vector3D& v1, const Vector3D& v2, const Vector3D& v3) {
    return CheckHitPointTriangle(PointF(p), PointF(v1), PointF(v2), PointF(v3));
}

bool IsContainPoint(std::span<const PointF> polygon, float x, float y) {
    return PolygonContains(polygon, {x, y});
}

bool IsContainPoint(std::span<const Vector3D> polygon, float x, float z) {
    return PolygonContains(polygon, {x, z});
}

// The whole segment is handed over as the direction, so that t from 0 to 1 covers exactly p1 to
// p2.
Hit CheckHitLineCircle(const PointF& p1, const PointF& p2, const CircleF& circle) {
    return EnterCircle(p1, p2 - p1, circle);
}

// Takes a direction, not an end point: its length on the ground is how far the test reaches.
std::optional<Vector3D> CheckHitLineCircle(const Vector3D& start, const Vector3D& direction, const Vector3D& centre,
                                           float radius) {
    return OnGround(EnterCircle(OnGround(start), OnGround(direction), CircleF(OnGround(centre), radius)));
}

// The crossing is worked out as a PointF and becomes a Point only at the end.
std::optional<Point> CheckHitLine(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy) {
    const auto cross = CrossSegments<int>({ax, ay}, {bx, by}, {cx, cy}, {dx, dy});
    return cross ? std::optional(Point(*cross)) : std::nullopt;
}

std::optional<PointF> CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    return CrossSegments<float>({ax, ay}, {bx, by}, {cx, cy}, {dx, dy});
}

// The second value of this Hit is a fixed 1, not the fraction along a–b that the circle test
// returns.
Hit CheckHitLine(const PointF& a, const PointF& b, const PointF& c, const PointF& d) {
    const auto cross = CrossSegments(a, b, c, d);
    return cross ? Hit(*cross, 1) : Hit(false);
}

// The cheap box test goes first and is also needed for the result, since the side test alone
// accepts separate segments on one line.
bool CheckHitLinePlane(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2) {
    return CheckLineCrossRough(a1, a2, b1, b2) && CheckLineCrossLeftRight(a1, a2, b1, b2);
}

bool CheckHitLinePlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1, const Vector3D& b2) {
    return CheckHitLinePlane(PointF(a1), PointF(a2), PointF(b1), PointF(b2));
}

bool CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x, float b2y) {
    return CheckHitLinePlane(PointF(a1x, a1y), PointF(a2x, a2y), PointF(b1x, b1y), PointF(b2x, b2y));
}

// A segment wholly inside crosses no side, so its ends are tested as well. rcx and rcy are a
// corner of the rectangle, not its centre.
bool CheckHitLineRect(const PointF& p1, const PointF& p2, float rcx, float rcy, float rcw, float rch) {
    const RectF rect(rcx, rcy, rcw, rch);
    const auto crosses = [&](float x1, float y1, float x2, float y2) {
        return CheckHitLinePlane(p1, p2, PointF(x1, y1), PointF(x2, y2));
    };
    return CheckHitPointRect(p1, rect) || CheckHitPointRect(p2, rect) || crosses(rcx, rcy, rect.Right(), rcy) ||
           crosses(rcx, rect.Bottom(), rect.Right(), rect.Bottom()) || crosses(rcx, rcy, rcx, rect.Bottom()) ||
           crosses(rect.Right(), rcy, rect.Right(), rect.Bottom());
}

bool CheckHitLineRect(const Vector3D& p1, const Vector3D& p2, float rcx, float rcy, float rcw, float rch) {
    return CheckHitLineRect(PointF(p1), PointF(p2), rcx, rcy, rcw, rch);
}

// Drops a perpendicular from p onto the line through a1 and a2. The foot is not held between the
// two: for (0, 0), (10, 0) and p (15, 3) the factor is 1.5 and the point (15, 0).
Hit GetCrossPlane(const PointF& a1, const PointF& a2, const PointF& p) {
    const PointF line = a2 - a1;
    if (line.Length2() == 0) return false;
    return {a1 + line * (line.Dot(p - a1) / line.Length2()), 1};
}

std::optional<Vector3D> GetCrossPlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& p) {
    return OnGround(GetCrossPlane(PointF(a1), PointF(a2), PointF(p)));
}

// Crosses the endless lines through v1, v2 and v3, v4 by Cramer's rule, so the point may lie
// outside both pairs. For (0, 0)–(4, 4) and (0, 4)–(4, 0) the determinant is 32 and both
// numerators are 64, which gives (2, 2). The lines must not be parallel, as the determinant is
// then 0.
PointF GetCrossLine(const PointF& v1, const PointF& v2, const PointF& v3, const PointF& v4) {
    // The coefficients of a·x + b·y + c = 0.
    const auto equation = [](const PointF& from, const PointF& to) {
        const float a = to.Y - from.Y;
        const float b = from.X - to.X;
        return std::array{a, b, -(a * from.X + b * from.Y)};
    };
    const auto [a1, b1, c1] = equation(v1, v2);
    const auto [a2, b2, c2] = equation(v3, v4);
    const float determinant = b1 * a2 - a1 * b2;
    return {(b2 * c1 - b1 * c2) / determinant, (a1 * c2 - c1 * a2) / determinant};
}

// Works on x and z alone; the result has y 0.
Vector3D GetCrossLine(const Vector3D& v1, const Vector3D& v2, const Vector3D& v3, const Vector3D& v4) {
    return GetCrossLine(v1.x_, v1.z_, v2.x_, v2.z_, v3.x_, v3.z_, v4.x_, v4.z_);
}

Vector3D GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y, float v4x, float v4y) {
    return OnGround(GetCrossLine(PointF(v1x, v1y), PointF(v2x, v2y), PointF(v3x, v3y), PointF(v4x, v4y)));
}

}  // namespace brix::VeltoMath

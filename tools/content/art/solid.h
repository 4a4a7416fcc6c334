// The solids that models are built of, and where a ray meets one.
#pragma once

#include <array>
#include <optional>

#include "content/art/shapes.h"

namespace brix::content {

struct Vector3 {
    double x = 0, y = 0, z = 0;

    Vector3 operator+(const Vector3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vector3 operator-(const Vector3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vector3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    double Dot(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    Vector3 Cross(const Vector3& v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    double Length() const;
    Vector3 Unit() const { return *this * (1 / Length()); }
};

// A turn or a mirroring, then a shift.
struct Pose {
    std::array<Vector3, 3> axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Vector3 shift;

    static Pose Turn(const Vector3& axis, double degrees, const Vector3& pivot);

    Vector3 Direction(const Vector3& v) const { return axes[0] * v.x + axes[1] * v.y + axes[2] * v.z; }
    Vector3 Point(const Vector3& p) const { return Direction(p) + shift; }
    Vector3 InverseDirection(const Vector3& v) const { return {axes[0].Dot(v), axes[1].Dot(v), axes[2].Dot(v)}; }
    // This pose, followed by `next`.
    Pose Then(const Pose& next) const;
};

struct Ray {
    Vector3 origin, direction;

    Vector3 At(double distance) const { return origin + direction * distance; }
};

struct Hit {
    double distance;
    Vector3 point, normal;
};

// Centred on the origin, with z as its axis.
struct Solid {
    enum class Shape { Prism, Cylinder, Ball };

    Shape shape = Shape::Prism;
    Vector3 halfSize;
    std::vector<Vector2> profile;  // A prism's corners; they need not be convex.
    double taper = 1;              // A cylinder's radius at its top, as a part of that at its bottom.

    // The nearest hit ahead of the ray's origin. The normal faces the ray.
    std::optional<Hit> Intersect(const Ray& ray) const;
    std::array<Vector3, 8> Corners() const;
};

}  // namespace brix::content

/*
 * Finds where rays meet prisms, tapered cylinders and balls, and composes the poses that turn and
 * shift things. Intersect picks a routine by shape, and each routine offers its candidate
 * distances to one NearestHit, in no particular order. Cylinders and balls are solved in space
 * divided by halfSize; origin and direction are scaled alike, so a distance found there also holds
 * for the unscaled ray.
 */
#include "content/art/solid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brix::content {
namespace {

constexpr double TINY = 1e-9;

// Keeps a reference to the ray, which must outlive it.
class NearestHit {
public:
    explicit NearestHit(const Ray& ray) : ray_(ray) {}

    // The normal may have any length but zero and may point either way: it is made a unit here and
    // flipped if it runs along the ray. Distances up to TINY are dropped, so a ray that starts on
    // a surface does not hit it again at once.
    void Offer(double distance, const Vector3& normal) {
        if (distance > TINY && (!hit || distance < hit->distance)) {
            hit = Hit{distance, ray_.At(distance), normal.Unit() * (normal.Dot(ray_.direction) > 0 ? -1 : 1)};
        }
    }

    std::optional<Hit> hit;

private:
    const Ray& ray_;
};

// Solves a * t * t + 2 * halfB * t + c = 0. With a = 1, halfB = -3 and c = 8 the discriminant is 1
// and the roots are 2 and 4. A negative `a` yields the larger root first.
template <typename Visit>
void ForEachRoot(double a, double halfB, double c, Visit visit) {
    const double discriminant = halfB * halfB - a * c;
    if (std::abs(a) > TINY && discriminant >= 0) {
        visit((-halfB - std::sqrt(discriminant)) / a);
        visit((-halfB + std::sqrt(discriminant)) / a);
    }
}

template <typename Covers>
void OfferCaps(const Solid& solid, const Ray& ray, NearestHit& nearest, Covers covers) {
    for (const double z : {-solid.halfSize.z, solid.halfSize.z}) {
        if (std::abs(ray.direction.z) > TINY) {
            const double distance = (z - ray.origin.z) / ray.direction.z;
            if (covers(ray.At(distance))) nearest.Offer(distance, {0, 0, 1});
        }
    }
}

// The profile must not be empty. Starting from its last corner includes the edge that closes the
// outline.
void OfferPrism(const Solid& prism, const Ray& ray, NearestHit& nearest) {
    OfferCaps(prism, ray, nearest, [&](const Vector3& p) { return IsInsidePolygon(prism.profile, {p.x, p.y}); });
    Vector2 from = prism.profile.back();
    for (const Vector2& to : prism.profile) {
        const Vector3 start{from.x, from.y}, edge{to.x - from.x, to.y - from.y}, normal{edge.y, -edge.x};
        // A repeated corner gives a zero normal and is skipped here, before the division by the
        // edge's squared length.
        if (const double approach = normal.Dot(ray.direction); std::abs(approach) > TINY) {
            const double distance = normal.Dot(start - ray.origin) / approach;
            const Vector3 point = ray.At(distance);
            const double along = edge.Dot(point - start) / edge.Dot(edge);
            // `along` runs from 0 to 1 over the edge; the tolerance keeps rays from slipping
            // between two neighbouring sides.
            if (along >= -TINY && along <= 1 + TINY && std::abs(point.z) <= prism.halfSize.z + TINY) {
                nearest.Offer(distance, normal);
            }
        }
        from = to;
    }
}

Vector3 Divided(const Vector3& v, const Vector3& by) {
    return {v.x / by.x, v.y / by.y, v.z / by.z};
}

void OfferCylinder(const Solid& cylinder, const Ray& ray, NearestHit& nearest) {
    // Scaled to a height of 2, the radius is `middle + slope * z`.
    const double middle = (1 + cylinder.taper) / 2, slope = (cylinder.taper - 1) / 2;
    // With a taper of 0.5, middle is 0.75 and slope -0.25, so the radius is 1 at z = -1 and 0.5 at
    // z = 1.
    OfferCaps(cylinder, ray, nearest, [&](const Vector3& point) {
        const Vector3 p = Divided(point, cylinder.halfSize);
        return std::hypot(p.x, p.y) <= middle + slope * p.z;
    });
    const Vector3 o = Divided(ray.origin, cylinder.halfSize), d = Divided(ray.direction, cylinder.halfSize);
    const double radius = middle + slope * o.z, growth = slope * d.z;
    ForEachRoot(
        d.x * d.x + d.y * d.y - growth * growth, o.x * d.x + o.y * d.y - radius * growth,
        o.x * o.x + o.y * o.y - radius * radius, [&](double distance) {
            const Vector3 p = o + d * distance;
            if (std::abs(p.z) <= 1) {
                // The gradient of the scaled surface, divided by halfSize once more to make it
                // perpendicular to the unscaled one.
                nearest.Offer(distance, Divided({p.x, p.y, -slope * (middle + slope * p.z)}, cylinder.halfSize));
            }
        });
}

void OfferBall(const Solid& ball, const Ray& ray, NearestHit& nearest) {
    const Vector3 o = Divided(ray.origin, ball.halfSize), d = Divided(ray.direction, ball.halfSize);
    ForEachRoot(d.Dot(d), o.Dot(d), o.Dot(o) - 1,
                [&](double distance) { nearest.Offer(distance, Divided(o + d * distance, ball.halfSize)); });
}

}  // namespace

double Vector3::Length() const {
    return std::sqrt(Dot(*this));
}

// Rotates each axis by Rodrigues' formula, which needs `axis` to be of unit length.
Pose Pose::Turn(const Vector3& axis, double degrees, const Vector3& pivot) {
    const double angle = degrees * std::numbers::pi / 180;
    Pose turn;
    for (Vector3& v : turn.axes) {
        v = v * std::cos(angle) + axis.Cross(v) * std::sin(angle) + axis * (axis.Dot(v) * (1 - std::cos(angle)));
    }
    // Keeps the pivot in place: a half turn about z takes the pivot (1, 0, 0) to (-1, 0, 0), so
    // the shift is (2, 0, 0).
    turn.shift = pivot - turn.Direction(pivot);
    return turn;
}

Pose Pose::Then(const Pose& next) const {
    return {{next.Direction(axes[0]), next.Direction(axes[1]), next.Direction(axes[2])}, next.Point(shift)};
}

std::optional<Hit> Solid::Intersect(const Ray& ray) const {
    NearestHit nearest(ray);
    switch (shape) {
        case Shape::Prism: OfferPrism(*this, ray, nearest); break;
        case Shape::Cylinder: OfferCylinder(*this, ray, nearest); break;
        case Shape::Ball: OfferBall(*this, ray, nearest); break;
    }
    return nearest.hit;
}

// The bits of the index choose the sides: 5 is +x, -y, +z. Both ends take the wider radius, so a
// taper above 1 still fits. The profile is not consulted.
std::array<Vector3, 8> Solid::Corners() const {
    const double widest = std::max(1.0, taper);
    std::array<Vector3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {(i & 1 ? widest : -widest) * halfSize.x, (i & 2 ? widest : -widest) * halfSize.y,
                      i & 4 ? halfSize.z : -halfSize.z};
    }
    return corners;
}

}  // namespace brix::content

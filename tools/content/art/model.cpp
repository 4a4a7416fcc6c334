/*
 * Finds the colour of a point on a solid, and the pose that turns the whole model to a facing. A
 * hit is carried from the solid's own space to the place where it was built; there each decal
 * projects it onto a flat sheet and picks a pixel, and the visible ones are laid over the solid's
 * colour in turn.
 */
#include "content/art/model.h"

#include <cmath>

#include "content/art/filters.h"

namespace brix::content {
namespace {

// A slope belongs to every face that it leans towards by this much, so one of 45 degrees is both front and top.
constexpr double LEAN = 0.5;
constexpr double ON_THE_EDGE = 1e-6;

// Where a point lies on the flat sheet that a decal is printed on, and how large that sheet is.
struct Projection {
    Vector2 point, size;
};

std::optional<Projection> Project(const Decal& decal, const Vector3& p, const Vector3& normal) {
    using Face = Decal::Face;
    const auto& [face, x, y, z, frames, fit, glows] = decal;
    const auto upright = [&](double across, double width) {
        return Projection{{across, decal.z.high - p.z}, {width, decal.z.Length()}};
    };
    if (face == Face::Around && std::abs(normal.z) < 1 - ON_THE_EDGE) {
        // The mean of the two half widths. The sheet begins and ends at the back, so its middle
        // faces the front.
        const double radius = (x.Length() + y.Length()) / 4, halfTurn = std::acos(-1.0);
        return upright((std::atan2(p.x - x.Middle(), p.y - y.Middle()) + halfTurn) * radius, 2 * halfTurn * radius);
    }
    const bool all = face == Face::All, sides = all || face == Face::Sides;
    if ((all || face == Face::Front) && normal.y > LEAN) return upright(p.x - x.low, x.Length());
    if ((all || face == Face::Back) && normal.y < -LEAN) return upright(x.high - p.x, x.Length());
    if ((sides || face == Face::Left) && normal.x < -LEAN) return upright(p.y - y.low, y.Length());
    if ((sides || face == Face::Right) && normal.x > LEAN) return upright(y.high - p.y, y.Length());
    // With `all`, whatever no side has claimed ends here, undersides included.
    if (all || (face == Face::Top && normal.z > LEAN)) {
        return Projection{{p.x - x.low, p.y - y.low}, {x.Length(), y.Length()}};
    }
    return std::nullopt;
}

bool Reaches(const Range& range, double value) {
    return Range{range.low - ON_THE_EDGE, range.high + ON_THE_EDGE}.Contains(value);
}

}  // namespace

Colour Decal::At(const Vector3& point, const Vector3& normal, int step) const {
    const std::optional<Projection> projection = Project(*this, point, normal);
    if (!projection || !Reaches(x, point.x) || !Reaches(y, point.y) || !Reaches(z, point.z)) {
        return {};
    }
    const auto [at, size] = *projection;
    const Picture& picture = frames[static_cast<std::size_t>(step) % frames.size()];
    const int width = picture.Bounds().width, height = picture.Bounds().height;
    switch (fit) {
        case Fit::Tiled: return picture.At(Wrap(Floor(at.x), width), Wrap(Floor(at.y), height));
        case Fit::Stretched: return picture.At(Floor(at.x * width / size.x), Floor(at.y * height / size.y));
        default:
            // A picture 4 wide on a sheet of 10 begins at 3, so a point at 2.5 asks for column -1,
            // outside it.
            return picture.At(Floor(at.x) - Floor((size.x - width) / 2), Floor(at.y) - Floor((size.y - height) / 2));
    }
}

Surface Element::SurfaceAt(const Hit& hit, int step) const {
    Surface result = surface;
    for (const Decal& decal : decals) {
        if (const Colour colour = decal.At(rest.Point(hit.point), rest.Direction(hit.normal), step);
            colour.IsVisible()) {
            // The last visible decal also decides the glow, so a plain one on a glowing solid puts
            // it out there.
            result = {Over(colour, result.colour), decal.glows};
        }
    }
    return result;
}

// Each shift brings the turned footprint back to start at 0. Facing 1 takes x, y to y, width - x,
// so on a width of 30 the corner 30, 0 lands on 0, 0. In facings 1 and 3 width and depth change
// places.
Pose Model::Facing(int facing) const {
    const double w = width, d = depth;
    switch (facing) {
        case 1: return {{{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}}, {0, w, 0}};
        case 2: return {{{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}}, {w, d, 0}};
        case 3: return {{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}}, {d, 0, 0}};
        default: return {};
    }
}

}  // namespace brix::content

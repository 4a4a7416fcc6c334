/*
 * Builds white masks by testing the centre of each pixel, and colours them afterwards. Star goes
 * through Polygon, and Polyline stamps an Oval along its path. Painted keeps a mask's visible
 * pixels and gives them the colours of a gradient laid over its bounds.
 */
#include "content/art/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/art/filters.h"

namespace brix::content {
namespace {

constexpr int DITHER_ORDER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

template <typename Covers>
Picture Shape(const Area& area, Covers covers) {
    return Picture::Generate(area, [&](int x, int y) { return covers(x + 0.5, y + 0.5) ? WHITE : Colour{}; });
}

double PositionIn(const Area& area, int x, int y, Gradient::Direction direction) {
    // Measured at pixel centres: a height of 4 gives 0.125, 0.375, 0.625 and 0.875. The round
    // gradient starts from 0 in the middle and is capped at 1 in the corners.
    const double across = (x + 0.5 - area.x) / area.width, down = (y + 0.5 - area.y) / area.height;
    switch (direction) {
        case Gradient::Direction::Down: return down;
        case Gradient::Direction::Across: return across;
        default: return std::min(1.0, 2 * std::hypot(across - 0.5, down - 0.5));
    }
}

// A transparent colour takes its neighbour's hue, or a fade would pass through black.
Colour Blended(Colour from, Colour to, double amount) {
    const auto hueOf = [](Colour colour, Colour other) {
        return colour.IsVisible() ? colour : Colour{other.r, other.g, other.b, 0};
    };
    return Mix(hueOf(from, to), hueOf(to, from), amount);
}

}  // namespace

// Counts the edges to the right of the point; an odd number means inside. Because one comparison
// decides each end, a corner level with the point is not counted twice, and a horizontal edge is
// skipped before it could divide by zero. There must be at least one corner.
bool IsInsidePolygon(const std::vector<Vector2>& corners, Vector2 point) {
    bool inside = false;
    Vector2 from = corners.back();
    for (const Vector2& to : corners) {
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
            inside = !inside;
        }
        from = to;
    }
    return inside;
}

Picture RoundedRectangle(int width, int height, double radius) {
    // Drawn a little tight, so that a radius of 1 takes off the corner pixel.
    constexpr double TIGHTEN = 0.3;
    radius = std::min(radius, std::min(width, height) / 2.0);
    return Shape({0, 0, width, height}, [&](double x, double y) {
        // Both are positive only in the corner zones. For a radius of 1 the corner pixel has 0.5
        // and 0.5, and 0.707 exceeds 0.7, so it goes.
        const double dx = std::max(radius - x, x - (width - radius)), dy = std::max(radius - y, y - (height - radius));
        return dx <= 0 || dy <= 0 || std::hypot(dx, dy) <= radius - TIGHTEN;
    });
}

Picture Oval(int width, int height) {
    constexpr double TIGHTEN = 0.2;
    return Shape({0, 0, width, height}, [&](double x, double y) {
        // In a 3 x 3 oval the corner pixels come to 1.01 and drop out, leaving a plus.
        return std::hypot((2 * x - width) / (width - TIGHTEN), (2 * y - height) / (height - TIGHTEN)) <= 1;
    });
}

Picture Polygon(const std::vector<Vector2>& corners) {
    Area area;
    for (const Vector2& corner : corners) {
        area = area.Union({Floor(corner.x), Floor(corner.y), 1, 1});
    }
    return Shape(area, [&](double x, double y) { return IsInsidePolygon(corners, {x, y}); }).Trimmed();
}

Picture Star(int width, int height, int points, double waist) {
    std::vector<Vector2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        const double angle = i * std::numbers::pi / points, radius = i % 2 == 0 ? 1 : waist;
        corners.push_back({width * (1 + radius * std::sin(angle)) / 2, height * (1 - radius * std::cos(angle)) / 2});
    }
    // Polygon trims its result; this restores the full size, so that the star keeps its place.
    return Polygon(corners).Cropped({0, 0, width, height});
}

Picture Polyline(const std::vector<Vector2>& points, int width) {
    const Picture pen = Oval(width, width).Moved(-width / 2, -width / 2);
    Picture line;
    Vector2 from = points.front();
    for (const Vector2& to : points) {
        // The first round runs from the first point to itself, so a single point still leaves a
        // dot. The minimum of 1 avoids a division by zero there.
        const double steps = std::max({1.0, std::abs(to.x - from.x), std::abs(to.y - from.y)});
        for (int i = 0; i <= steps; ++i) {
            line.Draw(pen.Moved(Floor(from.x + (to.x - from.x) * i / steps + 0.5),
                                Floor(from.y + (to.y - from.y) * i / steps + 0.5)));
        }
        from = to;
    }
    return line;
}

Picture Painted(const Picture& shape, const Gradient& gradient) {
    const int last = static_cast<int>(gradient.colours.size()) - 1;
    // The cap matters at position 1, where the index would pass the last colour. The gradient
    // needs at least one colour.
    const auto colour = [&](int i) { return gradient.colours[static_cast<std::size_t>(std::min(i, last))]; };
    return Picture::Generate(shape.Bounds(), [&](int x, int y) {
        if (!shape.Has(x, y)) {
            return Colour{};
        }
        const double position = PositionIn(shape.Bounds(), x, y, gradient.direction);
        const double stop = position * last;
        switch (gradient.blend) {
            case Gradient::Blend::Bands: return colour(Floor(position * (last + 1)));
            // Halfway between two colours, the 8 of 16 cells with an order of 8 or more reach the
            // next one.
            case Gradient::Blend::Dither: return colour(Floor(stop + (DITHER_ORDER[y & 3][x & 3] + 0.5) / 16));
            default: return Blended(colour(Floor(stop)), colour(Floor(stop) + 1), stop - Floor(stop));
        }
    });
}

}  // namespace brix::content

// Flat shapes as white pixels, and the paints that colour them.
#pragma once

#include "content/art/picture.h"

namespace brix::content {

struct Vector2 {
    double x = 0, y = 0;
};

bool IsInsidePolygon(const std::vector<Vector2>& corners, Vector2 point);

Picture RoundedRectangle(int width, int height, double radius);
Picture Oval(int width, int height);
// The corners lie between pixels: (0, 0) (4, 0) (4, 4) (0, 4) covers 4 x 4 of them.
Picture Polygon(const std::vector<Vector2>& corners);
// `waist` is the inner radius as a part of the outer.
Picture Star(int width, int height, int points, double waist);
// The points are pixels.
Picture Polyline(const std::vector<Vector2>& points, int width);

struct Gradient {
    enum class Direction { Down, Across, Outwards };
    enum class Blend { Bands, Dither, Smooth };

    std::vector<Colour> colours;
    Direction direction = Direction::Down;
    Blend blend = Blend::Bands;
};

// Spreads the gradient over the shape's bounds.
Picture Painted(const Picture& shape, const Gradient& gradient);

}  // namespace brix::content

// Ways to make one picture from another.
#pragma once

#include "content/art/picture.h"

namespace brix::content {

struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Within its own bounds.
Picture Flipped(const Picture& picture, bool horizontally, bool vertically);
// About the origin.
Picture Scaled(const Picture& picture, double factorX, double factorY);
// Enlarges without making the stairs of diagonal edges any larger.
Picture ScaledRounded(const Picture& picture, int factor);
// Clockwise, about the middle of the bounds.
Picture Turned(const Picture& picture, double degrees);
// Each column sinks by `slopeY` times its x, then each row moves right by `slopeX` times its y.
Picture Sheared(const Picture& picture, double slopeX, double slopeY);

Picture Silhouette(const Picture& picture, Colour colour);
// One pixel wider all round; `square` fills the corners too.
Picture Outlined(const Picture& picture, Colour colour, bool square = false);
// Only the outermost pixels.
Picture Hollowed(const Picture& picture, int thickness);
// Lit along its upper left edge, shaded along its lower right; negative steps sink it instead.
Picture Bevelled(const Picture& picture, int steps);

Picture Tiled(const Picture& tile, int width, int height);
// Keeps the corners and repeats the edges and the middle.
Picture NineSliced(const Picture& frame, const Margins& margins, int width, int height);

template <typename Change>
Picture Recoloured(const Picture& picture, Change change) {
    return Picture::Generate(picture.Bounds(),
                             [&](int x, int y) { return picture.Has(x, y) ? change(picture.At(x, y)) : Colour{}; });
}

// Rounds down, and stays positive, for negative values too.
int Floor(double value);
int Wrap(int value, int length);

}  // namespace brix::content

/*
 * Builds new pictures by working out, for a target pixel, which source pixel or neighbours decide
 * its colour. Sheared goes the other way and sends source pixels to their targets. Several filters
 * look beyond the source's bounds and count on Has and At to answer there. Floor and Wrap keep the
 * coordinate sums right left of and above the origin.
 */
#include "content/art/filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brix::content {
namespace {

// Tells whether the pixel or a neighbour has the wanted visibility. The pixel itself counts too,
// so asking for clear ones is true at once on a clear pixel.
bool Touches(const Picture& picture, int x, int y, bool diagonally, bool visible) {
    bool touches = false;
    Area{-1, -1, 3, 3}.ForEach([&](int dx, int dy) {
        touches |= (diagonally || dx == 0 || dy == 0) && picture.Has(x + dx, y + dy) == visible;
    });
    return touches;
}

// Maps a target coordinate to the source along one axis. With length 10, source length 8, head 2
// and tail 3, coordinates 2 to 6 read 2, 3, 4, 2, 3, and 7 reads 5. Head and tail must leave a
// middle in the source, or the remainder would divide by zero.
int SliceCoordinate(int at, int length, int sourceLength, int head, int tail) {
    if (at < head) {
        return at;
    }
    return at >= length - tail ? sourceLength - (length - at) : head + (at - head) % (sourceLength - head - tail);
}

}  // namespace

int Floor(double value) {
    return static_cast<int>(std::floor(value));
}

// The second remainder lifts negative results: -1 in a length of 5 gives 4. A length of 0 gives 0
// instead of dividing by it.
int Wrap(int value, int length) {
    return length > 0 ? (value % length + length) % length : 0;
}

Picture Flipped(const Picture& picture, bool horizontally, bool vertically) {
    const Area& area = picture.Bounds();
    return Picture::Generate(area, [&](int x, int y) {
        return picture.At(horizontally ? area.x + area.Right() - 1 - x : x,
                          vertically ? area.y + area.Bottom() - 1 - y : y);
    });
}

Picture Scaled(const Picture& picture, double factorX, double factorY) {
    const Area& area = picture.Bounds();
    const Area scaled{Floor(area.x * factorX), Floor(area.y * factorY), Floor(area.width * factorX + 0.5),
                      Floor(area.height * factorY + 0.5)};
    // Sampling from the middle of the target pixel picks the source evenly: at factor 2, x = 3
    // reads 3.5 / 2 = 1.75, which is pixel 1.
    return Picture::Generate(
        scaled, [&](int x, int y) { return picture.At(Floor((x + 0.5) / factorX), Floor((y + 0.5) / factorY)); });
}

Picture ScaledRounded(const Picture& picture, int factor) {
    return Picture::Generate(Scaled(picture, factor, factor).Bounds(), [&](int x, int y) {
        // Taking off the place within the block first makes the division exact below zero too: at
        // factor 3, x = -1 has place 2 and source -1.
        const int innerX = Wrap(x, factor), innerY = Wrap(y, factor);
        const int sourceX = (x - innerX) / factor, sourceY = (y - innerY) / factor;
        for (const int dy : {-1, 1}) {
            for (const int dx : {-1, 1}) {
                // Steps from the block's corner on this side. A corner takes its neighbours'
                // colour only if the two beside it agree and both opposite ones differ. At factor
                // 4 that recolours three pixels, those at 0 or 1 steps.
                const int toCorner = (dx < 0 ? innerX : factor - 1 - innerX) + (dy < 0 ? innerY : factor - 1 - innerY);
                const Colour beside = picture.At(sourceX + dx, sourceY);
                if (2 * toCorner < factor && beside == picture.At(sourceX, sourceY + dy) &&
                    beside != picture.At(sourceX - dx, sourceY) && beside != picture.At(sourceX, sourceY - dy)) {
                    return beside;
                }
            }
        }
        return picture.At(sourceX, sourceY);
    });
}

Picture Turned(const Picture& picture, double degrees) {
    const Area& area = picture.Bounds();
    const double angle = degrees * std::numbers::pi / 180;
    const double cos = std::cos(angle), sin = std::sin(angle);
    const double middleX = area.x + area.width / 2.0, middleY = area.y + area.height / 2.0;
    // Quarter turns sample exactly on pixel borders, where rounding errors would tear rows apart.
    constexpr double NUDGE = 1e-6;
    // Turns the target pixel back to where it came from, so the result has no holes.
    const auto colourAt = [&](int x, int y) {
        const double dx = x + 0.5 - middleX, dy = y + 0.5 - middleY;
        return picture.At(Floor(middleX + dx * cos + dy * sin + NUDGE), Floor(middleY - dx * sin + dy * cos + NUDGE));
    };
    // Growing by the longer side makes room for the corners at every angle; trimming then removes
    // what stayed clear.
    return Picture::Generate(area.Grown(std::max(area.width, area.height)), colourAt).Trimmed();
}

Picture Sheared(const Picture& picture, double slopeX, double slopeY) {
    Area sheared;
    // Moves whole columns and then whole rows by whole pixels, so no two source pixels land on the
    // same target. The row shift uses the row already sunk, so the order matters.
    const auto target = [&](int x, int y) {
        const int row = y + Floor(x * slopeY);
        return Offset{x + Floor(row * slopeX), row};
    };
    // The targets are visited twice, first to find the bounds and then to fill them.
    picture.Bounds().ForEach([&](int x, int y) { sheared = sheared.Union({target(x, y).x, target(x, y).y, 1, 1}); });
    Picture result(sheared);
    picture.Bounds().ForEach([&](int x, int y) { result.Set(target(x, y).x, target(x, y).y, picture.At(x, y)); });
    return result;
}

Picture Silhouette(const Picture& picture, Colour colour) {
    return Recoloured(picture, [colour](Colour) { return colour; });
}

Picture Outlined(const Picture& picture, Colour colour, bool square) {
    return Picture::Generate(picture.Bounds().Grown(1), [&](int x, int y) {
        return !picture.Has(x, y) && Touches(picture, x, y, square, true) ? colour : picture.At(x, y);
    });
}

Picture Hollowed(const Picture& picture, int thickness) {
    Picture core = picture;
    for (int i = 0; i < thickness; ++i) {
        // Taking turns with and without the diagonals keeps a thick ring round.
        core = Picture::Generate(
            core.Bounds(), [&](int x, int y) { return Touches(core, x, y, i % 2 == 1, false) ? Colour{} : WHITE; });
    }
    return Picture::Generate(picture.Bounds(),
                             [&](int x, int y) { return core.Has(x, y) ? Colour{} : picture.At(x, y); });
}

Picture Bevelled(const Picture& picture, int steps) {
    return Picture::Generate(picture.Bounds(), [&](int x, int y) {
        const bool lit = !picture.Has(x - 1, y) || !picture.Has(x, y - 1);
        const bool shaded = !picture.Has(x + 1, y) || !picture.Has(x, y + 1);
        // A pixel open on both sides, as in a line one pixel wide, gets 1 - 1 = 0 steps.
        return Shade(picture.At(x, y), (lit - shaded) * steps);
    });
}

Picture Tiled(const Picture& tile, int width, int height) {
    const Area& area = tile.Bounds();
    return Picture::Generate({0, 0, width, height}, [&](int x, int y) {
        // Counting from the tile's own corner makes its position irrelevant; copies at the right
        // and bottom may be cut off.
        return tile.At(area.x + Wrap(x, area.width), area.y + Wrap(y, area.height));
    });
}

Picture NineSliced(const Picture& frame, const Margins& margins, int width, int height) {
    const Area& area = frame.Bounds();
    return Picture::Generate({0, 0, width, height}, [&](int x, int y) {
        return frame.At(area.x + SliceCoordinate(x, width, area.width, margins.left, margins.right),
                        area.y + SliceCoordinate(y, height, area.height, margins.top, margins.bottom));
    });
}

}  // namespace brix::content

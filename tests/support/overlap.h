// Whether two marks of a drawn frame lie over one another.
#pragma once

#include <algorithm>
#include <vector>

#include "framework/base/rect.h"
#include "framework/graphics/rectangle.h"

namespace brix::test {

// The two share some area: boxes that only touch along an edge do not overlap.
inline bool Overlaps(const RectangleF& a, const RectangleF& b) {
    return std::min(a.right, b.right) > std::max(a.left, b.left) &&
           std::min(a.bottom, b.bottom) > std::max(a.top, b.top);
}

// The ink lies, to a pixel, inside one of the covers, which are given in units of `unit` pixels.
inline bool LiesUnderACover(const RectangleF& ink, const std::vector<Rect>& covers, float unit) {
    return std::ranges::any_of(covers, [&](const Rect& cover) {
        return static_cast<float>(cover.X) * unit <= ink.left + 1 &&
               static_cast<float>(cover.Y) * unit <= ink.top + 1 &&
               static_cast<float>(cover.X + cover.Width) * unit >= ink.right - 1 &&
               static_cast<float>(cover.Y + cover.Height) * unit >= ink.bottom - 1;
    });
}

}  // namespace brix::test

// Whether two marks of a drawn frame lie over one another.
#pragma once

#include <algorithm>

#include "framework/graphics/rectangle.h"

namespace brix::test {

// The two share some area: boxes that only touch along an edge do not overlap.
inline bool Overlaps(const RectangleF& a, const RectangleF& b) {
    return std::min(a.right, b.right) > std::max(a.left, b.left) &&
           std::min(a.bottom, b.bottom) > std::max(a.top, b.top);
}

}  // namespace brix::test

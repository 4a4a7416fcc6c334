// Readable failures for the engine's small values.
#pragma once

#include <ostream>

#include "engine/color.h"
#include "engine/geometry.h"

namespace brix::engine {

inline void PrintTo(Color color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

}  // namespace brix::engine

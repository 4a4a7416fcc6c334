// A colour as four floats, the form in which the renderer and the pixel operations work.
#pragma once

#include "engine/color.h"

namespace brix {

struct ColorF {
    float r = 0, g = 0, b = 0, a = 0;  // Each 0..1.

    constexpr engine::Color ToBytes() const { return engine::Color::FromFloats(r, g, b, a); }

    bool operator==(const ColorF&) const = default;
};

inline constexpr ColorF WHITE_F{1, 1, 1, 1};

}  // namespace brix

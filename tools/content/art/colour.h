// Colours, and the one rule by which all art is shaded.
#pragma once

#include <cstdint>

namespace brix::content {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static constexpr Colour FromRgb(unsigned rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), 255};
    }
    bool IsVisible() const { return a != 0; }
    bool operator==(const Colour&) const = default;
};

inline constexpr Colour WHITE = Colour::FromRgb(0xFFFFFF);

// `amount` 0 gives `from`, 1 gives `to`.
Colour Mix(Colour from, Colour to, double amount);
// Steps towards warm white or, when negative, towards deep violet. Never towards grey.
Colour Shade(Colour colour, int steps);
Colour Fade(Colour colour, int alpha);
Colour Over(Colour top, Colour bottom);

}  // namespace brix::content

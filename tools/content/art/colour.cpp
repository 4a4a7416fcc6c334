/*
 * Does the colour arithmetic behind shading, fading and layering, where ToChannel brings computed
 * channels back into 0 to 255 and invisible results of Shade and Fade become the one value
 * Colour{}, so that they compare equal.
 */
#include "content/art/colour.h"

#include <algorithm>
#include <cmath>

namespace brix::content {
namespace {

constexpr Colour WARM_WHITE = Colour::FromRgb(0xFFFAE6);
constexpr Colour DEEP_VIOLET = Colour::FromRgb(0x2A1450);
// Shadows take away less blue than red, and green most; they also deepen the hue, so that none turns muddy.
constexpr Colour SHADOW_FILTER = Colour::FromRgb(0xE0D4EA);
constexpr double SHADOW_DEEPENING = 0.38;
constexpr double LIGHT_STEP = 0.27;
constexpr double SHADOW_STEP = 0.09;

std::uint8_t ToChannel(double value) {
    // Clamps before the cast, which would wrap 260 round to 4.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

std::uint8_t Multiply(int first, int second) {
    return ToChannel(first * second / 255.0);
}

}  // namespace

Colour Mix(Colour from, Colour to, double amount) {
    const auto mix = [amount](int a, int b) { return ToChannel(a + (b - a) * amount); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

Colour Shade(Colour colour, int steps) {
    Colour shade = colour;
    for (int i = 0; i < steps; ++i) {
        shade = Mix(shade, WARM_WHITE, LIGHT_STEP);
    }
    for (int i = 0; i > steps; --i) {
        // The 1 keeps black from dividing by zero. The further a channel lies below the strongest,
        // the more it loses: a green of 100 beside a red of 200 is filtered to 83, then multiplied
        // by 0.81 to 67.
        const double strongest = std::max<int>({shade.r, shade.g, shade.b, 1});
        const auto darken = [&](int channel, int filter) {
            return ToChannel(Multiply(channel, filter) * (1 - SHADOW_DEEPENING * (1 - channel / strongest)));
        };
        const Colour filtered{darken(shade.r, SHADOW_FILTER.r), darken(shade.g, SHADOW_FILTER.g),
                              darken(shade.b, SHADOW_FILTER.b)};
        shade = Mix(filtered, DEEP_VIOLET, SHADOW_STEP);
    }
    // The filtered colour has alpha 0 and each Mix moves alpha as well, so the original is put
    // back.
    shade.a = colour.a;
    return colour.IsVisible() ? shade : Colour{};
}

Colour Fade(Colour colour, int alpha) {
    colour.a = Multiply(colour.a, alpha);
    return colour.IsVisible() ? colour : Colour{};
}

Colour Over(Colour top, Colour bottom) {
    if (!top.IsVisible()) {
        return bottom;
    }
    if (top.a == 255 || !bottom.IsVisible()) {
        return top;
    }
    const double alpha = top.a + bottom.a * (255 - top.a) / 255.0;
    // Two layers of alpha 128 give 191.7, of which the top holds 0.67. Mix blends the alpha too,
    // so the next line replaces it.
    Colour result = Mix(bottom, top, top.a / alpha);
    result.a = ToChannel(alpha);
    return result;
}

}  // namespace brix::content

// An 8-bit colour with straight (not premultiplied) alpha, laid out as the GPU reads it.
#pragma once

#include <cstdint>

namespace brix::engine {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Takes 0xAARRGGBB; each cast keeps the low eight bits. 0x80FF4000 gives r 255, g 64, b 0 and
    // a 128.
    static constexpr Color FromArgb(std::uint32_t argb) {
        return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
    }

    // Each channel is clamped to 0..1.
    static constexpr Color FromFloats(float r, float g, float b, float a) {
        // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5, then 128. A NaN fails both
        // comparisons and gives 0.
        constexpr auto toByte = [](float v) {
            return static_cast<std::uint8_t>(v >= 1 ? 255 : v > 0 ? v * 255 + 0.5f : 0);
        };
        return {toByte(r), toByte(g), toByte(b), toByte(a)};
    }

    // The inverse of FromArgb. Channels are widened before the shift, as a byte promoted to a
    // signed int could overflow when moved up 24 bits.
    constexpr std::uint32_t ToArgb() const {
        return std::uint32_t{a} << 24 | std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
    }

    constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color CLEAR{0, 0, 0, 0};
inline constexpr Color BLACK{0, 0, 0, 255};
inline constexpr Color WHITE{255, 255, 255, 255};

}  // namespace brix::engine

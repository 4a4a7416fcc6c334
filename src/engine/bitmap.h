// A picture in memory, and its PNG and JPEG forms. Usable on any thread, with or without a running engine.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/color.h"

namespace brix::engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // Rows run from the top down, unlike a texture's.

    Bitmap() = default;
    Bitmap(int width, int height, Color fill = CLEAR);

    // Throws Error outside the picture.
    Color& At(int x, int y);
    Color At(int x, int y) const;

    void FlipRows();
};

// Reads PNG or JPEG; nothing when the bytes are neither or are damaged.
std::optional<Bitmap> DecodeImage(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);
std::vector<std::uint8_t> EncodeJpeg(const Bitmap& bitmap, int quality = 75);

}  // namespace brix::engine

/*
 * Resamples a texture on the CPU and writes the result back into the same texture. ThreadedScale
 * copies the old pixels into a Scaler, resizes the texture, and lets several threads fill separate
 * rows of a new pixel array by asking the Scaler for each target pixel. The threads only read the
 * Scaler, so they need no lock. Both new sizes must be at least 1, as they are divisors.
 */
#include "framework/media/texture_scaling.h"

#include <algorithm>
#include <thread>

#include "engine/system_info.h"
#include "engine/texture.h"

namespace brix {
namespace {

using engine::Color;

struct Scaler {
    std::vector<Color> texColors;
    int width;
    int height;
    float ratioX;
    float ratioY;

    // Limits only the upper side, which Bilinear needs when it asks for the neighbour past the
    // last column or row.
    Color At(int x, int y) const { return texColors[std::min(y, height - 1) * width + std::min(x, width - 1)]; }

    Color Nearest(int x, int y) const { return At(static_cast<int>(x * ratioX), static_cast<int>(y * ratioY)); }

    Color Bilinear(int x, int y) const {
        const int fx = static_cast<int>(x * ratioX);
        const int fy = static_cast<int>(y * ratioY);
        const float tx = x * ratioX - fx;
        const float ty = y * ratioY - fy;
        const auto lerp = [](float from, float to, float t) { return from + (to - from) * t; };
        const auto mix = [&](std::uint8_t Color::*channel) {
            const float top = lerp(At(fx, fy).*channel, At(fx + 1, fy).*channel, tx);
            const float bottom = lerp(At(fx, fy + 1).*channel, At(fx + 1, fy + 1).*channel, tx);
            return lerp(top, bottom, ty) / 255;
        };
        return Color::FromFloats(mix(&Color::r), mix(&Color::g), mix(&Color::b), mix(&Color::a));
    }
};

}  // namespace

void ThreadedScale(engine::Texture& texture, int newWidth, int newHeight, bool bilinear) {
    const int width = texture.Width();
    const int height = texture.Height();
    // Bilinear spans the gaps between pixels, one fewer than the pixels. From width 4 to 8 the
    // ratio is 3 / 8, and x = 7 reads at 2.625, between columns 2 and 3.
    const int edge = bilinear ? 1 : 0;
    const Scaler scaler{texture.GetPixels({0, 0, width, height}), width, height,
                        static_cast<float>(width - edge) / newWidth, static_cast<float>(height - edge) / newHeight};
    texture.Resize(newWidth, newHeight);

    std::vector<Color> newColors(newWidth * newHeight);
    const auto scaleRows = [&](int start, int end) {
        for (int y = start; y < end; ++y) {
            for (int x = 0; x < newWidth; ++x) {
                newColors[y * newWidth + x] = bilinear ? scaler.Bilinear(x, y) : scaler.Nearest(x, y);
            }
        }
    };
    {
        // No more slices than rows, so none is empty. Ten rows on four processors give slices of
        // 2: workers take rows 0 to 5 and the calling thread the last four, including the
        // remainder. Leaving this block joins the workers, so the pixels are complete before
        // SetPixels.
        const int count = std::clamp(engine::ProcessorCount(), 1, newHeight);
        const int slice = newHeight / count;
        std::vector<std::jthread> workers;
        workers.reserve(count - 1);
        for (int k = 0; k < count - 1; ++k) workers.emplace_back(scaleRows, k * slice, (k + 1) * slice);
        scaleRows((count - 1) * slice, newHeight);
    }
    texture.SetPixels({0, 0, newWidth, newHeight}, newColors);
}

}  // namespace brix

/*
 * Blurs through two small targets that are kept between calls. FourTapCone writes the sum of four
 * shifted, quarter-weight copies of one texture into another. Apply fills buffers_[0] from the
 * picture, then swaps the pair after each pass so that the newest result is back in buffers_[0],
 * and at the end draws that over the picture.
 */
#include "framework/graphics/blur.h"

#include <algorithm>
#include <utility>

#include "engine/gpu.h"
#include "engine/texture.h"
#include "framework/base/scope_exit.h"

namespace brix {
namespace {

constexpr int DOWNSCALE = 4;
constexpr float FIRST_OFFSET = 0.1f;
constexpr engine::Vec2 TAPS[]{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
constexpr engine::Color TAP_WEIGHT = engine::Color::FromFloats(0.25f, 0.25f, 0.25f, 1);

// `offset` is in texels of the source.
void FourTapCone(const engine::Texture& source, engine::Texture& destination, float offset) {
    const engine::TargetScope scope(&destination);
    engine::Gpu& gpu = engine::Gpu::Get();
    gpu.Clear({.color = engine::CLEAR});
    for (const engine::Vec2& tap : TAPS) {
        // The taps are added up, so the target must start cleared. Dividing by the source's size
        // turns texels into texture coordinates.
        gpu.DrawFullTarget({.texture = &source, .blend = engine::Blend::Add}, TAP_WEIGHT,
                           {tap.x * offset / source.Width(), tap.y * offset / source.Height()});
    }
}

}  // namespace

Blur::Blur() = default;
Blur::~Blur() = default;

void Blur::Apply(engine::Texture& picture) {
    // A 1920x1080 picture gets 480x270 buffers; the floor of 1 serves pictures under four pixels.
    const int width = std::max(1, picture.Width() / DOWNSCALE);
    const int height = std::max(1, picture.Height() / DOWNSCALE);
    for (auto& buffer : buffers_) {
        if (buffer && buffer->Width() == width && buffer->Height() == height) continue;
        buffer = std::make_unique<engine::Texture>(width, height, engine::Texture::Kind::Target);
        buffer->SetFilter(engine::Filter::Linear);
    }

    const ScopeExit restoreFilter([&picture, filter = picture.GetFilter()] { picture.SetFilter(filter); });
    picture.SetFilter(engine::Filter::Linear);
    FourTapCone(picture, *buffers_[0], 1);
    for (int pass = 0; pass < iterations; ++pass) {
        // With blurSpread 1 the passes reach 0.1, 1.1 and 2.1 texels.
        FourTapCone(*buffers_[0], *buffers_[1], FIRST_OFFSET + pass * blurSpread);
        std::swap(buffers_[0], buffers_[1]);
    }
    const engine::TargetScope scope(&picture);
    engine::Gpu::Get().DrawFullTarget({.texture = buffers_[0].get(), .blend = engine::Blend::Off});
}

}  // namespace brix

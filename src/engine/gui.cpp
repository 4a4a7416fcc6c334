/*
 * Turns boxes counted down from the top into quads and scissors counted up from the bottom, by
 * subtracting from the target's height. Rectangles and textures pass through DrawBox, while labels
 * go to the glyph atlas with a scissor made the same way. The height is read anew at each call, so
 * the target must be current before drawing.
 */
#include "engine/gui.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/gpu.h"
#include "engine/texture.h"

namespace brix::engine::gui {
namespace {

float TargetHeight() {
    return static_cast<float>(Gpu::Get().TargetHeight());
}

// The first pixel whose centre lies past the edge, which is how the GPU fills a rectangle too.
int ToPixelEdge(float edge) {
    // Clamping comes before the cast because converting a float outside int's range is undefined;
    // fmax also turns a NaN into 0. An edge at 2.4 gives 2, one at 2.6 gives 3.
    constexpr float LIMIT = 2 * Texture::MAX_SIZE;
    return static_cast<int>(std::ceil(std::fmin(std::fmax(edge, 0.0f), LIMIT) - 0.5f));
}

void DrawBox(const DrawState& state, Box box, Box source, Color color) {
    const float top = TargetHeight() - box.y;
    // `up` is 1 at the box's top edge. With a target 600 high, a box at y 10 and 20 high spans 590
    // down to 570.
    const auto corner = [&](float across, float up) {
        return Vertex{.x = box.x + across * box.width,
                      .y = top - (1 - up) * box.height,
                      .u = source.x + across * source.width,
                      .v = source.y + up * source.height,
                      .color = color};
    };
    const Vertex quad[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    Gpu::Get().DrawQuads(state, quad);
}

}  // namespace

std::optional<PixelRect> ToScissor(const Clip& clip) {
    if (!clip) return std::nullopt;
    // Both edges are rounded and the size is their difference, so clips that share an edge meet
    // without gap or overlap. From x 1.4, a width of 2.4 gives pixels 1 to 4, so 3 wide.
    const int left = ToPixelEdge(clip->x);
    const int bottom = ToPixelEdge(TargetHeight() - clip->y - clip->height);
    return PixelRect{left, bottom, ToPixelEdge(clip->x + clip->width) - left,
                     ToPixelEdge(TargetHeight() - clip->y) - bottom};
}

void FillRect(Box box, Color color, const Clip& clip) {
    DrawBox({.scissor = ToScissor(clip)}, box, WHOLE_TEXTURE, color);
}

// A row of pixels at a time, with the pixel at each end of a shortened row faded by how much of it is covered.
void FillRoundRect(Box box, float radius, Color color) {
    box = {std::round(box.x), std::round(box.y), std::round(box.width), std::round(box.height)};
    radius = std::floor(std::min({radius, box.width / 2, box.height / 2}));
    // The band between the corners. The rows below fill the rest without overlapping it, so a
    // translucent color blends once per pixel.
    FillRect({box.x, box.y + radius, box.width, box.height - 2 * radius}, color);
    for (int row = 0; row < static_cast<int>(radius); ++row) {
        const float rise = radius - static_cast<float>(row) - 0.5f;
        // How far the circle lies from the box's side at the row's centre. For radius 4, row 0 has
        // rise 3.5 and inset 2.06: whole pixels start at 3, and pixel 2 gets 94% of the alpha.
        const float inset = radius - std::sqrt(radius * radius - rise * rise);
        const float whole = std::ceil(inset);
        const Color fringe = color.WithAlpha(static_cast<std::uint8_t>(static_cast<float>(color.a) * (whole - inset)));
        for (const float y : {box.y + static_cast<float>(row), box.y + box.height - static_cast<float>(row + 1)}) {
            FillRect({box.x + whole, y, box.width - 2 * whole, 1}, color);
            FillRect({box.x + whole - 1, y, 1, 1}, fringe);
            FillRect({box.x + box.width - whole, y, 1, 1}, fringe);
        }
    }
}

void DrawTexture(Box box, const Texture& texture, Box source, Color color, Blend blend, const Clip& clip) {
    DrawBox({.texture = &texture, .blend = blend, .scissor = ToScissor(clip)}, box, source, color);
}

void DrawLabel(Vec2 topLeft, std::u16string_view text, const TextStyle& style, Color color, const Clip& clip) {
    GlyphAtlas::Get().Draw(text, style, topLeft, color, {.scissor = ToScissor(clip)});
}

}  // namespace brix::engine::gui

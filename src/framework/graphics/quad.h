// Four corners in the order top left, top right, bottom right, bottom left.
#pragma once

#include <array>

#include "engine/draw_state.h"
#include "framework/graphics/rectangle.h"

namespace brix {

using Quad = std::array<engine::Vec3, 4>;

inline constexpr std::array<int, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};
inline constexpr std::array<int, 3> TRIANGLE_INDICES{0, 1, 2};

constexpr Quad CornersOf(const RectangleF& rect) {
    return {{{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}}};
}

constexpr engine::Vertex ToVertex(const engine::Vec3& position, float u = 0, float v = 0) {
    return {position.x, position.y, position.z, u, v};
}

// `uv` is in texture coordinates, so its y is the bottom edge.
constexpr std::array<engine::Vertex, 4> ToVertices(const Quad& quad, const engine::Box& uv = {}) {
    const float right = uv.x + uv.width;
    const float top = uv.y + uv.height;
    return {ToVertex(quad[0], uv.x, top), ToVertex(quad[1], right, top), ToVertex(quad[2], right, uv.y),
            ToVertex(quad[3], uv.x, uv.y)};
}

}  // namespace brix

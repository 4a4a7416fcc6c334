// The one shader program with its buffers, and the GL state that a batch of triangles needs. Private to the engine.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/draw_state.h"
#include "engine/texture.h"

namespace brix::engine {

// What can vary inside one draw call travels with the vertices.
struct GlVertex {
    float x, y, depth;
    float u, v;
    Color color;
    Color mix;
};

struct GlTarget {
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;

    bool operator==(const GlTarget&) const = default;
};

// A rectangle of whole pixels at one depth, as two triangles that cover exactly its pixels.
struct GlRectangle {
    std::array<GlVertex, 4> corners;
    static constexpr std::array<std::uint32_t, 6> INDICES{0, 1, 2, 0, 2, 3};

    GlRectangle(PixelRect rect, float depth) {
        const auto corner = [&](int x, int y) {
            return GlVertex{static_cast<float>(x), static_cast<float>(y), depth, 0, 0, WHITE, CLEAR};
        };
        corners = {corner(rect.x, rect.y), corner(rect.x + rect.width, rect.y),
                   corner(rect.x + rect.width, rect.y + rect.height), corner(rect.x, rect.y + rect.height)};
    }
};

// What cannot.
struct GlState {
    GlTarget target;
    unsigned texture = 0;
    Filter filter = Filter::Point;
    Wrap wrap = Wrap::Clamp;
    Blend blend = Blend::Off;
    Depth depth = Depth::Off;
    Stencil stencil = Stencil::Off;
    AlphaTest alphaTest = AlphaTest::KeepAll;
    std::optional<PixelRect> scissor;

    bool operator==(const GlState&) const = default;
};

// Its GL objects go with the context.
class GlPipeline {
public:
    GlPipeline();

    void Draw(const GlState& state, std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices);
    // Sets the depth to far and the stencil to 0 within `region` and leaves the colour alone, by drawing a rectangle
    // that passes every test with `texture`. A clear of part of a target would make the renderer compile a program
    // of its own, while this rectangle shares the one program.
    void ClearDepthStencil(const GlTarget& target, unsigned texture, PixelRect region, bool depth, bool stencil);

private:
    struct Program {
        unsigned name = 0;
        int targetSize = 0;
        int keptAlphas = 0;
    };

    static Program Link(bool alphaTest);
    void UseProgram(const GlState& state) const;
    static void DrawTriangles(std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices);

    // A shader that may discard turns the early depth test off, so draws that keep everything have their own.
    Program plain_;
    Program alphaTested_;
    std::array<std::array<unsigned, 2>, 2> samplers_{};  // By filter, then wrap.
};

}  // namespace brix::engine

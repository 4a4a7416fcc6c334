// The one shader program with its buffers, and the GL state that a batch of triangles needs. Private to the engine.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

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

// Its GL objects go with the context. Draws set GL's state through it alone, and it sends only what differs from
// what GL holds. Whoever else changes GL's state (a clear, an upload, a new or deleted texture, the copy to the window)
// calls Forget afterwards; a read-back binds only the framebuffer that is read, which no draw uses.
class GlPipeline {
public:
    GlPipeline();

    void Draw(const GlState& state, std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices);
    // Sets the depth to far and the stencil to 0 within `region` and leaves the colour alone, by drawing a rectangle
    // that passes every test with `texture`. A clear of part of a target would make the renderer compile a program
    // of its own, while this rectangle shares the one program.
    void ClearDepthStencil(const GlTarget& target, unsigned texture, PixelRect region, bool depth, bool stencil);
    // Waits until everything has been drawn, after which the buffers are written from their start again.
    void Finish();
    // GL's state has changed elsewhere: the next draw sends all of its own again.
    void Forget();

private:
    struct Program {
        unsigned name = 0;
        int targetSize = 0;
        int keptAlphas = 0;
        // What its uniforms hold. Nothing else uses the program, so they stay true whatever Forget is told.
        std::pair<int, int> sentSize{-1, -1};
        AlphaTest sentAlphaTest = AlphaTest::KeepAll;
    };

    // Holds what the draws of a frame send, one after another, in one store that GL keeps from frame to frame.
    class Stream {
    public:
        Stream(unsigned target, std::size_t capacity);

        // Room for `bytes` after what was written since the last rewind, mapped for writing; `offset` is where it
        // starts. A store too small for a frame is given up for one twice as large, so that no draw that reads it
        // waits; the next frames fit.
        void* Map(std::size_t bytes, std::size_t& offset);
        void Rewind() { used_ = 0; }

    private:
        unsigned target_;
        std::size_t capacity_;
        std::size_t used_ = 0;
    };

    static Program Link(bool alphaTest);
    void Send(const GlState& state);
    void UseProgram(const GlState& state, bool switched);
    void DrawTriangles(std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices);

    // A shader that may discard turns the early depth test off, so draws that keep everything have their own.
    Program plain_;
    Program alphaTested_;
    std::array<std::array<unsigned, 2>, 2> samplers_{};  // By filter, then wrap.
    // Never read again, but made before the streams, so that it is bound when they bind the indices' buffer, which it
    // keeps. It goes with the context.
    unsigned vertexLayout_;
    Stream vertices_;
    Stream indices_;
    std::optional<GlState> held_;  // What GL holds of the draws' state, unless it has changed elsewhere since.
};

}  // namespace brix::engine

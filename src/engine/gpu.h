// The OpenGL ES 3 device. Consecutive draws of equal state become one call, whatever their matrices, so callers
// may draw a quad at a time. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/bitmap.h"
#include "engine/draw_state.h"

namespace brix::engine {

// Depth clears to far and stencil to 0, over the whole target.
struct ClearOptions {
    std::optional<Color> color{};
    bool depth = false;
    bool stencil = false;
};

// What one call to the driver drew: three corners a triangle, in the pixels of the target (null: the screen), with the
// texture (null: none) and the blending.
struct DrawnTriangles {
    Texture* target;
    const Texture* texture;
    Blend blend;
    std::span<const Vertex> corners;
};

// Totals since the start.
struct GpuCounters {
    std::int64_t drawCalls = 0;
    std::int64_t triangles = 0;
    std::int64_t texturesCreated = 0;
    std::int64_t texturesAlive = 0;
};

class Gpu {
public:
    static constexpr int DEPTH_BITS = 24;

    static Gpu& Get();

    // Needs a current GL context; the engine makes the only one.
    Gpu(int screenWidth, int screenHeight);
    ~Gpu();

    // Directs drawing at a render target (null: the screen) and answers the previous one. The target must
    // outlive its binding. Prefer TargetScope.
    Texture* Bind(Texture* target);
    Texture* GetTarget() const;
    int TargetWidth() const;
    int TargetHeight() const;

    void Clear(const ClearOptions& options);
    // Three indices make a triangle. Throws Error for an index outside the vertices.
    void Draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const int> indices,
              const Matrix4& matrix = {});
    // Every four vertices make the triangles 0 1 2 and 0 2 3.
    void DrawQuads(const DrawState& state, std::span<const Vertex> vertices, const Matrix4& matrix = {});
    // Stretches the state's texture over the whole target, with its coordinates shifted by `offset`.
    void DrawFullTarget(const DrawState& state, Color color = WHITE, Vec2 offset = {});
    // Sends what is being merged. Everything that depends on it does so by itself.
    void Flush();
    // Waits until everything has been drawn.
    void Finish();

    // The screen is a render target too, which keeps its picture until the next frame is painted.
    Texture& Screen();
    Bitmap Screenshot();

    int MaxTextureSize() const;
    const GpuCounters& Counters() const;

    // For the frame loop: stretches the screen over the window's drawable, and ends the frame: frees dead textures
    // and waits until the frame has been drawn.
    void CopyScreenToWindow(int width, int height);
    void EndFrame();

    // For measurements: sees the triangles that each call to the driver draws.
    std::function<void(const DrawnTriangles& drawn)> onDraw;

private:
    friend class Texture;
    class Device;

    // The pixels of a target, or of a picture that lives on the GPU alone, and the pixels of a target.
    std::vector<Color> ReadPixels(const Texture& texture, PixelRect block);
    void WritePixels(const Texture& target, PixelRect block, std::span<const Color> pixels);

    std::unique_ptr<Device> device_;
};

// Draws into `target` (null: the screen) until the end of the scope.
class TargetScope {
public:
    explicit TargetScope(Texture* target) : previous_(Gpu::Get().Bind(target)) {}
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;
    // The previous target passed Bind's test when it was bound, so binding it again can't throw.
    ~TargetScope() { Gpu::Get().Bind(previous_); }  // NOLINT(bugprone-exception-escape)

private:
    Texture* previous_;
};

}  // namespace brix::engine

// What the source files of Graphics share among themselves.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/text.h"
#include "framework/graphics/graphics.h"

namespace brix {

// Triangles in the target's own coordinates.
struct Geometry {
    std::span<const engine::Vertex> vertices;
    std::span<const int> indices;
    std::span<const ColorF> colors;  // One for all the vertices, or one each.
    const char* logName = nullptr;   // Null counts the draw call under the texture's name.
};

// A label. In batched GL mode it waits for the flush, and so appears above the meshes.
struct GLText {
    engine::Box Position;  // The box that the style places it in, counted from the corner of the clip.
    String Text;
    GUIStyle Style;
    Rectangle Clip;
    bool Log;
};

// While local matrices are active, moves the transform to (x, y) and sets x and y to 0.
class Graphics::RenderMatrixScope {
public:
    RenderMatrixScope(Graphics& g, float& x, float& y) : g_(g), opened_(g.BeginRenderMatrix(x, y)) {}
    RenderMatrixScope(const RenderMatrixScope&) = delete;
    RenderMatrixScope& operator=(const RenderMatrixScope&) = delete;
    ~RenderMatrixScope() {
        if (opened_) g_.EndRenderMatrix();
    }

private:
    Graphics& g_;
    bool opened_;
};

// Raises the render queue by an image's own offset.
class Graphics::RenderQueueScope {
public:
    RenderQueueScope(Graphics& g, int offset) : g_(g), offset_(offset) {
        if (offset_ != 0) g_.PushRenderQueue(g_.GetRenderQueue() + offset_);
    }
    RenderQueueScope(const RenderQueueScope&) = delete;
    RenderQueueScope& operator=(const RenderQueueScope&) = delete;
    ~RenderQueueScope() {
        if (offset_ != 0) g_.PopRenderQueue();
    }

private:
    Graphics& g_;
    int offset_;
};

template <typename T>
std::optional<T> PopSaved(std::vector<T>& stack) {
    if (stack.empty()) return std::nullopt;
    std::optional<T> top(std::move(stack.back()));
    stack.pop_back();
    return top;
}

inline RectangleF EdgesOf(const engine::Box& box) {
    return {box.x, box.y, box.x + box.width, box.y + box.height};
}

template <typename T>
engine::Box BoxOf(const BasicRectangle<T>& edges) {
    const RectangleF rect(edges);
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

// Where a picture's pixels lie: in the picture itself, or at an offset in its atlas.
struct TextureSource {
    Ref<Image> image;
    int x = 0, y = 0;
};
TextureSource ResolveTexture(const Ref<Image>& image);

// False for a null image, which it reports.
bool CheckImageGiven(const Ref<Image>& image);
// Adds a draw of `area` texels to the frame's statistics and keeps the image from expiring.
void CountImageDraw(Image& image, int area);

}  // namespace brix

// Indexed triangles, and the two ways of drawing a picture that are built on them.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/texture.h"
#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/base/exceptions.h"
#include "framework/base/fast_math.h"
#include "framework/base/velto_math.h"
#include "framework/forms/form_hooks.h"
#include "framework/graphics/graphics_internal.h"
#include "framework/media/image.h"

namespace brix {
namespace {

constexpr float FULL_TURN = 360;

PointF DefaultPivot(std::span<const float> verticies) {
    PointF lowest(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    for (std::size_t i = 0; i + 2 < verticies.size(); i += 3) {
        lowest = {std::min(lowest.X, verticies[i]), std::min(lowest.Y, verticies[i + 1])};
    }
    const float margin = Graphics::GetImageExpand() / 2;
    return {lowest.X + margin, lowest.Y + margin};
}

void CheckPolygon(std::size_t vertexCount, std::span<const float> texCoords, std::span<const int> colors,
                  std::span<const int> indicies) {
    const bool incomplete =
        (!texCoords.empty() && texCoords.size() < 2 * vertexCount) || (!colors.empty() && colors.size() < vertexCount);
    if (incomplete || std::ranges::any_of(indicies, [&](std::size_t index) { return index >= vertexCount; })) {
        throw ArgumentException("A polygon's arrays do not match its vertices");
    }
}

int TexelArea(std::span<const float> texCoords, std::span<const int> indicies) {
    int area = 0;
    for (std::size_t i = 0; i < indicies.size(); i += 3) {
        const auto a = texCoords.subspan(2 * indicies[i]);
        const auto b = texCoords.subspan(2 * indicies[i + 1]);
        const auto c = texCoords.subspan(2 * indicies[i + 2]);
        area += ToInt(VeltoMath::GetTriangleArea(a[0], a[1], b[0], b[1], c[0], c[1]));
    }
    return area;
}

// The outline of a sector of a box, from its centre: the start ray, the corners that it sweeps over, the end ray.
// The box's edges are at -1 and 1.
std::vector<PointF> SectorOutline(float width, float height, float start, float sweep) {
    auto onEdge = [&](float angle) {
        const PointF ray(FastMath::Cos(angle) / width, -FastMath::Sin(angle) / height);
        return ray / std::max(std::abs(ray.X), std::abs(ray.Y));
    };
    const float diagonal = std::atan2(height, width) * 180 / std::numbers::pi_v<float>;
    std::vector<PointF> outline{{0, 0}, onEdge(start)};
    // The sector may reach past a full turn, so the corners of two turns are looked at.
    constexpr int kHalfTurns = 4;
    for (int half = 0; half <= kHalfTurns; ++half) {
        const float halfTurn = static_cast<float>(half) * FULL_TURN / 2;
        for (const float corner : {halfTurn - diagonal, halfTurn + diagonal}) {
            if (corner > start && corner < start + sweep) outline.push_back(onEdge(corner));
        }
    }
    outline.push_back(onEdge(start + sweep));
    return outline;
}

}  // namespace

void Graphics::DrawPolygons(const Ref<Image>& image, std::span<const float> verticies, std::span<const float> texCoords,
                            std::span<const int> colors, std::span<const int> indicies, std::optional<PointF> pivot) {
    const ProfilerSample sample("DrawPolygons");
    const std::size_t count = verticies.size() / 3;
    if (count == 0) return;
    indicies = indicies.first(indicies.size() / 3 * 3);
    CheckPolygon(count, texCoords, colors, indicies);

    const TextureSource source = image ? ResolveTexture(image) : TextureSource{};
    if (image && !source.image->image_) return;
    const bool textured = image && !texCoords.empty();

    const PointF anchor = pivot ? *pivot : DefaultPivot(verticies);
    PointF placed = anchor;
    const RenderMatrixScope matrixScope(*this, placed.X, placed.Y);
    const PointF shift = placed - anchor;
    const RenderQueueScope queueScope(*this, textured ? image->renderQueue_ : 0);
    UpdateGLClip();

    static std::vector<engine::Vertex> vertices;
    static std::vector<ColorF> vertexColors;
    vertices.clear();
    vertexColors.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const auto p = verticies.subspan(3 * i);
        engine::Vertex& vertex = vertices.emplace_back(ToVertex(GetTransPointGL(p[0] + shift.X, p[1] + shift.Y, p[2])));
        if (textured) {
            const engine::Texture& texture = *source.image->image_;
            vertex.u = (texCoords[2 * i] + source.x) / texture.Width();
            vertex.v = (texture.Height() - (texCoords[2 * i + 1] + source.y)) / texture.Height();
        }
        if (!colors.empty()) vertexColors.push_back(ArgbToColor(colors[i]));
    }
    if (colors.empty()) vertexColors.push_back(image ? WHITE_F : ArgbToColor(color_));
    Submit(source.image, {vertices, indicies, vertexColors, image ? nullptr : "* DrawPolygons"});

    if (textured) {
        CountImageDraw(*image, TexelArea(texCoords, indicies));
    } else if (Config::COUNT_ENABLE) {
        ++Config::drawShapeCount;
    }
}

void Graphics::DrawImageRepeat(const Ref<Image>& image, float x, float y, int sx, int sy, int width, int height) {
    if (!CheckImageGiven(image)) return;
    image->CheckUse();
    image->SetWrapMode(true);
    const RectangleF dst(x, y, x + width, y + height);
    const RectangleF src(sx, sy, sx + width, sy + height);
    const float verticies[]{dst.left,  dst.top,    0, dst.right, dst.top,    0,
                            dst.right, dst.bottom, 0, dst.left,  dst.bottom, 0};
    const float texCoords[]{src.left, src.top, src.right, src.top, src.right, src.bottom, src.left, src.bottom};
    DrawPolygons(image, verticies, texCoords, {}, QUAD_INDICES);
}

void Graphics::DrawImageArc(const Ref<Image>& image, float x, float y, float startAngle, float arcAngle) {
    if (!CheckImageGiven(image)) return;
    image->CheckUse();
    DrawImageArc(image, x, y, 0, 0, image->GetWidth(), image->GetHeight(), startAngle, arcAngle);
}

void Graphics::DrawImageArc(const Ref<Image>& image, float x, float y, int sx, int sy, int width, int height,
                            float startAngle, float arcAngle) {
    constexpr float SWEEP_MIN = 0.1f;
    const float sweep = std::min(std::abs(arcAngle), FULL_TURN);
    if (!CheckImageGiven(image) || sweep < SWEEP_MIN || width <= 0 || height <= 0) return;
    float start = std::fmod(arcAngle < 0 ? startAngle + arcAngle : startAngle, FULL_TURN);
    if (start < 0) start += FULL_TURN;

    const float halfWidth = width / 2.f, halfHeight = height / 2.f;
    const float reachX = halfWidth + imageExpand_ / 2, reachY = halfHeight + imageExpand_ / 2;
    std::vector<float> verticies, texCoords;
    std::vector<int> indicies;
    int count = 0;
    for (const PointF& p : SectorOutline(reachX, reachY, start, sweep)) {
        verticies.insert(verticies.end(), {x + halfWidth + p.X * reachX, y + halfHeight + p.Y * reachY, 0});
        texCoords.insert(texCoords.end(), {sx + (1 + p.X) * halfWidth, sy + (1 + p.Y) * halfHeight});
        if (count >= 2) indicies.insert(indicies.end(), {0, count - 1, count});
        ++count;
    }
    DrawPolygons(image, verticies, texCoords, {}, indicies, PointF(x, y));
}

}  // namespace brix

// Indexed triangles, and the two ways of drawing a picture that are built on them.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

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
        // The lowest x and the lowest y may come from different vertices, so this is the corner of
        // the bounding box.
        lowest = {std::min(lowest.X, verticies[i]), std::min(lowest.Y, verticies[i + 1])};
    }
    // Takes back the half expansion by which an expanded picture starts early: a lowest x of 99.88
    // with an expansion of 0.24 gives 100.
    const float margin = Graphics::GetImageExpand() / 2;
    return {lowest.X + margin, lowest.Y + margin};
}

void CheckPolygon(std::size_t vertexCount, std::span<const float> texCoords, std::span<const int> colors,
                  std::span<const int> indicies) {
    // Texture coordinates and colours may be left out altogether, but if given they must reach the
    // last vertex. Longer arrays are accepted.
    const bool incomplete =
        (!texCoords.empty() && texCoords.size() < 2 * vertexCount) || (!colors.empty() && colors.size() < vertexCount);
    // Taking the index as size_t turns a negative one into a huge number, so the one comparison
    // refuses both ends.
    if (incomplete || std::ranges::any_of(indicies, [&](std::size_t index) { return index >= vertexCount; })) {
        throw ArgumentException("A polygon's arrays do not match its vertices");
    }
}

int TexelArea(std::span<const float> texCoords, std::span<const int> indicies) {
    int area = 0;
    // Relies on CheckPolygon having passed and on a count of indices that is a multiple of three.
    for (std::size_t i = 0; i < indicies.size(); i += 3) {
        const auto a = texCoords.subspan(2 * indicies[i]);
        const auto b = texCoords.subspan(2 * indicies[i + 1]);
        const auto c = texCoords.subspan(2 * indicies[i + 2]);
        area += ToInt(VeltoMath::GetTriangleArea(a[0], a[1], b[0], b[1], c[0], c[1]));
    }
    return area;
}

// A point of the sector's outline: where it lies, its angle from the start ray, and the texel it shows.
struct ArcPoint {
    float x, y;
    // Empty for a corner that lies outside the sector.
    std::optional<float> angle;
    float u, v;
};

// Where a ray from the centre leaves the box: through its left or right edge, else through its top or bottom.
// The texel comes from the same ray cast from just beside the texture's centre.
struct ArcBox {
    float left, top, right, bottom;
    PointF centre;
    float sx, sy, width, height;

    std::optional<ArcPoint> Leave(float angle) const {
        constexpr float TEXTURE_NUDGE = 0.01f;
        constexpr float MARGIN = 0.5f;
        // Angles are in degrees and y grows downwards, hence the minus: 90 points up, towards the
        // top edge.
        const PointF direction(FastMath::Cos(angle), -FastMath::Sin(angle));
        const PointF texel(sx + width / 2 - TEXTURE_NUDGE, sy + height / 2 - TEXTURE_NUDGE);
        auto cross = [&](const PointF& from, const PointF& a, const PointF& b) {
            return VeltoMath::GetCrossLine(from, from + direction, a, b);
        };
        // Accepts a crossing up to half a unit outside the box, so that rounding near a corner
        // does not lose it. A NaN coordinate counts as no crossing.
        auto inside = [&](const PointF& p) {
            return !std::isnan(p.X) && !std::isnan(p.Y) &&
                   VeltoMath::CheckHitPointRect(p.X, p.Y, left - MARGIN, top - MARGIN, right - left + 2 * MARGIN,
                                                bottom - top + 2 * MARGIN);
        };
        if (direction.X != 0) {
            const float x = direction.X < 0 ? left : right;
            const float u = direction.X < 0 ? sx : sx + width;
            const PointF p = cross(centre, {x, top}, {x, bottom});
            if (inside(p)) {
                const PointF t = cross(texel, {u, sy}, {u, sy + height});
                return ArcPoint{p.X, p.Y, {}, t.X, t.Y};
            }
        }
        if (direction.Y != 0) {
            const float y = direction.Y < 0 ? top : bottom;
            const float v = direction.Y < 0 ? sy : sy + height;
            const PointF p = cross(centre, {left, y}, {right, y});
            if (inside(p)) {
                const PointF t = cross(texel, {sx, v}, {sx + width, v});
                return ArcPoint{p.X, p.Y, {}, t.X, t.Y};
            }
        }
        return std::nullopt;
    }
};

// Shared by every call, and grown only when a fan needs more room.
struct ArcFan {
    // Filled as the four corners followed by the start and end points; sorting then mixes them.
    std::array<ArcPoint, 6> points;
    std::vector<float> verticies, texCoords;
    std::vector<int> indicies;

    void Resize(std::size_t count) {
        // The vectors are passed on whole, so their size must match the count exactly. At the same
        // size the indices still hold and the caller overwrites the rest.
        if (verticies.size() == 3 * count) return;
        verticies.assign(3 * count, 0);
        texCoords.assign(2 * count, 0);
        indicies.clear();
        // A fan around vertex 0: five vertices give the triangles 0 1 2, 0 2 3 and 0 3 4.
        for (int i = 1; i + 1 < static_cast<int>(count); ++i) indicies.insert(indicies.end(), {0, i, i + 1});
    }
};

ArcFan& SharedArcFan() {
    // The next call overwrites it, so it must not be used from two threads at once.
    static ArcFan fan;
    return fan;
}

}  // namespace

void Graphics::DrawPolygons(const Ref<Image>& image, std::span<float> verticies, std::span<const float> texCoords,
                            std::span<const int> colors, std::span<const int> indicies, std::optional<PointF> pivot) {
    const ProfilerSample sample("DrawPolygons");
    const std::size_t count = verticies.size() / 3;
    if (count == 0) return;
    // Drops an unfinished triangle at the end: 7 indices become 6.
    indicies = indicies.first(indicies.size() / 3 * 3);
    // Must pass before the loops below, which index these arrays without further checks.
    CheckPolygon(count, texCoords, colors, indicies);

    const TextureSource source = image ? ResolveTexture(image) : TextureSource{};
    if (image && !source.image->image_) return;
    const bool textured = image && !texCoords.empty();

    const PointF anchor = pivot ? *pivot : DefaultPivot(verticies);
    PointF placed = anchor;
    // Sets placed to 0 under a local matrix and otherwise leaves it equal to the anchor, so that
    // the shift below is zero.
    const RenderMatrixScope matrixScope(*this, placed.X, placed.Y);
    // Under a local transform the vertices become relative to the pivot, about which that transform then acts.
    const PointF shift = placed - anchor;
    // Changes the caller's own array, which must be filled again before another draw. With a pivot
    // of (100, 50), a vertex at (110, 60) becomes (10, 10).
    for (std::size_t i = 0; i < count; ++i) {
        verticies[3 * i] += shift.X;
        verticies[3 * i + 1] += shift.Y;
    }
    const RenderQueueScope queueScope(*this, textured ? image->renderQueue_ : 0);
    UpdateGLClip();

    // Kept between calls to reuse their memory, so this method must not run twice at the same
    // time.
    static std::vector<engine::Vertex> vertices;
    static std::vector<ColorF> vertexColors;
    vertices.clear();
    vertexColors.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const auto p = verticies.subspan(3 * i);
        engine::Vertex& vertex = vertices.emplace_back(ToVertex(GetTransPointGL(p[0], p[1], p[2])));
        if (textured) {
            const engine::Texture& texture = *source.image->image_;
            vertex.u = (texCoords[2 * i] + source.x) / texture.Width();
            // Texels count from the top but v counts from the bottom: in a texture 256 high, y 0
            // gives 1 and y 64 gives 0.75.
            vertex.v = (texture.Height() - (texCoords[2 * i + 1] + source.y)) / texture.Height();
        }
        if (!colors.empty()) vertexColors.push_back(ArgbToColor(colors[i]));
    }
    // A single entry colours the whole polygon. The current colour applies only without an image;
    // a picture is drawn in white, which leaves its own colours.
    if (colors.empty()) vertexColors.push_back(image ? WHITE_F : ArgbToColor(color_));
    Submit(source.image, {vertices, indicies, vertexColors, image ? nullptr : "* DrawPolygons"});

    // An image given without texture coordinates is counted as a shape.
    if (textured) {
        CountImageDraw(*image, TexelArea(texCoords, indicies));
    } else if (Config::COUNT_ENABLE) {
        ++Config::drawShapeCount;
    }
}

void Graphics::DrawImageRepeat(const Ref<Image>& image, float x, float y, int sx, int sy, int width, int height) {
    if (!CheckImageGiven(image)) return;
    image->CheckUse();
    // Lets the source run past the picture's edge and start again: a width of 160 on a texture 64
    // wide shows it two and a half times. The mode is not set back afterwards.
    image->SetWrapMode(true);
    static std::array<float, 12> verticies;
    static std::array<float, 8> texCoords;
    const RectangleF dst(x, y, x + width, y + height);
    const RectangleF src(sx, sy, sx + width, sy + height);
    // Filled afresh on each call, since DrawPolygons may have shifted the previous values.
    verticies = {dst.left, dst.top, 0, dst.right, dst.top, 0, dst.right, dst.bottom, 0, dst.left, dst.bottom, 0};
    texCoords = {src.left, src.top, src.right, src.top, src.right, src.bottom, src.left, src.bottom};
    DrawPolygons(image, verticies, texCoords, {}, QUAD_INDICES);
}

void Graphics::DrawImageArc(const Ref<Image>& image, float x, float y, float startAngle, float arcAngle) {
    // A null image gets the size 0 here and is reported by the overload below.
    DrawImageArc(image, x, y, 0, 0, image ? image->GetWidth() : 0, image ? image->GetHeight() : 0, startAngle,
                 arcAngle);
}

void Graphics::DrawImageArc(const Ref<Image>& image, float x, float y, int sx, int sy, int width, int height,
                            float startAngle, float arcAngle) {
    constexpr float SWEEP_MIN = 0.1f;
    if (!CheckImageGiven(image)) return;
    image->CheckUse();
    const float turned = std::min(std::abs(arcAngle), FULL_TURN);
    if (turned < SWEEP_MIN || width <= 0 || height <= 0) return;
    // A full turn shows the whole picture, the end ray lying one turn after the start ray.
    const bool whole = turned >= FULL_TURN;
    const float sweep = whole ? FULL_TURN : std::fmod(turned, FULL_TURN);
    // A negative arc is turned into a forward one that ends at the start angle: 90 with an arc of
    // -60 becomes 30 with a sweep of 60.
    float start = arcAngle < 0 ? startAngle + arcAngle : startAngle;
    while (start < 0) start += FULL_TURN;

    const float e = imageExpand_;
    // The box grows by half the expansion on each side while the texels stay the same, so the
    // picture is stretched very slightly.
    const float left = x - e / 2, top = y - e / 2;
    const float right = left + e + width, bottom = top + e + height;
    const ArcBox box{left,
                     top,
                     right,
                     bottom,
                     {left + (e + width) / 2, top + (e + height) / 2},
                     static_cast<float>(sx),
                     static_cast<float>(sy),
                     static_cast<float>(width),
                     static_cast<float>(height)};
    const std::optional<ArcPoint> first = box.Leave(start);
    const std::optional<ArcPoint> last = box.Leave(start + sweep);
    if (!first || !last) return;

    ArcFan& fan = SharedArcFan();
    fan.points = {{{left, top, {}, box.sx, box.sy},
                   {right, top, {}, box.sx + width, box.sy},
                   {right, bottom, {}, box.sx + width, box.sy + height},
                   {left, bottom, {}, box.sx, box.sy + height},
                   *first,
                   *last}};
    auto angleOf = [&](const ArcPoint& p) { return VeltoMath::VecToAngle(p.x - box.centre.X, p.y - box.centre.Y); };
    const float from = angleOf(*first);
    // Angles now count from the start ray. They can be negative where the sector runs across the
    // point at which the measured angle starts again.
    for (ArcPoint& p : fan.points) p.angle = angleOf(p) - from;
    ArcPoint& startPoint = fan.points[4];
    ArcPoint& endPoint = fan.points[5];
    startPoint.angle = 0;
    // On a full turn both rays meet the box at the same place, so the end is set to 360 to sort it
    // behind the corners.
    const float end = whole ? FULL_TURN : *endPoint.angle;
    endPoint.angle = end;
    bool dropped = false;
    for (std::size_t corner = 0; corner < 4; ++corner) {
        std::optional<float>& angle = fan.points[corner].angle;
        // A negative end means that the sector wraps round, and a corner then belongs to it on
        // either side of the break. With an end of -240, corners at 15 and -255 are kept and those
        // at -75 and -165 are dropped.
        const bool kept = whole || (end > 0 ? *angle >= 0 && *angle <= end : *angle >= 0 || *angle <= end);
        if (!kept) angle.reset();
        dropped |= !kept;
    }
    // Brings the wrapped angles behind the others for sorting: an end of -240 becomes 120 and a
    // corner at -255 becomes 105, between start and end.
    for (ArcPoint& p : fan.points) {
        if (p.angle && *p.angle < 0) *p.angle += FULL_TURN;
    }
    // Puts the kept points in order round the centre and the dropped corners after them.
    std::ranges::stable_sort(
        fan.points, [](const ArcPoint& a, const ArcPoint& b) { return a.angle && (!b.angle || *a.angle < *b.angle); });

    const auto outline = std::ranges::count_if(fan.points, [](const ArcPoint& p) { return p.angle.has_value(); });
    // A dropped corner leaves room for the end point once more: one more triangle, of no area.
    if (dropped) fan.points[outline] = fan.points[outline - 1];
    // The centre, the outline and, if a corner was dropped, the repeated end point. One kept
    // corner gives 1 + 3 + 1 = 5 vertices; a full turn gives 1 + 6 = 7.
    const std::size_t count = 1 + outline + (dropped ? 1 : 0);
    fan.Resize(count);
    const PointF texCentre(box.sx + width / 2.f, box.sy + height / 2.f);
    for (std::size_t i = 0; i < count; ++i) {
        // Vertex 0 is the centre, which the triangles share, so outline point i - 1 becomes vertex
        // i.
        const PointF at = i == 0 ? box.centre : PointF(fan.points[i - 1].x, fan.points[i - 1].y);
        const PointF texel = i == 0 ? texCentre : PointF(fan.points[i - 1].u, fan.points[i - 1].v);
        fan.verticies[3 * i] = at.X;
        fan.verticies[3 * i + 1] = at.Y;
        fan.verticies[3 * i + 2] = 0;
        fan.texCoords[2 * i] = texel.X;
        fan.texCoords[2 * i + 1] = texel.Y;
    }
    // The picture's corner is given as the pivot because the default would follow the lowest
    // vertex of the sector and move with its angles.
    DrawPolygons(image, fan.verticies, fan.texCoords, {}, fan.indicies, PointF(x, y));
}

}  // namespace brix

// Rectangles, lines, triangles and arcs, and the small modes that change how they and pictures are drawn.
#include <algorithm>
#include <cmath>

#include "framework/app/config.h"
#include "framework/base/arithmetic.h"
#include "framework/base/fast_math.h"
#include "framework/base/velto_math.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/graphics_internal.h"
#include "framework/media/balloon.h"
#include "framework/media/image.h"
#include "framework/media/media_diagnostics.h"

namespace brix {
namespace {

constexpr float FULL_TURN = 360;
constexpr float PIE_STEP = 8;  // Degrees.

// A shape's triangles, given relative to the position at which it is drawn.
class ShapeMesh {
public:
    // Clearing keeps the vectors' capacity, so a mesh that is reused between draws stops
    // allocating once it has grown to fit.
    void Begin(const Graphics& g, float x, float y) {
        g_ = &g;
        x_ = x;
        y_ = y;
        vertices.clear();
        indices.clear();
    }

    // Transforms the point at the moment it is added, so the matrix must already be in place. The
    // returned index is what AddTriangle and AddQuad expect.
    int AddPoint(float x, float y) {
        vertices.push_back(ToVertex(g_->GetTransPointGL(x_ + x, y_ + y)));
        return std::ssize(vertices) - 1;
    }
    int AddPoint(const PointF& point) { return AddPoint(point.X, point.Y); }

    void AddCorners(float x, float y, float width, float height) {
        for (const engine::Vec3& corner : g_->GetTransRectGL(x_ + x, y_ + y, width, height)) {
            vertices.push_back(ToVertex(corner));
        }
    }

    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    // The corners must follow one another round the edge: the quad is cut along the diagonal from
    // a to c, and another order would fold it over itself.
    void AddQuad(int a, int b, int c, int d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }

    std::vector<engine::Vertex> vertices;
    std::vector<int> indices;

private:
    const Graphics* g_ = nullptr;
    float x_ = 0, y_ = 0;
};

// A part of the ellipse inscribed in a box at the origin.
class Arc {
public:
    // Normalises to start_ <= end_. The start is first brought into 0 to 360; a negative sweep
    // then moves it back, so start 30 with sweep -90 becomes -60 to 30. A sweep beyond a full turn
    // is cut to one turn, which keeps a translucent ring or pie from being painted twice.
    Arc(float width, float height, float startAngle, float arcAngle) : radiusX_(width / 2), radiusY_(height / 2) {
        const float sweep = std::clamp(arcAngle, -FULL_TURN, FULL_TURN);
        start_ = std::fmod(startAngle, FULL_TURN);
        if (start_ < 0) start_ += FULL_TURN;
        if (sweep < 0) start_ += sweep;
        end_ = start_ + std::abs(sweep);
    }

    PointF Centre() const { return {radiusX_, radiusY_}; }
    // Angles are in degrees, with 0 at the right; y is subtracted, so 90 is the top of the box.
    // The inset shortens both radii and gives the inner edge of an outline.
    PointF At(float angle, float inset = 0) const {
        return {radiusX_ + (radiusX_ - inset) * FastMath::Cos(angle),
                radiusY_ - (radiusY_ - inset) * FastMath::Sin(angle)};
    }
    float Start() const { return start_; }

    // Visits the end of each segment. The first spans up to two steps; the others end on multiples of the step.
    template <typename Visit>
    void ForEachBoundary(float step, Visit visit) const {
        // With step 8 and a start of 90 this gives 8 * 12 + 8 = 104, so a quarter turn visits 104,
        // 112 and so on to 176, and then 180.
        float boundary = step * std::trunc((start_ + step) / step) + step;
        if (boundary < start_) boundary += step;
        // The last visit is clamped to end_, so the arc closes exactly where it should. An empty
        // arc has start_ equal to end_ and visits nothing.
        for (float angle = start_; angle < end_; boundary += step) {
            angle = std::min(boundary, end_);
            visit(angle);
        }
    }

private:
    float radiusX_, radiusY_;
    float start_, end_;
};

// Larger arcs get finer steps.
float OutlineStep(float width, float height) {
    constexpr int SEGMENTS_MAX = 3600;
    // A 50 by 50 arc gets (200 / 50 + 1) * 8 + 8 = 48 segments, or 7.5 degrees each. The lower
    // clamp avoids dividing by zero, and the upper one holds the step at 0.1 degrees or more.
    return FULL_TURN / std::clamp(ToInt(((width + height) * 2 / 50 + 1) * 8 + 8), 1, SEGMENTS_MAX);
}

}  // namespace

// Shared path of the shapes here: set up matrix and clip, let build fill the mesh, then submit it
// in one colour without a picture. Without a colour argument, color_ is used.
template <typename Build>
void Graphics::DrawShape(const char* logName, float x, float y, OptionalColor color, Build build) {
    // Each kind of build callback has its own static mesh, kept between calls for its capacity. A
    // callback must not draw the same kind of shape again, as Begin would empty the mesh being
    // built.
    static ShapeMesh mesh;
    const RenderMatrixScope scope(*this, x, y);
    UpdateGLClip();
    // Must come after the matrix scope opens, and build must finish before it closes, because
    // points are transformed as they are added.
    mesh.Begin(*this, x, y);
    build(mesh);
    const ColorF shapeColor = ArgbToColor(color.value_or(color_));
    Submit(nullptr, {mesh.vertices, mesh.indices, {&shapeColor, 1}, logName});
    if (Config::COUNT_ENABLE) ++Config::drawShapeCount;
}

void Graphics::FillRect(float x, float y, float width, float height, OptionalColor color) {
    // An opaque fill hides what it covers, as a picture does.
    if (MediaDiagnostics::KeepsMarks() && ArgbToColor(color.value_or(color_)).a >= 1) {
        AddMark(static_cast<int>(MediaDiagnostics::Mark::Kind::Art), x, y, width, height, "fill");
    }
    DrawShape("* FillRect", x, y, color, [&](ShapeMesh& mesh) {
        mesh.AddCorners(0, 0, width, height);
        mesh.AddQuad(0, 1, 2, 3);
    });
}

void Graphics::FillRectPoint(float left, float top, float right, float bottom, OptionalColor color) {
    FillRect(left, top, right - left, bottom - top, color);
}

void Graphics::ClearRect(float x, float y, float width, float height) {
    FillRect(x, y, width, height, Canvas::GetInstance().GetBackColor());
}

void Graphics::DrawRect(float x, float y, float width, float height, OptionalColor color) {
    DrawShape("* DrawRect", x, y, color, [&](ShapeMesh& mesh) {
        constexpr int INNER = 4;
        // The outer edge is one unit larger than the given size and the inner edge one unit inside
        // that. A width of 10 spans x to x + 11, with the hole from x + 1 to x + 10.
        mesh.AddCorners(0, 0, width + 1, height + 1);
        mesh.AddCorners(1, 1, width - 1, height - 1);
        for (int corner = 0; corner < 4; ++corner) {
            const int next = (corner + 1) % 4;
            // Vertices 0 to 3 are the outer corners and 4 to 7 the inner ones. Each quad is one
            // side of the frame; the last, 3, 0, 4, 7, leads back to the first corner.
            mesh.AddQuad(corner, next, INNER + next, INNER + corner);
        }
    });
}

// Takes one off each dimension so that the frame stays inside the box: a width of 10 covers
// exactly 10 units.
void Graphics::DrawRect2(float x, float y, float width, float height, OptionalColor color) {
    DrawRect(x, y, width - 1, height - 1, color);
}

void Graphics::DrawRectPoint(float left, float top, float right, float bottom, OptionalColor color) {
    DrawRect2(left, top, right - left, bottom - top, color);
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth, OptionalColor color) {
    const float dx = x2 - x1, dy = y2 - y1;
    // A thin straight line becomes a rectangle that includes both end pixels: from (2, 5) to (8,
    // 5) it fills 7 by 1. Inside a line graph this shortcut is skipped, since the next line needs
    // this one's edges in lastLinePoints_.
    if (lineWidth == 1 && !beginLineGraph_ && (dx == 0 || dy == 0)) {
        FillRect(x1, y1, dx + 1, dy + 1, color);
        return;
    }

    constexpr float LENGTH_MIN = 0.00001f;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A line too short to have a direction gets a zero normal instead of a division by almost
    // nothing.
    const PointF normal = length > LENGTH_MIN ? PointF(dy / length, -dx / length) : PointF();
    // Truncating puts the odd unit on the b side: width 3 gives edges at -1 and +2 along the
    // normal, width 1 gives 0 and +1.
    const float half = std::trunc(lineWidth * 0.5f);
    const PointF a = normal * -half, b = normal * (lineWidth - half);
    const PointF start(x1, y1), end(x2, y2), along(dx, dy);
    // Kept in absolute, untransformed coordinates so that the next line can be compared with it,
    // whereas the mesh takes corners relative to the start.
    const LinePoints line{end, start + a, end + a, start + b, end + b};

    DrawShape("* DrawLine", x1, y1, color, [&](ShapeMesh& mesh) {
        for (const PointF& corner : {a, along + a, along + b, b}) mesh.AddPoint(corner);
        mesh.AddQuad(0, 1, 2, 3);
        if (const auto joint = FindJoint(start, line)) {
            for (const PointF& corner : *joint) mesh.indices.push_back(mesh.AddPoint(corner - start));
        }
    });
    // Stored after drawing, because FindJoint has to see the previous line while this one is
    // built.
    lastLinePoints_ = line;
}

// The edges on the inside of a bend cross; the triangle from there to the two outer corners closes the gap.
std::optional<std::array<PointF, 3>> Graphics::FindJoint(const PointF& start, const LinePoints& line) const {
    // Lines join only if the new one starts at exactly the coordinates where the last one ended.
    if (!beginLineGraph_ || !IsRenderGUIMode() || !lastLinePoints_ || lastLinePoints_->end != start) return {};
    const LinePoints& last = *lastLinePoints_;
    auto cross = [](const PointF& a, const PointF& b, const PointF& c, const PointF& d) {
        return VeltoMath::CheckHitLine(a.X, a.Y, b.X, b.Y, c.X, c.Y, d.X, d.Y);
    };
    // If the a edges cross, a is the inside of the bend and the outer corners lie on b; the next
    // test is the mirror case. Edges that do not cross leave no joint to fill.
    if (const auto c = cross(line.startA, line.endA, last.startA, last.endA)) return {{*c, line.startB, last.endB}};
    if (const auto c = cross(line.startB, line.endB, last.startB, last.endB)) return {{*c, line.startA, last.endA}};
    return {};
}

// Forgetting the last line keeps a new graph from joining onto something drawn earlier that
// happened to end at its first point.
void Graphics::BeginLineGraph() {
    beginLineGraph_ = true;
    lastLinePoints_.reset();
}

void Graphics::EndLineGraph() {
    beginLineGraph_ = false;
    lastLinePoints_.reset();
}

void Graphics::FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, OptionalColor color) {
    DrawShape("* FillTriangle", x1, y1, color, [&](ShapeMesh& mesh) {
        mesh.AddPoint(0, 0);
        mesh.AddPoint(x2 - x1, y2 - y1);
        mesh.AddPoint(x3 - x1, y3 - y1);
        mesh.AddTriangle(0, 1, 2);
    });
}

void Graphics::DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle, float lineWidth) {
    // Drawn at once, an arc of no width is a hairline of one device pixel.
    if (lineWidth == 0 && IsRenderGUIMode()) lineWidth = 100 / scale_;
    const Arc arc(width, height, startAngle, arcAngle);
    DrawShape("* DrawArc", x, y, {}, [&](ShapeMesh& mesh) {
        auto addInnerAndOuter = [&](float angle) {
            mesh.AddPoint(arc.At(angle, lineWidth));
            return mesh.AddPoint(arc.At(angle));
        };
        addInnerAndOuter(arc.Start());
        arc.ForEachBoundary(OutlineStep(width, height), [&](float angle) {
            const int outer = addInnerAndOuter(angle);
            // Points go in as inner, outer pairs, so with outer at index 3 the quad is 0, 1, 3, 2:
            // previous inner, previous outer, this outer, this inner.
            mesh.AddQuad(outer - 3, outer - 2, outer, outer - 1);
        });
    });
}

void Graphics::DrawArc2(float x, float y, float width, float height, float startAngle, float arcAngle) {
    DrawArc(x, y, width - 1, height - 1, startAngle, arcAngle, 1);
}

void Graphics::FillArc(float x, float y, float width, float height, float startAngle, float arcAngle,
                       OptionalColor color) {
    const Arc arc(width, height, startAngle, arcAngle);
    DrawShape("* FillArc", x, y, color, [&](ShapeMesh& mesh) {
        const int centre = mesh.AddPoint(arc.Centre());
        mesh.AddPoint(arc.At(arc.Start()));
        arc.ForEachBoundary(PIE_STEP, [&](float angle) {
            const int rim = mesh.AddPoint(arc.At(angle));
            // A fan: each triangle uses the centre, the previous rim point and the new one. The
            // starting rim point is added beforehand so that rim - 1 is valid on the first visit.
            mesh.AddTriangle(centre, rim - 1, rim);
        });
    });
}

// Four quarter pies and three strips that meet without overlapping, so a translucent colour is not
// doubled. For 100 by 40 with r 10 the strips are 10 by 20, 80 by 40 and 10 by 20. This needs 2 *
// r to be no more than either side.
void Graphics::FillRoundRect(float x, float y, float width, float height, float r, OptionalColor color) {
    const float d = 2 * r;
    FillArc(x, y, d, d, 90, 90, color);
    FillArc(x + width - d, y, d, d, 0, 90, color);
    FillArc(x + width - d, y + height - d, d, d, 270, 90, color);
    FillArc(x, y + height - d, d, d, 180, 90, color);
    FillRect(x, y + r, r, height - d, color);
    FillRect(x + r, y, width - d, height, color);
    FillRect(x + width - r, y + r, r, height - d, color);
}

// Calls may nest; the outermost pair alone starts and ends the GL render. Weld points from an
// earlier fill are dropped here, so they cannot pull on the new one.
void Graphics::BeginFill() {
    if (beginFillCount_++ > 0) return;
    ClearGravityPoints();
    BeginGLRender(true);
}

// A surplus call is ignored and cannot drive the count below zero.
void Graphics::EndFill() {
    if (beginFillCount_ > 0 && --beginFillCount_ == 0) EndGLRender(false);
}

void Graphics::AddGravityPoint(float x, float y, float toX, float toY) {
    if (!GetGravityPoint(x, y)) gravityPoints_.push_back({{x, y}, {toX, toY}});
}

// Places match if they differ by less than one unit on both axes: 10 and 10.9 match, 10 and 11 do
// not. The pointer leads into gravityPoints_ and may dangle after the next AddGravityPoint.
const Graphics::GravityPoint* Graphics::GetGravityPoint(float x, float y) const {
    const auto found = std::ranges::find_if(gravityPoints_, [&](const GravityPoint& gravity) {
        return std::abs(gravity.Point.X - x) < 1 && std::abs(gravity.Point.Y - y) < 1;
    });
    return found == gravityPoints_.end() ? nullptr : &*found;
}

// The first corner drawn at a logical place decides where all the others there land.
void Graphics::WeldCorners(Quad& quad, const Quad& keys) {
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // The keys are the logical corners and quad holds where they land, index for index. Points
        // are added as the loop runs, so corners of the same quad that lie under a unit apart are
        // welded too.
        if (const GravityPoint* gravity = GetGravityPoint(keys[i].x, keys[i].y)) {
            quad[i] = {gravity->To.X, gravity->To.Y};
        } else {
            AddGravityPoint(keys[i].x, keys[i].y, quad[i].x, quad[i].y);
        }
    }
}

// Lets the caller lay out at widthMin while the result is squeezed into the real width: 50 with a
// minimum of 100 draws at scale 0.5, and width comes back as 100. There is one stretchArea_, so
// areas cannot nest.
void Graphics::BeginStretchArea(int& x, int& width, int widthMin) {
    if (width >= widthMin) return;
    stretchArea_ = {x, width, widthMin, static_cast<float>(width) / widthMin};
    PushMatrix(Matrix::Scale(stretchArea_->scale, 1));
    BeginLocalCoordinationRef(x);
    width = widthMin;
}

// Does nothing if the matching begin found enough room, so callers can pair the two
// unconditionally. The steps are undone in reverse order.
void Graphics::EndStretchArea() {
    if (!stretchArea_) return;
    EndLocalCoordination();
    PopMatrix();
    stretchArea_.reset();
}

// Applies while drawing into a picture, and reaches the balloons queued on it so far; one queued
// later is not masked by this call.
void Graphics::MaskBalloon(int x, int y, int width, int height) {
    if (!render_) return;
    for (const Image::BalloonRenderTask& task : render_->balloonRenderTasks_)
        task.Balloon->AddMask(x, y, width, height);
}

}  // namespace brix

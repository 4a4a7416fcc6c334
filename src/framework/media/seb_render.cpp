/*
 * Draws the layers of an animation frame in depth groups, setting the depth before the layers of a
 * group are drawn. RenderLayer and RenderAnchor share DrawByGroups and differ in the drawing call
 * they hand to it. A single layer skips the groups and takes the base depth; otherwise the frame
 * must have depth information, and its absence is reported through ThrowMissing.
 */
#include "framework/media/seb_render.h"

#include <cmath>

#include "framework/graphics/graphics.h"
#include "framework/media/media_diagnostics.h"

namespace brix::SebRender {
namespace {

float GroupDepth(const DepthInfo& group, const PointF& pos, float base, float shift) {
    return DepthMethod ? shift + DepthMethod(pos.X + group.x, pos.Y + group.y) : base + group.depth;
}

template <class DrawLayer>
void DrawByGroups(Graphics& g, Seb& seb, const PointF& pos, float depth, int frame, int layer, DrawLayer drawLayer) {
    // NO_DEPTH is a NaN, which equals nothing, itself included, so it has to be tested with isnan.
    const bool given = !std::isnan(depth);
    const float base = given ? depth : pos.Y;
    if (layer != Seb::ALL_LAYERS) {
        g.SetDepth(base);
        drawLayer(layer);
        return;
    }

    const std::vector<DepthInfo>* groups = seb.GetDepthInfo(frame, 1);
    if (groups == nullptr) MediaDiagnostics::ThrowMissing(seb.ToString() + " frame " + frame);
    // Moves all groups by the same amount: a given depth of 50 where DepthMethod yields 30 at the
    // position adds 20 to each group.
    const float shift = given && DepthMethod ? depth - DepthMethod(pos.X, pos.Y) : 0;
    for (const DepthInfo& group : *groups) {
        g.SetDepth(GroupDepth(group, pos, base, shift));
        for (int each = group.start; each <= group.GetLast(); ++each) drawLayer(each);
    }
}

}  // namespace

void RenderLayer(Graphics& g, Seb& seb, const PointF& pos, float depth, int frame, int layer) {
    DrawByGroups(g, seb, pos, depth, frame, layer, [&](int each) { seb.Draw(g, pos.X, pos.Y - pos.H, frame, each); });
}

void Render(Graphics& g, const Seb& seb, const PointF& pos, float depth, int frame, const DepthInfo& di) {
    // With DepthMethod set, `depth` has no effect here because the shift is 0.
    g.SetDepth(GroupDepth(di, pos, depth, 0));
    for (int layer = di.start; layer <= di.GetLast(); ++layer) seb.Draw(g, pos.X, pos.Y - pos.H, frame, layer);
}

void RenderAnchor(Graphics& g, Seb& seb, const PointF& pos, float depth, int frame, int layer, int anchor) {
    DrawByGroups(g, seb, pos, depth, frame, layer,
                 [&](int each) { seb.DrawAnchor(g, pos.X, pos.Y - pos.H, frame, each, anchor); });
}

void RenderAnchor(Graphics& g, Seb& seb, const PointF& pos, float depth, int anchor) {
    seb.PushThisFrameRender();
    RenderAnchor(g, seb, pos, depth, seb.GetCurFrame(), anchor);
}

}  // namespace brix::SebRender

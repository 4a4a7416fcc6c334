// Draws an animation into a depth-sorted scene, each group of its layers at a depth of its own. A position's height
// lifts the drawing but not its depth.
#pragma once

#include <functional>
#include <limits>

#include "framework/media/seb.h"

namespace brix::SebRender {

// Without a depth, that of the position is used.
inline constexpr float NO_DEPTH = std::numeric_limits<float>::quiet_NaN();

// The depth of a place on the map. Without it a group lies its own depth from the animation's.
using DepthDelegate = std::function<float(float x, float y)>;
inline DepthDelegate DepthMethod;

void RenderLayer(Graphics& g, Seb& seb, const PointF& pos, float depth, int frame, int layer);
inline void RenderLayer(Graphics& g, Seb& seb, const PointF& pos, int frame, int layer) {
    RenderLayer(g, seb, pos, NO_DEPTH, frame, layer);
}
inline void Render(Graphics& g, Seb& seb, const PointF& pos, float depth, int frame) {
    RenderLayer(g, seb, pos, depth, frame, Seb::ALL_LAYERS);
}
inline void Render(Graphics& g, Seb& seb, const PointF& pos, int frame) {
    Render(g, seb, pos, NO_DEPTH, frame);
}
// One group only.
void Render(Graphics& g, const Seb& seb, const PointF& pos, float depth, int frame, const DepthInfo& di);

void RenderAnchor(Graphics& g, Seb& seb, const PointF& pos, float depth, int frame, int layer, int anchor);
inline void RenderAnchor(Graphics& g, Seb& seb, const PointF& pos, float depth, int frame, int anchor) {
    RenderAnchor(g, seb, pos, depth, frame, Seb::ALL_LAYERS, anchor);
}
// The current frame, which then advances by itself if animation is automatic.
void RenderAnchor(Graphics& g, Seb& seb, const PointF& pos, float depth, int anchor);

}  // namespace brix::SebRender

// Drawing a package's animations by their position.
#include "framework/base/arithmetic.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics.h"
#include "framework/media/media_diagnostics.h"
#include "framework/media/resource_manager.h"

namespace brix {
namespace {

// Draws a frame group by group, setting the depth before the layers of each. A group's own depth
// is added to the caller's, so a group at 2 drawn at depth 5 lands at 7. GetLast is itself a layer
// of the group, hence the <=. A null group list means the frame does not exist and is reported as
// an error.
template <typename DrawLayer>
void DrawByDepth(Graphics& g, Seb& seb, int frame, float depth, DrawLayer drawLayer) {
    const std::vector<DepthInfo>* groups = seb.GetDepthInfo(frame, 1, 0);
    if (!groups) MediaDiagnostics::ThrowMissing(seb.ToString() + " frame " + frame);
    for (const DepthInfo& group : *groups) {
        g.SetDepth(group.depth + depth);
        for (int layer = group.start; layer <= group.GetLast(); ++layer) drawLayer(layer);
    }
}

}  // namespace

void ResourceManager::DrawSeb(Graphics& g, float x, float y, int index) {
    GetSeb(index)->Draw(g, x, y, img, Seb::ALL_LAYERS);
}

void ResourceManager::DrawSeb(Graphics& g, float x, float y, int index, int frame, int layer) {
    const Seb& animation = *GetSeb(index);
    // The wrap takes in the mirror offset too: with 12 frames, 10003 becomes plain frame 7, not
    // frame 3 mirrored.
    animation.DrawFrame(g, x, y, img, Mod(frame, animation.maxFrame_), layer);
}

void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int index, int anchor) {
    Seb& animation = *GetSeb(index);
    // Must come before the current frame is read, as it may set an animation that was not drawn
    // lately back to frame 0.
    animation.PushThisFrameRender();
    DrawAnchored(g, x, y, index, animation.GetCurFrame(), Seb::ALL_LAYERS, anchor);
}

void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int index, int frame, int anchor) {
    DrawSebAnchor(g, x, y, index, frame, Seb::ALL_LAYERS, anchor);
}

void ResourceManager::DrawSebAnchor(Graphics& g, float x, float y, int index, int frame, int layer, int anchor) {
    DrawAnchored(g, x, y, index, Mod(frame, GetSeb(index)->maxFrame_), layer, anchor);
}

void ResourceManager::DrawAnchored(Graphics& g, float x, float y, int index, int frame, int layer, int anchor) {
    Seb& animation = *GetSeb(index);
    // Measured from the point (0, 0), which leaves just the shift that the anchor asks for; x and
    // y go to DrawFrame unchanged.
    const PointF offset = GetSebAnchorPosition(0, 0, index, frame, anchor);
    animation.SetOffset(offset.X, offset.Y);
    // Clears the offset even if drawing throws. The animation is shared by everyone who draws this
    // position, so a leftover offset would shift their drawings too. An offset that the caller had
    // set before is cleared as well, not restored.
    const ScopeExit clear([&] { animation.ClearOffset(); });
    animation.DrawFrame(g, x, y, img, frame, layer);
}

// Unlike Seb::GetAnchorPosition, this moves the box to the point even along an axis that has no anchor.
PointF ResourceManager::GetSebAnchorPosition(float x, float y, int index, int frame, int anchor) const {
    const Rect box = GetSeb(index)->GetBoundingRect(frame);
    // Taking off the box's start cancels where the box lies around the animation's origin. With
    // box.X at -10 and x at 50, 60 is passed on, and a box drawn from there begins at 50.
    return Graphics::GetAnchorPositionF(x - box.X, y - box.Y, box.Width, box.Height, anchor);
}

void ResourceManager::RenderSeb(Graphics& g, float x, float y, float depth, int index) {
    RenderSeb(g, x, y, depth, index, GetSeb(index)->GetCurFrame());
}

void ResourceManager::RenderSeb(Graphics& g, float x, float y, float depth, int index, int frame) {
    // The depth is set by DrawByDepth, so each layer can go through the plain DrawSeb.
    DrawByDepth(g, *GetSeb(index), frame, depth, [&](int layer) { DrawSeb(g, x, y, index, frame, layer); });
}

void ResourceManager::RenderSeb(Graphics& g, float x, float y, float depth, int index, int frame, int layer) {
    // Here the depths of the groups play no part. The depth stays set on g after the call.
    g.SetDepth(depth);
    DrawSeb(g, x, y, index, frame, layer);
}

void ResourceManager::RenderSebAnchor(Graphics& g, float x, float y, float depth, int index, int anchor) {
    RenderSebAnchor(g, x, y, depth, index, GetSeb(index)->GetCurFrame(), anchor);
}

void ResourceManager::RenderSebAnchor(Graphics& g, float x, float y, float depth, int index, int frame, int anchor) {
    // The anchor is worked out from the box of the whole frame, not of the layer, so all layers
    // shift by the same amount and stay together.
    DrawByDepth(g, *GetSeb(index), frame, depth,
                [&](int layer) { DrawSebAnchor(g, x, y, index, frame, layer, anchor); });
}

void ResourceManager::RenderSebAnchor(Graphics& g, float x, float y, float depth, int index, int frame, int layer,
                                      int anchor) {
    g.SetDepth(depth);
    DrawSebAnchor(g, x, y, index, frame, layer, anchor);
}

}  // namespace brix

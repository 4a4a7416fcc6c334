/*
 * Splits the layers of an animation frame into groups at its depth markers and keeps the result
 * per frame. A group is built once, with its box unflipped; flipping is applied when the box is
 * asked for. Depths are stored already scaled and brought up to date on each request, so a list
 * handed out earlier changes with the next request for that frame.
 */
#include "framework/media/depth_info.h"

#include "framework/base/arithmetic.h"
#include "framework/media/bounding_box.h"
#include "framework/media/seb.h"

namespace brix {
namespace {

struct DepthRule {
    int scale;
    int defaultDepth;
    int ignoreDepth;
};

DepthInfo DefaultGroup(const Seb& seb, const DepthRule& rule) {
    DepthInfo group(seb);
    group.isDefaultDepth = true;
    group.depth = rule.defaultDepth * rule.scale;
    group.scale = rule.scale;
    return group;
}

DepthInfo GroupAfterMarker(const Seb& seb, const Sprite& marker, const DepthRule& rule) {
    DepthInfo group = DefaultGroup(seb, rule);
    if (marker.TexId() == Seb::TEXID_HIDELINE) {
        group.CreateDepthLines(marker, rule.scale);
        return group;
    }
    // A marker one pixel high carries the depth in its Y, a taller one in its height. The ignored
    // depth leaves the default in place, but the position below is still taken from the marker.
    const int depth = marker.H() == 1 ? marker.Y() : marker.H();
    if (depth != rule.ignoreDepth) {
        group.isDefaultDepth = false;
        group.depth = depth * rule.scale;
    }
    group.x = marker.X() + marker.W() / 2;
    group.y = marker.Y() + marker.H() - 1;
    return group;
}

std::vector<DepthInfo> GroupLayers(const Seb& seb, int frame, const DepthRule& rule) {
    std::vector<DepthInfo> groups;
    DepthInfo group = DefaultGroup(seb, rule);
    BoundingBox box;
    const auto closeAt = [&](int end) {
        // Without a drawn layer since the last marker no group is made, so of several markers in a
        // row only the last counts.
        if (box.IsEmpty()) return;
        const Rect bound = box.ToRect();
        group.length = end - group.start;
        group.SetBoundingRect(bound.X, bound.Y, bound.Width + 1, bound.Height + 1);
        groups.push_back(group);
        box = {};
    };

    for (int layer = 0; layer < seb.GetLayersNum(); ++layer) {
        const Sprite sp = seb.RequireSprite(frame, layer);
        if (sp.IsDepthMarker()) {
            closeAt(layer);
            group = GroupAfterMarker(seb, sp, rule);
        } else if (sp.IsTextured() || sp.IsShape()) {
            // Undrawn layers before the first drawn one stay outside the group; later ones are
            // counted in its length.
            if (box.IsEmpty()) group.start = layer;
            box.Add(sp.X(), sp.Y(), sp.W(), sp.H());
        }
    }
    closeAt(seb.GetLayersNum());
    return groups;
}

}  // namespace

void DepthInfo::CreateDepthLines(const Sprite& sp, int lineScale) {
    depthLines.clear();
    // Both lines start at the sprite's position, and only y is scaled: X 10, Y 20, U 30, V 5 at
    // scale 2 give 10, 40, 40, 50.
    for (const auto& [dx, dy] : {std::pair(sp.U(), sp.V()), std::pair(sp.W(), sp.H())}) {
        if (dx == 0 && dy == 0) continue;
        depthLines.insert(depthLines.end(), {sp.X(), sp.Y() * lineScale, sp.X() + dx, (sp.Y() + dy) * lineScale});
    }
    // With both offsets zero, a single line of zeros keeps the list from being empty.
    if (depthLines.empty()) depthLines.resize(DLINE_SIZE);
}

void DepthInfo::SetBoundingRect(int left, int top, int width, int height) {
    bound_ = Rect(left, top, width, height);
}

Rect DepthInfo::GetBoundingRect(int originX, int originY) const {
    // A start of 3 with width 5 mirrors to -7.
    const int left = seb_->IsFlipHorizontal() ? MirroredStart(bound_.X, bound_.Width) : bound_.X;
    const int top = seb_->IsFlipVertical() ? MirroredStart(bound_.Y, bound_.Height) : bound_.Y;
    return Rect(left + originX, top + originY, bound_.Width, bound_.Height);
}

const std::vector<DepthInfo>* Seb::GetDepthInfo(int frame, int scale, int defaultDepth, int ignoreDepth) {
    frame = GetRemoveFlipFrame(frame);
    if (frame < 0 || frame >= maxFrame_) return nullptr;
    if (defaultDepth == DepthInfo::UNSET) defaultDepth = defaultDepth_;

    auto known = depthInfoList_.find(frame);
    if (known == depthInfoList_.end()) {
        known = depthInfoList_.emplace(frame, GroupLayers(*this, frame, {scale, defaultDepth, ignoreDepth})).first;
    }
    for (DepthInfo& group : known->second) {
        if (group.isDefaultDepth) {
            group.depth = defaultDepth * scale;
        } else if (group.scale != scale) {
            // The old scale is taken out first: a depth of 10 at scale 2 becomes 15 at scale 3.
            group.depth = Div(group.depth, group.scale) * scale;
        }
        group.scale = scale;
    }
    return &known->second;
}

}  // namespace brix

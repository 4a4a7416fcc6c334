// Something to draw: a frame of an animation, a callback, or both, under a blend mode.
#pragma once

#include <functional>

#include "framework/base/rect.h"
#include "framework/base/ref.h"
#include "framework/base/string.h"

namespace brix {

class Graphics;
class Seb;

class RenderContents {
public:
    using RenderMethodDelegate = std::function<void(Graphics& g, const RectF& rect)>;

    RenderContents(const Ref<brix::Seb>& seb, int frame = 0, int blendMode = 0, int blendColor = 0)
        : RenderContents(seb, frame, nullptr, blendMode, blendColor) {}
    RenderContents(const Ref<brix::Seb>& seb, int frame, RenderMethodDelegate method, int blendMode, int blendColor);
    // Leaves Seb null, so Draw runs just the callback.
    RenderContents(RenderMethodDelegate method, const Rect& rect, int blendMode = 0, int blendColor = 0)
        : BlendMode(blendMode), BlendColor(blendColor), Rectangle(rect), RenderMethod(std::move(method)) {}

    void Draw(Graphics& g, float x, float y) const;
    String ToString() const;

    Ref<brix::Seb> Seb;
    int Frame = 0;
    int BlendMode;
    int BlendColor;
    // Relative to the point given to Draw: (-8, -16, 16, 16) drawn at (100, 50) reaches the
    // callback as (92, 34, 16, 16). With an animation it is the bounding rect of the frame given
    // at construction, and setting Frame later does not update it.
    Rect Rectangle;
    RenderMethodDelegate RenderMethod;
};

}  // namespace brix

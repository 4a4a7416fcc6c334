// Works out the one rectangle to which a balloon is clipped when masks cover parts of it.
#pragma once

#include "framework/graphics/rectangle.h"

namespace brix {

class BalloonClip {
public:
    explicit BalloonClip(const RectangleF& body);

    void Intersect(const RectangleF& clip);
    // A mask across a whole side cuts the balloon there; any other overlap hides it.
    void Mask(const RectangleF& mask);

    bool IsHidden() const { return hidden_; }
    const RectangleF& Area() const { return area_; }

private:
    void KeepClearOf(const RectangleF& mask);
    void CutAt(const RectangleF& mask);

    // What is left of the body.
    RectangleF visible_;
    // Reaches beyond the body where nothing is in the way, since side pictures may.
    RectangleF area_;
    bool hidden_ = false;
};

}  // namespace brix

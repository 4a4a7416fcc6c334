// Grows into the smallest rectangle around all that is added; (0, 0, 0, 0) while nothing is.
#pragma once

#include <algorithm>

#include "framework/base/rect.h"

namespace brix {

class BoundingBox {
public:
    void Add(int x, int y, int width, int height) {
        left_ = empty_ ? x : std::min(left_, x);
        top_ = empty_ ? y : std::min(top_, y);
        right_ = empty_ ? x + width : std::max(right_, x + width);
        bottom_ = empty_ ? y + height : std::max(bottom_, y + height);
        empty_ = false;
    }
    void Add(const Rect& rect) { Add(rect.X, rect.Y, rect.Width, rect.Height); }

    bool IsEmpty() const { return empty_; }
    Rect ToRect() const { return Rect(left_, top_, right_ - left_, bottom_ - top_); }

private:
    bool empty_ = true;
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
};

// Where a box starts once it is mirrored about the origin. An odd size keeps its last pixel in place.
constexpr int MirroredStart(int start, int size) {
    return -start - 2 * (size / 2);
}

}  // namespace brix

// A position, scale, rotation and two offsets, turned into a fixed-point 2 x 3 transform.
#pragma once

#include <array>
#include <limits>

#include "framework/base/point.h"

namespace brix {

class ImageTransform {
public:
    // Maps (u, v) to ([0] u + [1] v + [2], [3] u + [4] v + [5]), everything times ONE.
    using Fixed = std::array<int, 6>;
    static constexpr int ONE = 4096;

    void Init() { Set(0, 0, 1, 1, 0); }
    void Copy(const ImageTransform& from);
    void Set(int x, int y, float scaleX, float scaleY, float rotate, int localX = 0, int localY = 0,
             int imageTransX = 0, int imageTransY = 0, float imageScaleX = 1, float imageScaleY = 1);
    void SetPosition(int newX, int newY);
    void SetScale(float scale) { SetScale(scale, scale); }
    void SetScale(float sx, float sy);
    void SetRotate(float angle) { rotate = angle; }
    void SetLocalOffset(int offsetX, int offsetY);

    // With `translateOnly` the four linear entries keep the values of the last call.
    const Fixed& GetTransform(bool translateOnly = false);
    Point GetPoint();
    static Point GetPoint(int x, int y, float scaleX, float scaleY, float rotate, int localX, int localY);

    int x = 0, y = 0;
    float scaleX = 1, scaleY = 1;
    float rotate = 0;            // Degrees.
    int localX = 0, localY = 0;  // Scaled and rotated with the object.

private:
    int imageTransX_ = 0, imageTransY_ = 0;
    float imageScaleX_ = 1, imageScaleY_ = 1;  // Scales the picture but not the offsets.
    Fixed transform_{};
    // The turn of the last angle asked for, which seldom changes. NaN at first, so that the first call computes it.
    float cacheRotate_ = std::numeric_limits<float>::quiet_NaN();
    float cacheCos_ = 1, cacheSin_ = 0;
};

}  // namespace brix

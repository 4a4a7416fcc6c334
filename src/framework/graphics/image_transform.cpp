/*
 * Turns an object's position, scale, rotation and offsets into fixed-point entries. The setters
 * only store values; GetTransform() computes the entries on request and keeps the sine and cosine
 * until the angle changes. It returns a reference to the object's own array, which the next call,
 * GetPoint() included, overwrites.
 */
#include "framework/graphics/image_transform.h"

#include "framework/base/arithmetic.h"
#include "framework/graphics/matrix.h"

namespace brix {

// The cached turn and entries are not copied; the next GetTransform() brings them up to date.
void ImageTransform::Copy(const ImageTransform& from) {
    Set(from.x, from.y, from.scaleX, from.scaleY, from.rotate, from.localX, from.localY, from.imageTransX_,
        from.imageTransY_, from.imageScaleX_, from.imageScaleY_);
}

void ImageTransform::Set(int newX, int newY, float sx, float sy, float angle, int offsetX, int offsetY, int imageTransX,
                         int imageTransY, float imageScaleX, float imageScaleY) {
    SetPosition(newX, newY);
    SetScale(sx, sy);
    SetRotate(angle);
    SetLocalOffset(offsetX, offsetY);
    imageTransX_ = imageTransX;
    imageTransY_ = imageTransY;
    imageScaleX_ = imageScaleX;
    imageScaleY_ = imageScaleY;
}

void ImageTransform::SetPosition(int newX, int newY) {
    x = newX;
    y = newY;
}

void ImageTransform::SetScale(float sx, float sy) {
    scaleX = sx;
    scaleY = sy;
}

void ImageTransform::SetLocalOffset(int offsetX, int offsetY) {
    localX = offsetX;
    localY = offsetY;
}

const ImageTransform::Fixed& ImageTransform::GetTransform(bool translateOnly) {
    if (rotate != cacheRotate_) {
        cacheRotate_ = rotate;
        cacheCos_ = 1;
        cacheSin_ = 0;
        // Turning the point (1, 0) yields the cosine and sine: 90 degrees gives about (0, 1).
        Matrix::Rotate(rotate).MapPoints(cacheCos_, cacheSin_);
    }
    const float cos = cacheCos_, sin = cacheSin_;
    auto fixed = [](float value) { return ToInt(value * ONE); };

    const int offsetX = imageTransX_ + localX;
    const int offsetY = imageTransY_ + localY;
    // The offsets are scaled, turned, then added to the position: unrotated, with x = 10, scaleX =
    // 2 and an offset of 3, the entry is 16 * 4096 = 65536.
    transform_[2] = fixed(cos * scaleX * offsetX - sin * scaleY * offsetY + x);
    transform_[5] = fixed(sin * scaleX * offsetX + cos * scaleY * offsetY + y);
    if (!translateOnly) {
        transform_[0] = fixed(cos * scaleX * imageScaleX_);
        transform_[1] = fixed(-sin * scaleY * imageScaleY_);
        transform_[3] = fixed(sin * scaleX * imageScaleX_);
        transform_[4] = fixed(cos * scaleY * imageScaleY_);
    }
    return transform_;
}

Point ImageTransform::GetPoint() {
    const Fixed& transform = GetTransform(true);
    // Integer division drops the fraction toward zero, so both 1.5 and -1.5 lose their half.
    return Point(transform[2] / ONE, transform[5] / ONE);
}

Point ImageTransform::GetPoint(int x, int y, float scaleX, float scaleY, float rotate, int localX, int localY) {
    ImageTransform transform;
    transform.Set(x, y, scaleX, scaleY, rotate, localX, localY);
    return transform.GetPoint();
}

}  // namespace brix

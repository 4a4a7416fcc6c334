/*
 * Shrinks a clip rectangle around a body as clips and masks arrive. Masks are judged against the
 * part of the body still visible, while a wider area becomes the clip. Each call works on what
 * earlier ones left, so their order can matter.
 */
#include "framework/media/balloon_clip.h"

#include <algorithm>

namespace brix {
namespace {

constexpr float REACH = 200;

bool IsBetween(float value, float low, float high) {
    return low <= value && value <= high;
}

void Narrow(RectangleF& rect, const RectangleF& limit) {
    rect.Set(std::max(rect.left, limit.left), std::max(rect.top, limit.top), std::min(rect.right, limit.right),
             std::min(rect.bottom, limit.bottom));
}

}  // namespace

BalloonClip::BalloonClip(const RectangleF& body)
    : visible_(body), area_(body.left - REACH, body.top - REACH, body.right + REACH, body.bottom + REACH) {}

void BalloonClip::Intersect(const RectangleF& clip) {
    Narrow(area_, clip);
    // A clip wholly to one side would turn the area inside out; this makes it empty instead.
    area_.left = std::min(area_.left, area_.right);
    area_.top = std::min(area_.top, area_.bottom);
    Narrow(visible_, area_);
}

void BalloonClip::Mask(const RectangleF& mask) {
    // The strict comparisons count a mask that only touches an edge as overlapping. Two sides
    // outside means it lies off a corner, where it changes nothing.
    const int sidesOutside = (mask.bottom < visible_.top) + (visible_.bottom < mask.top) +
                             (mask.right < visible_.left) + (visible_.right < mask.left);
    if (sidesOutside == 0) CutAt(mask);
    if (sidesOutside == 1) KeepClearOf(mask);
}

void BalloonClip::KeepClearOf(const RectangleF& mask) {
    if (IsBetween(mask.right, area_.left, visible_.left)) area_.left = mask.right;
    if (IsBetween(mask.left, visible_.right, area_.right)) area_.right = mask.left;
    if (IsBetween(mask.bottom, area_.top, visible_.top)) area_.top = mask.bottom;
    if (IsBetween(mask.top, visible_.bottom, area_.bottom)) area_.bottom = mask.top;
}

void BalloonClip::CutAt(const RectangleF& mask) {
    const bool left = IsBetween(visible_.left, mask.left, mask.right);
    const bool right = IsBetween(visible_.right, mask.left, mask.right);
    const bool top = IsBetween(visible_.top, mask.top, mask.bottom);
    const bool bottom = IsBetween(visible_.bottom, mask.top, mask.bottom);
    // Three covered sides leave one rectangle: if the body runs from 0 to 50 downwards and a mask
    // across its full width from 30 to 60, only the top is uncovered and the bottom moves to 30.
    // Fewer would leave no single rectangle, four nothing.
    if (left + right + top + bottom != 3) {
        hidden_ = true;
        return;
    }
    if (!bottom) area_.top = visible_.top = mask.bottom;
    if (!top) area_.bottom = visible_.bottom = mask.top;
    if (!left) area_.right = visible_.right = mask.left;
    if (!right) area_.left = visible_.left = mask.right;
}

}  // namespace brix

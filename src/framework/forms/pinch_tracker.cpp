/*
 * Follows two fingers and sums up how far they move apart or together. Each event either breaks
 * the pair, which zeroes the sum, or updates both positions and adds the change in distance.
 */
#include "framework/forms/pinch_tracker.h"

#include <cmath>

#include "framework/base/arithmetic.h"
#include "framework/forms/motion_event.h"

namespace brix {

namespace {

// Only the fingers 0 and 1 pinch, and not in the event that lifts them.
bool TakesPart(const MotionEvent& event, int index) {
    const int id = event.GetPointerId(index);
    const int lift = id == 0 ? MotionEvent::ACTION_POINTER_1_UP : MotionEvent::ACTION_POINTER_2_UP;
    // The whole mask must match: a move gives 2 & 6 = 2 and keeps finger 0, while 262 & 262 drops
    // finger 1.
    return (id == 0 || id == 1) && (event.action & lift) != lift;
}

}  // namespace

void PinchTracker::Track(const MotionEventRecord& event) {
    const bool wasPaired = paired_;
    const bool cancelled = event.action == MotionEvent::ACTION_CANCEL || event.action == MotionEvent::ACTION_OUTSIDE;
    paired_ = !cancelled && event.GetPointerCount() >= 2 && TakesPart(event, 0) && TakesPart(event, 1);
    if (!paired_) {
        pinchDistance_ = 0;
        return;
    }

    // Taken before the positions are overwritten. Fingers going from 100 to 130 apart add 30.
    const int before = Distance();
    const auto positionOf = [&](int i) {
        return TouchPosition{ToInt(event.GetX(i)), ToInt(event.GetY(i)) + event.touchOffset};
    };
    pinchPointer_ = {positionOf(0), positionOf(1)};
    if (wasPaired) {
        pinchDistance_ += Distance() - before;
    } else {
        // The first paired event adds nothing, as the stored positions belong to an earlier pair
        // or to none.
        pinchStartPoint_ = pinchPointer_;
        pinchStart_ = true;
    }
}

int PinchTracker::Distance() const {
    const int dx = pinchPointer_[0].x - pinchPointer_[1].x;
    const int dy = pinchPointer_[0].y - pinchPointer_[1].y;
    return ToInt(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

}  // namespace brix

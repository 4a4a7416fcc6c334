// Follows the first two fingers on a surface and sums up how their distance changes.
#pragma once

#include <array>

#include "framework/forms/touch_event.h"

namespace brix {

class MotionEventRecord;

// Positions and distances are in screen pixels.
class PinchTracker {
public:
    void Track(const MotionEventRecord& event);

    std::array<TouchPosition, 2> pinchPointer_{};
    std::array<TouchPosition, 2> pinchStartPoint_{};
    // The change that no area has taken yet.
    int pinchDistance_ = 0;
    // The pair formed since the last frame.
    bool pinchStart_ = false;

private:
    int Distance() const;

    bool paired_ = false;
};

}  // namespace brix

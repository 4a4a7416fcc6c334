// Drags and scroll bars: turning a pointer position into cells, and cells into touch values.
#pragma once

#include "framework/forms/touch_event.h"

namespace brix {

struct TouchPoint;

// The plain, grid or cell drag of a touch that began on `component` at `start` and is now `at`.
// A grid drag moves the point's drag base on by the cells that it reports.
TouchEvent MakeDragEvent(const Ref<TouchComponent>& component, TouchPoint& start, TouchPosition at);

// Centres a scroll bar's window on a press on its background and keeps the selection inside it.
// False when the bar has nothing to scroll.
bool JumpScrollBar(const TouchComponent& bar, const TouchEvent& press);

}  // namespace brix

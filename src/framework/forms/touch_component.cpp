/*
 * Gives a touch area its place in the order of pointer input, its hit test and the touch values it
 * sets. The settings come from its option, and an area without one has normal priority and no
 * flags. GetPriority turns flags and the cached count into a number, SortByPriority orders a list
 * by it, and ApplyValue passes numbers on to an accessor.
 */
#include "framework/forms/touch_component.h"

#include <algorithm>

#include "framework/forms/surface_base.h"
#include "framework/forms/touch_value.h"

namespace brix {

namespace {

constexpr int PRIORITY_TOP = 3;
constexpr int PRIORITY_MAX = 2;
constexpr int PRIORITY_NORMAL = 1;
constexpr int PRIORITY_MIN = 0;
// An area of a cached drawing sinks below every freshly registered one.
constexpr int PRIORITY_CACHED = -10;

void SetIfKind(TouchValueAccessor& accessor, int type, int value) {
    if (TouchValueKind(type) != 0) {
        accessor.SetTouchValue(TouchValueKind(type), value);
    }
}

}  // namespace

TouchComponent::TouchComponent(const TouchComponent& source) {
    *this = source;
    // The assignment shares the source's option, so it is replaced by a copy here; otherwise reuse
    // of a pooled option would change this area too.
    if (option) {
        option = MakeRef<TouchOption>(*option);
    }
    isLock = true;
    hasCount = 0;
}

void TouchComponent::Init() {
    *this = TouchComponent();
}

void TouchComponent::SetPaint(int paintedX, int paintedY) {
    paintX = paintedX;
    paintY = paintedY;
}

void TouchComponent::SetPaint(int paintedX, int paintedY, int frame) {
    SetPaint(paintedX, paintedY);
    paintFrame = frame;
}

int TouchComponent::GetPriority() const {
    const int flag = option ? option->flag : 0;
    if ((flag & TouchOption::FLAG_TOP_PRIORITY) != 0) {
        return PRIORITY_TOP;
    }
    if ((flag & TouchOption::FLAG_MAX_PRIORITY) != 0) {
        return PRIORITY_MAX;
    }
    if ((flag & TouchOption::FLAG_MIN_PRIORITY) != 0) {
        return PRIORITY_MIN;
    }
    // Flags are tested first, so only an unflagged area sinks when cached: with a minimum flag it
    // stays at 0, above the -10 of the others.
    return hasCount >= 1 ? PRIORITY_CACHED : PRIORITY_NORMAL;
}

// An insertion sort: the lists are nearly in order already, and it needs no scratch memory.
void TouchComponent::SortByPriority(std::span<Ref<TouchComponent>> components) {
    const auto lower = [](const auto& a, const auto& b) { return a->GetPriority() < b->GetPriority(); };
    for (auto next = components.begin(); next != components.end(); ++next) {
        // Everything before next is sorted already. Priorities 1, 3, 1 become 1, 1, 3: upper_bound
        // lands behind the equal 1, which keeps their order.
        std::rotate(std::upper_bound(components.begin(), next, *next, lower), next, next + 1);
    }
}

bool TouchComponent::Contains(int localX, int localY) const {
    return SurfaceBase::CheckHitPointRect(localX, localY, x, y, width, height);
}

int TouchComponent::GetKeyCode(int defaultKey) const {
    return option && !option->keys.IsNullOrEmpty() ? option->keys[0] : defaultKey;
}

void TouchComponent::ApplyValue(TouchValueAccessor& accessor, int type, int newValue) const {
    SetIfKind(accessor, type, newValue);
    if (option && !option->extendValues.IsNull()) {
        const Array<int> extendValues = option->extendValues;
        for (const int extended : extendValues) {
            // An extended value carries both its kind and the number to set, whereas the area's
            // own number comes separately as newValue.
            SetIfKind(accessor, extended, TouchValueLow(extended));
        }
    }
}

}  // namespace brix

/*
 * Classifies and prints touch events, and keeps the small state that tells a tap from a slide.
 * PressOrigin remembers the key of the area pressed, and ChoiceBeforeSlide the choice to restore.
 * Both depend on seeing the events in the order they happen.
 */
#include "framework/forms/touch_event.h"

#include <utility>

#include "framework/forms/touch_value.h"

namespace brix {

namespace {

String TypeName(int type) {
    // Indexed by the type's number, so the order must match the constants. The pinch types lie
    // past the end and print as NONE[11] and NONE[12].
    static constexpr std::array NAMES{"TYPE_DOWN",      "TYPE_UP",        "TYPE_ENTER", "TYPE_LEAVE",
                                      "TYPE_MOVE",      "TYPE_CLICK",     "TYPE_LOST",  "TYPE_DRAG",
                                      "TYPE_GRID_DRAG", "TYPE_CELL_DRAG", "TYPE_CANCEL"};
    if (type >= TouchEvent::TYPE_DOWN && type <= TouchEvent::TYPE_CANCEL) {
        return NAMES[static_cast<std::size_t>(type)];
    }
    return type == TouchEvent::TYPE_ON ? String("TYPE_ON") : String("NONE[") + type + "]";
}

}  // namespace

bool TouchEvent::IsPositive(int type) {
    return type == TYPE_DOWN || type == TYPE_ENTER || type == TYPE_MOVE || type == TYPE_DRAG ||
           type == TYPE_GRID_DRAG || type == TYPE_CELL_DRAG;
}

String TouchEvent::ToString() const {
    if (!component) {
        return "TouchEvent:component=";
    }
    return "TouchEvent:" + TypeName(type) + " (" + component->id + "," + component->value + ")";
}

bool PressOrigin::IsReleaseOfItsPress(const TouchEvent& event) {
    if (!event.component) return false;
    const std::int64_t key = event.component->GetKey();
    switch (event.type) {
        case TouchEvent::TYPE_DOWN:
        case TouchEvent::TYPE_CLICK:
        case TouchEvent::TYPE_DRAG: pressedOn_ = key; return false;
        // The exchange forgets the press whatever the answer, so one press allows at most one
        // true.
        case TouchEvent::TYPE_UP: return std::exchange(pressedOn_, std::nullopt) == key;
        case TouchEvent::TYPE_LEAVE:
        case TouchEvent::TYPE_LOST:
        case TouchEvent::TYPE_CANCEL:
            // Another area's leave must not end the press that rests on this one.
            if (pressedOn_ == key) pressedOn_.reset();
            return false;
        default: return false;
    }
}

std::optional<int> ChoiceBeforeSlide::Follow(const TouchEvent& event, int chosen) {
    switch (event.type) {
        case TouchEvent::TYPE_ENTER:
            onArrival_ = chosen;
            // Only the first area entered sets this; later ones in the same slide keep the
            // original choice.
            if (!before_) before_ = onArrival_;
            return std::nullopt;
        case TouchEvent::TYPE_DOWN:
            before_ = onArrival_;
            downAt_ = {event.x, event.y};
            return std::nullopt;
        case TouchEvent::TYPE_UP: before_.reset(); return std::nullopt;
        case TouchEvent::TYPE_LEAVE:
        case TouchEvent::TYPE_LOST:
        case TouchEvent::TYPE_CANCEL:
            // Say 3 was chosen and row 5 is pressed. Leaving 5 while it is chosen returns 3. If
            // row 6 was entered first, 6 is chosen by then and the leave of 5 returns nothing;
            // leaving 6 later still returns 3.
            if (!event.component || chosen != TouchValueLow(event.component->value)) return std::nullopt;
            // Emptying before_ first makes the exchange below return nothing.
            if (downAt_ == TouchPosition{event.x, event.y}) before_.reset();
            return std::exchange(before_, std::nullopt);
        default: return std::nullopt;
    }
}

void ChoiceBeforeSlide::Forget() {
    before_.reset();
    // Without this, a press that comes with no enter before it would take over an outdated choice.
    onArrival_.reset();
}

}  // namespace brix

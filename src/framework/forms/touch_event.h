// What happened on a touch area: the only kind of pointer input that forms see.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "framework/base/ref.h"
#include "framework/base/string.h"
#include "framework/forms/touch_component.h"

namespace brix {

// A position on the screen or on a surface.
struct TouchPosition {
    int x = 0;
    int y = 0;

    friend bool operator==(const TouchPosition&, const TouchPosition&) = default;
};

struct TouchEvent {
    static constexpr int TYPE_DOWN = 0;
    static constexpr int TYPE_UP = 1;
    static constexpr int TYPE_ENTER = 2;
    static constexpr int TYPE_LEAVE = 3;
    static constexpr int TYPE_MOVE = 4;  // of a touch that began elsewhere
    static constexpr int TYPE_CLICK = 5;
    static constexpr int TYPE_LOST = 6;       // the area on which the touch began no longer has it
    static constexpr int TYPE_DRAG = 7;       // dx, dy: the offset from where the touch began
    static constexpr int TYPE_GRID_DRAG = 8;  // dx, dy: whole cells moved
    static constexpr int TYPE_CELL_DRAG = 9;  // dx, dy: the column and row under the pointer
    static constexpr int TYPE_CANCEL = 10;    // the area vanished under the touch
    static constexpr int TYPE_PINCH_START = 11;
    static constexpr int TYPE_PINCH = 12;
    static constexpr int TYPE_ON = 13;  // every frame while the area is held

    TouchEvent() = default;
    explicit TouchEvent(int eventType, const Ref<TouchComponent>& target = nullptr)
        : type(eventType), component(target) {}

    void Init() { *this = TouchEvent(); }

    // Whether an event of this type leaves the pointer on the area.
    static bool IsPositive(int type);
    bool IsPositive() const { return IsPositive(type); }
    String ToString() const;

    int type = TYPE_DOWN;
    // In surface units.
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    // In screen pixels per unit of time.
    float speedX = 0;
    float speedY = 0;
    // The change of the distance between the fingers since the last pinch event, in surface units.
    int pinch = 0;
    // In screen pixels.
    std::array<TouchPosition, 2> pinchPointBegin_{};
    std::array<TouchPosition, 2> pinchPointNow_{};
    Ref<TouchComponent> component;
};

// Tells the release of a press that went down on an area from the release of a slide that began elsewhere. Rows and
// buttons act at a release on them, and a slide from one let go on another is no tap on it. A click that strays a few
// pixels inside its area is still its press; a press that slides off its area has left it, and let go after coming
// back onto it is no tap either.
class PressOrigin {
public:
    // Fed every event of the areas that it watches; true for the release of a press that went down on that area.
    bool IsReleaseOfItsPress(const TouchEvent& event);

private:
    std::optional<std::int64_t> pressedOn_;  // the area that the touch under way went down on, while it rests on it
};

// Rows and commands choose as the pointer comes onto them, so that the highlight follows a slide. A press on one that
// slides off them and is let go there chooses none: the one chosen before the press is chosen again as the pointer
// leaves the one that it chose. It is taken back only while the one left is still the chosen one: a slide onto the
// next enters that before it leaves the last, and a slide held past a list's end moves the choice with the view. A
// pointer that has not moved since it went down has slid off nothing: the row was left because what its choice
// brought up (the chosen row's arrows, say) came over the pointer, and the press keeps its choice.
class ChoiceBeforeSlide {
public:
    // Fed every event of the typed areas that it watches, with the number that the area's kind holds as it comes:
    // the number to choose again, at the leave of the area still chosen.
    std::optional<int> Follow(const TouchEvent& event, int chosen);
    // The press under way has ended, wherever it was let go.
    void Forget();

private:
    std::optional<int> before_;     // chosen before the press under way
    std::optional<int> onArrival_;  // chosen as the pointer came onto the last area entered
    TouchPosition downAt_;          // where the press under way went down
};

}  // namespace brix

// Raw pointer input, as the canvas hands it to the surfaces: an action and the pointers it is about.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace brix {

class MotionEvent {
public:
    static constexpr int ACTION_DOWN = 0;
    static constexpr int ACTION_UP = 1;
    static constexpr int ACTION_MOVE = 2;
    static constexpr int ACTION_CANCEL = 3;
    static constexpr int ACTION_OUTSIDE = 4;
    static constexpr int ACTION_POINTER_DOWN = 5;
    static constexpr int ACTION_POINTER_UP = 6;
    static constexpr int ACTION_POINTER_1_DOWN = 5;
    static constexpr int ACTION_POINTER_1_UP = 6;
    static constexpr int ACTION_POINTER_2_DOWN = 261;
    static constexpr int ACTION_POINTER_2_UP = 262;
    static constexpr int ACTION_POINTER_3_DOWN = 517;
    static constexpr int ACTION_POINTER_3_UP = 518;
    static constexpr int ACTION_POINTER_4_DOWN = 773;
    static constexpr int ACTION_POINTER_4_UP = 774;
    static constexpr int ACTION_POINTER_5_DOWN = 1029;
    static constexpr int ACTION_POINTER_5_UP = 1030;

    // In screen pixels, y growing downward. The mouse reports no deltas.
    struct Pointer {
        int id = 0;
        float x = 0;
        float y = 0;
        float deltaX = 0;
        float deltaY = 0;
        float deltaTime = 0;
    };

    MotionEvent(int eventAction, std::vector<Pointer> eventPointers, bool fromMouse)
        : action(eventAction), pointers(std::move(eventPointers)), isMousePointer(fromMouse) {}

    int GetAction() const { return action; }
    bool IsMousePointer() const { return isMousePointer; }
    bool IsRightClick() const { return isRightClick; }
    int GetPointerCount() const { return static_cast<int>(pointers.size()); }

    // A pointer that the event lacks reads as zeros.
    int GetPointerId(int i) const { return At(i).id; }
    float GetX(int i = 0) const { return At(i).x; }
    float GetY(int i = 0) const { return At(i).y; }
    float GetDeltaX(int i = 0) const { return At(i).deltaX; }
    float GetDeltaY(int i = 0) const { return At(i).deltaY; }
    float GetDeltaTime(int i = 0) const { return At(i).deltaTime; }

    int action;
    std::vector<Pointer> pointers;
    bool isMousePointer;
    bool isRightClick = false;

private:
    Pointer At(int i) const {
        return i >= 0 && i < GetPointerCount() ? pointers[static_cast<std::size_t>(i)] : Pointer{};
    }
};

// A surface's copy of a motion event. Copying reuses the record's storage.
class MotionEventRecord : public MotionEvent {
public:
    MotionEventRecord() : MotionEvent(EMPTY, {}, false) {}

    void Copy(const MotionEvent& event, int fingerOffset) {
        MotionEvent::operator=(event);
        touchOffset = isMousePointer ? 0 : fingerOffset;
        x = event.GetX();
        y = event.GetY() + static_cast<float>(touchOffset);
    }
    bool IsEmpty() const { return action == EMPTY; }
    void Clear() { action = EMPTY; }

    // The surface's offset for a finger, 0 for the mouse.
    int touchOffset = 0;
    // The first pointer, offset included.
    float x = 0;
    float y = 0;

private:
    static constexpr int EMPTY = -1;
};

}  // namespace brix

// Turns the engine's list of touches into the motion events that surfaces take.
#pragma once

#include <map>
#include <vector>

#include "engine/geometry.h"
#include "framework/forms/motion_event.h"

namespace brix {

namespace engine {
struct Touch;
}

class Canvas;

class FingerInput {
public:
    explicit FingerInput(Canvas& canvas) : canvas_(canvas) {}

    // Counted up from the bottom left, less the status bar that old Android versions count in.
    static engine::Vec2 GetCorrectedPosition(const engine::Touch& touch);

    void Update();
    // Ignores all touches until AcceptOnceReleased finds nothing held.
    void Clear();
    void AcceptOnceReleased();
    void EndCancelOnceReleased();

private:
    using Pointers = std::vector<MotionEvent::Pointer>;

    MotionEvent::Pointer Track(const engine::Touch& touch);
    void CancelAll();
    void Send(int action, Pointers pointers);
    void SendWithFingerBits(int action, Pointers pointers);

    Canvas& canvas_;
    std::map<int, engine::Vec2> onTouchPointer_;  // The last position of each finger.
    bool invalidTouch_ = false;
    bool touchCancel_ = false;  // In a debug build, three fingers cancel the gesture.
};

}  // namespace brix

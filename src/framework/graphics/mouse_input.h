// Lets the mouse stand in for one finger, and the wheel, the plus and minus keys and the right stick for a pinch.
#pragma once

#include <cstdint>

#include "engine/geometry.h"

namespace brix {

class Canvas;

class MouseInput {
public:
    // How long the wheel rests before a turn of it is over: the pinch that it makes lifts its fingers then.
    static constexpr std::int64_t WHEEL_PAUSE_MS = 500;
    // The system's usual double-click time, from the press of the first click.
    static constexpr std::int64_t SECOND_CLICK_MS = 500;

    explicit MouseInput(Canvas& canvas) : canvas_(canvas) {}

    // False on phones and tablets.
    static bool IsAvailable();

    void Update();
    void ZoomByKeys();
    // Where the pointer is, pressed or not, in screen pixels from the top left.
    engine::Vec2 GetPosition() const { return ReadFrame().position; }

private:
    // The mouse in one frame; the position counts down from the top left.
    struct Frame {
        bool left;
        bool right;
        engine::Vec2 position;
        float wheel;
    };

    Frame ReadFrame() const;
    void MovePointer(const Frame& frame);
    bool IsSecondClickOfAChange();
    bool HoldsASecondClick() const;
    bool IsOnAKeyThatShowsIt(float x, float y) const;
    void ReportRightButton(bool held);
    void ZoomByWheel(float wheel);
    void EndZoomKeyPress();

    void BeginPinch(int leftX, int rightX);
    void SpreadPinch(float by);
    void EndPinchAfterPause();
    void AbandonPinch();
    void CancelFirstFinger();
    void SendPinch(int action);

    Canvas& canvas_;
    bool pointerDown_ = false;
    // The forms' changes and the time of the latest press, and whether the click under way goes to nothing.
    int clickFormChanges_ = 0;
    std::int64_t clickDownAt_ = 0;
    bool clickAimedBefore_ = false;
    engine::Vec2 onMousePosition_;
    bool onMouseRight_ = false;
    bool onMousePinch_ = false;
    engine::Vec2 pinchLeft_;
    engine::Vec2 pinchRight_;
    std::int64_t onMousePinchTime_ = 0;
    // How far the zoom key's press under way has spread the pinch, in pixels.
    float zoomKeySpread_ = 0;
};

}  // namespace brix

#include "engine/input.h"

#include <gtest/gtest.h>

#include "support/engine_printers.h"

namespace brix::engine {
namespace {

class InputTest : public testing::Test {
protected:
    void Frame() { input.BeginFrame(100, 0.05f); }

    Input input;
};

TEST_F(InputTest, TwoTapsWithinOneFrameAreBothSeen) {
    input.PostKeyPress(key::RETURN);
    input.Post(KeyInput{key::RETURN, true, true});
    input.PostKeyPress(key::RETURN);
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        seen += input.GetKeyDown(key::RETURN) ? 'D' : input.GetKeyUp(key::RETURN) ? 'U' : '-';
    }
    EXPECT_EQ(seen, "DUDU-");
}

TEST_F(InputTest, AQuickDragIsSeenPressedMovedAndReleasedEachInItsPlace) {
    input.Post(MouseMoveInput{{10, 20}});
    input.Post(KeyInput{key::MOUSE_LEFT, true});
    input.Post(MouseMoveInput{{30, 20}});
    input.Post(MouseMoveInput{{50, 40}});
    input.Post(KeyInput{key::MOUSE_LEFT, false});
    input.Post(MouseMoveInput{{90, 90}});

    const std::pair<bool, Vec2> frames[] = {{true, {10, 80}}, {true, {50, 60}}, {false, {50, 60}}, {false, {90, 10}}};
    for (const auto& [held, position] : frames) {
        Frame();
        EXPECT_EQ(input.GetKey(key::MOUSE_LEFT), held);
        EXPECT_EQ(input.GetMousePosition(), position);
    }
}

TEST_F(InputTest, AFingerGoesThroughEveryPhaseWhileAnotherRests) {
    input.Post(TouchInput{7, TouchPhase::Began, {1, 1}});
    input.Post(TouchInput{8, TouchPhase::Began, {10, 10}});
    input.Post(TouchInput{8, TouchPhase::Moved, {12, 11}});
    input.Post(TouchInput{8, TouchPhase::Moved, {15, 14}});
    input.Post(TouchInput{8, TouchPhase::Ended, {15, 14}});

    Frame();
    EXPECT_EQ(input.GetTouches().at(1).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(input.GetTouches().at(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouches().at(1).position, (Vec2{15, 86}));
    EXPECT_EQ(input.GetTouches().at(1).delta, (Vec2{5, -4}));
    Frame();
    EXPECT_EQ(input.GetTouches().at(1).phase, TouchPhase::Ended);

    input.ReleaseAll();
    Frame();
    ASSERT_EQ(input.GetTouches().size(), 1u);
    EXPECT_EQ(input.GetTouches()[0].phase, TouchPhase::Canceled);
}

// A finger's press after a mouse's double click is no second click: the count is of the latest press.
TEST_F(InputTest, AFingersPressAfterADoubleClickCountsNoClicks) {
    input.Post(KeyInput{.code = key::MOUSE_LEFT, .down = true, .clicks = 2});
    input.Post(KeyInput{.code = key::MOUSE_LEFT, .down = false});
    Frame();
    EXPECT_EQ(input.GetMouseClicks(), 2);
    Frame();
    input.Post(TouchInput{1, TouchPhase::Began, {10, 10}});
    Frame();
    EXPECT_EQ(input.GetMouseClicks(), 0);
}

TEST_F(InputTest, TheWheelAddsUpAndADpadTapLastsAFrame) {
    input.Post(WheelInput{1});
    input.Post(WheelInput{2});
    input.Post(AxisInput{Axis::DpadX, -1});
    input.Post(AxisInput{Axis::DpadX, 0});
    Frame();
    EXPECT_FLOAT_EQ(input.GetWheel(), 3 * Input::WHEEL_PER_NOTCH);
    EXPECT_EQ(input.GetAxis(Axis::DpadX), -1);
    Frame();
    EXPECT_EQ(input.GetWheel(), 0);
    EXPECT_EQ(input.GetAxis(Axis::DpadX), 0);
}

}  // namespace
}  // namespace brix::engine

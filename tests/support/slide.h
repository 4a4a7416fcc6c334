// A press of the mouse's button that slides along a path and is let go at its end.
#pragma once

#include <vector>

#include "engine/input_event.h"
#include "engine/keys.h"
#include "lab/driver.h"

namespace brix::test {

// The pointer goes down at the path's first point and moves to each of the others in turn, `frames` apart.
inline void SlideAlong(lab::Driver& driver, const std::vector<engine::Vec2>& path, int frames = 3) {
    driver.Send(engine::MouseMoveInput{path.front()});
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = true});
    for (const engine::Vec2 at : path) {
        driver.Step(frames);
        driver.Send(engine::MouseMoveInput{at});
    }
    driver.Step(frames);
    driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = false});
    driver.Step(frames);
}

}  // namespace brix::test

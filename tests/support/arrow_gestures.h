// The pointer's four ways with an arrow that steps a setting or turns a page, and what the arrow did under each.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input_event.h"
#include "engine/keys.h"
#include "lab/driver.h"

namespace brix::test {

struct ArrowSteps {
    int slidOnto = 0;  // a press that went down beside the arrow, slid onto it and rested there
    int slidOff = 0;   // a press that went down on the arrow and slid off it
    int clicked = 0;
    std::vector<int> heldAt;  // the frames of a hold, counted from the press, in which it stepped
};

// `arrow` finds the arrow in the last paint; `stepped` answers, once a frame, whether the window stepped since it was
// last asked. A slide goes `away` screen pixels from the arrow, past the arrow's reach.
inline ArrowSteps TryArrow(lab::Driver& driver, const std::function<std::optional<engine::Vec2>()>& arrow,
                           const std::function<bool()>& stepped, engine::Vec2 away, int holdFrames) {
    using engine::Vec2;
    const auto press = [&](Vec2 at, bool down) {
        driver.Send(engine::MouseMoveInput{at});
        driver.Send(engine::KeyInput{.code = engine::key::MOUSE_LEFT, .down = down});
    };
    const auto count = [&](int frames) {
        int steps = 0;
        for (int frame = 0; frame < frames; ++frame) {
            driver.Step();
            steps += stepped() ? 1 : 0;
        }
        return steps;
    };
    const auto slide = [&](Vec2 from, Vec2 to) {
        constexpr int kFrames = 10;
        press(from, true);
        int steps = 0;
        for (int step = 1; step <= kFrames; ++step) {
            steps += count(1);
            const float part = static_cast<float>(step) / kFrames;
            driver.Send(engine::MouseMoveInput{{from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part}});
        }
        // It rests where it ended for as long as a hold would take.
        steps += count(holdFrames);
        press(to, false);
        return steps + count(5);
    };
    ArrowSteps result;
    std::optional<Vec2> at = arrow();
    if (!at) {
        ADD_FAILURE() << "no arrow";
        return result;
    }
    stepped();
    result.slidOnto = slide({at->x + away.x, at->y + away.y}, *at);
    at = arrow();
    if (!at) return result;
    result.slidOff = slide(*at, {at->x + away.x, at->y + away.y});
    at = arrow();
    if (!at) return result;
    driver.Click(*at);
    result.clicked = count(5);
    at = arrow();
    if (!at) return result;
    press(*at, true);
    for (int frame = 1; frame <= holdFrames; ++frame) {
        if (count(1)) result.heldAt.push_back(frame);
    }
    press(*at, false);
    count(5);
    return result;
}

// A hold steps once it has rested `firstAt` frames, then as a held key repeats: not again for `interval` frames, and
// then on every frame.
inline std::vector<int> HeldKeySteps(int firstAt, int interval, int holdFrames) {
    std::vector<int> frames;
    for (int frame = firstAt; frame <= holdFrames; frame += frame == firstAt ? interval : 1) frames.push_back(frame);
    return frames;
}

}  // namespace brix::test

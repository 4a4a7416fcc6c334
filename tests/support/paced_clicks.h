// Clicks that come at a pace of their own, on frames whose length comes and goes as on a loaded machine.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/camera.h"
#include "engine/clock.h"
#include "engine/input.h"

namespace brix::test {

// Clicks at `spot`, the first `first` ms from now and each next `every` ms after the last, for as long as this lives.
// A click goes down at its own time, in the midst of a frame's work, which then runs on for the next of `workMillis`
// in turn before the frame draws; the frame after takes the click in. Frames in which no click goes down are quick.
class PacedClicks {
public:
    PacedClicks(engine::Vec2 spot, int every, int first, std::vector<int> workMillis)
        : spot_(spot),
          every_(every),
          work_(std::move(workMillis)),
          clickAt_(engine::Clock::UtcMillis() + first),
          turn_(
              0, [this] { ClickWhenDue(); }, nullptr) {}

    int Count() const { return clicks_; }

private:
    void ClickWhenDue() {
        constexpr int kFrameMillis = 50;
        const std::int64_t wait = clickAt_ - engine::Clock::UtcMillis();
        if (wait >= kFrameMillis) return;
        engine::Clock::Advance(std::max<std::int64_t>(wait, 0));
        engine::Input::Get().PostClick(spot_);
        clickAt_ += every_;
        engine::Clock::Advance(work_[static_cast<std::size_t>(clicks_++) % work_.size()]);
    }

    engine::Vec2 spot_;
    int every_;
    std::vector<int> work_;
    std::int64_t clickAt_;
    int clicks_ = 0;
    engine::Camera turn_;
};

}  // namespace brix::test

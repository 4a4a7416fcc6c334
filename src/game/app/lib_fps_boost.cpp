// Measures the frame rate over the last seconds, and says how many updates a frame needs to keep the game's pace.
#include <algorithm>

#include "framework/base/j_system.h"
#include "game/app/game_constants.h"
#include "game/app/lib.h"
#include "game/app/lib_arrays.h"

namespace brix::game::Lib {
namespace {

constexpr int SKIP_BELOW_FPS = 15;

struct FrameRateMeter {
    std::int64_t nextTime_ = 0;
    int fpsCount_ = 0;
    Table<int, 5> fpsAve_{};
    int fpsAveFocus_ = 0;
    bool frameSkip_ = false;
};

FrameRateMeter meter;
// The updates of successive frames; null for one each.
Array<int> frameSkipList_;
int frameSkipCount_ = 0;

void PlanUpdates(int fps) {
    if (fps <= 12) {
        frameSkipList_ = {fps <= 5 ? 4 : fps <= 8 ? 3 : 2};
        return;
    }
    frameSkipCount_ = 0;
    frameSkipList_ = nullptr;
    if (fps >= 18) return;
    frameSkipList_ = Array<int>(fps, 1);
    std::ranges::fill(frameSkipList_.Span(0, (BASE_FRAMERATE - fps) / 2), 2);
    Shuffle(frameSkipList_);
}

}  // namespace

void InitFpsBoost() {
    meter = {};
}

bool CheckFpsBoost() {
    const std::int64_t now = JSystem::CurrentTimeMillis();
    // A second that ends more than a second from now began before the clock was set back: it ends now.
    if (now <= meter.nextTime_ && meter.nextTime_ - now <= 1000) {
        ++meter.fpsCount_;
        return meter.frameSkip_;
    }
    meter.nextTime_ = now + 1000;
    meter.fpsAve_[meter.fpsAveFocus_] = std::exchange(meter.fpsCount_, 1);
    meter.fpsAveFocus_ = (meter.fpsAveFocus_ + 1) % meter.fpsAve_.Length();

    int frames = 1;
    int seconds = 0;
    for (const int count : meter.fpsAve_) {
        frames += count;
        if (count > 0) ++seconds;
    }
    if (seconds > 0) PlanUpdates(frames / seconds);
    return meter.frameSkip_ = seconds > 0 && frames / seconds < SKIP_BELOW_FPS;
}

int GetFpsSkipNum() {
    if (!frameSkipList_) return 1;
    frameSkipCount_ = (frameSkipCount_ + 1) % frameSkipList_.Length();
    return frameSkipList_[frameSkipCount_];
}

}  // namespace brix::game::Lib

/*
 * Closes each frame by sleeping out the rest of its period, then hands one clock reading, taken
 * after the sleep, to both the frame count and the vibration timer.
 */
#include "framework/forms/frame_meter.h"

#include <algorithm>

#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"
#include "framework/graphics/canvas.h"

namespace brix {

namespace {

constexpr int MILLIS_PER_SECOND = 1000;
constexpr int VIBRATION_MILLIS = 50;

}  // namespace

void FrameMeter::EndFrame(int periodMillis, bool pace) {
    const std::int64_t elapsed = JSystem::CurrentTimeMillis() - oldTime_;
    if (pace && elapsed >= 0 && elapsed < periodMillis) JThread::Sleep(periodMillis - elapsed);

    const std::int64_t now = JSystem::CurrentTimeMillis();
    // A clock that was set back would give a negative time, so the nominal period stands in for
    // it.
    const std::int64_t frameTime = now >= oldTime_ ? now - oldTime_ : periodMillis;
    oldTime_ = now;
    CountFrame(now);
    UpdateVibration(frameTime);
}

void FrameMeter::CountFrame(std::int64_t now) {
    if (fpsTime_ == 0 || now < fpsTime_) fpsTime_ = now;
    if (now - fpsTime_ < MILLIS_PER_SECOND) {
        ++frameCount_;
        return;
    }
    // Reports at least 1, even when a single frame outlasted the whole second.
    fps_ = std::max(frameCount_, 1);
    frameCount_ = 0;
    fpsTime_ = now;
}

void FrameMeter::StartVibrator(int millis) {
    vibeTime_ = millis;
    vibeFlag_ = Vibration::Requested;
}

void FrameMeter::StopVibrator() {
    vibeTime_ = 0;
    vibeFlag_ = Vibration::Idle;
}

void FrameMeter::UpdateVibration(std::int64_t frameTime) {
    if (vibeFlag_ == Vibration::Requested) {
        Canvas::Vibrator(VIBRATION_MILLIS);
        vibeFlag_ = Vibration::Running;
    } else if (vibeFlag_ == Vibration::Running) {
        // The frame that starts the vibration is not charged to it; the countdown begins with the
        // next one.
        vibeTime_ -= frameTime;
        if (vibeTime_ <= 0) StopVibrator();
    }
}

}  // namespace brix

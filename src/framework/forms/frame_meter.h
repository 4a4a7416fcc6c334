// Keeps the time of the frame step: paces frames, counts them, and times a vibration.
#pragma once

#include <cstdint>

namespace brix {

class FrameMeter {
public:
    // With `pace`, first waits until a whole period has passed since the last frame.
    void EndFrame(int periodMillis, bool pace);
    // The frames of the last full second.
    int GetFps() const { return fps_; }

    void StartVibrator(int millis);
    void StopVibrator();

private:
    enum class Vibration { Idle, Requested, Running };

    void CountFrame(std::int64_t now);
    void UpdateVibration(std::int64_t frameTime);

    std::int64_t oldTime_ = 0;
    std::int64_t fpsTime_ = 0;
    int fps_ = 0;
    int frameCount_ = 0;
    std::int64_t vibeTime_ = 0;
    Vibration vibeFlag_ = Vibration::Idle;
};

}  // namespace brix

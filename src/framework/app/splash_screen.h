// The maker's picture, shown for three seconds before the first form on the desktop application type.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace brix {

class SplashScreen {
public:
    static std::unique_ptr<SplashScreen> Start();

    // One frame, with its own paint bracket. Main thread only.
    void Draw();

    static inline std::function<void()> OnFinishedMethod;
    bool IsDisposed = false;

private:
    std::int64_t beginTime_ = 0;
    int bkVSyncCount_ = 0;
    int bkTargetFrameRate_ = 0;
};

}  // namespace brix

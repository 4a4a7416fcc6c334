// The ways in which another thread holds the frame step still between two updates.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace brix {

class FrameGate {
public:
    // --- For the other threads ---

    // Returns once the frame step is parked at the end of its update; it stays there until the end.
    void BeginSynchronize();
    void EndSynchronize();
    // Whether the calling thread is between the two.
    static bool IsSynchronized();

    // A counted lock that keeps the next pass from starting.
    void LockUpdate();
    // The last release returns for how many milliseconds the frame step was held up.
    std::int64_t UnlockUpdate();
    // Waits for the end of an update. False when the main thread is itself waiting for something.
    bool WaitLateUpdate();

    // --- For the frame step ---

    void WaitUntilUnlocked();
    void SignalLateUpdate() { waitLateUpdate_ = false; }
    void ParkWhileRequested();

private:
    // Whether the update lock is held; the first true answer starts the clock.
    bool NoteIfLocked();

    std::atomic<bool> requestSynchronize_ = false;
    std::atomic<bool> synchronizing_ = false;
    std::atomic<bool> waitLateUpdate_ = false;

    std::mutex lockUpdateLock_;
    int lockUpdateCount_ = 0;
    std::int64_t lockUpdateTime_ = 0;
};

}  // namespace brix

/*
 * Lets other threads hold the frame loop at fixed points, by polling flags with short sleeps.
 * BeginSynchronize raises a request and waits until ParkWhileRequested, run at the end of an
 * update, acknowledges it; EndSynchronize withdraws it. Apart from that, a nested lock count keeps
 * the next pass waiting in WaitUntilUnlocked.
 */
#include "framework/forms/frame_gate.h"

#include "framework/app/main_thread.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"

namespace brix {

namespace {

constexpr int POLL_MILLIS = 1;
// Gives a thread that synchronises again and again the chance to do so before the next frame.
constexpr int RESYNCHRONIZE_MILLIS = 10;

thread_local bool synchronizedHere = false;

}  // namespace

// The exchange admits one requester, the one that finds the flag down; others poll until
// EndSynchronize lowers it.
void FrameGate::BeginSynchronize() {
    while (synchronizing_ || requestSynchronize_.exchange(true)) JThread::Sleep(POLL_MILLIS);
    while (!synchronizing_) JThread::Sleep(POLL_MILLIS);
    synchronizedHere = true;
}

void FrameGate::EndSynchronize() {
    synchronizedHere = false;
    requestSynchronize_ = false;
}

bool FrameGate::IsSynchronized() {
    return synchronizedHere;
}

void FrameGate::ParkWhileRequested() {
    while (requestSynchronize_) {
        synchronizing_ = true;
        while (requestSynchronize_) JThread::Sleep(POLL_MILLIS);
        synchronizing_ = false;
        JThread::Yield();
        JThread::Sleep(RESYNCHRONIZE_MILLIS);
    }
}

void FrameGate::LockUpdate() {
    const std::lock_guard guard(lockUpdateLock_);
    if (lockUpdateCount_++ == 0) lockUpdateTime_ = 0;
}

std::int64_t FrameGate::UnlockUpdate() {
    const std::lock_guard guard(lockUpdateLock_);
    if (--lockUpdateCount_ > 0) return 0;
    lockUpdateCount_ = 0;
    // Milliseconds a pass was held up, not how long the lock lasted: a pass arriving at 1000 and
    // an unlock at 1040 give 40, and 0 if none arrived.
    return lockUpdateTime_ != 0 ? JSystem::CurrentTimeMillis() - lockUpdateTime_ : 0;
}

void FrameGate::WaitUntilUnlocked() {
    while (NoteIfLocked()) JThread::Sleep(POLL_MILLIS);
}

bool FrameGate::NoteIfLocked() {
    const std::lock_guard guard(lockUpdateLock_);
    if (lockUpdateCount_ == 0) return false;
    if (lockUpdateTime_ == 0) lockUpdateTime_ = JSystem::CurrentTimeMillis();
    return true;
}

bool FrameGate::WaitLateUpdate() {
    if (MainThread::CheckUiThread()) return true;
    waitLateUpdate_ = true;
    while (waitLateUpdate_) {
        if (MainThread::IsWaiting()) {
            waitLateUpdate_ = false;
            return false;
        }
        JThread::Sleep(POLL_MILLIS);
    }
    return true;
}

}  // namespace brix

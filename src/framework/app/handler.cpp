#include "framework/app/handler.h"

#include <algorithm>

#include "framework/app/main_thread.h"
#include "framework/base/j_system.h"
#include "framework/base/j_thread.h"

namespace brix {
namespace {

// The wall clock may be set at any time, so it is read again at least this often.
constexpr std::int64_t LONGEST_WAIT_MS = 1000;

}  // namespace

bool Handler::Post(Runnable work) {
    MainThread::RunOnUiThread(std::move(work), false);
    return true;
}

bool Handler::PostDelayed(Runnable work, std::int64_t delayMillis) {
    return Queue({.start = std::move(work), .delayMillis = delayMillis, .beginTime = JSystem::CurrentTimeMillis()});
}

bool Handler::PostAtTime(Runnable work, std::int64_t uptimeMillis) {
    return Queue({.start = std::move(work), .uptimeMillis = uptimeMillis, .beginTime = JSystem::CurrentTimeMillis()});
}

bool Handler::Queue(PostData post) {
    const std::scoped_lock lock(mutex_);
    postQueue_.push_back(std::move(post));
    posted_ = true;
    JThread::NotifyAll();
    if (!std::exchange(serving_, true)) JThread::Run([this] { Serve(); });
    return true;
}

void Handler::Serve() {
    while (const std::optional<std::int64_t> wait = PostDue()) {
        JThread::WaitUntil([this] { return posted_.load(); }, *wait);
    }
}

std::optional<std::int64_t> Handler::PostDue() {
    const std::scoped_lock lock(mutex_);
    posted_ = false;
    const std::int64_t now = JSystem::CurrentTimeMillis();
    std::int64_t wait = LONGEST_WAIT_MS;
    for (PostData& post : std::exchange(postQueue_, {})) {
        // A delay goes on from now when the clock has been set back since it was posted, so that it waits what was
        // left of it rather than as long again as the clock went back. A post for a time of the clock keeps it.
        const std::int64_t left = post.delayMillis != NOT_GIVEN
                                      ? post.delayMillis - JSystem::MillisSince(post.beginTime)
                                      : post.uptimeMillis - now;
        if (left <= 0) {
            Post(std::move(post.start));
        } else {
            wait = std::min(wait, left);
            postQueue_.push_back(std::move(post));
        }
    }
    serving_ = !postQueue_.empty();
    return serving_ ? std::optional(wait) : std::nullopt;
}

}  // namespace brix

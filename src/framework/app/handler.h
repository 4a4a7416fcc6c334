// Posts work to the main thread, now or later, from any thread. A worker exists only while posts are pending.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace brix {

// It must outlive its worker, as the application's does.
class Handler {
public:
    using Runnable = std::function<void()>;

    static bool Post(Runnable work);
    bool PostDelayed(Runnable work, std::int64_t delayMillis);
    // `uptimeMillis` is a time of JSystem::CurrentTimeMillis.
    bool PostAtTime(Runnable work, std::int64_t uptimeMillis);

private:
    struct PostData {
        Runnable start;
        std::int64_t uptimeMillis;
        // When a delay was posted, by the same clock, to tell whether it has been set back since; none for a post
        // given its time.
        std::optional<std::int64_t> postedAt;
    };

    bool Queue(PostData post);

    void Serve();
    // Hands over the posts that are due, and answers the time until the next; nothing when none is left.
    std::optional<std::int64_t> PostDue();

    std::mutex mutex_;
    std::vector<PostData> postQueue_;
    bool serving_ = false;
    std::atomic<bool> posted_ = false;
};

}  // namespace brix

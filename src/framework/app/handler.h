// Posts work to the main thread, now or later, from any thread. A worker exists only while posts are pending.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <limits>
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
    static constexpr std::int64_t NOT_GIVEN = std::numeric_limits<std::int64_t>::max();

    // A post is given either a time of the clock or a delay from when it was posted, and the other is NOT_GIVEN.
    struct PostData {
        Runnable start;
        std::int64_t uptimeMillis = NOT_GIVEN;
        std::int64_t delayMillis = NOT_GIVEN;
        std::int64_t beginTime = 0;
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

/*
 * Takes the texture from pictures that have gone undrawn or that push the list past a limit.
 * ExpireUnused and EnforceLimits both collect candidates with Select, which locks the list only
 * while it gathers strong references, and then pass each victim to Expire. Ages are differences of
 * Config::checkCount.
 */
#include "framework/media/image_expiry.h"

#include <algorithm>

#include "framework/app/config.h"
#include "framework/media/image.h"
#include "framework/platform/log.h"

namespace brix {
namespace {

int AgeOf(const Image& image) {
    return Config::checkCount - image.checkCount_;
}

// The highest goes first: a frame of age counts as much as 100,000 pixels saved from being decoded again.
std::int64_t EvictionScore(const Ref<Image>& image) {
    // At age 3 a 512x512 picture scores 3000 - 2621 = 379; at age 1 a 100x100 one scores 1000 -
    // 100 = 900, so the small one goes first.
    return std::int64_t{AgeOf(*image)} * 1000 - std::int64_t{image->width_} * image->height_ / 100;
}

}  // namespace

ImageExpiry& ImageExpiry::GetInstance() {
    static auto& instance = *new ImageExpiry;  // Pictures in static variables may outlive any other static.
    return instance;
}

void ImageExpiry::Add(Image& image, int pixels) {
    const std::lock_guard lock(mutex_);
    if (std::ranges::find(sourceImageList_, &image, &Entry::key) != sourceImageList_.end()) return;
    image.checkCount_ = Config::checkCount;
    // The raw address identifies the entry even when the weak reference can no longer be locked,
    // as when a picture removes itself at its end.
    sourceImageList_.push_back({&image, RefOf(&image), pixels});
}

void ImageExpiry::Remove(const Image& image) {
    const std::lock_guard lock(mutex_);
    std::erase_if(sourceImageList_, [&](const Entry& entry) { return entry.key == &image; });
}

void ImageExpiry::AdjustPixels(const Image& image, int pixels) {
    const std::lock_guard lock(mutex_);
    const auto entry = std::ranges::find(sourceImageList_, &image, &Entry::key);
    if (entry != sourceImageList_.end()) entry->pixels = pixels;
}

int ImageExpiry::Pixels() const {
    const std::lock_guard lock(mutex_);
    int pixels = 0;
    for (const Entry& entry : sourceImageList_) pixels += entry.pixels;
    return pixels;
}

template <typename Predicate>
std::vector<Ref<Image>> ImageExpiry::Select(Predicate predicate) const {
    const std::lock_guard lock(mutex_);
    std::vector<Ref<Image>> images;
    for (const Entry& entry : sourceImageList_) {
        if (!predicate(*entry.key)) continue;
        if (Ref<Image> image = entry.image.Lock()) images.push_back(std::move(image));
    }
    return images;
}

void ImageExpiry::Expire(Image& image) {
    if (image.isCreateImage_ || image.isForceExpiration_) {
        image.Dispose();
    } else {
        image.Unuse();
    }
    // Takes the entry out whatever Dispose or Unuse did, which is what lets the loop in
    // EnforceLimits come to an end.
    Remove(image);
}

void ImageExpiry::ExpireUnused() {
    const auto isStale = [this](const Image& image) {
        const int own = image.localSourceImageValidateFrames_;
        // -1 takes over the common limit, while a limit of 0 of its own means the picture never
        // goes stale. With a limit of 60, a picture stamped at 100 is stale from 161 on.
        const int limit = own == -1 ? sourceImageValidateFrames_ : own;
        return limit > 0 && !image.lockExpiration_ && AgeOf(image) > limit;
    };
    for (const Ref<Image>& image : Select(isStale)) Expire(*image);
}

bool ImageExpiry::IsOverLimit() const {
    // Pixels() locks again below, so the mutex has to be recursive.
    const std::lock_guard lock(mutex_);
    return (sourceImageMaxCount_ > 0 && std::ssize(sourceImageList_) > sourceImageMaxCount_) ||
           (sourceImageMaxPixels_ > 0 && Pixels() > sourceImageMaxPixels_);
}

void ImageExpiry::EnforceLimits() {
    while (IsOverLimit()) {
        std::vector<Ref<Image>> candidates = Select([](const Image&) { return true; });
        if (candidates.size() <= 1) return;
        // Entries stand in the order of Add, so the last candidate is the newest.
        candidates.pop_back();

        Image& victim = **std::ranges::max_element(candidates, {}, EvictionScore);
        if (Config::USE_UNUSE_CHECK && AgeOf(victim) == 1) Log::Info("[" + victim.name_ + "] use-unuse");
        Expire(victim);
    }
}

}  // namespace brix

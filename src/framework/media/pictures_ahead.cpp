#include "framework/media/pictures_ahead.h"

#include <algorithm>
#include <utility>

namespace brix {
namespace {

// The main thread has its own work meanwhile, and more threads would wait on the memory rather than decode.
constexpr unsigned MOST_THREADS = 4;

}  // namespace

PicturesAhead::PicturesAhead(std::vector<Picture> pictures) {
    slots_.reserve(pictures.size());
    for (Picture& picture : pictures) {
        if (!slotOfFile_.try_emplace(picture.file, slots_.size()).second) continue;
        slots_.push_back({std::move(picture)});
    }
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 2u);
    const auto threads = std::min<std::size_t>({MOST_THREADS, cores - 1, slots_.size()});
    for (std::size_t i = 0; i < threads; ++i)
        threads_.emplace_back([this](const std::stop_token& stop) { Decode(stop); });
}

PicturesAhead::~PicturesAhead() {
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear();
}

void PicturesAhead::Decode(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex_);
        if (next_ == slots_.size()) return;
        Slot& slot = slots_[next_++];
        lock.unlock();
        std::optional<engine::Bitmap> decoded;
        try {
            decoded = engine::DecodeImage(slot.picture.bytes.Span());
        } catch (const std::exception&) {
            // Left undecoded, at its thread's root: the main thread decodes it again, and copes with the memory or
            // reports the failure itself.
        }
        lock.lock();
        slot.decoded = std::move(decoded);
        slot.done = true;
        decoded_.notify_all();
    }
}

PicturesAhead::Slot* PicturesAhead::Find(const String& file) {
    const auto found = slotOfFile_.find(file);
    return found == slotOfFile_.end() ? nullptr : &slots_[found->second];
}

Bytes PicturesAhead::BytesOf(const String& file) {
    const Slot* slot = Find(file);
    return slot ? slot->picture.bytes : nullptr;
}

std::optional<engine::Bitmap> PicturesAhead::Take(const String& file) {
    Slot* slot = Find(file);
    if (!slot || slot->taken) return std::nullopt;
    std::unique_lock lock(mutex_);
    decoded_.wait(lock, [&] { return slot->done; });
    slot->taken = true;
    return std::exchange(slot->decoded, std::nullopt);
}

}  // namespace brix

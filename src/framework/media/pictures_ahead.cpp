/*
 * Spreads the decoding of a package's files over a few worker threads and hands each result over
 * once. The constructor fills slots_ and both maps before it starts a thread, and from then on
 * neither changes shape, which is why Find needs no lock. Workers claim slots in order through
 * next_, and Claim waits on decoded_ until the slot it wants is done.
 */
#include "framework/media/pictures_ahead.h"

#include <algorithm>
#include <utility>

#include "framework/base/streams.h"
#include "framework/media/seb_tables.h"

namespace brix {
namespace {

// The main thread has its own work meanwhile, and more threads would wait on the memory rather than decode.
constexpr unsigned MOST_THREADS = 4;

}  // namespace

PicturesAhead::PicturesAhead(std::vector<Picture> pictures, std::vector<Picture> animations) {
    slots_.reserve(pictures.size() + animations.size());
    Add(std::move(pictures), false);
    Add(std::move(animations), true);
    // hardware_concurrency may return 0, so at least two cores are assumed: 0 or 1 gives one
    // worker, 8 gives four, and no slots gives none.
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 2u);
    const auto threads = std::min<std::size_t>({MOST_THREADS, cores - 1, slots_.size()});
    for (std::size_t i = 0; i < threads; ++i)
        threads_.emplace_back([this](const std::stop_token& stop) { Decode(stop); });
}

PicturesAhead::~PicturesAhead() {
    // All are asked to stop before the first join; otherwise later threads would go on taking new
    // files while earlier ones are waited for.
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear();
}

void PicturesAhead::Add(std::vector<Picture> files, bool areAnimations) {
    std::map<String, std::size_t>& slotOfFile = areAnimations ? slotOfAnimation_ : slotOfPicture_;
    for (Picture& file : files) {
        // slots_.size() is the index that the push below will use. A repeated file leaves the map
        // and the first slot alone.
        if (!slotOfFile.try_emplace(file.file, slots_.size()).second) continue;
        slots_.push_back({.picture = std::move(file), .isAnimation = areAnimations});
    }
}

void PicturesAhead::Decode(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(mutex_);
        if (next_ == slots_.size()) return;
        // Once next_ has moved on, no other worker reaches this slot, so the decoding itself can
        // run without the lock.
        Slot& slot = slots_[next_++];
        lock.unlock();
        std::optional<engine::Bitmap> decoded;
        std::shared_ptr<const SebTables> tables;
        try {
            if (slot.isAnimation) {
                ByteArrayInputStream stream(slot.picture.bytes);
                tables = std::make_shared<const SebTables>(stream);
            } else {
                decoded = engine::DecodeImage(slot.picture.bytes.Span());
            }
        } catch (const std::exception&) {
            // Left undone, at its thread's root: the main thread reads it again, and copes with the memory or
            // reports the failure itself.
        }
        lock.lock();
        slot.decoded = std::move(decoded);
        slot.tables = std::move(tables);
        // Set after a failure too, with an empty result, or Claim would wait for this slot
        // forever.
        slot.done = true;
        decoded_.notify_all();
    }
}

PicturesAhead::Slot* PicturesAhead::Find(const String& file, bool isAnimation) {
    const std::map<String, std::size_t>& slotOfFile = isAnimation ? slotOfAnimation_ : slotOfPicture_;
    const auto found = slotOfFile.find(file);
    return found == slotOfFile.end() ? nullptr : &slots_[found->second];
}

PicturesAhead::Slot* PicturesAhead::Claim(const String& file, bool isAnimation) {
    Slot* slot = Find(file, isAnimation);
    if (!slot || slot->taken) return nullptr;
    std::unique_lock lock(mutex_);
    decoded_.wait(lock, [&] { return slot->done; });
    slot->taken = true;
    return slot;
}

Bytes PicturesAhead::BytesOf(const String& file) {
    const Slot* slot = Find(file, false);
    return slot ? slot->picture.bytes : nullptr;
}

std::optional<engine::Bitmap> PicturesAhead::Take(const String& file) {
    Slot* slot = Claim(file, false);
    return slot ? std::exchange(slot->decoded, std::nullopt) : std::nullopt;
}

std::shared_ptr<const SebTables> PicturesAhead::TakeAnimation(const String& file) {
    Slot* slot = Claim(file, true);
    return slot ? std::exchange(slot->tables, nullptr) : nullptr;
}

}  // namespace brix

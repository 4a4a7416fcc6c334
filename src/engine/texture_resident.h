// A texture's objects on the GPU. Private to the engine.
#pragma once

#include <memory>
#include <mutex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/texture.h"

namespace brix::engine {

struct GlNames {
    unsigned texture = 0;
    unsigned framebuffer = 0;
    unsigned depthStencil = 0;
};

// A texture may die on any thread, with draws of it still waiting, or after the device. So it only leaves its
// names here, and the device deletes them between frames. The pictures whose pixels the device alone holds are
// listed here too, so that they get their pixels back before the device goes.
class Graveyard {
public:
    void Add(GlNames names) {
        const std::scoped_lock lock(mutex_);
        dead_.push_back(names);
    }

    std::vector<GlNames> TakeAll() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(dead_, {});
    }

    void Hold(const Texture& picture) {
        const std::scoped_lock lock(mutex_);
        held_.insert(&picture);
    }

    void Release(const Texture& picture) {
        const std::scoped_lock lock(mutex_);
        held_.erase(&picture);
    }

    std::vector<const Texture*> Held() {
        const std::scoped_lock lock(mutex_);
        return {held_.begin(), held_.end()};
    }

private:
    std::mutex mutex_;
    std::vector<GlNames> dead_;
    std::unordered_set<const Texture*> held_;
};

struct Texture::Resident {
    Resident(std::shared_ptr<Graveyard> graveyard, const Texture& owner)
        : graveyard(std::move(graveyard)), owner(owner) {}
    Resident(const Resident&) = delete;
    Resident& operator=(const Resident&) = delete;
    ~Resident() {
        if (soleCopy) graveyard->Release(owner);
        graveyard->Add(names);
    }

    std::shared_ptr<Graveyard> graveyard;
    const Texture& owner;
    GlNames names;
    // The rows written since the last upload.
    int staleBegin = 0;
    int staleEnd = 0;
    // A picture's pixels are on the GPU alone.
    bool soleCopy = false;
    // What has been written into such a picture since its last use, to be sent before the next.
    struct Block {
        PixelRect place;
        std::vector<Color> pixels;
    };
    std::vector<Block> waitingBlocks;
    std::size_t waitingPixels = 0;
};

}  // namespace brix::engine

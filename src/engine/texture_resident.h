// A texture's objects on the GPU. Private to the engine.
#pragma once

#include <memory>
#include <mutex>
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
// names here, and the device deletes them between frames.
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

private:
    std::mutex mutex_;
    std::vector<GlNames> dead_;
};

struct Texture::Resident {
    ~Resident() { graveyard->Add(names); }

    std::shared_ptr<Graveyard> graveyard;
    GlNames names;
    // The rows written since the last upload.
    int staleBegin = 0;
    int staleEnd = 0;
};

}  // namespace brix::engine

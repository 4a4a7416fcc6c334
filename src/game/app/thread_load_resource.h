// Loads a list of resource packages on a worker while the caller, itself a worker, counts the progress.
#pragma once

#include <atomic>
#include <functional>

#include "framework/base/array.h"
#include "framework/base/ref.h"
#include "framework/base/vector.h"

namespace brix {
class ResourceManager;
}

namespace brix::game::ThreadLoadResource {

inline constexpr int NO_ATLAS = -1;

struct Entry {
    int id;  // the package's record in the resource store
    int atlasSize = NO_ATLAS;
};

// These run on worker threads.
using GetFunc = std::function<Ref<ResourceManager>(int id)>;
using SetFunc = std::function<void(int id, const Ref<ResourceManager>& package)>;
using LoadSoundFunc = std::function<void(ResourceManager& package)>;
using LoadImageFunc = std::function<void(int id, ResourceManager& package)>;

// Forgets the loaders. Throws for a repeated id or too small an atlas.
void Init(const Vector<Entry>& list, GetFunc get, SetFunc set);
void RegistGetFunc(GetFunc get);
void RegistSetFunc(SetFunc set);
void RegistLoadSound(int id, LoadSoundFunc loader);
void RegistLoadImage(LoadImageFunc loader);

// Both advance `counter` by the length of the list and give the atlas hints for the next start.
Bytes Load(const Bytes& atlasDat, std::atomic<int>& counter, std::atomic<int>& maximum);
// Loads only the sound package.
Bytes Load_notImage(const Bytes& atlasDat, std::atomic<int>& counter, std::atomic<int>& maximum);

// Rounds up to a power of two; 0 below 1.
int AdjustImgSize(int size);

}  // namespace brix::game::ThreadLoadResource

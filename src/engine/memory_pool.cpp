#include "engine/memory_pool.h"

#include <malloc.h>

namespace brix::engine {

void ShareOneMemoryPool() {
    mallopt(M_ARENA_MAX, 1);
}

void KeepFreedMemoryForTheNextFrame() {
    // Well above a frame's worth.
    constexpr int KEPT_AT_THE_TOP = 16 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, KEPT_AT_THE_TOP);
    // Fixing the top also stops the allocator from raising by itself, each time it unmaps a freed block, the size from
    // which a block gets a mapping of its own: 128 KiB at first, up to this at most. Left at 128 KiB, every larger
    // block, such as a decoded picture, would be mapped and faulted in afresh.
    constexpr int LARGEST_FROM_THE_HEAP = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LARGEST_FROM_THE_HEAP);
}

}  // namespace brix::engine

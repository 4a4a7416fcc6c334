#include "engine/memory_pool.h"

#include <malloc.h>

namespace brix::engine {

void ShareOneMemoryPool() {
    mallopt(M_ARENA_MAX, 1);
}

void KeepFreedMemoryForTheNextFrame() {
    // Well above a frame's worth. Blocks larger than the allocator's 128 KiB still get mappings of their own, which
    // go back to the system when freed.
    constexpr int KEPT_AT_THE_TOP = 16 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, KEPT_AT_THE_TOP);
}

}  // namespace brix::engine

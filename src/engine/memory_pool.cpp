#include "engine/memory_pool.h"

#include <malloc.h>

namespace brix::engine {

void ShareOneMemoryPool() {
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace brix::engine

// The allocator's pools. By default it gives threads pools of their own, and a pool keeps the pages freed in it for
// the threads that come to it later, which the main thread never does: after the short-lived workers that decode
// pictures and sounds, megabytes would stay counted for good.
#pragma once

namespace brix::engine {

// Every thread allocates from the one pool. Call it before the workers start.
void ShareOneMemoryPool();

}  // namespace brix::engine

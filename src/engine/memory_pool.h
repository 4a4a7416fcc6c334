// The allocator's pools. By default it gives threads pools of their own, and a pool keeps the pages freed in it for
// the threads that come to it later, which the main thread never does: after the short-lived workers that decode
// pictures and sounds, megabytes would stay counted for good.
#pragma once

namespace brix::engine {

// Every thread allocates from the one pool. Call it before the workers start.
void ShareOneMemoryPool();

// The software renderer keeps what it needs to draw a frame, megabytes at a full house, until the frame is drawn, and
// then frees it all. Given back to the system each time, the same pages would be faulted in again by the next frame,
// which cost the main thread a third of its frame; the heap keeps them instead.
void KeepFreedMemoryForTheNextFrame();

}  // namespace brix::engine

// The allocator's pools. By default it gives threads pools of their own, and a pool keeps the pages freed in it for
// the threads that come to it later, which the main thread never does: after the short-lived workers that decode
// pictures and sounds, megabytes would stay counted for good.
#pragma once

namespace brix::engine {

// Every thread allocates from the one pool. Call it before the workers start.
void ShareOneMemoryPool();

// The software renderer keeps what it needs to draw a frame, megabytes at a full house, until the frame is drawn, and
// then frees it all. Given back to the system each time, the same pages would be faulted in again by the next frame,
// which cost the main thread a third of its frame; the heap keeps them instead, and serves larger blocks, such as
// decoded pictures, from its own pages too. In exchange the memory held stays near its peak: the heap gives pages back
// only from its top, once more than 16 MiB lies free there, and never those of a block freed below a live one.
// Call it before the workers start.
void KeepFreedMemoryForTheNextFrame();

}  // namespace brix::engine

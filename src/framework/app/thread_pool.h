// The loaders' shared pool of worker threads. Work starts in the order in which it was queued.
#pragma once

#include <functional>

namespace brix::ThreadPool {

// The most workers that run at once; one to begin with.
void SetThreadCount(int count);
void SetThreadMin();
// One for each processor.
void SetThreadMax();

void QueueThread(std::function<void()> work);
// The work that has not ended yet.
int GetWorkCount();
// Once all work has ended, this throws the first failure among it, and forgets the others.
bool IsWork();

}  // namespace brix::ThreadPool

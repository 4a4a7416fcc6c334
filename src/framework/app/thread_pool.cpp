/*
 * Runs queued work on a limited number of worker threads. QueueThread adds to a shared list and
 * starts a worker while the limit allows; each worker takes work until the list is empty and then
 * ends. One mutex guards the list, the worker count and the first failure, which IsWork throws
 * once the work count is zero.
 */
#include "framework/app/thread_pool.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <utility>

#include "engine/system_info.h"
#include "framework/base/j_thread.h"
#include "framework/platform/log.h"

namespace brix::ThreadPool {
namespace {

std::mutex lock_;
std::list<std::function<void()>> list_;
std::exception_ptr exception_;
int workerLimit_ = 1;
int workers_ = 0;
std::atomic<int> workCount_ = 0;

// Empty when there is none, which ends the worker.
std::function<void()> TakeWork() {
    const std::scoped_lock lock(lock_);
    if (list_.empty()) {
        // Done under the same lock as the empty check, so QueueThread can't count on a worker that
        // is about to end.
        --workers_;
        return nullptr;
    }
    std::function<void()> work = std::move(list_.front());
    list_.pop_front();
    return work;
}

void CallBack(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Log::Info(e);
        const std::scoped_lock lock(lock_);
        if (!exception_) exception_ = std::current_exception();
    }
    // Follows the storing of the failure, so that a caller who sees zero in IsWork also finds it.
    --workCount_;
    JThread::NotifyAll();
}

}  // namespace

void SetThreadCount(int count) {
    const std::scoped_lock lock(lock_);
    // A lower limit stops no running worker; it only keeps QueueThread from starting more.
    workerLimit_ = std::max(count, 1);
}

void SetThreadMin() {
    SetThreadCount(1);
}

void SetThreadMax() {
    static const int threadMax_ = [] {
        Log::Println(Concat("processorCount = ", engine::ProcessorCount()));
        return engine::ProcessorCount();
    }();
    SetThreadCount(threadMax_);
}

void QueueThread(std::function<void()> work) {
    {
        const std::scoped_lock lock(lock_);
        list_.push_back(std::move(work));
        ++workCount_;
        if (workers_ >= workerLimit_) return;
        ++workers_;
    }
    JThread::Run([] {
        while (const std::function<void()> next = TakeWork()) CallBack(next);
    });
}

int GetWorkCount() {
    return workCount_;
}

bool IsWork() {
    if (workCount_ > 0) return true;
    const std::scoped_lock lock(lock_);
    if (exception_) std::rethrow_exception(std::exchange(exception_, nullptr));
    return false;
}

}  // namespace brix::ThreadPool

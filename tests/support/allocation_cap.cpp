// The replaced allocation functions, kept apart from any container, which the compiler would see freed by them.
#include <algorithm>
#include <cstdlib>
#include <new>

#include "support/mutations.h"

namespace brix::test {
namespace {

thread_local std::size_t capBytes = 0;
thread_local std::size_t refusedBytes = 0;
thread_local bool counting = false;
thread_local std::size_t made = 0;
thread_local std::size_t failingAt = 0;
thread_local bool struck = false;

}  // namespace

AllocationCap::AllocationCap(std::size_t most) {
    capBytes = most;
    refusedBytes = 0;
}

AllocationCap::~AllocationCap() {
    capBytes = 0;
}

std::size_t AllocationCap::Refused() const {
    return refusedBytes;
}

AllocationFault::AllocationFault() {
    counting = true;
    made = failingAt = 0;
    struck = false;
}

AllocationFault::~AllocationFault() {
    counting = false;
    failingAt = 0;
}

bool AllocationFault::Possible() {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    return true;
#else
    return false;
#endif
}

void AllocationFault::Arm(std::size_t nth) {
    made = 0;
    failingAt = nth;
}

std::size_t AllocationFault::Made() const {
    return made;
}

bool AllocationFault::Struck() const {
    return struck;
}

}  // namespace brix::test

// The sanitizers bring allocation functions of their own, which libraries that they do not see also call, and so
// they keep theirs. The cap then refuses nothing, and their own limits stand in for it.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

// Every allocation of a binary that uses the cap passes here.
void* operator new(std::size_t size) {
    using namespace brix::test;
    if (capBytes != 0 && size > capBytes) {
        refusedBytes = std::max(refusedBytes, size);
        throw std::bad_alloc();
    }
    if (counting && ++made == failingAt) {
        struck = true;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif

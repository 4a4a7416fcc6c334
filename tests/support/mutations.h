// Damaged copies of a sound input, the same on every run, for the readers of files and replies that must refuse them
// or read them, but never crash, hang or ask for memory without bound.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/exceptions.h"
#include "framework/base/scope_exit.h"
#include "support/time_limits.h"

namespace brix::test {

// The `index`th damaged copy: bits flipped, bytes set to edge values, lengths made huge, cuts and repeats.
std::vector<std::uint8_t> Mutation(std::span<const std::uint8_t> sound, int index);

// While one lives, an allocation on this thread above `most` bytes fails with std::bad_alloc and is remembered.
class AllocationCap {
public:
    explicit AllocationCap(std::size_t most);
    AllocationCap(const AllocationCap&) = delete;
    AllocationCap& operator=(const AllocationCap&) = delete;
    ~AllocationCap();

    // The largest request that was refused; 0 when none was.
    std::size_t Refused() const;
};

// One allocation of this thread that fails with std::bad_alloc, as on a system that ran out of memory for a moment:
// the `nth` from `Arm` on (1 the next; 0 none). The allocations before it are counted, so that a test can aim its
// fault.
class AllocationFault {
public:
    AllocationFault();
    AllocationFault(const AllocationFault&) = delete;
    AllocationFault& operator=(const AllocationFault&) = delete;
    ~AllocationFault();

    // Whether this build's allocations pass through here: the sanitizers keep their own.
    static bool Possible();
    void Arm(std::size_t nth);
    // The allocations since this was made, or since `Arm`.
    std::size_t Made() const;
    bool Struck() const;
};

// The most that one reading of a small input may ask for at once.
inline constexpr std::size_t kMostBytesPerRead = std::size_t{64} << 20;

// Hands `read` `count` damaged copies of `sound`. It may throw a std::exception, or report one as ignored, which is
// not printed; it must not crash, take more than a few seconds nor ask for more than kMostBytesPerRead at once.
template <typename Read>
void FeedMutations(const Bytes& sound, int count, Read read) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kLongest = std::chrono::seconds(5) * kSlowdown;
    SetIgnoredExceptionSink([](const std::exception&) {});
    const ScopeExit printAgain([] { SetIgnoredExceptionSink(nullptr); });
    for (int index = 0; index < count; ++index) {
        const Bytes input = Bytes::From(Mutation(sound.Span(), index));
        const AllocationCap cap(kMostBytesPerRead);
        const Clock::time_point start = Clock::now();
        try {
            read(input);
        } catch (const std::exception&) {
        }
        ASSERT_EQ(cap.Refused(), 0u) << "mutation " << index << " asked for that much";
        ASSERT_LT(Clock::now() - start, kLongest) << "mutation " << index << " took too long";
    }
}

}  // namespace brix::test

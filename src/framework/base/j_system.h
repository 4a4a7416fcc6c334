// Java's System and Runtime: the wall clock, array copying, memory figures and the end of the process.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix {

class JRuntime {
public:
    static JRuntime& GetRuntime();

    [[noreturn]] void Exit(int status);
    // The heap's unused and whole size, in bytes.
    std::int64_t FreeMemory() const;
    std::int64_t TotalMemory() const;
    // Objects are freed with their last reference, so there is nothing to collect.
    void Gc() {}
};

namespace JSystem {

// Milliseconds since 1970, UTC.
std::int64_t CurrentTimeMillis();
// The milliseconds that have passed since `at`, a time of CurrentTimeMillis. The clock may read earlier than `at`, as
// when the computer's time is corrected or a store comes from a machine whose clock ran ahead: then `at` moves back to
// now and none have passed, so that a wait measured from it goes on from here rather than for as long as the clock
// went back.
std::int64_t MillisSince(std::int64_t& at);

// Between arrays of one type the bounds are checked first and the runs may overlap. Between a plain and a masked type
// the elements are converted one by one, and a bad index throws when it is reached.
template <class From, class To>
void Arraycopy(const Array<From>& src, int srcPosition, const Array<To>& dst, int dstPosition, int length) {
    if constexpr (std::is_same_v<From, To>) {
        const auto from = src.Span(srcPosition, length);
        const auto to = dst.Span(dstPosition, length);
        if (src == dst && srcPosition < dstPosition) {
            std::copy_backward(from.begin(), from.end(), to.end());
        } else if (from.data() != to.data()) {
            std::copy(from.begin(), from.end(), to.begin());
        }
    } else {
        for (int i = 0; i < length; ++i) dst[dstPosition + i] = static_cast<To>(src[srcPosition + i]);
    }
}

[[noreturn]] void Exit(int status);
void Gc();
// The device's name for "microedition.platform" and "Platform"; null for any other key.
String GetProperty(const String& key);

}  // namespace JSystem
}  // namespace brix

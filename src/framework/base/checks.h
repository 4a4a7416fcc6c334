// The failures that the core types raise, kept out of line so that their headers stay thin and their checks cheap.
#pragma once

#include <cstdint>

namespace brix {

[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowInvalidCast();
[[noreturn]] void ThrowIndexOutOfRange(std::int64_t index, std::int64_t length);
[[noreturn]] void ThrowBadRange(std::int64_t offset, std::int64_t count, std::int64_t length);
[[noreturn]] void ThrowNegativeSize(std::int64_t size);
[[noreturn]] void ThrowChangedWhileEnumerating();

// Answers `index` if it lies in [0, length).
constexpr int CheckIndex(int index, int length) {
    if (index < 0 || index >= length) [[unlikely]]
        ThrowIndexOutOfRange(index, length);
    return index;
}

// Requires [offset, offset + count) to lie within [0, length).
constexpr void CheckRange(int offset, int count, int length) {
    if (offset < 0 || count < 0 || offset > length - count) [[unlikely]]
        ThrowBadRange(offset, count, length);
}

constexpr int CheckSize(int size) {
    if (size < 0) [[unlikely]]
        ThrowNegativeSize(size);
    return size;
}

}  // namespace brix

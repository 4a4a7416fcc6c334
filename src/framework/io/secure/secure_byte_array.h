// The byte block of the secure family, for keys and payloads. Like Bytes it may be null.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/base/array.h"

namespace brix {

class SecureByteArray {
public:
    // An empty block.
    SecureByteArray() : SecureByteArray(Bytes(0)) {}
    SecureByteArray(std::nullptr_t) {}
    SecureByteArray(const Bytes& ary) { Set(ary); }

    static SecureByteArray ValueOf(const Bytes& ary) { return ary.IsNull() ? nullptr : SecureByteArray(ary); }

    // Reads the array, which must not be null, without keeping it.
    SecureByteArray& Set(const Bytes& ary);
    // A plain copy that belongs to the caller.
    Bytes Get() const { return value_.IsNull() ? nullptr : Generate(value_, bitmask_); }
    Bytes ToArray() const { return Get(); }
    operator Bytes() const { return Get(); }

    bool IsNull() const { return value_.IsNull(); }
    int Length() const { return value_.Length(); }
    std::uint8_t operator[](int index) const { return static_cast<std::uint8_t>(value_[index] ^ bitmask_); }

    static void Arraycopy(const SecureByteArray& src, int srcIndex, SecureByteArray& dst, int dstIndex, int length);

private:
    // Masks and unmasks alike.
    static Bytes Generate(const Bytes& from, std::uint8_t mask);

    std::uint8_t bitmask_ = 0;
    Bytes value_;
};

}  // namespace brix

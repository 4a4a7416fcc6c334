// The byte block of the secure family, for keys and payloads. Like Bytes it may be null. Any thread may store
// and read it, never seeing half of a store.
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
    SecureByteArray(const SecureByteArray& other) { *this = other; }
    // The copy gets a mask of its own.
    SecureByteArray& operator=(const SecureByteArray& other);

    static SecureByteArray ValueOf(const Bytes& ary) { return ary.IsNull() ? nullptr : SecureByteArray(ary); }

    // Reads the array, which must not be null, without keeping it.
    SecureByteArray& Set(const Bytes& ary);
    // A plain copy that belongs to the caller.
    Bytes Get() const;
    Bytes ToArray() const { return Get(); }
    operator Bytes() const { return Get(); }

    bool IsNull() const { return Load().value.IsNull(); }
    int Length() const { return Load().value.Length(); }
    std::uint8_t operator[](int index) const;

    static void Arraycopy(const SecureByteArray& src, int srcIndex, SecureByteArray& dst, int dstIndex, int length);

private:
    // A store replaces the whole block; the masked bytes themselves never change.
    struct Block {
        std::uint8_t bitmask = 0;
        Bytes value;
    };

    Block Load() const;
    void Store(Block block);

    Block block_;
};

}  // namespace brix

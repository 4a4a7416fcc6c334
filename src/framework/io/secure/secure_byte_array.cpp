#include "framework/io/secure/secure_byte_array.h"

#include <mutex>

#include "framework/base/j_system.h"
#include "framework/io/secure/secure_number.h"

namespace brix {
namespace {

// Held only while a block changes hands, so one lock serves every instance.
constinit std::mutex blockLock;

// Masks and unmasks alike.
Bytes Generate(const Bytes& from, std::uint8_t mask) {
    Bytes to = Bytes::From(from);
    for (std::uint8_t& byte : to) byte ^= mask;
    return to;
}

}  // namespace

SecureByteArray& SecureByteArray::operator=(const SecureByteArray& other) {
    if (const Bytes plain = other.Get()) return Set(plain);
    Store({});
    return *this;
}

SecureByteArray& SecureByteArray::Set(const Bytes& ary) {
    const auto mask = static_cast<std::uint8_t>(SecureNumber::NextMask());
    Store({mask, Generate(ary, mask)});
    return *this;
}

Bytes SecureByteArray::Get() const {
    const Block block = Load();
    return block.value ? Generate(block.value, block.bitmask) : nullptr;
}

std::uint8_t SecureByteArray::operator[](int index) const {
    const Block block = Load();
    return static_cast<std::uint8_t>(block.value[index] ^ block.bitmask);
}

void SecureByteArray::Arraycopy(const SecureByteArray& src, int srcIndex, SecureByteArray& dst, int dstIndex,
                                int length) {
    const Bytes bytes = dst.Get();
    JSystem::Arraycopy(src.Get(), srcIndex, bytes, dstIndex, length);
    dst.Set(bytes);
}

SecureByteArray::Block SecureByteArray::Load() const {
    const std::lock_guard lock(blockLock);
    return block_;
}

void SecureByteArray::Store(Block block) {
    const std::lock_guard lock(blockLock);
    block_ = std::move(block);
}

}  // namespace brix

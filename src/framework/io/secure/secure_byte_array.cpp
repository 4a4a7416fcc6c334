#include "framework/io/secure/secure_byte_array.h"

#include "framework/base/j_system.h"
#include "framework/io/secure/secure_number.h"

namespace brix {

SecureByteArray& SecureByteArray::Set(const Bytes& ary) {
    const auto mask = static_cast<std::uint8_t>(SecureNumber::NextMask());
    value_ = Generate(ary, mask);
    bitmask_ = mask;
    return *this;
}

void SecureByteArray::Arraycopy(const SecureByteArray& src, int srcIndex, SecureByteArray& dst, int dstIndex,
                                int length) {
    const Bytes bytes = dst.Get();
    JSystem::Arraycopy(src.Get(), srcIndex, bytes, dstIndex, length);
    dst.Set(bytes);
}

Bytes SecureByteArray::Generate(const Bytes& from, std::uint8_t mask) {
    Bytes to = Bytes::From(from);
    for (std::uint8_t& byte : to) byte ^= mask;
    return to;
}

}  // namespace brix

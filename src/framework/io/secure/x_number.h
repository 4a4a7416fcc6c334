// The numbers of the X family: masked values that stand wherever their plain type does, and equal it.
#pragma once

#include <cstdint>

#include "framework/io/secure/masked_number.h"

namespace brix {

// The family's own generator of masks, safe on any thread.
struct XConfig {
    static constexpr bool EQUALS_PLAIN = true;

    static int NextInt();
    static std::int64_t NextLong() { return NextInt(); }
    static std::int64_t NextMask() { return NextLong() | MASK_FORCED_BITS; }
};

using XByte = MaskedNumber<std::int8_t, XConfig>;
using XShort = MaskedNumber<std::int16_t, XConfig>;
using XInt = MaskedNumber<int, XConfig>;
using XLong = MaskedNumber<std::int64_t, XConfig>;
using XFloat = MaskedNumber<float, XConfig>;
using XDouble = MaskedNumber<double, XConfig>;

}  // namespace brix

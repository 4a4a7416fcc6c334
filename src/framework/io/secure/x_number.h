// The numbers of the X family: masked values that stand wherever their plain type does, and equal it.
#pragma once

#include <cstdint>
#include <type_traits>

#include "framework/io/secure/masked_number.h"

namespace brix {

// The family's own generator of masks, safe on any thread.
struct XConfig {
    static constexpr bool EQUALS_PLAIN = true;
    // The masked numbers that convert to another without a cast: a short or an int to a wider type, and a float to a
    // double. A byte and a long convert to none.
    template <class To, class From>
    static constexpr bool WIDENS = (std::is_same_v<From, std::int16_t> || std::is_same_v<From, int>)
                                       ? std::is_floating_point_v<To> || sizeof(From) < sizeof(To)
                                       : std::is_same_v<From, float>&& std::is_same_v<To, double>;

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

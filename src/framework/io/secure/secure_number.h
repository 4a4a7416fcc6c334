// The numbers of the secure family, which the service layer and the game keep out of plain memory.
#pragma once

#include <cstdint>
#include <type_traits>

#include "framework/io/secure/masked_number.h"

namespace brix {

// What the members of the family share: one generator of masks, safe on any thread.
struct SecureNumber {
    static constexpr bool EQUALS_PLAIN = false;
    // A number converts to a wider one without a cast; a character converts to none, nor does any to it.
    template <class To, class From>
    static constexpr bool WIDENS =
        !std::is_same_v<From, char16_t> && !std::is_same_v<To, char16_t> && sizeof(From) < sizeof(To);

    static std::int64_t NextMask();
};

using SecureByte = MaskedNumber<std::int8_t, SecureNumber>;
using SecureShort = MaskedNumber<std::int16_t, SecureNumber>;
using SecureChar = MaskedNumber<char16_t, SecureNumber>;
using SecureInt = MaskedNumber<int, SecureNumber>;
using SecureLong = MaskedNumber<std::int64_t, SecureNumber>;

}  // namespace brix

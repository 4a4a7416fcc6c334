// Number formatting for diagnostics.
#pragma once

#include "framework/base/arithmetic.h"
#include "framework/base/string.h"

namespace brix::Extensions {

// The fraction, with the value's sign.
template <class Real>
constexpr Real GetDecimals(Real value) {
    return value - static_cast<Real>(ToLong(value));
}

// The whole part padded with spaces to `figures`, then `decimals` digits, cut off rather than rounded.
String ToString(double value, int figures, int decimals);

}  // namespace brix::Extensions

/*
 * Formats a double from two integers, its whole part and its scaled fraction.
 */
#include "framework/base/extensions.h"

#include "framework/base/string_util.h"
#include "framework/base/velto_math.h"

namespace brix::Extensions {

String ToString(double value, int figures, int decimals) {
    String whole = StringUtil::FormatString(ToLong(value), figures);
    if (decimals < 1) return whole;
    // 3.0625 with two decimals gives 6, which the zero padding turns into 06.
    const int fraction = ToInt(GetDecimals(value) * VeltoMath::Pow(10, decimals));
    return Concat(whole, '.', StringUtil::FormatString(fraction, decimals, u'0'));
}

}  // namespace brix::Extensions

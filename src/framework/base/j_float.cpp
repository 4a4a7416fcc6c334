/*
 * Parses decimal text into float or double by stripping the sign and group commas first, then
 * giving the bare digits to std::from_chars.
 */
#include "framework/base/j_float.h"

#include <algorithm>
#include <charconv>

#include "framework/base/exceptions.h"

namespace brix {

template <class T>
T BoxedReal<T>::Parse(const String& text) {
    std::string digits = text.Trim().ToUtf8();
    const auto isSign = [](char c) { return c == '+' || c == '-'; };
    bool negative = false;
    if (!digits.empty() && (isSign(digits.front()) || isSign(digits.back()))) {
        const std::size_t sign = isSign(digits.front()) ? 0 : digits.size() - 1;
        negative = digits[sign] == '-';
        digits.erase(sign, 1);
    }
    // Only commas before the point are dropped: "1,234.5" becomes "1234.5". A comma at the front
    // or after the point stays and fails the check below.
    if (!digits.starts_with(',')) {
        const auto point = std::ranges::find(digits, '.');
        digits.erase(std::remove(digits.begin(), point, ','), point);
    }

    T value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, std::chars_format::fixed);
    // The character check also rejects "inf" and "nan", which from_chars accepts.
    if (digits.find_first_not_of("0123456789.") != std::string::npos || end != last ||
        error == std::errc::invalid_argument) {
        throw FormatException(Concat('"', text, "\" is not a number."));
    }
    // from_chars reports out of range for tiny values too. Those have only zeros before the point,
    // so they return 0 instead of throwing.
    const bool tooLarge = error == std::errc::result_out_of_range && digits.find_first_not_of('0') < digits.find('.');
    if (tooLarge) throw OverflowException(Concat('"', text, "\" is out of range."));
    return negative ? -value : value;
}

template class BoxedReal<float>;
template class BoxedReal<double>;

}  // namespace brix

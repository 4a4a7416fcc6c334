/*
 * Converts integers to and from text with std::to_chars and std::from_chars. Read does the parsing
 * for both public forms: TryParse turns its error code into an empty result, Parse into an
 * exception.
 */
#include "framework/base/j_integer.h"

#include <array>
#include <charconv>

#include "framework/base/exceptions.h"

namespace brix {
namespace {

constexpr int kHexadecimal = 16;
constexpr std::string_view kBlanks = " \t\n\v\f\r";

template <class T>
String Digits(T value, int base) {
    // Room for 64 binary digits and a sign, so to_chars cannot run out of space.
    std::array<char, 72> text;
    return std::string_view(text.data(), std::to_chars(text.data(), text.data() + text.size(), value, base).ptr);
}

// Leftover characters make the text invalid even if the number before them is out of range: for an
// 8-bit type "300" overflows, but "300x" is malformed.
template <class T>
std::errc ReadWhole(std::string_view text, int base, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return end == text.data() + text.size() ? error : std::errc::invalid_argument;
}

template <class T>
std::errc Read(const String& source, int radix, T& value) {
    const std::string utf8 = source.ToUtf8();
    std::string_view text = utf8;
    if (radix == kHexadecimal) {
        // Reading unsigned lets "FF" become -1 in an 8-bit type, where a signed read would
        // overflow. It also rejects a minus sign.
        std::make_unsigned_t<T> pattern = 0;
        const std::errc error = ReadWhole(text, kHexadecimal, pattern);
        value = static_cast<T>(pattern);
        return error;
    }
    // For text of blanks alone, npos + 1 wraps to 0 and leaves an empty view, which ReadWhole
    // finds invalid.
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    if (!text.empty()) text.remove_prefix(text.find_first_not_of(kBlanks));
    // from_chars takes "-" but not "+". The plus in "+-5" is kept so that the text fails rather
    // than reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return ReadWhole(text, 10, value);
}

}  // namespace

template <class T>
String BoxedInteger<T>::ToString(T value, int radix) {
    return Digits(value, radix == kHexadecimal ? kHexadecimal : 10);
}

template <class T>
std::optional<T> BoxedInteger<T>::TryParse(const String& text, int radix) {
    T value = 0;
    return Read(text, radix, value) == std::errc() ? std::optional(value) : std::nullopt;
}

template <class T>
T BoxedInteger<T>::Parse(const String& text, int radix) {
    T value = 0;
    const std::errc error = Read(text, radix, value);
    if (error == std::errc::result_out_of_range) throw OverflowException(Concat('"', text, "\" is out of range."));
    if (error != std::errc()) throw FormatException(Concat('"', text, "\" is not an integer."));
    return value;
}

// The template bodies are visible only here, so each width in use needs its instantiation.
template class BoxedInteger<std::int8_t>;
template class BoxedInteger<std::int16_t>;
template class BoxedInteger<int>;
template class BoxedInteger<std::int64_t>;

String JInteger::ToBinaryString(int value) {
    return Digits(static_cast<unsigned>(value), 2);
}

String JInteger::ToOctalString(int value) {
    return Digits(static_cast<unsigned>(value), 8);
}

// The unsigned cast exposes the bit pattern: -1 gives "ffffffff", where ToString with radix 16
// gives "-1".
String JInteger::ToHexString(int value) {
    return Digits(static_cast<unsigned>(value), kHexadecimal);
}

}  // namespace brix

// Java's integer wrappers, with their parsing and formatting.
//
// Decimal text may have blanks around it and a leading sign. Radix 16 takes bare hexadecimal digits as the type's
// two's-complement pattern; every other radix means decimal. Bad text throws FormatException or OverflowException.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "framework/base/boxed.h"

namespace brix {

template <class T>
class BoxedInteger : public Boxed<T> {
public:
    static constexpr T MIN_VALUE = std::numeric_limits<T>::min();
    static constexpr T MAX_VALUE = std::numeric_limits<T>::max();

    using Boxed<T>::Boxed;
    using Boxed<T>::ToString;
    // Radix 16 gives the magnitude in lower case, after a "-" for negatives.
    static String ToString(T value, int radix);
    // Nothing for text that does not parse.
    static std::optional<T> TryParse(const String& text, int radix = 10);

protected:
    static T Parse(const String& text, int radix);
};

class JByte : public BoxedInteger<std::int8_t> {
public:
    using BoxedInteger::BoxedInteger;
    constexpr std::int8_t ByteValue() const { return value_; }
    static std::int8_t ParseByte(const String& text, int radix = 10) { return Parse(text, radix); }
};

class JShort : public BoxedInteger<std::int16_t> {
public:
    using BoxedInteger::BoxedInteger;
    constexpr std::int16_t ShortValue() const { return value_; }
    static std::int16_t ParseShort(const String& text, int radix = 10) { return Parse(text, radix); }
};

class JInteger : public BoxedInteger<int> {
public:
    using BoxedInteger::BoxedInteger;
    constexpr int IntValue() const { return value_; }
    static int ParseInt(const String& text, int radix = 10) { return Parse(text, radix); }
    static JInteger ValueOf(const String& text, int radix = 10) { return ParseInt(text, radix); }

    // The 32-bit pattern, without leading zeros.
    static String ToBinaryString(int value);
    static String ToOctalString(int value);
    static String ToHexString(int value);
};

class JLong : public BoxedInteger<std::int64_t> {
public:
    using BoxedInteger::BoxedInteger;
    constexpr std::int64_t LongValue() const { return value_; }
    static std::int64_t ParseLong(const String& text, int radix = 10) { return Parse(text, radix); }
};

}  // namespace brix

// Java's floating-point wrappers. They parse plain decimal text: blanks around it, a leading or trailing sign, ","
// between digit groups, one "." and no exponent.
#pragma once

#include <limits>

#include "framework/base/boxed.h"

namespace brix {

// Adds limits, special values and text parsing to the boxed real types. Parse is protected, and
// JFloat and JDouble expose it under their own names.
template <class T>
class BoxedReal : public Boxed<T> {
public:
    // The most negative value, unlike Java's.
    static constexpr T MIN_VALUE = std::numeric_limits<T>::lowest();
    static constexpr T MAX_VALUE = std::numeric_limits<T>::max();
    static constexpr T NaN = std::numeric_limits<T>::quiet_NaN();
    static constexpr T POSITIVE_INFINITY = std::numeric_limits<T>::infinity();
    static constexpr T NEGATIVE_INFINITY = -POSITIVE_INFINITY;

    using Boxed<T>::Boxed;

    // NaN compares unequal to both infinities, so it gives false here.
    static constexpr bool IsInfinite(T value) { return value == POSITIVE_INFINITY || value == NEGATIVE_INFINITY; }
    // NaN is the only value that differs from itself.
    static constexpr bool IsNaN(T value) { return value != value; }
    constexpr bool IsInfinite() const { return IsInfinite(this->value_); }
    constexpr bool IsNaN() const { return IsNaN(this->value_); }

protected:
    // Its body lies in the source file, which instantiates it for float and double only.
    static T Parse(const String& text);
};

// Text is read directly as a float, so a 1 followed by 39 zeros overflows here but still parses as
// a JDouble.
class JFloat : public BoxedReal<float> {
public:
    using BoxedReal::BoxedReal;
    // Explicit because it narrows: JFloat(0.1) stores the float nearest to 0.1.
    constexpr explicit JFloat(double value) : BoxedReal(static_cast<float>(value)) {}
    constexpr float FloatValue() const { return value_; }
    static float ParseFloat(const String& text) { return Parse(text); }
    static JFloat ValueOf(const String& text) { return ParseFloat(text); }
};

class JDouble : public BoxedReal<double> {
public:
    using BoxedReal::BoxedReal;
    constexpr double DoubleValue() const { return value_; }
    static double ParseDouble(const String& text) { return Parse(text); }
    static JDouble ValueOf(const String& text) { return ParseDouble(text); }
};

}  // namespace brix

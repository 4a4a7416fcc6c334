// What points, sizes, rectangles, paddings, circles and cylinders share. Each is a plain value that may also be
// empty, standing for "none": a zeroed value is a real origin, and only `Null` and its copies are empty.
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>

#include "framework/base/arithmetic.h"
#include "framework/base/string.h"

namespace brix {

class InputStream;
class OutputStream;

namespace geometry {

// A float becomes an int by truncation.
template <class To, class From>
constexpr To Convert(From value) {
    if constexpr (std::is_integral_v<To> && !std::is_integral_v<From>) {
        return ToInt<To>(value);
    } else {
        return static_cast<To>(value);
    }
}

// An integer division by zero gives 0.
constexpr int Quotient(int dividend, int divisor) {
    return Div(dividend, divisor);
}
constexpr float Quotient(float dividend, float divisor) {
    return dividend / divisor;
}

void WriteField(OutputStream& out, int value);
void WriteField(OutputStream& out, float value);
void ReadField(InputStream& in, int& value);
void ReadField(InputStream& in, float& value);

}  // namespace geometry

// `Self::Fields(value)` lists the addresses of the coordinates in the order in which they are stored.
template <class Self, class T>
class GeometricValue {
public:
    constexpr bool IsEmpty() const { return empty_; }
    constexpr explicit operator bool() const { return !empty_; }

    // Any two empty values are equal, whatever their coordinates.
    friend constexpr bool operator==(const Self& a, const Self& b) {
        return a.IsEmpty() || b.IsEmpty() ? a.IsEmpty() == b.IsEmpty() : a.Equals(b);
    }
    friend constexpr bool operator==(const Self& value, std::nullptr_t) { return value.IsEmpty(); }

    // Compares every field, the empty flag included.
    constexpr bool Equals(const Self& other) const {
        const auto mine = Self::Fields(AsSelf());
        const auto theirs = Self::Fields(other);
        for (std::size_t i = 0; i < mine.size(); ++i) {
            if (*mine[i] != *theirs[i]) return false;
        }
        return empty_ == other.IsEmpty();
    }

    constexpr int GetHashCode() const {
        constexpr int kScale = std::is_integral_v<T> ? 1 : 10;
        T sum = 0;
        for (const T* field : Self::Fields(AsSelf())) sum += *field * kScale;
        return geometry::Convert<int>(sum);
    }

    // The coordinates alone, four big-endian bytes each. An empty value cannot be written.
    void Serialize(OutputStream& out) const {
        if (empty_) ThrowNullReference();
        for (const T* field : Self::Fields(AsSelf())) geometry::WriteField(out, *field);
    }
    void Deserialize(InputStream& in) {
        for (T* field : Self::Fields(static_cast<Self&>(*this))) geometry::ReadField(in, *field);
    }

protected:
    constexpr explicit GeometricValue(bool empty = false) : empty_(empty) {}

    String Labelled(std::initializer_list<std::pair<const char*, T>> fields) const {
        if (empty_) return "null";
        StringBuilder text;
        text.Append('(');
        for (const auto& [label, value] : fields) text.Append(' ').Append(label).Append(':').Append(value);
        return text.Append(" )").ToString();
    }

private:
    constexpr const Self& AsSelf() const { return static_cast<const Self&>(*this); }

    bool empty_;
};

// Arithmetic, coordinate by coordinate. Results are never empty, except that ++ and -- keep the flag.
template <class Self, class T>
class ArithmeticValue : public GeometricValue<Self, T> {
public:
    friend constexpr Self operator+(const Self& a, const Self& b) { return Zip(a, b, Sum); }
    friend constexpr Self operator-(const Self& a, const Self& b) { return Zip(a, b, Difference); }
    friend constexpr Self operator*(const Self& a, const Self& b) { return Zip(a, b, Product); }
    friend constexpr Self operator/(const Self& a, const Self& b) { return Zip(a, b, geometry::Quotient); }
    friend constexpr Self operator+(const Self& a, T w) { return a + Self(w, w, w); }
    friend constexpr Self operator-(const Self& a, T w) { return a - Self(w, w, w); }
    friend constexpr Self operator*(const Self& a, T w) { return a * Self(w, w, w); }
    friend constexpr Self operator/(const Self& a, T w) { return a / Self(w, w, w); }
    friend constexpr Self operator+(const Self& a) { return a * T(1); }
    friend constexpr Self operator-(const Self& a) { return a * T(-1); }
    friend constexpr Self& operator+=(Self& a, const Self& b) { return a = a + b; }
    friend constexpr Self& operator-=(Self& a, const Self& b) { return a = a - b; }

    friend constexpr Self& operator++(Self& a) { return Step(a, 1); }
    friend constexpr Self& operator--(Self& a) { return Step(a, -1); }

protected:
    using GeometricValue<Self, T>::GeometricValue;

private:
    static constexpr T Sum(T a, T b) { return a + b; }
    static constexpr T Difference(T a, T b) { return a - b; }
    static constexpr T Product(T a, T b) { return a * b; }

    static constexpr Self Zip(const Self& a, const Self& b, T (*operation)(T, T)) {
        const auto [ax, ay, ah] = Self::Fields(a);
        const auto [bx, by, bh] = Self::Fields(b);
        return Self(operation(*ax, *bx), operation(*ay, *by), operation(*ah, *bh));
    }
    static constexpr Self& Step(Self& a, T step) {
        for (T* field : Self::Fields(a)) *field += step;
        return a;
    }
};

}  // namespace brix

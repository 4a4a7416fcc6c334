// A decimal number with two places, held as a count of hundredths.
//
// With a plain number on the left, a result has that number's type; otherwise it is a FixedFloat. An int operand is
// scaled in 32 bits, and integer division by zero gives 0.
#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "framework/base/arithmetic.h"
#include "framework/base/j_math.h"
#include "framework/base/string.h"

namespace brix {

class InputStream;
class OutputStream;

class FixedFloat {
public:
    constexpr FixedFloat() = default;
    constexpr FixedFloat(int value) : value_(value * kUnit) {}
    // Cuts off: FixedFloat(0.53f), a little less than 0.53, gives 0.52.
    constexpr explicit FixedFloat(float value) : value_(ToLong(value * kUnit)) {}
    // The implicit conversion allows for the float's error: `FixedFloat c = 0.53f` holds 0.53. The explicit
    // constructor above wins wherever both may be chosen, so this is taken only where a float converts implicitly.
    template <std::same_as<float> F>
    constexpr FixedFloat(F value) : value_(FromFloat(value).value_) {}
    // A double would otherwise pass through the int constructor and lose its fraction.
    template <std::floating_point F>
    FixedFloat(F) requires(!std::same_as<F, float>) = delete;
    // Negative if either part is.
    constexpr FixedFloat(int whole, int hundredths)
        : value_(Signed(JMath::Abs(whole) * kUnit + JMath::Abs(hundredths) % kUnit, whole < 0 || hundredths < 0)) {}

    static constexpr FixedFloat FromValue(std::int64_t hundredths) {
        FixedFloat result;
        result.value_ = hundredths;
        return result;
    }

    // The text after the point is a count of hundredths: "3.5" is 3.05.
    static FixedFloat Parse(const String& text);
    static std::optional<FixedFloat> TryParse(const String& text);

    constexpr std::int64_t Value() const { return value_; }
    constexpr int Integer() const { return static_cast<int>(value_ / kUnit); }
    constexpr int Decimal() const { return static_cast<int>(value_ % kUnit); }
    constexpr void SetValue(std::int64_t hundredths) { value_ = hundredths; }
    // The other part keeps its magnitude; the sign comes from the new part.
    constexpr void SetInteger(int whole) {
        value_ = Signed(JMath::Abs(whole) * kUnit + JMath::Abs(value_) % kUnit, whole < 0);
    }
    constexpr void SetDecimal(int hundredths) {
        value_ = Signed(JMath::Abs(value_) / kUnit * kUnit + JMath::Abs(hundredths), hundredths < 0);
    }

    constexpr explicit operator int() const { return Integer(); }
    constexpr operator float() const { return static_cast<float>(value_) / kUnit; }
    // Without this, `int n = fixed` or `if (fixed)` would pass through the float without a cast.
    template <std::integral I>
    operator I() const = delete;

    constexpr FixedFloat operator+(FixedFloat w) const { return FromValue(value_ + w.value_); }
    constexpr FixedFloat operator-(FixedFloat w) const { return FromValue(value_ - w.value_); }
    constexpr FixedFloat operator*(FixedFloat w) const { return FromValue(value_ * w.value_ / kUnit); }
    constexpr FixedFloat operator/(FixedFloat w) const { return FromValue(Div(value_ * kUnit, w.value_)); }
    constexpr FixedFloat operator+(std::integral auto w) const { return FromValue(value_ + w * kUnit); }
    constexpr FixedFloat operator-(std::integral auto w) const { return FromValue(value_ - w * kUnit); }
    constexpr FixedFloat operator*(std::integral auto w) const { return FromValue(value_ * w); }
    constexpr FixedFloat operator/(std::integral auto w) const { return FromValue(Div(value_, w)); }
    constexpr FixedFloat operator+(float w) const { return *this + FromFloat(w); }
    constexpr FixedFloat operator-(float w) const { return *this - FromFloat(w); }
    constexpr FixedFloat operator*(float w) const { return FromValue(ToLong(Hundredths() * w)); }
    constexpr FixedFloat operator/(float w) const { return FromValue(ToLong(Hundredths() / w)); }
    constexpr FixedFloat& operator++() { return *this = *this + 1; }
    constexpr FixedFloat& operator--() { return *this = *this - 1; }

    friend constexpr auto operator+(std::integral auto z, FixedFloat w) { return z + w.Integer(); }
    friend constexpr auto operator-(std::integral auto z, FixedFloat w) { return z - w.Integer(); }
    template <std::integral Z>
    friend constexpr Z operator*(Z z, FixedFloat w) {
        return static_cast<Z>(z * w.value_ / kUnit);
    }
    template <std::integral Z>
    friend constexpr Z operator/(Z z, FixedFloat w) {
        return static_cast<Z>(Div(z * kUnit, w.value_));
    }
    friend constexpr float operator+(float z, FixedFloat w) { return z + static_cast<float>(w); }
    friend constexpr float operator-(float z, FixedFloat w) { return z - static_cast<float>(w); }
    friend constexpr float operator*(float z, FixedFloat w) { return w.Hundredths() * z / kUnit; }
    friend constexpr float operator/(float z, FixedFloat w) { return z * kUnit / w.Hundredths(); }

    constexpr bool operator==(const FixedFloat&) const = default;
    constexpr auto operator<=>(const FixedFloat&) const = default;
    constexpr bool operator==(std::integral auto w) const { return value_ == w * kUnit; }
    constexpr auto operator<=>(std::integral auto w) const { return value_ <=> w * kUnit; }
    constexpr bool operator==(float w) const { return *this == FixedFloat(w); }
    constexpr auto operator<=>(float w) const { return Hundredths() <=> w * kUnit; }
    // Only an int, a long, a float or a FixedFloat can be equal: a short, whatever its value, is not.
    template <class Other>
    constexpr bool Equals(const Other& other) const {
        if constexpr (std::same_as<Other, int> || std::same_as<Other, std::int64_t> || std::same_as<Other, float> ||
                      std::same_as<Other, FixedFloat>) {
            return *this == other;
        } else {
            return false;
        }
    }
    constexpr int CompareTo(auto other) const { return (*this > other) - (*this < other); }
    // Nothing is equal to null, and null compares as equal.
    constexpr int CompareTo(std::nullptr_t) const { return 0; }

    constexpr int GetHashCode() const { return static_cast<int>(value_ ^ value_ >> 32); }
    String ToString() const;
    void Serialize(OutputStream& out) const;
    void Deserialize(InputStream& in);

private:
    static constexpr int kUnit = 100;

    static constexpr FixedFloat FromFloat(float value) {
        return FromValue(Signed(ToLong(JMath::Abs(value) * kUnit + 0.1f), value < 0));
    }
    static constexpr std::int64_t Signed(std::int64_t magnitude, bool negative) {
        return negative ? -magnitude : magnitude;
    }
    constexpr float Hundredths() const { return static_cast<float>(value_); }

    std::int64_t value_ = 0;
};

}  // namespace brix

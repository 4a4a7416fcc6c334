// A number that is held XORed with a random mask, drawn afresh at every store, so that its plain bits never lie in
// memory. It is a value that converts to and from its plain type; Family names the generator of the masks.
#pragma once

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "framework/base/arithmetic.h"
#include "framework/base/array.h"
#include "framework/base/exceptions.h"
#include "framework/base/string.h"
#include "framework/io/secure/masked_arrays.h"

namespace brix {

// Forced on in every mask, so that no byte or character is ever stored unchanged.
inline constexpr int MASK_FORCED_BITS = 0x22;

// A mask and a masked word that any thread may store and read, never seeing half of a store.
class MaskedWord {
public:
    void SetLong(std::int64_t value, std::int64_t mask);
    std::int64_t GetLong() const;

private:
    std::int64_t bitmask_ = 0;
    std::int64_t value_ = 0;
    mutable std::atomic_flag lock_;
};

// `format` is a letter with an optional precision: D (padded decimal), X or x (hexadecimal), F (fixed point) or N
// (fixed point with separators).
String FormatPlainNumber(std::int64_t value, int byteWidth, const String& format);
String FormatPlainNumber(double value, const String& format);

template <class P, class Family>
class MaskedNumber {
    // A plain number that stands for this type in a comparison, as the plain type would take it without a cast.
    template <class Q>
    static constexpr bool COMPARES_AS_PLAIN =
        std::is_same_v<Q, P> || (std::is_integral_v<Q> && (std::is_floating_point_v<P> || sizeof(Q) < sizeof(P))) ||
        (std::is_floating_point_v<Q> && std::is_floating_point_v<P> && sizeof(Q) <= sizeof(P));

public:
    using Plain = P;

    MaskedNumber() = default;
    MaskedNumber(P value) { Set(value); }
    // A byte takes the low eight bits of any integer.
    MaskedNumber(int value) requires std::is_same_v<P, std::int8_t> { Set(static_cast<P>(value)); }
    // Neither a fraction nor a double's precision is lost without a cast.
    template <class Q>
    MaskedNumber(Q) requires(LosesFraction<Q, P> || (std::is_floating_point_v<Q> && std::is_floating_point_v<P> &&
                                                     sizeof(P) < sizeof(Q))) = delete;
    MaskedNumber(const MaskedNumber& other) { Set(other.Get()); }
    template <class Q>
    requires(Family::template WIDENS<P, Q>) MaskedNumber(const MaskedNumber<Q, Family>& other) {
        Set(static_cast<P>(other.Get()));
    }
    // Truncates towards zero, saturating at 32 bits (64 for a long); NaN gives 0.
    template <class Q>
    requires(std::is_integral_v<P>&& std::is_floating_point_v<Q>) explicit MaskedNumber(
        const MaskedNumber<Q, Family>& other) {
        Set(static_cast<P>(ToInt<std::common_type_t<P, int>>(other.Get())));
    }
    MaskedNumber& operator=(const MaskedNumber& other) { return Set(other.Get()); }

    MaskedNumber& Set(P value) {
        if constexpr (std::is_floating_point_v<P>) {
            word_.SetLong(std::bit_cast<Bits>(value), Family::NextMask());
        } else {
            word_.SetLong(value, Family::NextMask());
        }
        return *this;
    }
    P Get() const {
        if constexpr (std::is_floating_point_v<P>) {
            return std::bit_cast<P>(static_cast<Bits>(word_.GetLong()));
        } else {
            return static_cast<P>(word_.GetLong());
        }
    }
    operator P() const { return Get(); }

    // Arithmetic wraps at the plain type's width.
    MaskedNumber& operator+=(P value) { return Set(static_cast<P>(Get() + value)); }
    MaskedNumber& operator-=(P value) { return Set(static_cast<P>(Get() - value)); }
    MaskedNumber& operator++() { return *this += 1; }
    MaskedNumber& operator--() { return *this -= 1; }
    MaskedNumber operator++(int) { return std::exchange(*this, static_cast<P>(Get() + 1)); }
    MaskedNumber operator--(int) { return std::exchange(*this, static_cast<P>(Get() - 1)); }

    // Negative, zero or positive. NaN equals itself and lies below every number.
    int CompareTo(P other) const {
        const P value = Get();
        if (value != value || other != other) return (value == value) - (other == other);
        return (value > other) - (value < other);
    }
    // In the X family a masked number is compared by its plain value, which must be of this type, and so must a
    // plain number that the plain type would not take without a cast: any other throws ArgumentException, as ==
    // would not. Null lies below every number.
    template <class Q>
    requires(Family::EQUALS_PLAIN) int CompareTo(const MaskedNumber<Q, Family>& other) const {
        return CompareTo(PlainOfSameType(other.Get()));
    }
    template <class Q>
    requires(Family::EQUALS_PLAIN&& std::is_arithmetic_v<Q> && !COMPARES_AS_PLAIN<Q>) int CompareTo(Q other) const {
        return CompareTo(PlainOfSameType(other));
    }
    // A template, so that a literal 0 stays a number.
    template <class Null>
    requires(Family::EQUALS_PLAIN&& std::is_same_v<Null, std::nullptr_t>) int CompareTo(Null) const { return 1; }

    // Unlike ==, this never converts: a number of another type is not equal, whatever its value.
    template <class Other>
    bool Equals([[maybe_unused]] const Other& other) const {
        if constexpr (std::is_same_v<Other, MaskedNumber> || (Family::EQUALS_PLAIN && std::is_same_v<Other, P>)) {
            return CompareTo(other) == 0;
        } else {
            return false;
        }
    }
    int GetHashCode() const {
        if constexpr (Family::EQUALS_PLAIN) {
            return static_cast<int>(std::hash<P>()(Get()));
        } else {
            const std::int64_t word = word_.GetLong();
            return static_cast<int>(word ^ (word >> 32));
        }
    }

    // A character prints its code.
    String ToString() const { return Concat(+Get()); }
    String ToString(const String& format) const {
        if (format.IsNullOrEmpty()) return ToString();
        if constexpr (std::is_floating_point_v<P>) {
            return FormatPlainNumber(Get(), format);
        } else {
            return FormatPlainNumber(Get(), sizeof(P), format);
        }
    }

    static brix::Array<MaskedNumber> Array(int n) { return brix::Array<MaskedNumber>(n); }
    static brix::Array<brix::Array<MaskedNumber>> Array(int n1, int n2) { return masked::Rows<MaskedNumber>(n1, n2); }
    static void Arraycopy(const brix::Array<MaskedNumber>& src, int srcIndex, const brix::Array<MaskedNumber>& dst,
                          int dstIndex, int length) {
        masked::CopyAscending(src, srcIndex, dst, dstIndex, length);
    }
    template <class Element>
    static auto ToArray(const brix::Array<Element>& array) {
        return masked::Convert<MaskedNumber>(array);
    }

private:
    template <class Q>
    static P PlainOfSameType(Q value) {
        if constexpr (std::is_same_v<Q, P>) {
            return value;
        } else {
            throw ArgumentException(Concat("A ", TypeNameOf<P>(), " cannot be compared with a ", TypeNameOf<Q>()));
        }
    }
    template <class Q>
    static const char* TypeNameOf() {
        if constexpr (std::is_floating_point_v<Q>) return sizeof(Q) == sizeof(float) ? "float" : "double";
        return sizeof(Q) == 1 ? "byte" : sizeof(Q) == 2 ? "short" : sizeof(Q) == 4 ? "int" : "long";
    }

    using Bits = std::conditional_t<sizeof(P) == sizeof(std::int64_t), std::int64_t, std::int32_t>;

    MaskedWord word_;
};

}  // namespace brix

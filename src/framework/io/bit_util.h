// Tests, sets and clears masks in flag words, and packs two integers into one.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>

namespace brix::BitUtil {

// Whether any bit of the mask is set.
constexpr bool Check(std::int64_t v, std::int64_t bit) {
    return (v & bit) != 0;
}
// Whether every bit of the mask is set.
constexpr bool CheckAll(std::int64_t v, std::int64_t bit) {
    return (v & bit) == bit;
}

template <std::integral Word>
[[nodiscard]] constexpr Word On(Word v, std::int64_t bit) {
    return static_cast<Word>(v | bit);
}
template <std::integral Word>
[[nodiscard]] constexpr Word Off(Word v, std::int64_t bit) {
    return static_cast<Word>(v & ~bit);
}

constexpr std::int16_t Join(std::uint8_t high, std::uint8_t low) {
    return static_cast<std::int16_t>(high << 8 | low);
}
constexpr std::int16_t Join(std::int8_t high, std::int8_t low) {
    return static_cast<std::int16_t>(high << 8 | (low & 0xFF));
}
constexpr std::int32_t Join(std::int16_t high, std::int16_t low) {
    return high << 16 | (low & 0xFFFF);
}
constexpr std::int64_t Join(std::int32_t high, std::int32_t low) {
    return std::int64_t{high} << 32 | static_cast<std::uint32_t>(low);
}

// The high half, then the low half.
constexpr std::array<std::int8_t, 2> Split(std::int16_t value) {
    return {static_cast<std::int8_t>(value >> 8), static_cast<std::int8_t>(value)};
}
constexpr std::array<std::int16_t, 2> Split(std::int32_t value) {
    return {static_cast<std::int16_t>(value >> 16), static_cast<std::int16_t>(value)};
}
constexpr std::array<std::int32_t, 2> Split(std::int64_t value) {
    return {static_cast<std::int32_t>(value >> 32), static_cast<std::int32_t>(value)};
}

// No encoding is defined: always 0.
constexpr int EncodeInt(std::span<const int> /*values*/) {
    return 0;
}

}  // namespace brix::BitUtil

// Turns numbers into byte arrays and back. An `endian` of 0 keeps the machine's order; any other value reverses it.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "framework/base/array.h"

namespace brix::EncodeUtil {

static_assert(std::endian::native == std::endian::little, "the stored formats take reversed order to be big-endian");

inline constexpr int MACHINE_ORDER = 0;
inline constexpr int REVERSED_ORDER = 1;

// Reverses the first `length` bytes: in place when they are the whole array, else in a new one.
Bytes ConvertEndian(const Bytes& data, int length);

// Fills the front of `buffer`, or a new array when that is null.
template <class Number>
Bytes ToByteAry(Number data, Bytes buffer, int endian) {
    constexpr int WIDTH = sizeof(Number);
    const auto bytes = std::bit_cast<std::array<std::uint8_t, WIDTH>>(data);
    if (buffer.IsNull()) buffer = Bytes(WIDTH);
    for (int i = 0; i < WIDTH; ++i) buffer[i] = bytes[endian == MACHINE_ORDER ? i : WIDTH - 1 - i];
    return buffer;
}

// Reverses through ConvertEndian, so an array of exactly the number's width is left reversed.
template <class Number>
Number FromByteAry(const Bytes& data, int endian) {
    constexpr int WIDTH = sizeof(Number);
    const Bytes ordered = endian == MACHINE_ORDER ? data : ConvertEndian(data, WIDTH);
    std::array<std::uint8_t, WIDTH> bytes{};
    for (int i = 0; i < WIDTH; ++i) bytes[i] = ordered[i];
    return std::bit_cast<Number>(bytes);
}

inline Bytes ShortToByteAry(std::int16_t data, int endian) {
    return ToByteAry(data, nullptr, endian);
}
inline Bytes ShortToByteAry(std::int16_t data, const Bytes& buffer, int endian) {
    return ToByteAry(data, buffer, endian);
}
inline Bytes IntToByteAry(std::int32_t data, int endian) {
    return ToByteAry(data, nullptr, endian);
}
inline Bytes IntToByteAry(std::int32_t data, const Bytes& buffer, int endian) {
    return ToByteAry(data, buffer, endian);
}
inline Bytes LongToByteAry(std::int64_t data, int endian) {
    return ToByteAry(data, nullptr, endian);
}
inline Bytes LongToByteAry(std::int64_t data, const Bytes& buffer, int endian) {
    return ToByteAry(data, buffer, endian);
}
inline Bytes FloatToByteAry(float data, int endian) {
    return ToByteAry(data, nullptr, endian);
}
inline Bytes FloatToByteAry(float data, const Bytes& buffer, int endian) {
    return ToByteAry(data, buffer, endian);
}
inline Bytes DoubleToByteAry(double data, int endian) {
    return ToByteAry(data, nullptr, endian);
}
inline Bytes DoubleToByteAry(double data, const Bytes& buffer, int endian) {
    return ToByteAry(data, buffer, endian);
}

inline std::int16_t ByteAryToShort(const Bytes& data, int endian) {
    return FromByteAry<std::int16_t>(data, endian);
}
inline std::uint16_t ByteAryToUShort(const Bytes& data, int endian) {
    return FromByteAry<std::uint16_t>(data, endian);
}
inline std::int32_t ByteAryToInt(const Bytes& data, int endian) {
    return FromByteAry<std::int32_t>(data, endian);
}
inline std::uint32_t ByteAryToUInt(const Bytes& data, int endian) {
    return FromByteAry<std::uint32_t>(data, endian);
}
inline std::int64_t ByteAryToLong(const Bytes& data, int endian) {
    return FromByteAry<std::int64_t>(data, endian);
}
inline std::uint64_t ByteAryToULong(const Bytes& data, int endian) {
    return FromByteAry<std::uint64_t>(data, endian);
}
inline float ByteAryToFloat(const Bytes& data, int endian) {
    return FromByteAry<float>(data, endian);
}
inline double ByteAryToDouble(const Bytes& data, int endian) {
    return FromByteAry<double>(data, endian);
}

}  // namespace brix::EncodeUtil

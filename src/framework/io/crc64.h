// The checksum of records and inter-app payloads. It is stored in 64 bits but is 32 bits wide, and its table is the
// inverse of the usual CRC-32's: stored records depend on exactly these values.
#pragma once

#include <array>
#include <cstdint>

#include "framework/base/array.h"

namespace brix::CRC64 {

inline constexpr int SIZE = 8;

constexpr std::array<std::int64_t, 256> MakeCrcTable() {
    constexpr std::int64_t POLYNOMIAL = 0xEDB88320;
    std::array<std::int64_t, 256> table{};
    for (std::size_t n = 0; n < table.size(); ++n) {
        auto c = static_cast<std::int64_t>(n);
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1) != 0 ? c >> 1 : (c >> 1) ^ POLYNOMIAL;
        }
        table[n] = c;
    }
    return table;
}

std::int64_t GetValue(const Bytes& buf);
// Continues a running value over the first len bytes.
std::int64_t Update(std::int64_t crc, const Bytes& buf, int len);

// The big-endian checksum followed by the payload.
Bytes Frame(const Bytes& payload);
// The payload of a frame, or null when its checksum is wrong. Throws EOFException for one too short to have any.
Bytes Unframe(const Bytes& frame);

}  // namespace brix::CRC64

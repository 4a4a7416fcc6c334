#include "framework/io/crc64.h"

#include "framework/io/stream_util.h"

namespace brix::CRC64 {
namespace {

constexpr std::array<std::int64_t, 256> crcTable = MakeCrcTable();
constexpr std::int64_t ALL_BITS = 0xFFFFFFFF;

}  // namespace

std::int64_t GetValue(const Bytes& buf) {
    return Update(ALL_BITS, buf, buf.Length()) ^ ALL_BITS;
}

std::int64_t Update(std::int64_t crc, const Bytes& buf, int len) {
    if (len <= 0) return crc;
    for (const std::uint8_t byte : buf.Span(0, len)) crc = crcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc;
}

Bytes Frame(const Bytes& payload) {
    ByteArrayOutputStream frame(SIZE + payload.Length());
    StreamUtil::WriteLong(frame, GetValue(payload));
    frame.Write(payload);
    return frame.ToByteArray();
}

Bytes Unframe(const Bytes& frame) {
    ByteArrayInputStream stream(frame);
    const std::int64_t checksum = StreamUtil::ReadLong(stream);
    const Bytes payload = StreamUtil::Read(stream, stream.Available());
    return checksum == GetValue(payload) ? payload : nullptr;
}

}  // namespace brix::CRC64

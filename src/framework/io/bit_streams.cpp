/*
 * Reads and writes single bits over a byte array, tracking a position within the current byte. The
 * bits 1, 0, 1 become the byte 5.
 */
#include "framework/io/bit_streams.h"

#include <climits>

namespace brix {

int BitArrayInputStream::Read() {
    if (index_ >= buf_.Length()) return -1;
    const int value = (buf_[index_] >> bit_) & 1;
    if (++bit_ == CHAR_BIT) {
        bit_ = 0;
        ++index_;
    }
    return value;
}

std::int64_t BitArrayInputStream::Skip(std::int64_t n) {
    std::int64_t skipped = 0;
    while (skipped < n && Read() >= 0) ++skipped;
    return skipped;
}

void BitArrayOutputStream::Write(int b) {
    buf_ |= (b & 1) << len_;
    ++count_;
    if (++len_ == CHAR_BIT) CompleteByte();
}

Bytes BitArrayOutputStream::ToByteArray() {
    // After exactly eight bits this appends a zero byte, so callers that need the exact size pass
    // a length worked out from BitCount.
    CompleteByte();
    return blos_.ToByteArray();
}

Bytes BitArrayOutputStream::ToByteArray(int index, int length, const Bytes& dst) {
    CompleteByte();
    return blos_.ToByteArray(index, length, dst);
}

void BitArrayOutputStream::CompleteByte() {
    blos_.Write(buf_);
    buf_ = 0;
    len_ = 0;
}

}  // namespace brix

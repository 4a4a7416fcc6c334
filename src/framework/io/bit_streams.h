// Streams of single bits, the least significant bit of each byte first.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/io/byte_list_output_stream.h"

namespace brix {

class BitArrayInputStream {
public:
    explicit BitArrayInputStream(Bytes buf, int offset = 0) : buf_(std::move(buf)), index_(offset) {}

    // 0 or 1, or -1 at the end.
    int Read();
    // Answers the number of bits really skipped.
    std::int64_t Skip(std::int64_t n);
    void Close() { buf_ = nullptr; }

private:
    Bytes buf_;
    int index_;
    int bit_ = 0;
};

class BitArrayOutputStream {
public:
    // The lowest bit of `b`.
    void Write(int b);

    // Both first complete the byte being filled, even when it has no bit yet.
    Bytes ToByteArray();
    Bytes ToByteArray(int index, int length, const Bytes& dst = nullptr);

    // The number of whole bytes.
    int Size() const { return blos_.Size(); }
    // The number of bits ever written.
    int BitCount() const { return count_; }
    // Drops the whole bytes and keeps the one being filled.
    void Reset() { blos_.Reset(); }
    void Close() { blos_.Close(); }
    void Flush() {}

private:
    void CompleteByte();

    ByteListOutputStream blos_;
    int buf_ = 0;
    int len_ = 0;
    int count_ = 0;
};

}  // namespace brix

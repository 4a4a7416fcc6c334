// An output stream that collects its bytes in fixed blocks, so that growing never moves what was written.
#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "framework/base/streams.h"

namespace brix {

class ByteListOutputStream final : public OutputStream {
public:
    static constexpr int BUFFER_SIZE = 256;

    // Starts with room for `size` bytes.
    explicit ByteListOutputStream(int size = BUFFER_SIZE);

    int Size() const { return count_; }
    Bytes ToByteArray() const { return ToByteArray(0, count_); }
    // Copies into `dst`, or a new array. The range is bounded by the blocks, not by Size.
    Bytes ToByteArray(int index, int length, Bytes dst = nullptr) const;
    void Reset();
    // Nothing can be written afterwards.
    void Close() override;

private:
    void WriteRun(std::span<const std::uint8_t> bytes) override;
    int Capacity() const { return static_cast<int>(list_.size()) * BUFFER_SIZE; }

    std::deque<std::array<std::uint8_t, BUFFER_SIZE>> list_;
    int count_ = 0;
};

}  // namespace brix

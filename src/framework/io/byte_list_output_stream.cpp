/*
 * Stores written bytes in a chain of equal blocks and finds a position by dividing it by the block
 * size. An empty chain marks the stream as closed.
 */
#include "framework/io/byte_list_output_stream.h"

#include <algorithm>

#include "framework/base/exceptions.h"

namespace brix {

// Sizes 0 to 256 give one block, and 257 gives two.
ByteListOutputStream::ByteListOutputStream(int size) : list_((std::max(size, 1) - 1) / BUFFER_SIZE + 1) {}

void ByteListOutputStream::WriteRun(std::span<const std::uint8_t> bytes) {
    if (list_.empty()) throw IOException("the stream is closed");
    while (!bytes.empty()) {
        if (count_ == Capacity()) list_.emplace_back();
        const int offset = count_ % BUFFER_SIZE;
        const int run = std::min(static_cast<int>(bytes.size()), BUFFER_SIZE - offset);
        std::copy_n(bytes.begin(), run, list_[count_ / BUFFER_SIZE].begin() + offset);
        count_ += run;
        bytes = bytes.subspan(run);
    }
}

Bytes ByteListOutputStream::ToByteArray(int index, int length, Bytes dst) const {
    // Bytes past Size can be read too, as BitArrayOutputStream passes ranges through unchecked.
    CheckRange(index, length, Capacity());
    if (dst.IsNull()) dst = Bytes(length);
    for (std::uint8_t& byte : dst.Span(0, length)) {
        byte = list_[index / BUFFER_SIZE][index % BUFFER_SIZE];
        ++index;
    }
    return dst;
}

void ByteListOutputStream::Reset() {
    // One block has to stay, or the stream would count as closed.
    if (!list_.empty()) list_.resize(1);
    count_ = 0;
}

void ByteListOutputStream::Close() {
    list_.clear();
    count_ = 0;
}

}  // namespace brix

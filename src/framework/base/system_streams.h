// Adapters between the framework's streams and the standard library's stream buffers, in both directions. Each
// borrows the stream that it is given.
#pragma once

#include <streambuf>

#include "framework/base/ref.h"
#include "framework/base/streams.h"

namespace brix {

// A framework stream over a standard buffer.
Ref<InputStream> WrapForReading(std::streambuf& buffer);
Ref<OutputStream> WrapForWriting(std::streambuf& buffer);

// A standard buffer over a framework stream. It has no length, and seeks only where the input stream can.
class WrappedSystemStream final : public std::streambuf {
public:
    explicit WrappedSystemStream(InputStream& in) : ist(&in) {}
    explicit WrappedSystemStream(OutputStream& out) : ost(&out) {}

    bool CanRead() const { return ist != nullptr; }
    bool CanWrite() const { return ost != nullptr; }
    // Makes the present position one that a seek can return to.
    void OnMark(int readLimit);
    void Close();

private:
    int_type underflow() override;
    int_type overflow(int_type byte) override;
    int sync() override;
    pos_type seekoff(off_type offset, std::ios_base::seekdir origin, std::ios_base::openmode mode) override;
    pos_type seekpos(pos_type target, std::ios_base::openmode mode) override;

    bool Seekable() const { return ist && ist->MarkSupported(); }
    std::int64_t Position() const;

    InputStream* ist = nullptr;
    OutputStream* ost = nullptr;
    std::int64_t position = 0;
    std::int64_t markedPosition = 0;
    char peeked_ = 0;
};

}  // namespace brix

/*
 * Lets framework streams run over standard buffers and standard buffers over framework streams.
 * The two Buffer classes pass reads, writes and seeks straight on, turning failed writes, flushes
 * and seeks into IOException. WrappedSystemStream reads one byte at a time and counts what passes
 * through; that count stands in for a position when the input stream cannot report one.
 */
#include "framework/base/system_streams.h"

#include <ios>

#include "framework/base/exceptions.h"

namespace brix {
namespace {

using Traits = std::streambuf::traits_type;

class BufferInputStream final : public InputStream {
public:
    explicit BufferInputStream(std::streambuf& buffer) : buffer_(buffer) {}

    // A buffer that cannot tell its position answers -1.
    bool MarkSupported() const override { return Position() >= 0; }
    std::int64_t Position() const override { return buffer_.pubseekoff(0, std::ios::cur, std::ios::in); }
    void SetPosition(std::int64_t position) override {
        if (buffer_.pubseekpos(position, std::ios::in) != position) throw IOException("The stream cannot seek there.");
    }

private:
    // The buffer's end-of-file value is negative and its bytes are 0 to 255, so the result needs
    // no translation.
    int NextByte() override { return buffer_.sbumpc(); }
    int ReadSome(std::span<std::uint8_t> into) override {
        return static_cast<int>(buffer_.sgetn(reinterpret_cast<char*>(into.data()), std::ssize(into)));
    }

    std::streambuf& buffer_;
};

class BufferOutputStream final : public OutputStream {
public:
    explicit BufferOutputStream(std::streambuf& buffer) : buffer_(buffer) {}

    void Flush() override {
        if (buffer_.pubsync() != 0) throw IOException("The stream could not be flushed.");
    }
    // The buffer is borrowed, so closing only flushes it.
    void Close() override { Flush(); }

private:
    void WriteRun(std::span<const std::uint8_t> bytes) override {
        if (buffer_.sputn(AsChars(bytes).data(), std::ssize(bytes)) != std::ssize(bytes)) {
            throw IOException("The stream could not be written.");
        }
    }

    std::streambuf& buffer_;
};

}  // namespace

Ref<InputStream> WrapForReading(std::streambuf& buffer) {
    return MakeRef<BufferInputStream>(buffer);
}

Ref<OutputStream> WrapForWriting(std::streambuf& buffer) {
    return MakeRef<BufferOutputStream>(buffer);
}

void WrappedSystemStream::OnMark(int readLimit) {
    markedPosition = position;
    if (ist) ist->Mark(readLimit);
}

void WrappedSystemStream::Close() {
    if (ist) ist->Close();
    if (ost) ost->Close();
}

std::streambuf::int_type WrappedSystemStream::underflow() {
    const int byte = ist ? ist->Read() : -1;
    if (byte < 0) return Traits::eof();
    ++position;
    peeked_ = static_cast<char>(byte);
    // Offers the byte without consuming it. The count above already includes it, so Position
    // subtracts what is still unread: after the first fetch it is 1 - 1 = 0, and 1 once the byte
    // is taken.
    setg(&peeked_, &peeked_, &peeked_ + 1);
    return byte;
}

// No put area is ever set, so characters written to this buffer arrive here one by one. An
// end-of-file argument writes nothing and still reports success.
std::streambuf::int_type WrappedSystemStream::overflow(int_type byte) {
    if (!ost) return Traits::eof();
    if (byte != Traits::eof()) {
        ost->Write(byte);
        ++position;
    }
    return Traits::not_eof(byte);
}

int WrappedSystemStream::sync() {
    if (ost) ost->Flush();
    return 0;
}

std::int64_t WrappedSystemStream::Position() const {
    return (Seekable() ? ist->Position() : position) - (egptr() - gptr());
}

std::streambuf::pos_type WrappedSystemStream::seekoff(off_type offset, std::ios_base::seekdir origin,
                                                      std::ios_base::openmode mode) {
    if (origin == std::ios::end) throw NotSupportedException("The stream has no length.");
    return seekpos(origin == std::ios::cur ? Position() + offset : offset, mode);
}

std::streambuf::pos_type WrappedSystemStream::seekpos(pos_type target, std::ios_base::openmode /*mode*/) {
    // Asking for the current position is a seek by 0 from it, which ends here; it therefore works
    // even on streams that cannot seek.
    if (target == Position()) return target;
    if (Seekable()) {
        ist->SetPosition(target);
    } else if (ist && target == markedPosition) {
        ist->Reset();
    } else {
        throw NotSupportedException("The stream cannot seek.");
    }
    position = target;
    // Drops a peeked byte, which belongs to the old place and would otherwise be read next.
    setg(nullptr, nullptr, nullptr);
    return target;
}

}  // namespace brix

/*
 * Supplies the default stream behaviour and the in-memory streams. By default, bulk reads and
 * skips pull single bytes until a negative one marks the end, and positioning throws. The memory
 * reader instead moves one position within its run, which Mark and Reset save and restore. The
 * memory writer appends to one growing buffer.
 */
#include "framework/base/streams.h"

#include <algorithm>

#include "framework/base/exceptions.h"
#include "framework/base/j_string.h"

namespace brix {

int InputStream::Read(std::span<std::uint8_t> buffer) {
    const int count = ReadSome(buffer);
    // Turns the 0 that ReadSome gives at the end into -1; an empty buffer therefore also yields
    // -1.
    return count > 0 ? count : -1;
}

int InputStream::ReadSome(std::span<std::uint8_t> buffer) {
    std::size_t count = 0;
    // Room is tested before a byte is fetched, so a full buffer never costs the stream an extra
    // byte.
    for (int byte; count < buffer.size() && (byte = NextByte()) >= 0; ++count) {
        buffer[count] = static_cast<std::uint8_t>(byte);
    }
    return static_cast<int>(count);
}

std::int64_t InputStream::Skip(std::int64_t count) {
    std::int64_t skipped = 0;
    while (skipped < count && NextByte() >= 0) ++skipped;
    return skipped;
}

void InputStream::Mark(int /*readLimit*/) {
    // Ignored without mark support; it is Reset that throws then. Reset with no earlier Mark goes
    // to position 0.
    if (MarkSupported()) mark_ = Position();
}

void InputStream::Reset() {
    if (!MarkSupported()) throw IOException("The stream cannot go back to a mark.");
    SetPosition(mark_);
}

std::int64_t InputStream::Position() const {
    throw NotSupportedException("The stream has no position.");
}

void InputStream::SetPosition(std::int64_t /*position*/) {
    throw NotSupportedException("The stream cannot seek.");
}

void InputStream::PopVersion() {
    if (!versionStack_.empty()) versionStack_.pop_back();
}

void OutputStream::Write(int byte) {
    const auto value = static_cast<std::uint8_t>(byte);
    WriteRun({&value, 1});
}

std::int64_t ByteArrayInputStream::Skip(std::int64_t count) {
    // A negative count skips nothing, and 10 with 4 bytes left skips 4.
    const std::int64_t skipped = std::clamp<std::int64_t>(count, 0, Available());
    position_ += skipped;
    return skipped;
}

void ByteArrayInputStream::SetPosition(std::int64_t position) {
    if (position < 0) throw ArgumentOutOfRangeException("A stream position cannot be negative.");
    // Going past the end stops at the end. Keeping position_ within the run matters, since the
    // unsigned subtraction in Available and ReadSome would otherwise wrap.
    position_ = std::min<std::size_t>(position, run_.size());
}

int ByteArrayInputStream::ReadSome(std::span<std::uint8_t> buffer) {
    const std::size_t count = std::min(buffer.size(), run_.size() - position_);
    std::copy_n(run_.data() + position_, count, buffer.data());
    position_ += count;
    return static_cast<int>(count);
}

Bytes ByteArrayOutputStream::ToByteArray() const {
    return Bytes::From(bytes_);
}

String ByteArrayOutputStream::ToString() const {
    return JString::New(ToByteArray(), 0, Size());
}

void ByteArrayOutputStream::WriteRun(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

}  // namespace brix

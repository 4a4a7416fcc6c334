/*
 * Reads and writes numbers, byte blocks and strings in a fixed byte order, so that the data does
 * not depend on the machine. Multi-byte numbers are big-endian unless a method's name says LE.
 * Strings are blocks with an int length in front, where NULL_LENGTH stands for null. Values carry
 * no type marks, so they must be read in the order in which they were written.
 */
#include "framework/io/stream_util.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

#include "framework/app/config.h"
#include "framework/base/exceptions.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"

namespace brix::StreamUtil {
namespace {

constexpr int CHUNK_SIZE = 1024;
constexpr float OLD_FLOAT_SCALE = 10000.0f;

[[noreturn]] void ThrowShortRead(int requested, int read) {
    throw EOFException(Concat("request[", requested, "] read[", read, "]"));
}

// A stream may hand over fewer bytes than asked, hence the loop; a negative count is its end. If 8
// are wanted and the stream ends after 5, the error says request[8] read[5].
void ReadFully(InputStream& stream, std::span<std::uint8_t> buffer) {
    for (std::size_t read = 0; read < buffer.size();) {
        const int count = stream.Read(buffer.subspan(read));
        if (count < 0) ThrowShortRead(static_cast<int>(buffer.size()), static_cast<int>(read));
        read += count;
    }
}

// Memory grows with the bytes that arrive, not with the limit, which may be the largest int. A
// limit of 2500 is read in steps of at most 1024, 1024 and 452 when the chunks come full. The end
// of the stream is no error here.
Bytes ReadAtMost(InputStream& stream, int limit) {
    ByteArrayOutputStream collected;
    std::array<std::uint8_t, CHUNK_SIZE> chunk;
    while (collected.Size() < limit) {
        const int count = stream.Read(std::span(chunk).first(std::min(CHUNK_SIZE, limit - collected.Size())));
        if (count < 0) break;
        collected.Write(std::span(chunk).first(count));
    }
    return collected.ToByteArray();
}

template <class Number>
void WriteNumber(OutputStream& os, Number value) {
    // The bits are kept as they are, floats included; the int 1 goes out as 00 00 00 01.
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(Number)>>(value);
    if (std::endian::native != std::endian::big) std::reverse(bytes.begin(), bytes.end());
    os.Write(bytes);
}

template <class Number>
Number ReadNumber(InputStream& stream, std::endian order = std::endian::big) {
    std::array<std::uint8_t, sizeof(Number)> bytes;
    ReadFully(stream, bytes);
    if (order != std::endian::native) std::reverse(bytes.begin(), bytes.end());
    return std::bit_cast<Number>(bytes);
}

}  // namespace

void WriteByte(OutputStream& os, int value) {
    os.Write(value);
}
void WriteBoolean(OutputStream& os, bool value) {
    os.Write(value ? 1 : 0);
}
// Only the low 16 bits are kept: 40000 reads back as -25536 with ReadShort and as 40000 with
// ReadUnsignedShort.
void WriteShort(OutputStream& os, int value) {
    WriteNumber(os, static_cast<std::int16_t>(value));
}
void WriteInt(OutputStream& os, int value) {
    WriteNumber(os, value);
}
void WriteLong(OutputStream& os, std::int64_t value) {
    WriteNumber(os, value);
}
void WriteFloat(OutputStream& os, float value) {
    WriteNumber(os, value);
}
void WriteDouble(OutputStream& os, double value) {
    WriteNumber(os, value);
}

std::int8_t ReadByte(InputStream& stream) {
    return ReadNumber<std::int8_t>(stream);
}
std::uint8_t ReadUnsignedByte(InputStream& stream) {
    return ReadNumber<std::uint8_t>(stream);
}
// Only 1 is true; any other byte, such as 2, reads as false.
bool ReadBoolean(InputStream& stream) {
    return ReadByte(stream) == 1;
}
std::int16_t ReadShort(InputStream& stream) {
    return ReadNumber<std::int16_t>(stream);
}
std::uint16_t ReadUnsignedShort(InputStream& stream) {
    return ReadNumber<std::uint16_t>(stream);
}
std::int16_t ReadShortLE(InputStream& stream) {
    return ReadNumber<std::int16_t>(stream, std::endian::little);
}
int ReadInt(InputStream& stream) {
    return ReadNumber<int>(stream);
}
std::uint32_t ReadUnsignedInt(InputStream& stream) {
    return ReadNumber<std::uint32_t>(stream);
}
int ReadIntLE(InputStream& stream) {
    return ReadNumber<int>(stream, std::endian::little);
}
std::int64_t ReadLong(InputStream& stream) {
    return ReadNumber<std::int64_t>(stream);
}
std::uint64_t ReadUnsignedLong(InputStream& stream) {
    return ReadNumber<std::uint64_t>(stream);
}
std::int64_t ReadLongLE(InputStream& stream) {
    return ReadNumber<std::int64_t>(stream, std::endian::little);
}
float ReadFloat(InputStream& stream) {
    return ReadNumber<float>(stream);
}
double ReadDouble(InputStream& stream) {
    return ReadNumber<double>(stream);
}
// The value is stored as an int in ten-thousandths: 12345 reads as 1.2345.
float ReadFloat_iOS_OLD(InputStream& stream) {
    return static_cast<float>(ReadInt(stream)) / OLD_FLOAT_SCALE;
}

Bytes Read(InputStream& stream, int size) {
    if (size == NULL_LENGTH) return nullptr;
    // The full block is allocated at once only if the stream reports that many bytes. Otherwise it
    // is collected in chunks, so a damaged length ends in EOFException and not in a huge
    // allocation.
    if (CheckSize(size) <= stream.Available()) return Read(stream, Bytes(size), size);

    Bytes data = ReadAtMost(stream, size);
    if (data.Length() < size) ThrowShortRead(size, data.Length());
    return data;
}

// Fills the first bytes of the caller's own array and returns that array; NULL_LENGTH leaves it
// untouched.
Bytes Read(InputStream& stream, const Bytes& buf, int size) {
    if (size == NULL_LENGTH) return nullptr;
    ReadFully(stream, buf.Span(0, size));
    return buf;
}

Bytes Read(InputStream& stream, bool withLength) {
    return withLength ? Read(stream, ReadInt(stream)) : ReadAtMost(stream, std::numeric_limits<int>::max());
}

void Write(OutputStream& os, const Bytes& data, bool withLength) {
    if (withLength) {
        // Null is the length alone, while an empty array writes 0, so Read can tell the two apart.
        WriteInt(os, data.IsNull() ? NULL_LENGTH : data.Length());
        if (data.IsNull()) return;
    }
    os.Write(data);
}

void WriteString(OutputStream& os, const String& text) {
    if (Config::SAVEDATA_LOCALIZE) WriteTranslate(text);
    // The text is written as it stands; ReadString applies the translation when it is read back.
    Write(os, text.IsNull() ? nullptr : StringEx::GetBytes(text), true);
}

String ReadString(InputStream& stream) {
    const Bytes bytes = Read(stream, true);
    if (bytes.IsNull()) return nullptr;
    const String text = StringUtil::GetString(bytes);
    return Config::SAVEDATA_LOCALIZE ? ReadTranslate(text) : text;
}

}  // namespace brix::StreamUtil

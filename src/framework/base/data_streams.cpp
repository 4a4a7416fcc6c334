#include "framework/base/data_streams.h"

#include <algorithm>
#include <array>
#include <bit>

#include "framework/base/base_hooks.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"

namespace brix {
namespace {

constexpr int kMaxUtfBytes = 0xFFFF;

}  // namespace

int DataInputStream::ReadIntLE() {
    return static_cast<int>(__builtin_bswap32(ReadInt()));
}

float DataInputStream::ReadFloat() {
    return std::bit_cast<float>(ReadInt());
}

double DataInputStream::ReadDouble() {
    return std::bit_cast<double>(ReadLong());
}

String DataInputStream::ReadUTF() {
    const Bytes utf8(ReadUnsignedShort());
    ReadFully(utf8);
    return BaseHooks::onReadText(JString::New(utf8, 0, utf8.Length()));
}

void DataInputStream::ReadFully(std::span<std::uint8_t> buffer) {
    while (!buffer.empty()) {
        const int count = source_.Read(buffer);
        if (count < 0) throw EOFException("Unable to read beyond the end of the stream.");
        buffer = buffer.subspan(count);
    }
}

int DataInputStream::ReadSome(std::span<std::uint8_t> buffer) {
    return std::max(source_.Read(buffer), 0);
}

std::uint64_t DataInputStream::ReadBigEndian(int byteCount) {
    std::array<std::uint8_t, 8> storage;
    const auto bytes = std::span(storage).first(byteCount);
    ReadFully(bytes);
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

void DataOutputStream::WriteFloat(float value) {
    WriteInt(std::bit_cast<int>(value));
}

void DataOutputStream::WriteDouble(double value) {
    WriteLong(std::bit_cast<std::int64_t>(value));
}

void DataOutputStream::WriteUTF(const String& text) {
    const Bytes utf8 = StringEx::GetBytes(text);
    if (utf8.Length() > kMaxUtfBytes) throw IOException(Concat("A text of ", utf8.Length(), " bytes is too long."));
    BaseHooks::onWriteText(text);
    WriteUnsignedShort(utf8.Length());
    Write(utf8);
}

void DataOutputStream::WriteBigEndian(std::int64_t value, int byteCount) {
    std::array<std::uint8_t, 8> bytes;
    for (int i = byteCount - 1; i >= 0; --i, value >>= 8) bytes[i] = static_cast<std::uint8_t>(value);
    WriteRun(std::span(bytes).first(byteCount));
}

}  // namespace brix

// Streams of big-endian primitives over another stream, which must outlive them and which Close closes.
#pragma once

#include "framework/base/streams.h"

namespace brix {

// Every read throws EOFException if the stream ends inside the value.
class DataInputStream final : public InputStream {
public:
    explicit DataInputStream(InputStream& source) : source_(source) {}

    bool ReadBoolean() { return ReadUnsignedByte() != 0; }
    std::int8_t ReadByte() { return static_cast<std::int8_t>(ReadBigEndian(1)); }
    int ReadUnsignedByte() { return static_cast<int>(ReadBigEndian(1)); }
    char16_t ReadChar() { return static_cast<char16_t>(ReadBigEndian(2)); }
    std::int16_t ReadShort() { return static_cast<std::int16_t>(ReadBigEndian(2)); }
    int ReadUnsignedShort() { return static_cast<int>(ReadBigEndian(2)); }
    int ReadInt() { return static_cast<int>(ReadBigEndian(4)); }
    int ReadIntLE();
    std::int64_t ReadLong() { return static_cast<std::int64_t>(ReadBigEndian(8)); }
    float ReadFloat();
    double ReadDouble();
    // A 16-bit byte count, then standard UTF-8.
    String ReadUTF();
    void ReadFully(std::span<std::uint8_t> buffer);
    void ReadFully(const Bytes& buffer) { ReadFully(buffer.Span()); }
    void ReadFully(const Bytes& buffer, int offset, int length) { ReadFully(buffer.Span(offset, length)); }
    int SkipBytes(int count) { return static_cast<int>(Skip(count)); }

    int Available() override { return source_.Available(); }
    std::int64_t Skip(std::int64_t count) override { return source_.Skip(count); }
    bool MarkSupported() const override { return source_.MarkSupported(); }
    void Mark(int readLimit = 0) override { source_.Mark(readLimit); }
    void Reset() override { source_.Reset(); }
    std::int64_t Position() const override { return source_.Position(); }
    void SetPosition(std::int64_t position) override { source_.SetPosition(position); }
    void Close() override { source_.Close(); }

private:
    int NextByte() override { return source_.Read(); }
    int ReadSome(std::span<std::uint8_t> buffer) override;
    std::uint64_t ReadBigEndian(int byteCount);

    InputStream& source_;
};

// The narrow writes take the low bits of their value.
class DataOutputStream final : public OutputStream {
public:
    explicit DataOutputStream(OutputStream& sink) : sink_(sink) {}

    void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
    void WriteByte(int value) { WriteBigEndian(value, 1); }
    void WriteChar(int value) { WriteBigEndian(value, 2); }
    void WriteShort(int value) { WriteBigEndian(value, 2); }
    void WriteUnsignedShort(int value) { WriteBigEndian(value, 2); }
    void WriteInt(int value) { WriteBigEndian(value, 4); }
    void WriteLong(std::int64_t value) { WriteBigEndian(value, 8); }
    void WriteFloat(float value);
    void WriteDouble(double value);
    // Throws, writing nothing, if the text takes more than 65,535 bytes.
    void WriteUTF(const String& text);

    void Flush() override { sink_.Flush(); }
    void Close() override { sink_.Close(); }

private:
    void WriteRun(std::span<const std::uint8_t> bytes) override { sink_.Write(bytes); }
    void WriteBigEndian(std::int64_t value, int byteCount);

    OutputStream& sink_;
};

}  // namespace brix

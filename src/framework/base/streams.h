// Byte streams in the manner of Java's, and the two that read and write memory.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix {

// A subclass overrides NextByte, and ReadSome if it can do better than byte by byte.
class InputStream {
public:
    InputStream() = default;
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;
    virtual ~InputStream() = default;

    // One byte, 0 to 255, or -1 at the end.
    int Read() { return NextByte(); }
    // The number of bytes read, or -1 if there were none.
    int Read(std::span<std::uint8_t> buffer);
    int Read(const Bytes& buffer) { return Read(buffer.Span()); }
    int Read(const Bytes& buffer, int offset, int length) { return Read(buffer.Span(offset, length)); }

    // The bytes known to be left; 0 if the stream cannot tell.
    virtual int Available() { return 0; }
    // Answers the number of bytes really skipped.
    virtual std::int64_t Skip(std::int64_t count);

    virtual bool MarkSupported() const { return false; }
    virtual void Mark(int readLimit = 0);
    virtual void Reset();
    virtual std::int64_t Position() const;
    virtual void SetPosition(std::int64_t position);

    virtual void Close() {}
    void Dispose() { Close(); }

    // The data version of the innermost versioned block being read, or 0 outside any.
    int Version() const { return versionStack_.empty() ? 0 : versionStack_.back(); }
    void PushVersion(int version) { versionStack_.push_back(version); }
    void PopVersion();

protected:
    virtual int NextByte() = 0;
    // The number of bytes read; 0 at the end.
    virtual int ReadSome(std::span<std::uint8_t> buffer);

private:
    std::int64_t mark_ = 0;
    std::vector<int> versionStack_;
};

class OutputStream {
public:
    OutputStream() = default;
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;
    virtual ~OutputStream() = default;

    // The low eight bits.
    void Write(int byte);
    void Write(std::span<const std::uint8_t> bytes) { WriteRun(bytes); }
    void Write(const Bytes& bytes) { WriteRun(bytes.Span()); }
    void Write(const Bytes& bytes, int offset, int length) { WriteRun(bytes.Span(offset, length)); }

    virtual void Flush() {}
    virtual void Close() {}
    void Dispose() { Close(); }

protected:
    virtual void WriteRun(std::span<const std::uint8_t> bytes) = 0;
};

// Reads an array, or a run of it, in place.
class ByteArrayInputStream : public InputStream {
public:
    explicit ByteArrayInputStream(const Bytes& data) : ByteArrayInputStream(data, 0, data.Length()) {}
    ByteArrayInputStream(const Bytes& data, int offset, int length) : data_(data), run_(data.Span(offset, length)) {}

    int Available() override { return static_cast<int>(run_.size() - position_); }
    std::int64_t Skip(std::int64_t count) override;
    bool MarkSupported() const override { return true; }
    std::int64_t Position() const override { return static_cast<std::int64_t>(position_); }
    void SetPosition(std::int64_t position) override;

private:
    int NextByte() override { return position_ < run_.size() ? run_[position_++] : -1; }
    int ReadSome(std::span<std::uint8_t> buffer) override;

    Bytes data_;
    std::span<const std::uint8_t> run_;
    std::size_t position_ = 0;
};

// Collects what is written; the bytes stay available after Close.
class ByteArrayOutputStream : public OutputStream {
public:
    ByteArrayOutputStream() = default;
    explicit ByteArrayOutputStream(int bufferSize) { bytes_.reserve(CheckSize(bufferSize)); }

    int Size() const { return static_cast<int>(bytes_.size()); }
    Bytes ToByteArray() const;
    // The bytes read as UTF-8.
    String ToString() const;
    void Reset() { bytes_.clear(); }

private:
    void WriteRun(std::span<const std::uint8_t> bytes) override;

    std::vector<std::uint8_t> bytes_;
};

}  // namespace brix

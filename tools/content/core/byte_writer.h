// Builds the big-endian records that the game's binary formats are made of.
#pragma once

#include <string>
#include <string_view>

namespace brix::content {

class ByteWriter {
public:
    void Int8(int value) { bytes_ += static_cast<char>(value); }
    void Int16(int value) {
        Int8(value >> 8);
        Int8(value);
    }
    void Int32(int value) {
        Int16(value >> 16);
        Int16(value);
    }
    void Append(std::string_view bytes) { bytes_ += bytes; }
    // A 32-bit length, then the bytes.
    void Block(std::string_view bytes) {
        Int32(static_cast<int>(bytes.size()));
        Append(bytes);
    }

    int Size() const { return static_cast<int>(bytes_.size()); }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace brix::content

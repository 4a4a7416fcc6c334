// Byte arrays written and compared as hexadecimal or plain text, so that a failure shows the bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/base/array.h"

namespace brix::test {

inline Bytes BytesOf(std::string_view text) {
    return Bytes::From(text);
}

inline std::string TextOf(const Bytes& bytes) {
    return bytes ? std::string(AsChars(bytes.Span())) : "(null)";
}

// Blanks are ignored.
inline Bytes FromHex(std::string hex) {
    std::erase(hex, ' ');
    Bytes bytes(static_cast<int>(hex.size() / 2));
    for (int i = 0; i < bytes.Length(); ++i)
        bytes[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return bytes;
}

inline std::string ToHex(const Bytes& bytes) {
    if (bytes.IsNull()) return "(null)";
    std::string hex;
    for (const std::uint8_t byte : bytes) hex.append({"0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 15]});
    return hex;
}

// The same digits without their blanks, to compare with ToHex.
inline std::string Hex(const std::string& spaced) {
    return ToHex(FromHex(spaced));
}

template <class T>
std::vector<T> ElementsOf(const Array<T>& array) {
    return std::vector<T>(array.begin(), array.end());
}

}  // namespace brix::test

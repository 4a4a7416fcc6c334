/*
 * Moves bits between bytes and six-bit digits through one integer that serves as a queue: new bits
 * enter at the low end, and the oldest are taken from the top. Both Decode overloads share
 * DecodeDigits, and encoding a text goes through the encoding of its bytes.
 */
#include "framework/io/base64.h"

#include <string>

#include "framework/base/streams.h"
#include "framework/base/string_ex.h"

namespace brix::Base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int DIGIT_BITS = 6;
constexpr int BYTE_BITS = 8;
constexpr int GROUP_DIGITS = 4;

Bytes DecodeDigits(std::string digits) {
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Checked while the padding is still there, as it counts towards the groups of four.
    if (digits.size() % GROUP_DIGITS != 0) return nullptr;
    // At most two padding signs are dropped. A third is not in the alphabet and makes the result
    // null.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    ByteArrayOutputStream bytes;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const char digit : digits) {
        const std::size_t value = ALPHABET.find(digit);
        if (value == std::string_view::npos) return nullptr;
        pending = pending << DIGIT_BITS | static_cast<unsigned>(value);
        pendingBits += DIGIT_BITS;
        if (pendingBits >= BYTE_BITS) {
            pendingBits -= BYTE_BITS;
            bytes.Write(static_cast<int>(pending >> pendingBits));
        }
    }
    return bytes.ToByteArray();
}

}  // namespace

String Encode(const Bytes& bytes) {
    std::string text;
    unsigned pending = 0;
    int pendingBits = 0;
    for (const std::uint8_t byte : bytes) {
        pending = pending << BYTE_BITS | byte;
        pendingBits += BYTE_BITS;
        while (pendingBits >= DIGIT_BITS) {
            pendingBits -= DIGIT_BITS;
            text += ALPHABET[(pending >> pendingBits) % ALPHABET.size()];
        }
    }
    // Fills the last digit up with zero bits. The byte 0x4D gives 19 for its upper six bits, and
    // the remaining 01 becomes 010000, or 16, so the text is "TQ==".
    if (pendingBits > 0) text += ALPHABET[(pending << (DIGIT_BITS - pendingBits)) % ALPHABET.size()];
    while (text.size() % GROUP_DIGITS != 0) text += '=';
    return text;
}

String Encode(const String& text) {
    return Encode(StringEx::GetBytes(text));
}

Bytes Decode(const String& text) {
    return text.IsNull() ? nullptr : DecodeDigits(text.ToUtf8());
}

Bytes Decode(const Bytes& bytes) {
    return DecodeDigits(std::string(AsChars(bytes.Span())));
}

}  // namespace brix::Base64

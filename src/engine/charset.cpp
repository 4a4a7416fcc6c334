/*
 * Converts text between UTF-8, UTF-16 and the charsets that iconv knows. UTF-8 and UTF-16 are read
 * and written here, one character at a time, and the functions built on that differ in what a
 * broken piece becomes: a replacement character, a kept byte or a percent escape. Other charsets
 * go through a Converter, with UTF-16 on one side as raw bytes. DecodeCharset and EncodeCharset
 * give nothing only when iconv cannot open the charset.
 */
#include "engine/charset.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace brix::engine {
namespace {

constexpr char32_t kInvalid = 0xFFFFFFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
// The byte order is named so that iconv writes no byte order mark and a little-endian machine can
// copy the bytes to and from char16_t as they are.
constexpr const char* kNativeUtf16 = "UTF-16LE";
// Where a byte of a path that is not UTF-8 is kept, as the unit kKeptByte + byte, from U+DC80 to U+DCFF.
constexpr char16_t kKeptByte = 0xDC00;

// Reads one character and moves `at` past it, or past the longest prefix of a broken sequence.
char32_t NextUtf8(std::string_view bytes, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(bytes[at++]);
    if (lead < 0x80) return lead;
    // 80 to BF only continue a character, C0 and C1 would only lead overlong forms, and F5 and up
    // would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kInvalid;

    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The second byte's range rules out overlong forms, surrogates and anything past U+10FFFF.
    unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // E3 81 82 has two trailing bytes: the mask 0x0F leaves 3, then 3 << 6 | 1 is 0xC1, and 0xC1
    // << 6 | 2 is U+3042.
    char32_t code = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i, ++at, low = 0x80, high = 0xBF) {
        if (at == bytes.size()) return kInvalid;
        const auto byte = static_cast<unsigned char>(bytes[at]);
        // The offending byte is not consumed: E3 81 41 is one broken sequence and then the letter
        // A.
        if (byte < low || byte > high) return kInvalid;
        code = code << 6 | (byte & 0x3F);
    }
    return code;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
        return;
    }
    const int trailing = code < 0x800 ? 1 : code < kFirstSupplementary ? 2 : 3;
    // The shift leaves the lead's marker in the low byte, C0, E0 or F0 for one, two or three
    // trailing bytes, and the cast drops the rest. U+00E9 becomes C3 A9.
    out += static_cast<char>(0xFF80 >> trailing | code >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) out += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

void AppendUtf16(std::u16string& out, char32_t code) {
    if (code < kFirstSupplementary) {
        out += static_cast<char16_t>(code);
    } else {
        // U+1F600 less 0x10000 is 0xF600, whose upper bits give D83D. The subtraction leaves the
        // lowest ten bits alone, so the second unit, DE00, takes them from the code itself.
        out += static_cast<char16_t>(0xD800 | (code - kFirstSupplementary) >> 10);
        out += static_cast<char16_t>(0xDC00 | (code & 0x3FF));
    }
}

// UTF-8, with each unpaired surrogate handed to `unpaired`.
template <class Unpaired>
std::string ToBytes(std::u16string_view units, Unpaired unpaired) {
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            AppendUtf8(out, kFirstSupplementary + ((unit & 0x3FF) << 10 | (units[++i] & 0x3FF)));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            unpaired(out, unit);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

class Converter {
public:
    Converter(const char* from, const char* to) : handle_(iconv_open(to, from)) {}
    ~Converter() {
        if (IsOpen()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return reinterpret_cast<std::intptr_t>(handle_) != -1; }

    // Puts `substitute` in the place of every `unitSize` bytes that cannot be converted.
    std::string Convert(std::string_view input, std::size_t unitSize, std::string_view substitute) {
        std::string output;
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        while (inLeft > 0) {
            std::array<char, 256> chunk;
            char* out = chunk.data();
            std::size_t outLeft = chunk.size();
            // E2BIG only means that the chunk is full, and the loop goes on with the rest. After a
            // sequence that is invalid or cut short, `in` stands at its first byte.
            const bool stuck = iconv(handle_, &in, &inLeft, &out, &outLeft) == std::size_t(-1) && errno != E2BIG;
            output.append(chunk.data(), out);
            if (stuck) {
                // At least one byte must go, or the loop would never end, so unitSize cannot be 0.
                // The input may end inside a unit.
                const std::size_t skipped = std::min(unitSize, inLeft);
                in += skipped;
                inLeft -= skipped;
                output += substitute;
            }
        }
        return output;
    }

private:
    iconv_t handle_;
};

// Walks UTF-8 text: each well-formed character goes to `onCharacter` with its bytes, which may refuse it; each byte of
// a broken sequence, or of a refused character, goes to `onByte`.
template <typename OnCharacter, typename OnByte>
void WalkUtf8(std::string_view bytes, OnCharacter onCharacter, OnByte onByte) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t start = at;
        const char32_t code = NextUtf8(bytes, at);
        const std::string_view whole = bytes.substr(start, at - start);
        if (code != kInvalid && onCharacter(code, whole)) continue;
        for (const char byte : whole) onByte(static_cast<unsigned char>(byte));
    }
}

std::u16string AsUnits(const std::string& bytes) {
    std::u16string units(bytes.size() / sizeof(char16_t), u'\0');
    std::memcpy(units.data(), bytes.data(), units.size() * sizeof(char16_t));
    return units;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const char32_t code = NextUtf8(utf8, at);
        AppendUtf16(out, code == kInvalid ? kReplacementCharacter : code);
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    return ToBytes(utf16, [](std::string& out, char16_t /*unpaired*/) { AppendUtf8(out, kReplacementCharacter); });
}

std::u16string PathToUtf16(std::string_view path) {
    std::u16string out;
    out.reserve(path.size());
    // Only bytes from 0x80 up can be part of a broken sequence, and well-formed UTF-8 yields no
    // lone surrogates, so Utf16ToPath gives the very same bytes back: FF becomes U+DCFF and then
    // FF.
    WalkUtf8(
        path,
        [&](char32_t code, std::string_view) {
            AppendUtf16(out, code);
            return true;
        },
        [&](unsigned char byte) { out += static_cast<char16_t>(kKeptByte | byte); });
    return out;
}

std::string Utf16ToPath(std::u16string_view units) {
    return ToBytes(units, [](std::string& out, char16_t unpaired) {
        if ((unpaired & 0xFF80) == (kKeptByte | 0x80)) {
            out += static_cast<char>(unpaired & 0xFF);
        } else {
            AppendUtf8(out, kReplacementCharacter);
        }
    });
}

std::string ShowableText(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    WalkUtf8(
        bytes,
        [&](char32_t code, std::string_view whole) {
            // A refused character is escaped byte by byte, so a newline shows as %0A. A percent
            // sign in the text stays as it is, so the result cannot be read back for certain.
            if (code < 0x20 || code == 0x7F) return false;
            out.append(whole);
            return true;
        },
        [&](unsigned char byte) {
            constexpr std::string_view DIGITS = "0123456789ABCDEF";
            out.append(1, '%').append(1, DIGITS[byte >> 4]).append(1, DIGITS[byte & 0xF]);
        });
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        if (NextUtf8(bytes, at) == kInvalid) return false;
    }
    return true;
}

std::optional<std::u16string> DecodeCharset(std::string_view bytes, const std::string& charset) {
    Converter converter(charset.c_str(), kNativeUtf16);
    if (!converter.IsOpen()) return std::nullopt;
    // The substitute is a question mark in UTF-16LE; its length is given because a plain literal
    // would end at the zero byte.
    return AsUnits(converter.Convert(bytes, 1, std::string_view("?\0", 2)));
}

std::optional<std::string> EncodeCharset(std::u16string_view text, const std::string& charset) {
    Converter converter(kNativeUtf16, charset.c_str());
    if (!converter.IsOpen()) return std::nullopt;
    const std::string_view bytes(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
    // Skipping goes by units, so a surrogate pair that the charset lacks turns into two question
    // marks.
    return converter.Convert(bytes, sizeof(char16_t), "?");
}

char16_t Cp932ToUnicode(std::uint16_t code) {
    if (code < 0x80) return code;
    if (code == 0x80) return 0;
    // Two bytes are one code only after a lead byte; iconv would answer the first of two separate characters.
    const int lead = code >> 8;
    if (code > 0xFF && !(lead >= 0x81 && lead <= 0x9F) && !(lead >= 0xE0 && lead <= 0xFC)) return 0;

    // Kept for each thread, as two threads must not use one descriptor at once, and opening one
    // for every code would be slow.
    thread_local Converter converter("CP932", kNativeUtf16);
    std::string bytes;
    if (code > 0xFF) bytes += static_cast<char>(code >> 8);
    bytes += static_cast<char>(code);
    // Skipping the whole input with no substitute leaves a failure empty, so a lead byte alone,
    // such as 0x81, gives 0. 0x82A0 gives U+3042.
    const std::u16string units = AsUnits(converter.Convert(bytes, bytes.size(), {}));
    if (units.size() != 1) return 0;
    const bool privateUse = units[0] >= 0xE000 && units[0] <= 0xF8FF;
    return privateUse ? 0 : units[0];
}

}  // namespace brix::engine

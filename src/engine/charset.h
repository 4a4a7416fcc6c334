// Conversions between UTF-16 and byte encodings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brix::engine {

constexpr char16_t kReplacementCharacter = 0xFFFD;

constexpr bool IsHighSurrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xD800;
}
constexpr bool IsLowSurrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

// Cuts the first character, of one unit or a surrogate pair, off a text that is not empty.
constexpr char32_t TakeCodePoint(std::u16string_view& text) {
    const bool pair = text.size() > 1 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]);
    const char32_t character = pair ? 0x10000 + ((text[0] & 0x3FF) << 10) + (text[1] & 0x3FF) : text[0];
    text.remove_prefix(pair ? 2 : 1);
    return character;
}

// A half-width character (printable ASCII or half-width katakana) counts one towards a name's length, any other two.
// A character written in two units, as some kanji of names are (𠮷), is one wide letter and takes two places, not two
// for each unit: else four such letters would be refused as more than seven full-width ones.
constexpr bool IsHalfWidth(char16_t unit) {
    return (unit >= u' ' && unit <= u'~') || (unit >= u'\uFF61' && unit <= u'\uFF9F');
}
constexpr std::size_t HalfWidthLength(std::u16string_view text) {
    std::size_t length = 0;
    while (!text.empty()) {
        length += IsHalfWidth(text[0]) ? 1 : 2;
        TakeCodePoint(text);
    }
    return length;
}

// Each invalid sequence, and each unpaired surrogate, becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
bool IsValidUtf8(std::string_view bytes);

// A path of the system need not be UTF-8. Each byte that is not part of a valid sequence becomes the unpaired unit
// U+DC00 + byte, which no valid sequence gives, so that Utf16ToPath gives back the very bytes.
std::u16string PathToUtf16(std::string_view path);
std::string Utf16ToPath(std::u16string_view units);
// A path, or a line of text that holds one, as text to show on one line: each byte that is not part of a valid UTF-8
// sequence, and each control character, such as a line break or a tab in a folder's name, is written "%NN" in
// hexadecimal. Not with a backslash, which the game's texts show as a yen sign. A "%" stays as it is: the text is for
// the player to read, and nothing reads a path back from it.
std::string ShowableText(std::string_view bytes);

// Any encoding that iconv knows; nothing if it does not know the name. What cannot be converted becomes "?".
std::optional<std::u16string> DecodeCharset(std::string_view bytes, const std::string& charset);
std::optional<std::string> EncodeCharset(std::u16string_view text, const std::string& charset);

// The character of a one- or two-byte code of code page 932, or 0 if it has none outside the private-use area.
char16_t Cp932ToUnicode(std::uint16_t code);

}  // namespace brix::engine

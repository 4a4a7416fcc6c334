/*
 * Percent-codes text in a chosen encoding and reverses it. Both directions step by whole
 * characters through CharacterAt, so that a surrogate pair reaches the encoder in one piece.
 */
#include "framework/base/url_encoder.h"

#include "engine/charset.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/streams.h"
#include "framework/base/string_ex.h"

namespace brix {
namespace {

constexpr std::u16string_view kUnescaped = u"*-._";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr int kEscapeLength = 3;

// One unit, or the two of a surrogate pair.
String CharacterAt(const String& text, int index) {
    const bool pair =
        engine::IsHighSurrogate(text[index]) && index + 1 < text.Length() && engine::IsLowSurrogate(text[index + 1]);
    return text.Substring(index, pair ? 2 : 1);
}

}  // namespace

String URLEncoder::Encode(const String& text, const String& encoding) {
    StringBuilder result;
    for (int i = 0; i < text.Length();) {
        const String character = CharacterAt(text, i);
        i += character.Length();
        if (character[0] == u' ') {
            result.Append('+');
        } else if (kUnescaped.find(character[0]) != kUnescaped.npos) {
            result.Append(character);
        } else {
            // One escape per byte, not per character: "あ" in UTF-8 becomes "%E3%81%82".
            for (const std::uint8_t byte : StringEx::GetBytes(character, encoding)) {
                result.Append('%').Append(kHexDigits[byte >> 4]).Append(kHexDigits[byte & 0xF]);
            }
        }
    }
    return result.ToString();
}

String URLDecoder::Decode(const String& text, const String& encoding) {
    // Only literal plus signs become spaces; a "%2B" is decoded later and stays a plus. The length
    // does not change, so one index serves both strings.
    const String spaced = text.Replace(u'+', u' ');
    // Decoded only at the end, because one character may be spread over several escapes.
    ByteArrayOutputStream bytes;
    for (int i = 0; i < text.Length();) {
        if (text[i] == u'%') {
            bytes.Write(JByte::ParseByte(text.Substring(i + 1, kEscapeLength - 1).Trim(), 16));
            i += kEscapeLength;
        } else {
            const String character = CharacterAt(spaced, i);
            // Unescaped characters are put into the same encoding, so that the collected bytes can
            // be decoded together.
            bytes.Write(StringEx::GetBytes(character, encoding));
            i += character.Length();
        }
    }
    return JString::New(bytes.ToByteArray(), 0, bytes.Size(), encoding);
}

}  // namespace brix

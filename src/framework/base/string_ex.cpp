/*
 * Compares strings and encodes them into bytes, working on the UTF-16 units of String. The
 * two-argument GetBytes chooses its route by the encoding's name, in any letter case.
 */
#include "framework/base/string_ex.h"

#include <algorithm>

#include "engine/charset.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_character.h"
#include "framework/base/j_string.h"

namespace brix::StringEx {

bool StartsWith(const String& text, const String& prefix, int offset) {
    if (prefix.IsEmpty()) return true;
    // Only a non-empty prefix gets here, and it cannot match at or past the end; a negative offset
    // goes on to CheckIndex.
    if (offset >= text.Length()) return false;
    return text.View().substr(CheckIndex(offset, text.Length())).starts_with(prefix.View());
}

bool EqualsIgnoreCase(const String& a, const String& b) {
    if (a.IsNull() || b.IsNull()) return a == b;
    return std::ranges::equal(a, b, {}, JCharacter::ToUpperCase, JCharacter::ToUpperCase);
}

Bytes GetBytes(const String& text) {
    return Bytes::From(engine::Utf16ToUtf8(text.View()));
}

Bytes GetBytes(const String& text, const String& encoding) {
    if (EqualsIgnoreCase(encoding, JString::kUtf8)) return GetBytes(text);
    // Names other than these two go to the engine as given; if it returns no bytes, the throw
    // below follows.
    const std::string charset = EqualsIgnoreCase(encoding, JString::kShiftJis) ? "CP932" : encoding.ToUtf8();
    if (const auto bytes = engine::EncodeCharset(text.View(), charset)) return Bytes::From(*bytes);
    throw ArgumentException(Concat("Unknown encoding: ", encoding));
}

}  // namespace brix::StringEx

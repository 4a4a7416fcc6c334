// The methods of Java's String, as free functions.
#pragma once

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::StringEx {

inline char16_t CharAt(const String& text, int index) {
    return text[index];
}
inline int Length(const String& text) {
    return text.Length();
}

// From `begin` up to, but not including, `end`.
inline String SubstringJ(const String& text, int begin, int end) {
    return text.Substring(begin, end - begin);
}
inline String SubstringJ(const String& text, int begin) {
    return text.Substring(begin);
}

inline int IndexOf(const String& text, char16_t unit, int from = 0) {
    return text.IndexOf(unit, from);
}
inline int LastIndexOf(const String& text, char16_t unit) {
    return text.LastIndexOf(unit);
}
inline int LastIndexOf(const String& text, char16_t unit, int from) {
    return text.LastIndexOf(unit, from);
}

// An empty prefix matches at any offset, even past the end.
bool StartsWith(const String& text, const String& prefix, int offset);
// Two nulls are equal.
bool EqualsIgnoreCase(const String& a, const String& b);

inline String ToLowerCase(const String& text) {
    return text.ToLower();
}
inline String ToUpperCase(const String& text) {
    return text.ToUpper();
}

// UTF-8, without a byte-order mark.
Bytes GetBytes(const String& text);
Bytes GetBytes(const String& text, const String& encoding);

}  // namespace brix::StringEx

// Makes strings from bytes and from values, as Java's String constructors and valueOf do.
#pragma once

#include <type_traits>

#include "framework/base/array.h"
#include "framework/base/object.h"
#include "framework/base/string.h"

namespace brix::JString {

inline constexpr const char* kUtf8 = "UTF-8";
inline constexpr const char* kShiftJis = "Shift_JIS";

inline String New() {
    return String::Empty();
}
inline String New(const String& value) {
    return value;
}
// A leading UTF-8 byte-order mark is skipped, except in Shift_JIS.
String New(const Bytes& bytes, const String& encoding = kUtf8);
String New(const Bytes& bytes, int offset, int length, const String& encoding = kUtf8);

// An unmapped code gives U+0000; a run that ends in a lead byte throws.
String GetSJIS(const Bytes& bytes, int offset, int length);
char16_t GetUnicode(int shiftJisCode);

template <class T>
requires std::is_arithmetic_v<T> String ValueOf(T value) {
    return Concat(value);
}
String ValueOf(const Array<char16_t>& units);
String ValueOf(const Array<char16_t>& units, int offset, int count);
// "null" for no object.
String ValueOf(const Ref<Object>& object);

}  // namespace brix::JString

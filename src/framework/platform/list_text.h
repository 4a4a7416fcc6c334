// The text in which a list of strings crosses to and from native code: "a","b\,c",,"d" holds a, b,c, null and d.
// The outermost level is joined by ',', the next by '&' and a third by '@'.
#pragma once

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::native::util::StringUtil {

// Null is written as nothing, and nothing reads as null.
String Escape(const String& element);
String Unescape(const String& piece);
// Cuts at each `separator` that no backslash escapes; the pieces stay escaped.
Array<String> Split(const String& text, char16_t separator);

String GetString(const Array<String>& list);
String GetString(const Array<Array<String>>& lists);
String GetString(const Array<Array<Array<String>>>& lists);

// A null text gives null, an empty one a single null element.
Array<String> GetStrArray(const String& text);
Array<Array<String>> GetStrArray2(const String& text);
Array<Array<Array<String>>> GetStrArray3(const String& text);

}  // namespace brix::native::util::StringUtil

// Percent-coding for request strings, and its inverse.
#pragma once

#include "framework/base/string.h"

namespace brix {

namespace URLEncoder {
// A space becomes "+" and "*-._" stay; everything else, letters and digits too, is percent-coded.
String Encode(const String& text, const String& encoding = "UTF-8");
}  // namespace URLEncoder

namespace URLDecoder {
// Throws if a "%" is not followed by a hexadecimal byte.
String Decode(const String& text, const String& encoding = "UTF-8");
}  // namespace URLDecoder

}  // namespace brix

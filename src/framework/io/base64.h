// Standard Base64 with padding and without line breaks.
#pragma once

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::Base64 {

String Encode(const Bytes& bytes);
// Encodes the text's UTF-8 bytes.
String Encode(const String& text);
// Null when the text is not valid Base64.
Bytes Decode(const String& text);
Bytes Decode(const Bytes& bytes);

}  // namespace brix::Base64

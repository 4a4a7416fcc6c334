// The MD5 digest that the maker's servers expect with a request.
#pragma once

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::MD5 {

// 32 lower-case hexadecimal digits.
String GetValue(const Bytes& buf);

}  // namespace brix::MD5

#include "framework/io/encode_util.h"

#include <algorithm>

namespace brix::EncodeUtil {

Bytes ConvertEndian(const Bytes& data, int length) {
    Bytes result = data.Length() == length ? data : data.Slice(0, length);
    std::reverse(result.begin(), result.end());
    return result;
}

}  // namespace brix::EncodeUtil

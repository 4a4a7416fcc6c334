// Durations as text.
#pragma once

#include <cstdint>

#include "framework/base/string.h"

namespace brix::TimeUtil {

// "1d 02:03:04", "2:03:04", "3:04" or "04". The flags keep hours or minutes that are 0.
String GetTimeDigital(std::int64_t millis, bool hour, bool minute);

}  // namespace brix::TimeUtil

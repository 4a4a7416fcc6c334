#include "framework/platform/time_util.h"

#include <algorithm>

namespace brix::TimeUtil {

namespace {

String TwoDigits(std::int64_t value) {
    return Concat(value).PadLeft(2, u'0');
}

}  // namespace

String GetTimeDigital(std::int64_t millis, bool hour, bool minute) {
    const std::int64_t total = std::max<std::int64_t>(millis, 0) / 1000;
    const std::int64_t days = total / 86400;
    const std::int64_t hours = total / 3600 % 24;
    const std::int64_t minutes = total / 60 % 60;
    const String seconds = TwoDigits(total % 60);

    if (days > 0) return Concat(days, "d ", TwoDigits(hours), ":", TwoDigits(minutes), ":", seconds);
    if (hours > 0 || hour) return Concat(hours, ":", TwoDigits(minutes), ":", seconds);
    return minutes > 0 || minute ? Concat(minutes, ":", seconds) : seconds;
}

}  // namespace brix::TimeUtil

// The machine's time zone, and zone offsets from the tz database.
#pragma once

#include <optional>
#include <string>

namespace brix::engine {

// An id such as "Asia/Tokyo", from TZ or the system's setting; "UTC" if neither names one.
std::string LocalTimeZoneId();

// Seconds east of UTC outside daylight-saving time; nothing for an id that the database lacks.
std::optional<int> StandardUtcOffsetSeconds(const std::string& zoneId);

}  // namespace brix::engine

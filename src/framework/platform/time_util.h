// The trusted time with an offset, and durations as text. Times and durations are in milliseconds; a negative one
// counts as 0. Usable on any thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "framework/base/j_calendar.h"
#include "framework/base/string.h"
#include "framework/platform/calendar.h"
#include "framework/platform/time_elements.h"

namespace brix::TimeUtil {

inline std::atomic<std::int64_t> TimeOffset = 0;

JTimeZone GetTimeZone();
void SetTimeZone(const JTimeZone& zone);

std::int64_t GetTimeMillis();
// For measurements: the time since the first call, at high resolution.
float GetTimeMillisF();

// The two largest units in words, or "1d 02:03:04" and "02:03:04".
String GetTimeText(std::int64_t time, bool digital = false);
// "1d 02:03:04", "2:03:04", "3:04" or "04". The flags keep hours or minutes that are 0.
String GetTimeDigital(std::int64_t time, bool hour, bool minute);
// At most `unitMax` units, the last rounded up. `fig` keeps the later ones, two digits wide, even when they are 0.
String GetTimeTextUnit(std::int64_t time, bool useDay, int unitMax, bool fig = false, char16_t fill = u'0');
TimeElements GetTimeElements(std::int64_t time);

Calendar GetCalendar(std::int64_t time = GetTimeMillis());
// Months count from 1.
std::int64_t GetCalendarTime(int year, int month, int day, int hour, int minute, int second, int ms);

}  // namespace brix::TimeUtil

/*
 * Converts between calendar fields and milliseconds, with TimeUtil doing the arithmetic. Set goes
 * from fields to milliseconds and back to fields, so what it stores is normalised and the weekday
 * is derived afresh.
 */
#include "framework/platform/calendar.h"

#include "framework/platform/time_util.h"

namespace brix {

// JCalendar counts months from 0, hence the 1 added; subtracting SUNDAY makes Sunday 0.
Calendar::Calendar(const JCalendar& calendar)
    : year_(static_cast<std::int16_t>(calendar.Get(JCalendar::YEAR))),
      month_(static_cast<std::int8_t>(calendar.Get(JCalendar::MONTH) + 1)),
      day_(static_cast<std::int8_t>(calendar.Get(JCalendar::DAY_OF_MONTH))),
      hour_(static_cast<std::int8_t>(calendar.Get(JCalendar::HOUR_OF_DAY))),
      minute_(static_cast<std::int8_t>(calendar.Get(JCalendar::MINUTE))),
      second_(static_cast<std::int8_t>(calendar.Get(JCalendar::SECOND))),
      milisecond_(static_cast<std::int16_t>(calendar.Get(JCalendar::MILLISECOND))),
      deyOfWeek_(static_cast<std::int8_t>(calendar.Get(JCalendar::DAY_OF_WEEK) - JCalendar::SUNDAY)) {}

std::int64_t Calendar::GetTime() const {
    return TimeUtil::GetCalendarTime(year_, month_, day_, hour_, minute_, second_, milisecond_);
}

// Zones are fixed offsets, so the fields carry alike in all of them.
void Calendar::Set(int year, int month, int day, int hour, int minute, int second, int milisecond) {
    JCalendar calendar(TimeUtil::GetTimeZone());
    // Month 13 of 2023 comes back from here as January 2024. The zone must be the one GetTime
    // uses, or the fields would shift.
    calendar.SetTimeInMillis(TimeUtil::GetCalendarTime(year, month, day, hour, minute, second, milisecond));
    *this = Calendar(calendar);
}

}  // namespace brix

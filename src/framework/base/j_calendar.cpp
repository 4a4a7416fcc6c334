/*
 * Keeps a calendar as one UTC instant plus a zone and works out the fields on demand. Reading adds
 * the zone's offset and splits the local time with std::chrono. Setting a field reads its present
 * value, moves the local time by the difference and takes the offset off again. The result goes
 * through JDate::SetTime, which checks the range before it stores anything. A zone looks its
 * offset up once, when it is constructed.
 */
#include "framework/base/j_calendar.h"

#include <algorithm>
#include <chrono>

#include "framework/base/exceptions.h"
#include "framework/base/j_system.h"
#include "framework/base/java_plugin.h"
#include "framework/base/string_util.h"
#include "framework/base/table.h"

namespace brix {
namespace {

using namespace std::chrono;
using Instant = sys_time<milliseconds>;

constexpr year kFirstYear{1};
constexpr year kLastYear{9999};
constexpr int kHalfDayHours = 12;
constexpr int kMonthsInYear = 12;

[[noreturn]] void ThrowOutsideCalendar() {
    throw ArgumentOutOfRangeException("The date lies outside the years 1 to 9999.");
}

// Keeps the day of the month where the new month has it, else takes that month's last.
Instant AddMonths(Instant local, std::int64_t count) {
    // Rounding down rather than towards zero puts times before 1970 on the right day and keeps the
    // time of day non-negative.
    const sys_days day = floor<days>(local);
    const year_month_day date(day);
    // Bounds the count before the chrono arithmetic, whose year type has a small range. Whether
    // the resulting date is allowed is left to JDate::SetTime.
    if (std::abs(count) > static_cast<int>(kLastYear) * kMonthsInYear) ThrowOutsideCalendar();
    const year_month month = date.year() / date.month() + months(count);
    // One month after 31 January 2023 is 28 February, as the smaller of 31 and 28 is taken. The
    // time of day is added back unchanged.
    return sys_days(month / std::min(date.day(), (month / last).day())) + (local - day);
}

// Shifts by a difference, not to a value. The default covers the day of the month, of the year and
// of the week, since one step in each of them is one day. Set never brings an unknown field here,
// because Get throws on it first.
Instant Moved(Instant local, int field, std::int64_t count) {
    switch (field) {
        case JCalendar::YEAR: return AddMonths(local, count * kMonthsInYear);
        case JCalendar::MONTH: return AddMonths(local, count);
        case JCalendar::AM_PM: return local + hours(count * kHalfDayHours);
        case JCalendar::HOUR:
        case JCalendar::HOUR_OF_DAY: return local + hours(count);
        case JCalendar::MINUTE: return local + minutes(count);
        case JCalendar::SECOND: return local + seconds(count);
        case JCalendar::MILLISECOND: return local + milliseconds(count);
        default: return local + days(count);
    }
}

// The result is local wall-clock time dressed as a system time, so that chrono's UTC calendar
// functions yield the zone's own fields. It must lose the offset again before it is stored.
Instant LocalTime(const JCalendar& calendar) {
    return Instant(milliseconds(calendar.GetTimeInMillis() + calendar.GetTimeZone().UtcOffset()));
}

}  // namespace

JDate::JDate() : JDate(JSystem::CurrentTimeMillis()) {}

void JDate::SetTime(std::int64_t millis) {
    const Instant instant{milliseconds(millis)};
    // The upper bound is the first instant of year 10000 and is itself excluded, so the last
    // millisecond of 9999 still passes. The limits hold for UTC, not for local time.
    if (instant < sys_days(kFirstYear / 1 / 1) || instant >= sys_days((kLastYear + years(1)) / 1 / 1)) {
        ThrowOutsideCalendar();
    }
    millis_ = millis;
}

// The offset is looked up from id_, not from the moved-from parameter, which relies on id_ being
// declared before utcOffset_.
JTimeZone::JTimeZone(String id) : id_(std::move(id)), utcOffset_(JavaPlugin::GetUtcOffset(id_)) {
    const milliseconds offset(utcOffset_);
    // An offset must be a whole number of minutes and at most 14 hours either way.
    if (id_.IsNullOrEmpty() || offset % 1min != 0ms || abs(offset) > 14h) {
        throw ArgumentException(Concat("Not a usable time zone: ", id_));
    }
}

JTimeZone JTimeZone::GetDefault() {
    return JTimeZone(JavaPlugin::GetDefaultTimeZone());
}

// Only an ArgumentException becomes an empty result, after being reported; other exceptions reach
// the caller.
std::optional<JTimeZone> JTimeZone::GetTimeZone(const String& id) {
    try {
        return JTimeZone(id);
    } catch (const ArgumentException& unusable) {
        ReportIgnored(unusable);
        return std::nullopt;
    }
}

int JCalendar::Get(int field) const {
    const Instant local = LocalTime(*this);
    const sys_days day = floor<days>(local);
    const year_month_day date(day);
    const hh_mm_ss time(local - day);
    const auto hour = static_cast<int>(time.hours().count());
    switch (field) {
        case YEAR: return static_cast<int>(date.year());
        // Months count from 0, as in the Month enum, so January is 0 and December 11.
        case MONTH: return static_cast<int>((date.month() - January).count());
        case DAY_OF_MONTH: return static_cast<int>(static_cast<unsigned>(date.day()));
        case DAY_OF_YEAR: return static_cast<int>((day - sys_days(date.year() / 1 / 1)).count()) + 1;
        // The C encoding numbers Sunday 0, and adding SUNDAY shifts it to the 1 to 7 of the
        // Weekday enum.
        case DAY_OF_WEEK: return static_cast<int>(weekday(day).c_encoding()) + SUNDAY;
        case AM_PM: return hour / kHalfDayHours;
        // Noon and midnight both read as 0, never 12; AM_PM tells them apart.
        case HOUR: return hour % kHalfDayHours;
        case HOUR_OF_DAY: return hour;
        case MINUTE: return static_cast<int>(time.minutes().count());
        case SECOND: return static_cast<int>(time.seconds().count());
        case MILLISECOND: return static_cast<int>(time.subseconds().count());
        default: throw NotSupportedException(Concat("No calendar field has the number ", field, "."));
    }
}

// Moving by the difference gives the carrying: minute 75 set at 10:20 moves 55 minutes on, to
// 11:15. DAY_OF_WEEK stays within the week from Sunday to Saturday, so SUNDAY set on a Wednesday
// goes back three days.
void JCalendar::Set(int field, int value) {
    const Instant local = Moved(LocalTime(*this), field, value - Get(field));
    SetTimeInMillis(local.time_since_epoch().count() - timezone_.UtcOffset());
}

// The day must come last, when its month is in place. On 10 February 2023, setting day 31 first
// would carry into 3 March. Set last, it also overrides a day that the month step had shortened.
void JCalendar::Set(int year, int month, int date) {
    Set(YEAR, year);
    Set(MONTH, month);
    Set(DATE, date);
}

// Seconds and milliseconds keep their present values.
void JCalendar::Set(int year, int month, int date, int hourOfDay, int minute) {
    Set(year, month, date);
    Set(HOUR_OF_DAY, hourOfDay);
    Set(MINUTE, minute);
}

void JCalendar::Set(int year, int month, int date, int hourOfDay, int minute, int second) {
    Set(year, month, date, hourOfDay, minute);
    Set(SECOND, second);
}

String JCalendar::GetString(const String& format) const {
    constexpr Table kEnglishDays = {"Sun.", "Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat."};
    constexpr Table kJapaneseDays = {"日", "月", "火", "水", "木", "金", "土"};
    const auto digits = [](int value, int count) { return StringUtil::Format(value, count, u'0'); };
    const int day = Get(DAY_OF_WEEK) - SUNDAY;
    // The brackets belong to the tokens, so "[M]" does not match inside "[MM]". Months are shifted
    // from Get's 0-based count to 1 to 12, while "[h]" and "[hh]" show noon as hour 0.
    const std::pair<const char*, String> tokens[] = {
        {"[YYYY]", digits(Get(YEAR), 4)},
        {"[YY]", digits(Get(YEAR) % 100, 2)},
        {"[MM]", digits(Get(MONTH) + 1, 2)},
        {"[M]", digits(Get(MONTH) + 1, 1)},
        {"[DD]", digits(Get(DATE), 2)},
        {"[D]", digits(Get(DATE), 1)},
        {"[HH]", digits(Get(HOUR_OF_DAY), 2)},
        {"[H]", digits(Get(HOUR_OF_DAY), 1)},
        {"[hh]", digits(Get(HOUR), 2)},
        {"[h]", digits(Get(HOUR), 1)},
        {"[ap]", Get(AM_PM) == PM ? "PM" : "AM"},
        {"[mm]", digits(Get(MINUTE), 2)},
        {"[m]", digits(Get(MINUTE), 1)},
        {"[ss]", digits(Get(SECOND), 2)},
        {"[s]", digits(Get(SECOND), 1)},
        {"[ms]", digits(Get(MILLISECOND), 3)},
        {"[w]", kEnglishDays[day]},
        {"[wj]", kJapaneseDays[day]},
        {"[we]", kEnglishDays[day]},
        {"[tz]", timezone_.GetID()},
        {"[tzs]", timezone_.GetID()},
        {"[tzd]", timezone_.GetID()},
        {"[date]", Concat(GetTimeInMillis())},
    };
    String text = format;
    for (const auto& [token, value] : tokens) text = StringUtil::Replace(text, token, value);
    return text;
}

}  // namespace brix

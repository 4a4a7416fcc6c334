// Instants, time zones and calendars in the manner of Java's, held by value. A zone is one fixed offset from UTC:
// daylight-saving time is never applied.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>

#include "framework/base/string.h"

namespace brix {

class JDate {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    // Where the count of milliseconds starts.
    static constexpr DateTime UNIX_TIME{};

    // Now.
    JDate();
    explicit JDate(std::int64_t millis) { SetTime(millis); }
    explicit JDate(DateTime dateTime) { SetTime(dateTime); }

    // Milliseconds since 1970, UTC. An instant outside the years 1 to 9999 throws.
    std::int64_t GetTime() const { return millis_; }
    void SetTime(std::int64_t millis);
    void SetTime(DateTime dateTime) { SetTime((dateTime - UNIX_TIME).count()); }
    DateTime GetDateTime() const { return UNIX_TIME + std::chrono::milliseconds(millis_); }

    JDate Clone() const { return *this; }
    bool Equals(const JDate& other) const { return *this == other; }
    // The check mistakes the 0 that a defaulted <=> compares with for a null pointer.
    auto operator<=>(const JDate&) const = default;  // NOLINT(modernize-use-nullptr)

private:
    std::int64_t millis_ = 0;
};

class JTimeZone {
public:
    // An id that nobody knows reads as UTC.
    explicit JTimeZone(String id);
    static JTimeZone GetDefault();
    // Nothing where the constructor would throw.
    static std::optional<JTimeZone> GetTimeZone(const String& id);

    const String& GetID() const { return id_; }
    const String& ToString() const { return id_; }
    // Milliseconds east of UTC.
    std::int64_t UtcOffset() const { return utcOffset_; }
    JTimeZone Clone() const { return JTimeZone(id_); }

private:
    String id_;
    std::int64_t utcOffset_;
};

class JCalendar {
public:
    enum Field {
        YEAR = 1,
        MONTH = 2,
        DATE = 5,
        DAY_OF_MONTH = 5,
        DAY_OF_YEAR = 6,
        DAY_OF_WEEK = 7,
        AM_PM = 9,
        HOUR = 10,
        HOUR_OF_DAY = 11,
        MINUTE = 12,
        SECOND = 13,
        MILLISECOND = 14,
    };
    enum Weekday { SUNDAY = 1, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };
    enum Month { JANUARY, FEBRUARY, MARCH, APRIL, MAY, JUNE, JULY, AUGUST, SEPTEMBER, OCTOBER, NOVEMBER, DECEMBER };
    enum Half { AM, PM };

    // Now.
    explicit JCalendar(JTimeZone zone = JTimeZone::GetDefault()) : timezone_(std::move(zone)) {}
    static JCalendar GetInstance(JTimeZone zone = JTimeZone::GetDefault()) { return JCalendar(std::move(zone)); }

    int Get(int field) const;
    // Lenient: a value out of range carries into the larger fields.
    void Set(int field, int value);
    void Set(int year, int month, int date);
    void Set(int year, int month, int date, int hourOfDay, int minute);
    void Set(int year, int month, int date, int hourOfDay, int minute, int second);
    void Add(int field, int amount) { Set(field, Get(field) + amount); }
    // Midnight at the start of 1970 in the calendar's zone.
    void Clear() { SetTimeInMillis(-timezone_.UtcOffset()); }

    std::int64_t GetTimeInMillis() const { return date_.GetTime(); }
    void SetTimeInMillis(std::int64_t millis) { date_.SetTime(millis); }
    JDate GetTime() const { return date_; }
    void SetTime(JDate date) { date_ = date; }
    const JTimeZone& GetTimeZone() const { return timezone_; }
    void SetTimeZone(JTimeZone zone) { timezone_ = std::move(zone); }

    bool After(const JCalendar& when) const { return date_ > when.date_; }
    bool Before(const JCalendar& when) const { return date_ < when.date_; }
    bool Equals(const JCalendar& other) const { return date_ == other.date_; }

    // Replaces [YYYY] [YY] [MM] [M] [DD] [D] [HH] [H] [hh] [h] [ap] [mm] [m] [ss] [s] [ms], the weekday [w] [wj] [we],
    // the zone [tz] [tzs] [tzd], and [date], the time in milliseconds.
    String GetString(const String& format) const;

private:
    JDate date_;
    JTimeZone timezone_;
};

}  // namespace brix

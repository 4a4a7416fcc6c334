// A date and a time of day as plain fields. Months count from 1 and weekdays from 0, Sunday. A value out of range
// carries into the larger fields.
#pragma once

#include <cstdint>

namespace brix {

class JCalendar;

class Calendar {
public:
    Calendar(int year, int month, int day, int hour, int minute, int second, int milisecond) {
        Set(year, month, day, hour, minute, second, milisecond);
    }
    explicit Calendar(const JCalendar& calendar);

    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    int Hour() const { return hour_; }
    int Minute() const { return minute_; }
    int Second() const { return second_; }
    int Milisecond() const { return milisecond_; }
    int DeyOfWeek() const { return deyOfWeek_; }
    // In TimeUtil's zone.
    std::int64_t GetTime() const;

    void Set(int year, int month, int day, int hour, int minute, int second, int milisecond);
    void SetYear(int year) { Set(year, month_, day_, hour_, minute_, second_, milisecond_); }
    void SetMonth(int month) { Set(year_, month, day_, hour_, minute_, second_, milisecond_); }
    void SetDay(int day) { Set(year_, month_, day, hour_, minute_, second_, milisecond_); }
    void SetHour(int hour) { Set(year_, month_, day_, hour, minute_, second_, milisecond_); }
    void SetMinute(int minute) { Set(year_, month_, day_, hour_, minute, second_, milisecond_); }
    void SetSecond(int second) { Set(year_, month_, day_, hour_, minute_, second, milisecond_); }
    void SetMilisecond(int milisecond) { Set(year_, month_, day_, hour_, minute_, second_, milisecond); }
    // Moves on to the next such weekday, unless it is that day already.
    void SetDeyOfWeek(int weekday) { SetDay(day_ + (weekday - deyOfWeek_ + 7) % 7); }

private:
    std::int16_t year_ = 0;
    std::int8_t month_ = 0;
    std::int8_t day_ = 0;
    std::int8_t hour_ = 0;
    std::int8_t minute_ = 0;
    std::int8_t second_ = 0;
    std::int16_t milisecond_ = 0;
    std::int8_t deyOfWeek_ = 0;
};

}  // namespace brix

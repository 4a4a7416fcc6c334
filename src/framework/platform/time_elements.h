// A duration split into units. A value that is too large for its unit carries into the next.
#pragma once

#include <cstdint>

namespace brix {

class TimeElements {
public:
    static constexpr std::int64_t SECOND = 1000;
    static constexpr std::int64_t MINUTE = 60 * SECOND;
    static constexpr std::int64_t HOUR = 60 * MINUTE;
    static constexpr std::int64_t DAY = 24 * HOUR;

    explicit TimeElements(std::int64_t milis = 0)
        : days_(static_cast<std::int16_t>(milis / DAY)),
          hour_(static_cast<std::int8_t>(milis % DAY / HOUR)),
          minute_(static_cast<std::int8_t>(milis % HOUR / MINUTE)),
          second_(static_cast<std::int8_t>(milis % MINUTE / SECOND)),
          milisecond_(static_cast<std::int16_t>(milis % SECOND)) {}

    int Days() const { return days_; }
    int Hour() const { return hour_; }
    int Minute() const { return minute_; }
    int Second() const { return second_; }
    int Milisecond() const { return milisecond_; }
    std::int64_t GetTime() const { return Total(days_, hour_, minute_, second_, milisecond_); }

    void SetDays(int days) { Set(days, hour_, minute_, second_, milisecond_); }
    void SetHour(int hour) { Set(days_, hour, minute_, second_, milisecond_); }
    void SetMinute(int minute) { Set(days_, hour_, minute, second_, milisecond_); }
    void SetSecond(int second) { Set(days_, hour_, minute_, second, milisecond_); }
    void SetMilisecond(int milisecond) { Set(days_, hour_, minute_, second_, milisecond); }
    void Set(int days, int hour, int minute, int second, int milisecond) {
        Set(Total(days, hour, minute, second, milisecond));
    }
    void Set(std::int64_t milis) { *this = TimeElements(milis); }

private:
    static std::int64_t Total(int days, int hour, int minute, int second, int milisecond) {
        return days * DAY + hour * HOUR + minute * MINUTE + second * SECOND + milisecond;
    }

    std::int16_t days_;
    std::int8_t hour_;
    std::int8_t minute_;
    std::int8_t second_;
    std::int16_t milisecond_;
};

}  // namespace brix

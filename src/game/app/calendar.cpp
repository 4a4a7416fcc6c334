/*
 * Turns game dates into running counts of days and seconds, derives the clock's pace from one
 * setting, and sorts months into seasons and times into spans of the day.
 */
#include "game/app/calendar.h"

#include "framework/base/arithmetic.h"

namespace brix::game {
namespace {

constexpr int HOUR = 3600;
constexpr int HOURS_PER_DAY = 24;
constexpr int DAY = HOURS_PER_DAY * HOUR;
constexpr int DAYS_PER_WEEK = 7;

}  // namespace

void Set_daySeconde(int seconds) {
    DAY_SECOND1 = seconds;
    // Must come before the two lines below, which divide by it or divide it.
    MONTH_FRAMENUM = seconds * BASE_FRAMERATE;
    FRAME_TIME1 = Div(WEEKDAY_NUM * WEEK_SECOND, MONTH_FRAMENUM);
    ONEHOUR_FRAMENUM = MONTH_FRAMENUM / HOURS_PER_DAY;
}

int Get_season(int month) {
    constexpr int MARCH = 2;
    constexpr int NOVEMBER = 10;
    // Months 2 to 4 give 0, 5 to 7 give 1 and 8 to 10 give 2; 11, 0 and 1 are winter.
    return month >= MARCH && month <= NOVEMBER ? (month - MARCH) / 3 : SEASON_WINTER;
}

int DateToTime(int year, int month, int day, int time) {
    return DateToDays(year, month, day) * DAY + time;
}

int DateToDays(int year, int month, int week) {
    // Each week adds 7 days, so month 1, week 0 is day 28.
    return ((year * MONTHS_PER_YEAR + month) * WEEKDAY_NUM + week) * DAYS_PER_WEEK;
}

int FrameToMilliSecond(int frame) {
    return frame * 1000 / BASE_FRAMERATE;
}

int GetTime(int week, int time) {
    // Half a day is added, so week 0 starts at noon and week 2 at midnight.
    return (week % WEEKDAY_NUM * (DAY / WEEKDAY_NUM) + time / WEEKDAY_NUM + DAY / 2) % DAY;
}

bool CheckNightTime(int time) {
    return CheckTimeZone(time, 20 * HOUR, 6 * HOUR);
}

bool CheckSleepingTime(int time) {
    return CheckTimeZone(time, 22 * HOUR, 5 * HOUR);
}

bool CheckTimeZone(int time, int start, int end) {
    // The start is inside the span and the end outside: 20:00 is night, 6:00 is not.
    return end < start ? time < end || time >= start : time >= start && time < end;
}

}  // namespace brix::game

// The game's calendar and clock. A month is shown as one day, and each of its four weeks as a quarter of that day.
#pragma once

#include "framework/base/table.h"
#include "game/app/game_constants.h"

namespace brix::game {

inline constexpr int MONTHS_PER_YEAR = 12;
inline constexpr int WEEKDAY_NUM = 4;       // weeks in a month
inline constexpr int WEEK_SECOND = 108000;  // ticks in a week
inline constexpr int STAY_WEEK = 2;
inline constexpr int ENDING_YEAR = 16;

inline constexpr int SEASON_SPRING = 0;
inline constexpr int SEASON_SUMMER = 1;
inline constexpr int SEASON_AUTUMN = 2;
inline constexpr int SEASON_WINTER = 3;
inline constexpr Table SEASON_NAME = {"春", "夏", "秋", "冬"};

// The pace of the clock, which only developers change.
inline constexpr int BASE_DAY_SECOND = 292;
inline int DAY_SECOND1 = BASE_DAY_SECOND;  // real seconds in a displayed day
inline int MONTH_FRAMENUM = BASE_DAY_SECOND * BASE_FRAMERATE;
inline int FRAME_TIME1 = WEEKDAY_NUM * WEEK_SECOND / (BASE_DAY_SECOND * BASE_FRAMERATE);  // ticks in a frame
inline int ONEHOUR_FRAMENUM = BASE_DAY_SECOND * BASE_FRAMERATE / 24;
void Set_daySeconde(int seconds);

// Months count from 0. AppData::Get_season gives the current season.
int Get_season(int month);
int DateToTime(int year, int month, int day, int time);
int DateToDays(int year, int month, int week);
int FrameToMilliSecond(int frame);

// Clock times are the seconds of a day.
int GetTime(int week, int time);
bool CheckNightTime(int time);
bool CheckSleepingTime(int time);
// A span that ends before it starts runs across midnight.
bool CheckTimeZone(int time, int start, int end);

}  // namespace brix::game

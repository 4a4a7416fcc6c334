// The trusted clock, in milliseconds since 1970 (UTC): the device's until a server has told the time, and from then
// on one that the player cannot move.
#pragma once

#include <cstdint>

namespace brix::ClockTime {

// `precision` is the period, in milliseconds, at which the time is carried on.
void SetTime(std::int64_t time, int precision);
std::int64_t GetTime();
// Asks the server again in the background, if the time is one that we count ourselves. Main thread only.
void UpdateServerTime();
// Stops counting, and goes back to the device's time until a server tells it again.
void Destroy();

}  // namespace brix::ClockTime

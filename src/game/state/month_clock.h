// The clock on which a month passes as one day.
#pragma once

namespace brix::game {

inline constexpr int kClockMinutesPerHour = 60;
inline constexpr int kMinutesPerMonth = 24 * kClockMinutesPerHour;

}  // namespace brix::game

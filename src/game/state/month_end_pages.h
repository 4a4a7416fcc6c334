// The timing of the month-end report's pages, in steps, which both its turning and its drawing go by.
#pragma once

#include "framework/base/table.h"

namespace brix::game {

// The newest month of a graph grows between these two.
inline constexpr int kGraphGrowsFrom = 8;
inline constexpr int kGraphGrownAt = 20;

// The rival page flashes the month's sales: they are off from the first mark to the second and from the third to the
// fourth, and go at the last. Then the year's sales scroll in.
inline constexpr Table ENDMONTH_RIVALPLUS_FLUSH_ANIME = {10, 16, 26, 32, 47};
inline constexpr int kMonthSalesFrom = 5;
inline constexpr int kMonthSalesUntil = kMonthSalesFrom + ENDMONTH_RIVALPLUS_FLUSH_ANIME[4];
inline constexpr int kYearSalesFrom = kMonthSalesUntil + 5;
inline constexpr int kYearSalesInPlace = kYearSalesFrom + 12;

// The length of each page, by state.
inline constexpr Table ENMONTH_ANIME = {0, 5, 100, 100, 96, kYearSalesInPlace + 50, 96, 90, 96, 5};

}  // namespace brix::game

// What guests say about a game on location test, and what their rating adds to it. Ratings run from best to worst.
#pragma once

#include "framework/base/array.h"
#include "framework/base/table.h"

namespace brix::game {

inline constexpr Table<Table<int, 5>, 4> LOCATIONTEST_GUEST_UPDATA = {
    {{3, 5, 40, 3, 5}, {2, 3, 20, 2, 3}, {1, 2, 10, 1, 2}, {-1, -3, 0, 0, 0}}};

// Untranslated. Set 0 is about the fun and set 1 about the challenge.
const Array<const char*>& GetLocationTestComments(int set, int rating);

}  // namespace brix::game

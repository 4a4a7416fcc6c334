// Where the fighters' animations lie in their package.
#pragma once

#include "framework/base/table.h"

namespace brix::game {

// The animations that each fighter has.
inline constexpr int BASEACT_SEB_NUM = 22;
// By action, the first of them; the one after it faces left.
inline constexpr Table ACT_BASE_SEB = {14, 12, 12, 8, 8, 8, 0, 2, 4, 18, 10, 6, 16, 16, 16, 16, 16, 20};

}  // namespace brix::game

// What the steady player thinks wise. It plays like an attentive newcomer: a bit of everything, nothing optimised.
#pragma once

#include <vector>

#include "lab/soak/moves.h"

namespace brix::lab::strategy {

// What can be done without a window: levels, prizes, building, floors.
void TendTheFloor();

// Each answers no errand when there is nothing to do. In order of importance.
using Plan = Errand (*)();
const std::vector<Plan>& Plans();

bool WantsAnotherClerk();
// The row of the contest to enter in that season, or -1.
int ChooseContest(int season);

}  // namespace brix::lab::strategy

// A tidy layout for the store: double rows of machines, back to back, between aisles. It goes by map addresses, so it
// stays valid when the store grows.
#pragma once

#include <vector>

#include "framework/base/point.h"

namespace brix::lab {

struct Spot {
    Point address;
    int frame;
};

// The places of the plan inside the store, free or taken; those that face the viewer come first.
std::vector<Spot> FindSpots();

}  // namespace brix::lab

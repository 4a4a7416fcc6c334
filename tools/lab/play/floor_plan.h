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

// The places of the plan that can be built on now, those that face the viewer first.
std::vector<Spot> FindFreeSpots();

}  // namespace brix::lab

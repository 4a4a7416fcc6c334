// What the machine says about this process.
#pragma once

namespace brix::lab {

int ResidentMib();
int PeakResidentMib();
// By the real clock, not the driver's, from an arbitrary start.
double WallSeconds();

}  // namespace brix::lab

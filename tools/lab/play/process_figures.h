// What the machine says about this process.
#pragma once

namespace brix::lab {

int ResidentMib();
int PeakResidentMib();
// Starts the high-water mark afresh from what is resident now.
void ForgetPeakResident();
// Since the process was started, by the real clock, to a hundredth of a second.
double SecondsSinceStart();
// By the real clock, not the driver's, from an arbitrary start.
double WallSeconds();

}  // namespace brix::lab

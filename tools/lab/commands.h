// The commands of brixolade-lab. Each ends with one line of key=value pairs, and answers whether the run was sound.
#pragma once

#include <string>
#include <vector>

#include "lab/driver.h"

namespace brix::lab {

struct TourOptions {
    // Empty: no pictures are written.
    std::string folder;
    // Prefixes of the stops to visit; none for all.
    std::vector<std::string> only;
    bool sheets = false;
};
bool RunTour(Driver& driver, const TourOptions& options);
// Whether the name of some stop of the tour begins with `prefix`.
bool NamesTourStops(const std::string& prefix);

struct SoakOptions {
    int years = 1;
    // In place of the years, when above 0.
    int months = 0;
    std::string player = "steady";
    // A line for each month too.
    bool monthly = false;
    // Paints each window before it is answered, to find the faults of drawing that only real play shows.
    bool paint = false;
    // Starts from the tour's grown store, in which every menu is open.
    bool staged = false;
    std::int64_t seed = 1;
};
bool RunSoak(Driver& driver, const SoakOptions& options);

bool RunBench(Driver& driver);
// The part of the bench that needs a real window: the driver's must be one.
bool RunWindowBench(Driver& driver);

}  // namespace brix::lab

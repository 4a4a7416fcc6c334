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

}  // namespace brix::lab

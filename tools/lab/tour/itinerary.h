// The tour's stops, one file to each family.
#pragma once

#include "lab/tour/visit.h"

namespace brix::lab {

// A family's file names its stops with one constant of this class.
class Family {
public:
    using List = Stops (*)();

    explicit Family(List list) : list_(list), next_(std::exchange(first_, this)) {}

    // Of all families, ordered by the family's name and then as listed.
    static Stops AllStops();

private:
    static inline constinit const Family* first_ = nullptr;

    List list_;
    const Family* next_;
};

}  // namespace brix::lab

/*
 * Walks the chain of families, whose order hangs on static initialisation, and sorts stably by the
 * text before the slash.
 */
#include "lab/tour/itinerary.h"

#include <algorithm>

namespace brix::lab {

Stops Family::AllStops() {
    Stops stops;
    for (const Family* family = first_; family; family = family->next_) {
        std::ranges::move(family->list_(), std::back_inserter(stops));
    }
    std::ranges::stable_sort(stops, {}, [](const Stop& stop) { return stop.name.substr(0, stop.name.find('/')); });
    return stops;
}

}  // namespace brix::lab

// Finds what the player could never get: the campaign opens everything through its scripts.
#pragma once

#include <vector>

#include "content/data/catalogue.h"

namespace brix::content {

// The machines, guests, items, services, rivals and menus that nothing sells, grants or opens. Only scripts that can
// run count: those that code or their own terms start, and those that such a script leads to.
std::vector<IndexEntry> FindLocked(const Catalogue& catalogue, const IndexList& eventsOfCode);

}  // namespace brix::content

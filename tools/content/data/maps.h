// The floor plans and the town map, drawn as grids of characters.
#pragma once

#include <array>

#include "content/data/catalogue.h"

namespace brix::content {

// The store as a game begins, the store fully extended, and the town.
inline const std::array<std::string, 3> MAP_NAMES{"game", "game_max", "game_rival"};

// The contents of each map's .gmap file, by the map's name.
std::map<std::string, std::string> CompileMaps(const std::vector<Statement>& statements, const Catalogue& catalogue);

}  // namespace brix::content

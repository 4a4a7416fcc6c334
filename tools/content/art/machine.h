// Lays a model out as the frames of a map chip. Frame f + 4k is facing f of part k: first the still picture, then what
// changes in each further step, then the cover parts, which the game sorts around the player.
#pragma once

#include "content/art/scope.h"

namespace brix::content {

inline constexpr int FACING_COUNT = 4;

std::unique_ptr<Artwork> OpenMachine(const Scope& scope, Arguments& header, const std::vector<Statement>& lines);

}  // namespace brix::content

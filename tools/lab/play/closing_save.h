// The save with which a soak ends, and the figure that names the state it ends in.
#pragma once

#include <cstdint>

namespace brix::lab {

// Saves the running game into its slot's own row, as the player's Save does, and returns the FNV-1a of the saved game.
// The autosave row keeps the game's own, made as the last month turned. A save that the disk refuses is reported as
// the game reports it, and the game as packed for that save is hashed all the same.
std::uint64_t SaveAndHash();

}  // namespace brix::lab

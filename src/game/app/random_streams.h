// The game's three random generators: the library's, the application's and the simulation's, each drawing a stream
// of its own. A run seeds them afresh as it starts, so that a run on a fixed seed draws the same numbers whatever ran
// before it in the same process.
#pragma once

#include "framework/base/j_random.h"

namespace brix::game {

enum class RandomStream { Library, Application, Simulation };

// Seeded from the engine clock's seed source at its first use, and again at every ReseedRandomStreams().
JRandom& StreamRandom(RandomStream stream);
void ReseedRandomStreams();

}  // namespace brix::game

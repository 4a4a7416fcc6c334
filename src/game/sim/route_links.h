// Rebuilds the graph that people find their way over, whenever the floor has changed.
#pragma once

namespace brix::game {

// Also marks the machines that nobody can reach.
void Update_isNotRoute();
// Its two forms: links between the nine pass nodes of each tile, or barriers between whole tiles.
void Update_isNotRoute_mapchip_node();
void Update_isNotRoute_mapchip();

}  // namespace brix::game

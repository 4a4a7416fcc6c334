// The developer's dumps of what one paint drew.
#pragma once

namespace brix {

// Logs the draw calls and the meshes, whichever the log is collecting, and ends their collection.
void WriteDrawLogs();

}  // namespace brix

// Tells which platform a developer is building for, from the build projects that an editor on Windows keeps beside
// the sources.
#pragma once

#include <optional>
#include <string>

#include "framework/app/config.h"

namespace brix {

// Goes by the newest project in the folder that lists its defines and is not the editor's own. Nothing if there is no
// such project, or if it names no platform.
std::optional<Platforms> FindProjectPlatform(const std::string& folder);

}  // namespace brix

// The builders that together make all of the game's content.
#pragma once

#include "content/core/build.h"

namespace brix::content {

std::vector<std::unique_ptr<Builder>> MakeBuilders();

}  // namespace brix::content

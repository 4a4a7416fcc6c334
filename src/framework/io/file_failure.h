// What went wrong with a file or folder on the disk, said to the player in their language, with its path.
#pragma once

#include <exception>

#include "engine/files.h"
#include "framework/base/string.h"

namespace brix::FileFailure {

// One or more lines, the last of them the path; null when the error, and those inside it, came from no file.
String DescribeForPlayer(const std::exception& error);

// The words for each kind, in Japanese, the key of their translation: one line, then "<br><0>" for the path.
const char* Wording(engine::files::Obstacle::Kind kind);

}  // namespace brix::FileFailure

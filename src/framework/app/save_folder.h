// Where each platform keeps the save data.
#pragma once

#include <string>

#include "engine/system_info.h"

namespace brix::SaveFolder {

struct PlatformFolders {
    engine::Platform platform;
    std::string persistent;
    std::string cache;
    std::string program;
};

// On iOS this may move the saves of an earlier version to the folder that it answers.
std::string Choose(const PlatformFolders& folders);

// Nothing for a missing source. A file that is already at the destination makes it fail.
void Copy(const std::string& source, const std::string& destination);

}  // namespace brix::SaveFolder

// The files that came with the game, as the content build lists them in its data folder: each must be there and
// unchanged before the game starts, or it would fail later, far from the cause, with nothing that names the file.
#pragma once

#include <cstdint>
#include <string>

#include "engine/error.h"

namespace brix::engine {

// In the game's data folder, one line for each file that the build wrote there: its SHA-256 digest, its size and its
// path below the folder.
constexpr const char* INSTALLED_FILES = "installed_files.txt";

class InstallationError : public Error {
public:
    enum class Cause { Missing, Damaged };

    InstallationError(Cause cause, std::string file, const std::string& why);

    Cause GetCause() const { return cause_; }
    const std::string& File() const { return file_; }

private:
    Cause cause_;
    std::string file_;
};

// The line of the list for a file of these contents.
std::string InstalledFileLine(const std::string& path, const std::string& contents);
// Throws InstallationError for the first listed file of the data folder that is missing or is not what the build wrote.
void CheckInstallation(const std::string& dataFolder);

}  // namespace brix::engine

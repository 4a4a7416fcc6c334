/*
 * Creates a uniquely named temporary folder and deletes its whole tree on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace brix::test {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "brixolade-XXXXXX") {
    // mkdtemp writes the name it chose over the X's of path_ itself.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace brix::test

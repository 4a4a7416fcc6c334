/*
 * Reads and writes whole files and reports failures through Fail, with the file as the place.
 */
#include "content/core/files.h"

#include <algorithm>
#include <fstream>

#include "content/core/diagnostics.h"

namespace brix::content {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    // On an error file_size returns the largest possible number, which must not become the length.
    std::string bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        Fail({file.string()}, "cannot read the file");
    }
    return bytes;
}

void WriteFileIfChanged(const Path& file, std::string_view bytes) {
    if (fs::exists(file) && ReadFile(file) == bytes) {
        return;
    }
    // Made absolute first, because a bare file name has an empty parent path.
    fs::create_directories(fs::absolute(file).parent_path());
    // The bytes go to a neighbouring file that is then renamed, so a failed write leaves the old
    // contents whole.
    const Path temporary = file.string() + ".tmp";
    if (!std::ofstream(temporary, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        Fail({file.string()}, "cannot write the file");
    }
    fs::rename(temporary, file);
}

std::vector<Path> FindFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace brix::content

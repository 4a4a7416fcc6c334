// Replays the committed cases of one fuzz target, each file once, in name order; in the usual build this takes the
// place of libFuzzer. `--write-seeds DIR` writes the target's seeds there instead.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz.h"

namespace {

namespace fs = std::filesystem;

// Reads raw bytes, without skipping white space. A file that cannot be opened gives an empty
// input.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int WriteSeeds(const fs::path& folder) {
    fs::create_directories(folder);
    int written = 0;
    for (const brix::Bytes& seed : brix::fuzz::Seeds()) {
        // The count goes up before it is used, so names start at seed-1. The stream is a
        // temporary, closed at the end of the statement.
        std::ofstream(folder / ("seed-" + std::to_string(++written)), std::ios::binary)
            .write(reinterpret_cast<const char*>(seed.Span().data()), seed.Length());
    }
    std::printf("wrote %d seeds\n", written);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write-seeds") return WriteSeeds(argv[2]);
    std::vector<fs::path> cases;
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (const auto& entry : fs::recursive_directory_iterator(argv[i])) {
                if (entry.is_regular_file()) cases.push_back(entry.path());
            }
        } else {
            // Anything but a folder is taken as a case, with no check that it exists.
            cases.emplace_back(argv[i]);
        }
    }
    // Folders are listed in no set order; sorting the paths of all arguments together makes runs
    // comparable.
    std::sort(cases.begin(), cases.end());
    // Having nothing to replay is a failure, so that an empty folder does not pass as a success.
    if (cases.empty()) {
        std::fprintf(stderr, "no cases to replay\n");
        return 1;
    }
    for (const fs::path& path : cases) {
        const std::vector<std::uint8_t> bytes = ReadFile(path);
        std::printf("%s\n", path.filename().c_str());
        // Flushed before the case runs, so that if it crashes the last name printed is the case at
        // fault.
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("replayed %zu cases\n", cases.size());
    return 0;
}

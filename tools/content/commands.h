// What the commands of brixolade-content do. Each returns the exit status.
#pragma once

#include <string>
#include <vector>

namespace brix::content {

struct Options {
    std::string sources;
    std::string fontFile;
    std::string output;
    std::string stamps;
    std::string package;
    std::vector<std::string> patterns;
    int scale = 3;
};

int WriteConstants(const Options& options);
int BuildContent(const Options& options);
int ListMissing(const Options& options);
int WriteContactSheets(const Options& options);

}  // namespace brix::content

// Whole-file input and output. Bytes travel as std::string throughout the compiler.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brix::content {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

// Leaves a file that already holds these bytes untouched, so that nothing is rebuilt for it. Creates missing folders.
void WriteFileIfChanged(const Path& file, std::string_view bytes);

// The files below a folder, sorted by path. An empty extension takes all; a missing folder has none.
std::vector<Path> FindFiles(const Path& folder, std::string_view extension = {});

}  // namespace brix::content

/*
 * Finds the platform by reading the newest fitting project file. The candidates are sorted first
 * and then read one by one, and the first that has a list of defines decides, even when that list
 * names no platform. Older projects are read only while the newer ones have no list.
 */
#include "framework/app/editor_project.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/files.h"

namespace brix {
namespace {

constexpr const char* PROJECT_ENDING = ".vcxproj";
// This also ends in PROJECT_ENDING, so the editor's project has to be excluded by a test of its
// own.
constexpr const char* EDITOR_PROJECT_ENDING = "editor.vcxproj";
constexpr const char* DEFINES_TAG = "<PreprocessorDefinitions>";

// Where a project has several of these, the later one holds.
constexpr std::pair<const char*, Platforms> PLATFORM_DEFINES[] = {
    {"BRIX_STANDALONE", Platforms::x86}, {"BRIX_ANDROID", Platforms::Android}, {"BRIX_IOS", Platforms::iOS},
    {"BRIX_PS4", Platforms::PS4},        {"BRIX_SWITCH", Platforms::NSwitch},
};

std::vector<std::string> GameProjectsNewestFirst(const std::string& folder) {
    std::vector<std::string> paths;
    for (const std::string& name : engine::files::ListFiles(folder)) {
        const String lowerName = String(name).ToLower();
        if (lowerName.EndsWith(PROJECT_ENDING) && !lowerName.EndsWith(EDITOR_PROJECT_ENDING)) {
            paths.push_back(engine::files::Join(folder, name));
        }
    }
    // The greatest write time comes first, and files with equal times keep the order of the
    // listing.
    std::ranges::stable_sort(paths, std::greater(),
                             [](const std::string& path) { return std::filesystem::last_write_time(path); });
    return paths;
}

// Null for a project without a list of defines.
Array<String> ReadDefines(const std::string& path) {
    const Array<String> pieces = String(engine::files::ReadText(path)).Split(DEFINES_TAG);
    // The first list in the file counts: "A;BRIX_PS4" before the next "<" gives "A" and
    // "BRIX_PS4".
    return pieces.Length() > 1 ? pieces[1].Split(u'<')[0].Split(u';') : nullptr;
}

std::optional<Platforms> PlatformOf(const Array<String>& defines) {
    std::optional<Platforms> found;
    for (const auto& [define, platform] : PLATFORM_DEFINES) {
        // A define must match a whole entry, so "BRIX_PS4=1" is not found.
        if (std::ranges::count(defines, String(define)) > 0) found = platform;
    }
    return found;
}

}  // namespace

std::optional<Platforms> FindProjectPlatform(const std::string& folder) {
    for (const std::string& path : GameProjectsNewestFirst(folder)) {
        if (const Array<String> defines = ReadDefines(path)) return PlatformOf(defines);
    }
    return std::nullopt;
}

}  // namespace brix

/*
 * Checks how the target platform is picked from the project files in a folder: the newest game
 * project that has a list of defines decides.
 */
#include "framework/app/editor_project.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/files.h"
#include "support/temp_folder.h"

namespace brix {
namespace {

TEST(EditorProject, TheNewestGameProjectWithDefinesNamesThePlatform) {
    const test::TempFolder folder;
    // Each file is dated a minute after the one before, so their order does not hang on the file
    // system's clock.
    std::filesystem::file_time_type written = std::chrono::file_clock::now();
    const auto addNewest = [&](const std::string& name, const std::string& text) {
        engine::files::WriteText(folder / name, text);
        std::filesystem::last_write_time(folder / name, written += std::chrono::minutes(1));
    };
    const auto defines = [](const std::string& list) {
        return "<PreprocessorDefinitions>" + list + "</PreprocessorDefinitions>";
    };
    EXPECT_EQ(FindProjectPlatform(folder.Path()), std::nullopt);

    addNewest("a.vcxproj", defines("BRIX_ANDROID"));
    addNewest("b.vcxproj", defines("BRIX_IOS;BRIX_STANDALONE;BRIX_SWITCHES"));
    addNewest("c.vcxproj", "<Project/>");
    addNewest("Game-EDITOR.vcxproj", defines("BRIX_PS4"));
    addNewest("notes.txt", defines("BRIX_PS4"));
    // The three newer files are passed over: no defines, an editor project, not a project.
    EXPECT_EQ(FindProjectPlatform(folder.Path()), Platforms::iOS);

    // Its defines name no platform, and there is no falling back to b.
    addNewest("d.vcxproj", defines("NDEBUG"));
    EXPECT_EQ(FindProjectPlatform(folder.Path()), std::nullopt);
}

}  // namespace
}  // namespace brix

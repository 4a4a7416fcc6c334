#include <gmock/gmock.h>

#include "engine/child_process.h"
#include "engine/files.h"
#include "engine/system_info.h"
#include "support/temp_folder.h"

namespace brix {
namespace {

using testing::MatchesRegex;

class CommandLine : public testing::Test {
protected:
    // What the game prints without a display, followed by its exit status.
    std::string Run(const std::string& options) const {
        const std::string game = engine::files::Resolve(engine::DefaultAssetFolder() + "/../brixolade");
        const std::string script = R"(cd "$0"; env -i HOME="$0" "$1" )" + options + " 2>&1; printf $?";
        return engine::ChildProcess("/bin/sh", {"-c", script, home.Path(), game}).GetOutput();
    }

    test::TempFolder home;
};

TEST_F(CommandLine, HelpAndVersionNeedNoDisplay) {
    EXPECT_THAT(Run("--help"), MatchesRegex(".*--data-dir.*--size.*--lang.*--verbose.*\n0"));
    EXPECT_THAT(Run("--version"), MatchesRegex("Brixolade [0-9.]+\n0"));
}

TEST_F(CommandLine, EachFailureIsOneLineThatNamesItsCause) {
    const auto oneLine = [](const std::string& cause) {
        return MatchesRegex("brixolade: [^\n]*" + cause + "[^\n]*\n[12]");
    };
    engine::files::WriteText(home / "file", "");
    engine::files::MakeFolders(home / "taken");
    const engine::files::FolderLock otherCopy(home / "taken");
    const std::pair<const char*, const char*> cases[] = {
        {"--fast", "--fast"},
        {"--size 100x100", "--size"},
        {"--size 800x600x2", "--size"},
        {"--lang fr", "--lang"},
        {"--size 480x720", "display"},
        {"--data-dir file/saves", "file/saves"},
        {"--data-dir taken", "another copy is already running on .*/taken"},
    };
    for (const auto& [options, cause] : cases) EXPECT_THAT(Run(options), oneLine(cause));

    engine::files::WriteText(home / ".config/brixolade/settings.toml", "\n[hosts\n");
    EXPECT_THAT(Run(""), oneLine("settings.toml:2"));
}

}  // namespace
}  // namespace brix

// The command line and the settings file, then the engine with the game on it.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/console.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/installation.h"
#include "engine/screen.h"
#include "engine/settings.h"
#include "engine/system_info.h"
#include "engine/texture.h"
#include "framework/app/application_host.h"
#include "framework/app/application_manager.h"
#include "framework/base/j_thread.h"
#include "framework/io/storage.h"
#include "game/app/container_plugin.h"
#include "game/app/game_constants.h"
#include "game/app/main.h"
#include "game/app/my_config.h"
#include "game/app/start_failure.h"

namespace brix {
namespace {

constexpr int EXIT_BAD_USAGE = 2;

// 122 for "1.22": the number that the game shows beside its soft keys.
constexpr int ShownNumber(std::string_view version) {
    int number = 0;
    for (const char c : version) {
        if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
    }
    return number;
}
static_assert(ShownNumber(BRIXOLADE_VERSION) == game::APPLI_VERSION,
              "--version prints the version that the game shows");

struct Options {
    engine::EngineOptions engine;
    std::string language;
    bool verbose = false;
};

void ParseSize(const std::string& text, engine::EngineOptions& options) {
    if (const auto wrong = engine::screen::ReadSize(text, options.width, options.height)) {
        throw CLI::ValidationError("--size", *wrong);
    }
}

// Nothing when the command line only asked for the help or the version.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    options.engine.launchArguments.assign(argv + 1, argv + argc);
    options.engine.claimedFolders = {Storage::RECORDSTORE_FOLDER, Storage::DATAFOLDER_FOLDER};

    CLI::App cli("Build and run the best arcade in town.", "brixolade");
    cli.set_version_flag("--version", "Brixolade " BRIXOLADE_VERSION, "Print the version and exit");
    // An empty name, as of a variable that was never set, would otherwise stand for the default folder and its saves.
    const CLI::Validator named([](const std::string& folder) { return folder.empty() ? "no folder is named" : ""; },
                               "");
    cli.add_option("--data-dir", options.engine.dataFolder, "Folder for saves (default: $XDG_DATA_HOME/brixolade)")
        ->check(named)
        ->option_text("DIR");
    cli.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ParseSize(text, options.engine); },
           "Window size (default: 1280x720)")
        ->option_text("WxH");
    cli.add_option("--lang", options.language, "Language until one is chosen in the game (default: from LANG)")
        ->check(CLI::IsMember({"en", "ja"}))
        ->option_text("en|ja");
    cli.add_flag("--verbose", options.verbose, "Print the game's log");
    cli.footer("Optional settings are read from $XDG_CONFIG_HOME/brixolade/settings.toml.");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& request) {
        cli.exit(request);
        return std::nullopt;
    }
    return options;
}

// The game does without one.
void ShowIcon() {
    const std::string path = engine::AssetFolder() + "/Data/desktop/icon.png";
    if (!engine::files::IsFile(path)) return;
    if (const auto icon = engine::DecodeImage(engine::files::Read(path))) engine::screen::SetIcon(*icon);
}

int Run(const Options& options);

int Play(const Options& options) {
    engine::console::SetVerbose(options.verbose);
    engine::OverrideSystemLanguage(options.language);
    try {
        const std::string assets =
            options.engine.assetFolder.empty() ? engine::DefaultAssetFolder() : options.engine.assetFolder;
        engine::CheckInstallation(assets + "/Data");
        engine::Settings::Get().Load(engine::DefaultSettingsPath());
        game::MyConfig::PRINT = options.verbose;
        Config::endpoints.Load();
        return Run(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brixolade: %s\n", error.what());
        engine::ShowFailureBox("Brixolade", game::DescribeStartFailure(error));
        return EXIT_FAILURE;
    }
}

int Run(const Options& options) {
    engine::Engine engine(options.engine);
    ShowIcon();
    ApplicationManager::RegisterAssembly({.name = ApplicationManager::ROOT_ASSEMBLY, .createContainerPlugin = [] {
                                              return std::make_unique<game::ContainerPlugin>();
                                          }});
    ApplicationHost host([] { return std::make_unique<game::Main>(); });
    engine.Run(host);
    JThread::StopAll();
    return engine.GetExitStatus();
}

}  // namespace
}  // namespace brix

int main(int argc, char** argv) {
    brix::engine::console::GuardStandardStreams();
    try {
        const auto options = brix::ParseOptions(argc, argv);
        if (options) return brix::Play(*options);
        // The help or the version was all that was asked for.
        return brix::engine::console::FinishOutput("brixolade") ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        // In English whatever the language, as --help and the options themselves are: the line points at what was
        // typed, and it is read before --lang is.
        std::fprintf(stderr, "brixolade: %s (see --help)\n", error.what());
        return brix::EXIT_BAD_USAGE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brixolade: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

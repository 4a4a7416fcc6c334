// The command line and the settings file, then the engine with the game on it.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Whether `argument` is one of the game's options, as "--lang", "--lang=ja" or "-h".
bool NamesAnOption(const CLI::App& cli, std::string_view argument) {
    for (const CLI::Option* option : cli.get_options()) {
        for (const std::string& name : option->get_lnames()) {
            const std::string typed = "--" + name;
            if (argument == typed || argument.starts_with(typed + "=")) return true;
        }
        for (const std::string& name : option->get_snames()) {
            if (argument == "-" + name) return true;
        }
    }
    return false;
}

// "--size=" is an option that was given nothing, as "--size" last is; the parser would take the next argument in
// its place. So is "--data-dir" followed by "--" or by another option ("--data-dir --lang ja"): the parser would name
// the folder "--lang" and leave "ja" over. A value that must begin so is given with "=" ("--data-dir=--x"). The
// options that take a value are read from the parser itself, so that a new one is checked too; a flag such as
// "--verbose=" takes none. What follows "--" is not an option.
void RefuseEmptyValues(const CLI::App& cli, int argc, char** argv) {
    const auto takesValue = [](const CLI::Option* option) { return option->get_items_expected_min() > 0; };
    for (int at = 1; at < argc && std::string_view(argv[at]) != "--"; ++at) {
        for (const CLI::Option* option : cli.get_options(takesValue)) {
            for (const std::string& name : option->get_lnames()) {
                const std::string typed = "--" + name;
                const bool givenNothing =
                    typed + "=" == argv[at] ||
                    (typed == argv[at] && at + 1 < argc &&
                     (std::string_view(argv[at + 1]) == "--" || NamesAnOption(cli, argv[at + 1])));
                if (givenNothing) throw CLI::ArgumentMismatch::TypedAtLeast(typed, 1, "TEXT");
            }
        }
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
    // What the parser does not take is told below: its own message would list it last first.
    cli.allow_extras();
    try {
        RefuseEmptyValues(cli, argc, argv);
        cli.parse(argc, argv);
    } catch (const CLI::Success& request) {
        cli.exit(request);
        return std::nullopt;
    }
    std::vector<std::string> extras = cli.remaining();
    // "--" ends the options, as everywhere on the command line; it is no argument of its own, and one given last
    // leaves nothing to refuse.
    if (const auto end = std::ranges::find(extras, "--"); end != extras.end()) extras.erase(end);
    if (!extras.empty()) {
        std::string listed;
        // An empty argument is shown as one, not as a gap.
        for (const std::string& extra : extras)
            listed += (listed.empty() ? "" : " ") + (extra.empty() ? "\"\"" : extra);
        throw CLI::ExtrasError((extras.size() > 1 ? "The following arguments were not expected: "
                                                  : "The following argument was not expected: ") +
                                   listed,
                               CLI::ExitCodes::ExtrasError);
    }
    return options;
}

// The values given to `option`, in the order typed, as "--option value" or "--option=value". What follows "--" is no
// option, and so gives none.
std::vector<std::string> ValuesGiven(int argc, char** argv, std::string_view option) {
    std::vector<std::string> values;
    for (int at = 1; at < argc && std::string_view(argv[at]) != "--"; ++at) {
        const std::string_view argument = argv[at];
        if (argument == option && at + 1 < argc) values.emplace_back(argv[at + 1]);
        if (argument.starts_with(option) && argument.size() > option.size() && argument[option.size()] == '=') {
            values.emplace_back(argument.substr(option.size() + 1));
        }
    }
    return values;
}

// The value given last to `option`; empty where it has none.
std::string ValueGiven(int argc, char** argv, std::string_view option) {
    std::vector<std::string> values = ValuesGiven(argc, argv, option);
    return values.empty() ? std::string() : std::move(values.back());
}

// The language that the game would start in: the language kept in the data folder that --data-dir names (else the
// default one) where it was chosen under the language that this start has, else that language: the last --lang that
// names one that the game speaks, else the system's. A --lang given again with nothing or with another word ("--lang
// ja --lang=") leaves the one named before.
bool StartsInJapanese(int argc, char** argv) {
    const std::vector<std::string> values = ValuesGiven(argc, argv, "--lang");
    const auto spoken = std::ranges::find_if(values.rbegin(), values.rend(),
                                             [](const std::string& value) { return value == "ja" || value == "en"; });
    engine::OverrideSystemLanguage(spoken != values.rend() ? *spoken : "");
    const bool japanese = game::StartsInJapanese(ValueGiven(argc, argv, "--data-dir"));
    engine::OverrideSystemLanguage("");
    return japanese;
}

// The first --lang that names no language of the game; empty where there is none, or where it is itself empty.
std::string FirstUnspokenLanguage(int argc, char** argv) {
    const std::vector<std::string> values = ValuesGiven(argc, argv, "--lang");
    const auto unspoken =
        std::ranges::find_if(values, [](const std::string& value) { return value != "ja" && value != "en"; });
    return unspoken != values.end() ? *unspoken : std::string();
}

// What is wrong with the command line, in the language that the game would have started in, as the box of a start
// that failed is. The option names, the values typed and the words of --help stay as they are typed and shown.
std::string DescribeUsageError(const CLI::ParseError& error, int argc, char** argv) {
    std::string what = error.what();
    const std::string option = what.substr(0, what.find(':'));
    const bool missing = dynamic_cast<const CLI::ArgumentMismatch*>(&error) && what.ends_with(" missing");
    const bool refusedLanguage = dynamic_cast<const CLI::ValidationError*>(&error) && option == "--lang";
    // The parser refuses the first language that the game does not speak, wherever others follow it ("--lang fr
    // --lang ja"); a size can be given once only.
    const std::string given = refusedLanguage ? FirstUnspokenLanguage(argc, argv) : ValueGiven(argc, argv, option);
    // An empty value is shown as one, not as a gap, as an empty argument not expected is.
    const std::string shown = given.empty() ? "\"\"" : given;
    if (refusedLanguage && given.empty()) what = option + ": " + shown + what.substr(option.size() + 2);
    const bool doubled =
        dynamic_cast<const CLI::ArgumentMismatch*>(&error) && what.find(": At Most ") != std::string::npos;
    if (!StartsInJapanese(argc, argv)) {
        // The parser counts what it was given ("At Most 1 required but received 2"); the player is told what to mend.
        if (doubled) return option + ": given more than once (see --help)";
        return (missing ? option + ": no value is given" : what) + " (see --help)";
    }
    std::string words;
    if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        words = "使えない引数です: " + what.substr(what.find(": ") + 2);
    } else if (missing) {
        words = option + " の後に値がありません";
    } else if (doubled) {
        words = option + " が二度以上あります";
    } else if (dynamic_cast<const CLI::ConversionError*>(&error) && what.starts_with("Could not convert: --verbose")) {
        words = "--verbose の値 " + ValueGiven(argc, argv, "--verbose") + " が読めません";
    } else if (dynamic_cast<const CLI::ValidationError*>(&error) && option == "--size") {
        words = "--size には 1280x720 のように、辺が " + std::to_string(engine::screen::MIN_SIZE) + " から " +
                std::to_string(engine::Texture::MAX_SIZE) + " までの大きさを書いてください（" + shown + " ではなく）";
    } else if (refusedLanguage) {
        words = "--lang は en か ja です（" + shown + " ではなく）";
    } else if (dynamic_cast<const CLI::ValidationError*>(&error) && option == "--data-dir") {
        words = "--data-dir にフォルダの名前がありません";
    } else {
        return what + " (see --help)";
    }
    return words + "（--help を参照）";
}

// The game does without one.
void ShowIcon() {
    const std::string path = engine::AssetFolder() + "/Data/desktop/icon.png";
    if (!engine::files::IsFile(path)) return;
    if (const auto icon = engine::DecodeImage(engine::files::Read(path))) engine::screen::SetIcon(*icon);
}

int Run(const Options& options);

int Play(const Options& options) {
    // Before anything can fail: a start that fails says why on standard error and then in its box, which a player who
    // started the game from the desktop reads, and a pipe that nobody reads any more must not end it on the way there.
    engine::SurviveRefusedWrites();
    engine::console::SetVerbose(options.verbose);
    engine::OverrideSystemLanguage(options.language);
    engine::console::SpeakJapanese(game::StartsInJapanese(options.engine.dataFolder));
    try {
        const std::string assets =
            options.engine.assetFolder.empty() ? engine::DefaultAssetFolder() : options.engine.assetFolder;
        engine::CheckInstallation(assets + "/Data");
        engine::Settings::Get().Load(engine::DefaultSettingsPath());
        game::MyConfig::PRINT = options.verbose;
        Config::endpoints.Load();
        return Run(options);
    } catch (const std::exception& error) {
        // In the language that the game would have played in: the one kept in the data folder's preferences, else
        // --lang, else the system's, as the game's own start would choose.
        const bool japanese = game::StartsInJapanese(options.engine.dataFolder);
        std::fprintf(stderr, "brixolade: %s\n", game::TellStartFailureOnALine(error, japanese).c_str());
        // Its button reads as the game's own windows of one button do.
        engine::ShowFailureBox("Brixolade", game::DescribeStartFailure(error, japanese), japanese ? "了解" : "OK");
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
        // The help or the version was all that was asked for. Their words are the options' own, and stay as they are
        // shown; a failure to print them is told as a fault of the command line is, in the language of the start.
        const bool japanese = brix::StartsInJapanese(argc, argv);
        return brix::engine::console::FinishOutput("brixolade", japanese) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "brixolade: %s\n", brix::DescribeUsageError(error, argc, argv).c_str());
        return brix::EXIT_BAD_USAGE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brixolade: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

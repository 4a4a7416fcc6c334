// brixolade-lab: the real game, headless, driven from outside.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/console.h"
#include "engine/files.h"
#include "engine/screen.h"
#include "framework/base/scope_exit.h"
#include "game/app/my_config.h"
#include "lab/commands.h"

namespace brix::lab {
namespace {

std::string MakeScratchFolder() {
    std::string path = std::filesystem::temp_directory_path() / "brixolade-lab-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
    return path;
}

void AddDriverOptions(CLI::App& command, DriverOptions& options) {
    const auto parseSize = [&](const std::string& text) {
        if (const auto wrong = engine::screen::ReadSize(text, options.width, options.height)) {
            throw CLI::ValidationError("--size", *wrong);
        }
    };
    command.add_option("--lang", options.language, "Language")->check(CLI::IsMember({"en", "ja"}));
    command.add_option_function<std::string>("--size", parseSize, "Window size (default: 1280x720)");
    command.add_option("--seed", options.seed, "The same seed repeats a run");
    command.add_option("--data-dir", options.dataFolder, "Keep the saves in this folder");
    command.add_flag("--verbose", game::MyConfig::PRINT, "Print the game's log");
}

int Run(int argc, char** argv) {
    CLI::App cli("Plays Brixolade without a display.", "brixolade-lab");
    // One subcommand is needed, which is checked once the words are read: a misspelled one is then told as a word not
    // expected, not as none given.
    cli.require_subcommand(0, 1);

    TourOptions tourOptions;
    CLI::App* tour = cli.add_subcommand("tour", "Visit every screen and window, and count what is wrong with them");
    tour->add_option("--out", tourOptions.folder, "Folder for the pictures");
    // A misspelled name would otherwise visit nothing in its place, and the run would pass on the others alone.
    const CLI::Validator namesStops(
        [](const std::string& prefix) {
            return NamesTourStops(prefix) ? std::string() : "no stop's name begins with " + prefix;
        },
        "");
    tour->add_option("--only", tourOptions.only, "Visit the stops whose names begin so")->check(namesStops);
    tour->add_flag("--sheet", tourOptions.sheets, "Paste the pictures onto pages, at half size");

    SoakOptions soakOptions;
    CLI::App* soak = cli.add_subcommand("soak", "Play for years without waiting");
    // The parser's own check of a positive number refused 0 as "not in range 0 to" a bound of 300 digits, and a word
    // as out of range; this one says what it takes, and reads a number as the option then does. An empty value is
    // shown as one, not as a gap.
    const CLI::Validator aWholeNumberFromOne(
        [](const std::string& text) {
            int count = 0;
            return CLI::detail::lexical_cast(text, count) && count >= 1
                       ? std::string()
                       : "expected a whole number from 1, not " + (text.empty() ? "\"\"" : text);
        },
        "");
    soak->add_option("--years", soakOptions.years, "How long to play")->check(aWholeNumberFromOne);
    soak->add_option("--months", soakOptions.months, "The same, in months")->check(aWholeNumberFromOne);
    soak->add_option("--player", soakOptions.player,
                     "steady plays sensibly, idle only closes windows, monkey clicks at random")
        ->check(CLI::IsMember({"steady", "idle", "monkey"}));
    soak->add_flag("--monthly", soakOptions.monthly, "Print a line for each month");
    soak->add_flag("--staged", soakOptions.staged, "Start from a grown store");
    soak->add_flag("--paint", soakOptions.paint,
                   "Paint each window before answering it, and name what is wrong with it");

    cli.add_subcommand("bench", "Time the game on a full house");
    // The bench runs it in a window of its own.
    CLI::App* windowBench = cli.add_subcommand("window-bench", "Time the start, a new game and clicks in a window");
    windowBench->group("");

    DriverOptions options;
    for (CLI::App* command : cli.get_subcommands({})) AddDriverOptions(*command, options);
    // A mistake on the command line ends the run with the parser's own status, above 100: apart from 1, which says
    // that a run found faults.
    // The words not expected are told in the order typed (the parser's own list has them backwards), and an option
    // given twice as such.
    cli.allow_extras();
    for (CLI::App* command : cli.get_subcommands({})) command->allow_extras();
    try {
        cli.parse(argc, argv);
        const std::vector<std::string> extras = cli.remaining(true);
        if (!extras.empty()) {
            std::string listed;
            for (const std::string& extra : extras) listed += (listed.empty() ? "" : " ") + extra;
            throw CLI::ExtrasError((extras.size() > 1 ? "The following arguments were not expected: "
                                                      : "The following argument was not expected: ") +
                                       listed,
                                   CLI::ExitCodes::ExtrasError);
        }
        if (cli.get_subcommands().empty()) throw CLI::RequiredError("A subcommand");
    } catch (const CLI::ArgumentMismatch& error) {
        const std::string what = error.what();
        if (what.find(": At Most ") == std::string::npos) return cli.exit(error);
        return cli.exit(CLI::ArgumentMismatch(what.substr(0, what.find(':')) + ": given more than once"));
    } catch (const CLI::ParseError& error) {
        // The help's usage line shows the subcommand as needed, which it is, though the parser checks that above.
        cli.require_subcommand(1);
        return cli.exit(error);
    }

    const bool isScratch = options.dataFolder.empty();
    if (isScratch) options.dataFolder = MakeScratchFolder();
    const ScopeExit tidy([&] {
        if (isScratch) engine::files::Remove(options.dataFolder);
    });
    engine::console::SetVerbose(game::MyConfig::PRINT);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    soakOptions.seed = options.seed;
    options.window = windowBench->parsed();
    Driver driver(options);
    const bool sound = *tour          ? RunTour(driver, tourOptions)
                       : *soak        ? RunSoak(driver, soakOptions)
                       : *windowBench ? RunWindowBench(driver)
                                      : RunBench(driver);
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace brix::lab

int main(int argc, char** argv) {
    brix::engine::console::GuardStandardStreams();
    try {
        const int status = brix::lab::Run(argc, argv);
        // The figures printed are what a run is for.
        return brix::engine::console::FinishOutput("brixolade-lab") ? status : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brixolade-lab: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

// brixolade-content: compiles the text sources in content/ into the files that the game reads.
#include <CLI/CLI.hpp>

#include "content/commands.h"

namespace {

// Turns the command line into one call of a content command and its exit status. Each subcommand
// is bound to a function that takes the shared options; parsing fills those options, then calls
// the chosen function, whose result ends up in the status that is returned. Parse errors are
// answered here, while exceptions from a command reach main, which prints them and reports
// failure.
int Run(int argc, char** argv) {
    using namespace brix::content;

    Options options;
    options.sources = "content";
    options.fontFile = BRIXOLADE_LETTERING_FONT;
    int status = EXIT_SUCCESS;

    CLI::App app("Compiles Brixolade's tables, scripts, maps, pictures and sound.");
    app.require_subcommand(1)->fallthrough();
    app.add_option("--sources", options.sources, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--font", options.fontFile, "The typeface that sets Japanese in pictures");
    // The callback runs inside app.parse, after this lambda has returned, so it holds `run` by
    // value and reaches `options` and `status` by reference in Run's frame.
    const auto addCommand = [&](const char* name, const char* help, int (*run)(const Options&)) {
        return app.add_subcommand(name, help)->callback([&, run] { status = run(options); });
    };

    CLI::App* constants = addCommand("constants", "Write the index as C++ headers", WriteConstants);
    constants->add_option("-o,--output", options.output, "The folder for the headers")->required();

    CLI::App* build = addCommand("build", "Bring the game's data folder up to date", BuildContent);
    build->add_option("-o,--output", options.output, "The data folder")->required();
    build->add_option("--stamps", options.stamps, "Where to remember what is up to date")->required();

    addCommand("missing", "List the index entries that have no source yet", ListMissing);

    CLI::App* sheet = addCommand("sheet", "Draw labelled contact sheets of a package's art", WriteContactSheets);
    sheet->add_option("package", options.package, "A folder of content/art")->required();
    sheet->add_option("names", options.patterns, "Pictures and animations (* and ? match any), or source files");
    sheet->add_option("-o,--output", options.output, "The first page; the others are numbered from 2");
    sheet->add_option("--scale", options.scale, "Pixels to a pixel")->check(CLI::Range(1, 16));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for --help also arrives as a ParseError; exit prints the fitting text and gives 0
        // for help, an error code otherwise.
        return app.exit(error);
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

/*
 * Carries out the commands by joining the index, the builders, the job runner and the file
 * writers. BuildContent and ListMissing first let the builders add to the index, while
 * WriteConstants uses it just as loaded from the index files. WriteContactSheets needs neither
 * index nor builders, only the art library.
 */
#include "content/commands.h"

#include <cstdio>
#include <cstdlib>

#include "content/art/contact_sheet.h"
#include "content/art/png.h"
#include "content/builders.h"
#include "engine/installation.h"

namespace brix::content {
namespace {

Project OpenProject(const Options& options) {
    return {options.sources, options.fontFile, Index::Load(Path(options.sources) / "index")};
}

// Declare changes the project's index, so the loop finishes before a caller can plan or look for
// missing entries.
std::vector<std::unique_ptr<Builder>> PrepareBuilders(Project& project) {
    auto builders = MakeBuilders();
    for (const auto& builder : builders) {
        builder->Declare(project);
    }
    return builders;
}

// Hashes the running executable through Linux's /proc, so a rebuilt compiler makes the old stamps
// stale.
std::string CompilerVersion() {
    return std::to_string(std::hash<std::string>()(ReadFile("/proc/self/exe")));
}

}  // namespace

int WriteConstants(const Options& options) {
    const Index index = OpenProject(options).index;
    for (const std::string& package : index.Packages()) {
        WriteFileIfChanged(Path(options.output) / (package + ".h"), index.ConstantsHeader(package));
    }
    return EXIT_SUCCESS;
}

int BuildContent(const Options& options) {
    Project project = OpenProject(options);
    // Held until the jobs have run, since a job may refer to its builder.
    const auto builders = PrepareBuilders(project);
    std::vector<Job> jobs;
    for (const auto& builder : builders) {
        for (Job& job : builder->Plan(project)) {
            jobs.push_back(std::move(job));
        }
    }
    const BuildReport report = RunJobs(project, jobs, {options.output, options.stamps}, CompilerVersion());
    for (const std::string& error : report.errors) {
        std::fprintf(stderr, "%s\n", error.c_str());
    }
    // After a failure the list of installed files stays as it was.
    if (!report.errors.empty()) return EXIT_FAILURE;
    // The game checks its files against this list when it starts.
    std::string installed;
    // The contents are read back from disk because the report also names outputs of jobs that did
    // not run this time.
    for (const std::string& name : report.outputs) {
        installed += engine::InstalledFileLine(name, ReadFile(Path(options.output) / name));
    }
    WriteFileIfChanged(Path(options.output) / engine::INSTALLED_FILES, installed);
    return EXIT_SUCCESS;
}

// Exits with failure as soon as one entry is missing, but still prints them all.
int ListMissing(const Options& options) {
    Project project = OpenProject(options);
    int status = EXIT_SUCCESS;
    for (const auto& builder : PrepareBuilders(project)) {
        for (const IndexEntry& entry : builder->Missing(project)) {
            std::printf("%s: %d %s\n", entry.where.ToString().c_str(), entry.number, entry.name.c_str());
            status = EXIT_FAILURE;
        }
    }
    return status;
}

int WriteContactSheets(const Options& options) {
    const Library library = Library::Load(Path(options.sources) / "art");
    const std::vector<Picture> pages =
        DrawContactSheets(library, options.fontFile, {options.package, options.patterns, options.scale});
    if (pages.empty()) {
        Fail({options.package}, "the package has no such art");
    }
    const Path first = options.output.empty() ? options.package + ".png" : options.output;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The first page keeps the plain name: out/a.png is followed by out/a-2.png and
        // out/a-3.png. Whatever extension was given becomes .png.
        const std::string suffix = i == 0 ? "" : "-" + std::to_string(i + 1);
        const Path file = first.parent_path() / (first.stem().string() + suffix + ".png");
        WriteFileIfChanged(file, EncodePng(pages[i]));
        std::puts(file.c_str());
    }
    return EXIT_SUCCESS;
}

}  // namespace brix::content

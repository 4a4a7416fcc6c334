// The content build. Each kind of source has a Builder, which splits its work into jobs; the jobs whose inputs have
// changed run in parallel.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/core/index.h"

namespace brix::content {

struct Project {
    Path sources;   // The content folder.
    Path fontFile;  // The typeface that sets Japanese in pictures.
    Index index;
};

// File contents by path below the game's data folder: "xls.dat", "sound/title.ogg".
using Outputs = std::map<std::string, std::string>;

struct Job {
    std::string name;          // Unique, and fit to be a file name.
    std::vector<Path> inputs;  // Every file that `run` reads.
    // Runs on any thread, and gives the same bytes for the same inputs. Reports mistakes with Fail.
    std::function<Outputs()> run;
    bool readsIndex = true;
};

class Builder {
public:
    virtual ~Builder() = default;

    // Adds the names and facts that the sources define to the index. All builders do so before any of them plans.
    virtual void Declare(Project&) {}
    // The project and the builder outlive the jobs.
    virtual std::vector<Job> Plan(const Project& project) = 0;
    // The index entries that this builder should supply and has no source for yet.
    virtual std::vector<IndexEntry> Missing(const Project&) const { return {}; }
};

struct BuildFolders {
    Path data;    // Receives the outputs.
    Path stamps;  // Remembers what each job last read and wrote.
};

struct BuildReport {
    int jobsRun = 0;
    std::vector<std::string> errors;   // One for each job that failed; the others still ran.
    std::vector<std::string> outputs;  // What the jobs have written, whether now or before, sorted.
};

// A change of `compilerVersion` runs every job again.
BuildReport RunJobs(const Project& project, const std::vector<Job>& jobs, const BuildFolders& folders,
                    std::string_view compilerVersion);

}  // namespace brix::content

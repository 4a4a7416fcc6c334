/*
 * Runs jobs on a pool of threads and skips those whose stamp still matches. For each job the
 * compiler version, the index if it is read, and the inputs are reduced to a digest, which
 * RunIfStale compares with the stamp. The stamps also supply the final list of outputs, so skipped
 * jobs are counted in it.
 */
#include "content/core/build.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace brix::content {
namespace {

std::string Digest(std::string_view bytes) {
    return std::to_string(std::hash<std::string_view>()(bytes));
}

std::string DigestInputs(const Job& job, std::string text) {
    for (const Path& input : job.inputs) {
        // The path is part of the text, so a renamed input counts as a change.
        text += input.string() + Digest(ReadFile(input));
    }
    return Digest(text);
}

// A stamp is the digest of the inputs, then one line for each output.
bool RunIfStale(const Job& job, const std::string& digest, const BuildFolders& folders) {
    const Path stampFile = folders.stamps / (job.name + ".stamp");
    const std::vector<std::string> stamp = Split(exists(stampFile) ? ReadFile(stampFile) : "", "\n");
    // Needs Split to give at least one piece even for empty text, as when there is no stamp.
    const std::vector<std::string> oldOutputs(stamp.begin() + 1, stamp.end());
    const auto isPresent = [&](const std::string& name) { return exists(folders.data / name); };
    // A deleted output also makes the job run again.
    if (stamp.front() == digest && std::all_of(oldOutputs.begin(), oldOutputs.end(), isPresent)) {
        return false;
    }

    const Outputs outputs = job.run();
    std::string newStamp = digest;
    for (const auto& [name, bytes] : outputs) {
        WriteFileIfChanged(folders.data / name, bytes);
        newStamp += "\n" + name;
    }
    for (const std::string& name : oldOutputs) {
        if (!outputs.contains(name)) {
            remove(folders.data / name);
        }
    }
    // Written last: if the job or a write throws, the old stamp remains and the job is not taken
    // for done.
    WriteFileIfChanged(stampFile, newStamp);
    return true;
}

}  // namespace

BuildReport RunJobs(const Project& project, const std::vector<Job>& jobs, const BuildFolders& folders,
                    std::string_view compilerVersion) {
    const std::string indexDigest = Digest(project.index.Fingerprint());
    std::vector<std::string> errors(jobs.size());
    std::atomic<std::size_t> nextJob = 0;
    std::atomic<int> jobsRun = 0;
    // Workers draw job numbers from an atomic counter, and each writes only the error slot of its
    // own job, so no lock is needed. An exception that left the thread would end the program.
    const auto work = [&] {
        for (std::size_t i; (i = nextJob++) < jobs.size();) {
            const std::string context = std::string(compilerVersion) + (jobs[i].readsIndex ? indexDigest : "");
            try {
                jobsRun += RunIfStale(jobs[i], DigestInputs(jobs[i], context), folders);
            } catch (const std::exception& error) {
                errors[i] = error.what();
            }
        }
    };
    {
        // Leaving this block joins the threads, so the errors are complete when read below.
        // hardware_concurrency may return 0.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers) {
            worker = std::jthread(work);
        }
    }
    std::erase(errors, "");
    std::vector<std::string> outputs;
    for (const Job& job : jobs) {
        const Path stampFile = folders.stamps / (job.name + ".stamp");
        // A job that has never succeeded has no stamp; one that fails after an earlier success
        // still lists its old outputs.
        if (!exists(stampFile)) continue;
        const std::vector<std::string> stamp = Split(ReadFile(stampFile), "\n");
        outputs.insert(outputs.end(), stamp.begin() + 1, stamp.end());
    }
    std::sort(outputs.begin(), outputs.end());
    return {jobsRun, errors, outputs};
}

}  // namespace brix::content

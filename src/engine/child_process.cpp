/*
 * Runs a program with its standard output tied to a pipe and gathers what it prints on a reader
 * thread. The constructor spawns it and hands the pipe's read end to a task, whose result is the
 * future behind GetOutput and HasExited. The same bytes also collect in newOutput_, under the
 * mutex, until TakeNewOutput empties it. Destruction kills the program, joins the reader and only
 * then reaps.
 */
#include "engine/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

#include "engine/files.h"

namespace brix::engine {
namespace {

// Answers an errno value.
int Spawn(pid_t& id, const std::string& path, const std::vector<std::string>& arguments, int output) {
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 stays open across exec, while both pipe ends, being close-on-exec, do
    // not reach the program.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    const int error = posix_spawn(&id, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& path, const std::vector<std::string>& arguments,
                           std::function<void()> onExit) {
    int ends[2] = {};
    if (pipe2(ends, O_CLOEXEC) != 0) throw FileError("run", path, errno);
    const int error = Spawn(id_, path, arguments, ends[1]);
    // While this copy of the write end is open, the reader would never see the end of the output.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        throw FileError("run", path, error);
    }

    std::packaged_task<std::string()> collect([this, source = ends[0], onExit = std::move(onExit)] {
        std::string output = ReadToEnd(source);
        // The child is reaped only by the destructor, so that Kill can never hit a stranger with its id.
        siginfo_t status{};
        waitid(P_PID, id_, &status, WEXITED | WNOWAIT);
        // Runs before the future is ready: inside `onExit`, HasExited is still false and GetOutput
        // would wait for itself.
        if (onExit) onExit();
        return output;
    });
    output_ = collect.get_future();
    reader_ = std::thread(std::move(collect));
}

ChildProcess::~ChildProcess() {
    Kill();
    reader_.join();
    waitpid(id_, nullptr, 0);
}

std::string ChildProcess::ReadToEnd(int descriptor) {
    std::string text;
    char block[4096];
    for (ssize_t count; (count = read(descriptor, block, sizeof block)) != 0;) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        text.append(block, count);
        const std::scoped_lock lock(mutex_);
        newOutput_.append(block, count);
    }
    close(descriptor);
    return text;
}

std::string ChildProcess::TakeNewOutput() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(newOutput_, {});
}

bool ChildProcess::HasExited() const {
    return output_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void ChildProcess::Kill() const {
    kill(id_, SIGKILL);
}

}  // namespace brix::engine

/*
 * Runs the window bench and the bare window as child processes and turns the last line each prints
 * into figures. MeasureWindows first makes sure of a display, starting a virtual one when the
 * environment names none, and the name it sets must be in place before the children start. The
 * programs then run one after another, and RunProgram notes the time before each launch. A
 * start-up time is the child's reading of the clock less that note, so both processes must read
 * the same clock.
 */
#include "lab/bench/window_figures.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/child_process.h"
#include "engine/files.h"
#include "lab/play/process_figures.h"

namespace brix::lab {
namespace {

constexpr int kDisplayWaitMillis = 10'000;

// Takes the first executable match in PATH order and gives an empty string when there is none or
// PATH is unset. Empty entries, which a shell would read as the current folder, are skipped.
std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// Resolves the running executable, so the programs measured come from its own folder, whatever the
// working folder is.
std::string Beside(const std::string& name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

// A virtual display, which picks a free number of its own, and is asked to end when this is destroyed, so that it
// leaves no lock behind.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::string& program) {
        std::array<int, 2> ends{};
        // O_CLOEXEC keeps both ends out of the child. The copy that dup2 makes at descriptor 3
        // lacks that flag, so it alone survives the exec.
        if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the display's number");
        constexpr int kNumberFd = 3;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], kNumberFd);
        std::vector<std::string> arguments{
            program, "-displayfd", std::to_string(kNumberFd), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        // These pointers reach into the strings of `arguments`, which must stay unchanged until
        // the spawn.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const int error = posix_spawn(&id_, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // While this process held the writing end, a display that died early would never show as
        // end of file in ReadNumber.
        close(ends[1]);
        if (error != 0) {
            close(ends[0]);
            throw std::runtime_error("cannot start " + program);
        }
        name_ = ReadNumber(ends[0]);
        close(ends[0]);
        if (name_.empty()) throw std::runtime_error(program + " named no display");
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        kill(id_, SIGTERM);
        // Reaps the child, so the display has really gone once the destructor returns.
        waitpid(id_, nullptr, 0);
    }

    const std::string& Name() const { return name_; }

private:
    // Reads one byte at a time up to the newline, so "7\n" becomes ":7". End of file, a real read
    // error or the deadline gives an empty string, even if some digits had come.
    static std::string ReadNumber(int descriptor) {
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDisplayWaitMillis);
        // A blocking read would wait past the deadline on a display that stays silent.
        fcntl(descriptor, F_SETFL, O_NONBLOCK);
        while (std::chrono::steady_clock::now() < deadline) {
            char digit = 0;
            const ssize_t count = read(descriptor, &digit, 1);
            if (count == 0) break;
            if (count < 0) {
                if (errno != EAGAIN && errno != EINTR) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            if (digit == '\n') return ":" + number;
            number += digit;
        }
        return {};
    }

    pid_t id_ = 0;
    std::string name_;
};

// The key=value pairs of a program's last line, with the time at which it was started.
struct Run {
    double startedAt = 0;
    std::map<std::string, double> figures;

    // A missing figure throws, so it cannot pass for a measured 0.
    double Get(const std::string& key) const {
        const auto found = figures.find(key);
        if (found == figures.end()) throw std::runtime_error("a window's run gave no " + key);
        return found->second;
    }
};

Run RunProgram(const std::string& path, const std::vector<std::string>& arguments) {
    Run run;
    // Read before the child is created, so that launching the process counts towards its start-up
    // time.
    run.startedAt = WallSeconds();
    const engine::ChildProcess child(path, arguments);
    std::istringstream output(child.GetOutput());
    std::string lastLine;
    for (std::string line; std::getline(output, line);) {
        // Only the last line that isn't empty counts; whatever was printed before it is dropped.
        if (!line.empty()) lastLine = line;
    }
    std::istringstream pairs(lastLine);
    for (std::string pair; pairs >> pair;) {
        const auto equals = pair.find('=');
        // Words without an equals sign are skipped: "done shown_at=12.5 rss_mib=80" gives two
        // figures.
        if (equals == std::string::npos) continue;
        run.figures[pair.substr(0, equals)] = std::strtod(pair.c_str() + equals + 1, nullptr);
    }
    return run;
}

// Started at 100.00 and shown at 100.25 makes 250 ms.
double MillisToShow(const Run& run) {
    return 1000 * (run.Get("shown_at") - run.startedAt);
}

}  // namespace

std::optional<WindowFigures> MeasureWindows(const std::string& dataFolder, int width, int height) {
    // Declared out here so that the virtual display outlives every run below and ends when the
    // function returns.
    std::optional<VirtualDisplay> display;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        const std::string program = FindOnPath("Xvfb");
        if (program.empty()) return std::nullopt;
        display.emplace(program);
        setenv("DISPLAY", display->Name().c_str(), 1);
    }
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::string folder = engine::files::Join(dataFolder, "window");
    engine::files::MakeFolders(folder);

    WindowFigures figures;
    const Run game = RunProgram(Beside("brixolade-lab"), {"window-bench", "--data-dir", folder, "--size", size});
    figures.start = 1000 * (game.Get("title_shown_at") - game.startedAt);
    figures.newGame = game.Get("new_game_ms");
    figures.click = game.Get("click_ms");
    figures.bareStart = MillisToShow(RunProgram(Beside("brixolade-bare-window"), {size}));
    // Peak memory comes from a second run, without a window; the timed run's own figure is not
    // used.
    figures.bareResidentMib =
        static_cast<int>(RunProgram(Beside("brixolade-bare-window"), {"--headless", size}).Get("rss_mib"));
    // Undoes only a name set above, as that display ends on return.
    if (display) unsetenv("DISPLAY");
    return figures;
}

}  // namespace brix::lab

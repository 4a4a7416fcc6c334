#include "lab/play/process_figures.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace brix::lab {

int ResidentMib() {
    long pages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return static_cast<int>(residentPages * sysconf(_SC_PAGESIZE) >> 20);
}

// The kernel's own high-water mark, which starts afresh with each program, where a spawned program's rusage would
// start from its parent's.
int PeakResidentMib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        long kib = 0;
        if (std::sscanf(line.c_str(), "VmHWM: %ld kB", &kib) == 1) return static_cast<int>(kib >> 10);
    }
    return 0;
}

void ForgetPeakResident() {
    // Of the numbers that this file takes, 5 sets the high-water mark to what is resident now.
    constexpr char RESET_PEAK = '5';
    std::ofstream("/proc/self/clear_refs") << RESET_PEAK;
}

double SecondsSinceStart() {
    // The start is the 22nd field, in clock ticks since the machine booted, after a name that may hold anything.
    constexpr int kFieldsBeforeStart = 19;
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    for (int i = 0; i < kFieldsBeforeStart; ++i) fields >> skipped;
    double startTicks = 0;
    fields >> startTicks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
           startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace brix::lab

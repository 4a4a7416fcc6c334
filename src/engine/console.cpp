#include "engine/console.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace brix::engine::console {
namespace {

constinit std::atomic<bool> verboseOn{false};
constinit std::mutex writing;

std::function<void(Level, std::string_view)>& Observer() {
    static std::function<void(Level, std::string_view)> observer;
    return observer;
}

const char* PrefixOf(Level level) {
    return level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
}

}  // namespace

void Write(Level level, std::string_view text) {
    const std::scoped_lock lock(writing);
    if (Observer()) Observer()(level, text);
    if (level == Level::Info && !verboseOn) return;
    std::fprintf(stderr, "%s%.*s\n", PrefixOf(level), static_cast<int>(text.size()), text.data());
}

void SetVerbose(bool verbose) {
    verboseOn = verbose;
}

bool IsVerbose() {
    return verboseOn;
}

void SetObserver(std::function<void(Level, std::string_view)> observer) {
    const std::scoped_lock lock(writing);
    Observer() = std::move(observer);
}

}  // namespace brix::engine::console

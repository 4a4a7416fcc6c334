/*
 * Prints prefixed lines on standard error and shows each to the observer first. The longer forms
 * of Write choose the language and the reason, then end in the two-argument one, which holds one
 * lock from the observer's call to the print, so that lines of different threads do not mix. That
 * lock also guards the observer and the reason teller, while verbosity and language are atomics.
 * Two further functions look after the standard streams themselves, at the level of descriptors
 * and buffers.
 */
#include "engine/console.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <mutex>

#include "engine/charset.h"
#include "engine/system_info.h"

namespace brix::engine::console {
namespace {

constinit std::atomic<bool> verboseOn{false};
// -1 until the game says which language its player reads.
constinit std::atomic<int> japaneseSpoken{-1};
constinit std::mutex writing;

std::function<void(Level, std::string_view)>& Observer() {
    static std::function<void(Level, std::string_view)> observer;
    return observer;
}

ReasonTeller& Teller() {
    static ReasonTeller teller;
    return teller;
}

const char* PrefixOf(Level level) {
    if (SpeaksJapanese()) return level == Level::Error ? "エラー: " : level == Level::Warning ? "警告: " : "";
    return level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
}

}  // namespace

void Write(Level level, std::string_view text) {
    // The mutex is not recursive: an observer that wrote a line would wait here for itself.
    const std::scoped_lock lock(writing);
    if (Observer()) Observer()(level, text);
    if (level == Level::Info && !verboseOn) return;
    // The length is passed along because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", PrefixOf(level), static_cast<int>(text.size()), text.data());
}

void Write(Level level, std::string_view english, std::string_view japanese) {
    Write(level, SpeaksJapanese() ? japanese : english);
}

void Write(Level level, std::string_view english, std::string_view japanese, const std::exception& failure,
           std::string_view detail) {
    // Read once, so that the reason and the line around it are in the same language.
    const bool inJapanese = SpeaksJapanese();
    ReasonTeller teller;
    {
        const std::scoped_lock lock(writing);
        teller = Teller();
    }
    // Asked outside the lock: the game's words may log a line of their own.
    const std::string reason = teller ? teller(failure, inJapanese) : "";
    std::string line(inJapanese ? japanese : english);
    if (!line.empty()) line += ' ';
    const std::string system = ShowableText(detail.empty() ? std::string_view(failure.what()) : detail);
    Write(level, line + (reason.empty() ? system : reason));
    // Without a reason, the system's words are already on the line above.
    if (!reason.empty()) Write(Level::Info, system);
}

void SetReasonTeller(ReasonTeller teller) {
    const std::scoped_lock lock(writing);
    Teller() = std::move(teller);
}

void SpeakJapanese(bool japanese) {
    japaneseSpoken = japanese ? 1 : 0;
}

bool SpeaksJapanese() {
    const int spoken = japaneseSpoken;
    return spoken == -1 ? GetSystemLocale().language == "ja" : spoken == 1;
}

void GuardStandardStreams() {
    // Goes upwards so that all lower numbers are taken by the time a stream is checked, and open
    // then returns that stream's own number.
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // Opened for reading, it fails each write as the closed stream did, and the lowest free number is this one.
        const int stand = open("/dev/null", O_RDONLY);
        if (stand != -1 && stand != stream) {
            dup2(stand, stream);
            close(stand);
        }
    }
}

bool FinishOutput(std::string_view program, bool japanese) {
    std::cout.flush();
    const bool flushed = std::fflush(stdout) == 0;
    // The error flags also catch a write that failed earlier, which a last flush with nothing left
    // to send would not report.
    if (flushed && !std::ferror(stdout) && std::cout.good()) return true;
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(program.size()), program.data(),
                 japanese ? "標準出力に書き込めませんでした" : "cannot write to standard output");
    return false;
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

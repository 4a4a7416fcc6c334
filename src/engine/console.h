// The engine's console: lines on standard error, from any thread, with or without a running engine.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace brix::engine::console {

enum class Level { Info, Warning, Error };

// Information is printed only while verbose.
void Write(Level level, std::string_view text);
inline void Info(std::string_view text) {
    Write(Level::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

// Warnings and errors are read by the player, who may have started the game from a terminal, and are said in the
// player's language where the line has words in both. Information is the developers' log (--verbose), in the words
// the code writes it in.
void Write(Level level, std::string_view english, std::string_view japanese);
inline void Warning(std::string_view english, std::string_view japanese) {
    Write(Level::Warning, english, japanese);
}
inline void Error(std::string_view english, std::string_view japanese) {
    Write(Level::Error, english, japanese);
}
// A failure that the player is told of on standard error: `english` or `japanese`, then why, in the player's words,
// with any path in it whole and escaped onto the line. The system's own words, which are English and may hold a path as
// it is, follow only under --verbose, as information: `detail`, or else the failure's `what()`.
void Write(Level level, std::string_view english, std::string_view japanese, const std::exception& failure,
           std::string_view detail = {});
inline void Warning(std::string_view english, std::string_view japanese, const std::exception& failure) {
    Write(Level::Warning, english, japanese, failure);
}
// An error that nothing else told of.
inline void Error(const std::exception& failure, std::string_view detail = {}) {
    Write(Level::Error, "", "", failure, detail);
}
// Why a failure happened, in the player's words, in Japanese or in English, on one line; empty where there are none.
// The engine has only the system's words: the game gives its own.
using ReasonTeller = std::function<std::string(const std::exception& failure, bool japanese)>;
void SetReasonTeller(ReasonTeller teller);

// The player's language for the lines above: until it is set, the system's (or the one that --lang put in its place).
void SpeakJapanese(bool japanese);
bool SpeaksJapanese();

void SetVerbose(bool verbose);
bool IsVerbose();

// Gives each of standard input, output and error that the caller closed a stand-in that takes no writes. A closed
// stream would lend its number to the next file opened, the lock of the saves' folder for one, and what is printed
// would land in that file.
void GuardStandardStreams();

// Whether all that was printed on standard output reached it; when not, `program` says so on standard error, in
// Japanese where asked.
bool FinishOutput(std::string_view program, bool japanese = false);

// Sees every line, printed or not, one at a time. It must not write to the console itself.
void SetObserver(std::function<void(Level, std::string_view)> observer);

}  // namespace brix::engine::console

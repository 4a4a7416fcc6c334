// The engine's console: lines on standard error, from any thread, with or without a running engine.
#pragma once

#include <functional>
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
// The player's language for the lines above: until it is set, the system's (or the one that --lang put in its place).
void SpeakJapanese(bool japanese);
bool SpeaksJapanese();

void SetVerbose(bool verbose);
bool IsVerbose();

// Gives each of standard input, output and error that the caller closed a stand-in that takes no writes. A closed
// stream would lend its number to the next file opened, the lock of the saves' folder for one, and what is printed
// would land in that file.
void GuardStandardStreams();

// Whether all that was printed on standard output reached it; when not, `program` says so on standard error.
bool FinishOutput(std::string_view program);

// Sees every line, printed or not, one at a time. It must not write to the console itself.
void SetObserver(std::function<void(Level, std::string_view)> observer);

}  // namespace brix::engine::console

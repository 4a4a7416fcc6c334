// What the player is told when the game cannot start, before it knows the language that they chose in it.
#pragma once

#include <exception>
#include <string>

namespace brix::game {

// In Japanese where the system's language, or --lang, is Japanese, in English otherwise. The paths and the system's
// own reasons stay as they are, but for the bytes of a path that are not UTF-8 and its control characters, which are
// written "%NN".
std::string DescribeStartFailure(const std::exception& error);
// In Japanese or in English as `japanese` says; `whole` keeps the long paths and values whole, where a box shows only
// their two ends.
std::string DescribeStartFailure(const std::exception& error, bool japanese, bool whole = false);

// Whether the game would have played in Japanese on the data folder (empty for the default one), as its start
// chooses: the language kept in the folder's preferences where it was chosen under the language that this start has
// (--lang, else the system's), that language itself otherwise. The folder is only read, whatever holds it.
bool StartsInJapanese(const std::string& dataFolder);

// The failure for standard error, on one line: in English the system's own line, whole; in Japanese the box's words,
// with the paths whole.
std::string TellStartFailureOnALine(const std::exception& error, bool japanese);

}  // namespace brix::game

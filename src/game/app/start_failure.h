// What the player is told when the game cannot start, before it knows the language that they chose in it.
#pragma once

#include <exception>
#include <string>

namespace brix::game {

// In Japanese where the system's language, or --lang, is Japanese, in English otherwise. The paths and the system's
// own reasons stay as they are, but for the bytes of a path that are not UTF-8 and its control characters, which are
// written "%NN".
std::string DescribeStartFailure(const std::exception& error);

}  // namespace brix::game

// What went wrong with a file or folder on the disk, said to the player in their language, with its path.
#pragma once

#include <exception>
#include <string>

#include "engine/files.h"
#include "framework/base/string.h"

namespace brix::FileFailure {

// One or more lines, the last of them the path; null when the error, and those inside it, came from no file.
String DescribeForPlayer(const std::exception& error);

// What DescribeForPlayer says of a file, else a line for a lack of memory; null when the error is neither.
String CauseForPlayer(const std::exception& error);

// Why something that the player asked for failed, in their language: what CauseForPlayer says, else a line for a fault
// of the game's own. The error's own text, class and number are for the log.
String ReasonForPlayer(const std::exception& error);

// What ReasonForPlayer says, in Japanese or in English whatever the game's language, on one line with its path whole:
// for standard error.
std::string ReasonOnALine(const std::exception& error, bool japanese);

// The words for each kind, in Japanese, the key of their translation: one line, then "<br><0>" for the path.
const char* Wording(engine::files::Obstacle::Kind kind);
// The same words in English, as the framework's table of its own texts has them, for a box shown before any language
// is set.
const char* WordingInEnglish(engine::files::Obstacle::Kind kind);

// A path short enough for a line of a window, with its control characters and "<" as %NN: a longer one keeps its
// start and its end, with "…" between, never inside a %NN.
String ShownPath(const String& path);

}  // namespace brix::FileFailure

// Reads the note text of one voice; docs/content.md describes the notation.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "content/core/words.h"
#include "content/sound/score.h"

namespace brix::content {

// What note text may refer to.
struct NoteContext {
    std::map<std::string, Instrument, std::less<>> instruments;
    std::map<std::string, Words, std::less<>> phrases;
    int barSteps = 16;
};

// "c4" is 60; "f#4" and "bb3" carry an accidental.
std::optional<int> ParsePitch(std::string_view name);

Voice ParseNoteText(const Words& notes, const NoteContext& context);

}  // namespace brix::content

// Faults of layout that a look at a painted frame finds: a text drawn over another text or partly hidden by art, a
// text or frame cut by the screen's edge, a text cut by the clip of a window, list or box that it is drawn in, and in
// the Japanese game a Latin word that nobody wrote that way.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "framework/media/media_diagnostics.h"

namespace brix::lab::looks {

struct Findings {
    std::vector<std::string> overlaps, offscreen, foreign;
    // Texts that an inner clip cuts mid-glyph or shows only some glyphs of.
    std::vector<std::string> clipped;
};

// Starts keeping what the screen is given to show, and forgets what it was given so far; with `figures`, also what a
// scene draws into its picture, such as the floor's machines, guests and balloons, where the picture shows it.
void Begin(bool figures = false);
// What the frames since Begin showed on a screen of that size, whose view shows a pixel of its own as `viewScale` of
// the screen's; with none, the view fills the screen's shorter side.
Findings Inspect(const std::vector<MediaDiagnostics::Mark>& marks, float width, float height, bool japanese,
                 float viewScale = 0);
Findings InspectPainted();
// Prints a line "where: kind: subject" for each fault that the findings name, once however often it was found.
void Print(const std::string& where, const Findings& findings);

// Latin words that the Japanese game shows as they are: names, and the texts that are English in Japanese too.
const std::set<std::string>& LatinWords();

}  // namespace brix::lab::looks

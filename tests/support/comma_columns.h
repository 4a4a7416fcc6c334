// Where the commas of drawn sums stand among their figures.
#pragma once

#include <functional>
#include <vector>

#include "framework/media/media_diagnostics.h"

namespace brix::test {

// The commas among the sums' figures that `inSums` takes, each of which must stand in the middle of its room, sharing
// no more than a column of outline with the figure on either side, the figure after it two of the layout's pixels
// (`unit` screen pixels each) further on than figures stand without one: in the gap between two figures a comma
// reads as a tick under their outlines, and one against the figure after it ran into it ("1,0"). Answers how many
// there are.
int CountCommasInColumns(const std::vector<MediaDiagnostics::Mark>& marks, float unit,
                         const std::function<bool(const MediaDiagnostics::Mark&)>& inSums);

// The same for the sums drawn over the floor in `area`: the pieces that lie within it from side to side, their middle
// within it from top to bottom; the floor's own sums under it are none of them.
int CountCommasInColumns(const std::vector<MediaDiagnostics::Mark>& marks, const RectangleF& area, float unit);

}  // namespace brix::test

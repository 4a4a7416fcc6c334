// A person's plates and rising icons keep clear of the marks that stand above machines, so that both can be read.
#pragma once

#include "framework/base/rect.h"

namespace brix::game {

// How far to raise a label whose room, in camera coordinates with y downward, meets a machine's standing mark (its
// level-up mark or its prize balloon): just enough that it starts above every mark that it meets; 0 when none.
int GetLiftOverMarks(const Rect& label);

}  // namespace brix::game

// Where a fight's numbers stand among the ones drawn before them in the same picture.
#pragma once

#include <span>

#include "framework/graphics/rectangle.h"

namespace brix::game {

// Moves a number's box (the fight's pixels) clear of the numbers already shown, a gap apart from them, inside the
// field; with no free place in the field, to where it meets the fewest of them.
void MoveClearOfNumbersShown(Rectangle& box, std::span<const Rectangle> shown, const Rectangle& field, int gap);

}  // namespace brix::game

// Pixel grids: rows of letters, each of which a legend turns into a colour. Frames stand side by side.
#pragma once

#include <functional>

#include "content/art/scope.h"

namespace brix::content {

// A row holding only "-" starts a further band of frames.
std::vector<Picture> ReadGridFrames(const std::vector<Statement>& rows,
                                    const std::function<Colour(char, const Location&)>& colourOf);

// Takes the legend= option and the options that are single letters.
std::vector<Picture> ReadGrid(const Scope& scope, Arguments& header, const std::vector<Statement>& rows);

std::unique_ptr<Artwork> OpenGrid(const Scope& scope, Arguments& header, const std::vector<Statement>& rows);

}  // namespace brix::content

// Drawings: pictures made step by step from shapes, text and other pictures.
#pragma once

#include "content/art/scope.h"

namespace brix::content {

// The steps must outlive the drawing.
std::unique_ptr<Artwork> OpenDrawing(const Scope& scope, Arguments& header, const std::vector<Statement>& steps);

// Reads "n" or "left,top,right,bottom", which must leave a middle in a picture of this size.
struct Margins;
Margins ReadMargins(const std::string& word, const Area& area, const Location& where);

}  // namespace brix::content

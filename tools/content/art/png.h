// Pictures to and from PNG.
#pragma once

#include <string>

#include "content/art/picture.h"
#include "content/core/diagnostics.h"

namespace brix::content {

std::string EncodePng(const Picture& picture);
Picture DecodePng(const std::string& bytes, const Location& where);

}  // namespace brix::content

// The text lookup of the service screens: the game's translation first, then a table of their own.
#pragma once

#include <cstdint>

#include "framework/base/string.h"
#include "framework/base/vector.h"

namespace brix::game::VeltoText {

// Rows of a source text and its translation. This game keeps all of its translations in the content.
inline Vector<Array<String>> TRANSLATE_TABLE;

String LT(const String& text);
// With "<0>" filled in.
String LT(const String& text, const String& arg);
String LT(const String& text, std::int64_t number);

}  // namespace brix::game::VeltoText

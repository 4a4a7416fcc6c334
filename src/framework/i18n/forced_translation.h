// A developer's aid that translates even what is marked to be left alone, and rewrites the rest by rules.
#pragma once

#include "framework/base/string.h"

namespace brix::Language {

bool IsTranslationForced();
// Runs every rule over the text; `translate` is given each replacement before it is used.
String ApplyForcedRules(const String& text, String (*translate)(const String& replacement));

}  // namespace brix::Language

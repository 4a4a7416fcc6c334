// A developer's aid that translates even what is marked to be left alone, and rewrites the rest by rules.
#pragma once

#include "framework/base/string.h"

namespace brix::Language {

bool IsTranslationForced();
// Turns it off and drops its rules, for a run that follows another in the same process. No worker may translate.
void ForgetForceTranslation();
// Runs every rule over the text; `translate` is given each replacement before it is used.
String ApplyForcedRules(const String& text, String (*translate)(const String& replacement));

}  // namespace brix::Language

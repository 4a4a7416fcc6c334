// The settings that name an ad unit.
#pragma once

#include "framework/base/string.h"

namespace brix {

// A setting is either one id or one for each language, as in "@ja first @en second". Empty when the current language
// has none.
String PickAdUnitId(const String& setting);

}  // namespace brix

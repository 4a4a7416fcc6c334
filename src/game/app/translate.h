// The translation shorthands for the behaviours, widgets and bars, which are no forms themselves; MyFormBase::LT is
// the same. Placeholders "<0>", "<1>"... are filled from the tab-separated `arg`.
#pragma once

#include <cstdint>

#include "framework/base/string.h"

namespace brix::game {

String LT(const String& text);
String LT(const String& text, const String& arg);
String LT(const String& text, std::int64_t arg);

}  // namespace brix::game

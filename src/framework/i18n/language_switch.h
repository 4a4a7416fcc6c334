// Changing the language pack on the language service's own behalf rather than the player's.
#pragma once

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::Language {

// SetLanguagePack for start-up, where a switch is not the player's own. One that fails changes nothing.
bool SwitchPack(const String& file, const Bytes& data, bool save);

}  // namespace brix::Language

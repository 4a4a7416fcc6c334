// Changing the language pack on the language service's own behalf rather than the player's.
#pragma once

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::Language {

// SetLanguagePack for start-up, where a switch is not the player's own. One that fails changes nothing. A switch
// `byPlayer` marks the choice as the player's own with it.
bool SwitchPack(const String& file, const Bytes& data, bool save, bool byPlayer = false);

// Finishes the switch to a downloaded pack that a stop cut short after the choice was written, or drops one cut short
// before it: afterwards the stored pack is the one that `location`, the stored place of the downloaded pack, names.
// That is written with the choice, which may have moved on since to another pack. For the start, before the choice is
// looked at.
void FinishPackSwitch(const String& location);

}  // namespace brix::Language

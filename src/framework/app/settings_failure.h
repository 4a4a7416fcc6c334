// What is wrong with the settings file, or with a setting in it, in the player's language.
#pragma once

#include "engine/settings.h"

namespace brix::SettingsFailure {

// The words for each kind, in Japanese, the key of their translation; "<0>", "<1>"... stand for the error's details,
// as in its English words.
const char* Wording(engine::SettingsError::Kind kind);

}  // namespace brix::SettingsFailure

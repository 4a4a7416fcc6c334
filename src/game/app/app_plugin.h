// The game's own bridge to the device.
#pragma once

#include "framework/base/string.h"

namespace brix::game::AppPlugin {

void Init(int language, bool log);
void Finish();
// Opens the player's mail program on a new message.
void LaunchMailer(const String& subject, const String& text);

}  // namespace brix::game::AppPlugin

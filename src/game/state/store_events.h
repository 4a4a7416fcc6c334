// Small things that the store's rules say and show in several places.
#pragma once

#include "framework/base/string.h"

namespace brix::game {

// Unless it has run before.
void ExecEventOnce(int id, const String& args = nullptr);

// The text tag of a pictograph: IconTag("season", 2) is "<pic=pic_icon_season2>".
String IconTag(const String& family, int index);

}  // namespace brix::game

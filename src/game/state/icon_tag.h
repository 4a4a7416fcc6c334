// Pictographs in the texts that the store's rules put together.
#pragma once

#include "framework/base/string.h"

namespace brix::game {

// IconTag("season", 2) is "<pic=pic_icon_season2>".
inline String IconTag(const String& family, int index) {
    return "<pic=pic_icon_" + family + index + ">";
}

}  // namespace brix::game

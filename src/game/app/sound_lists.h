// Which entries of the sound package are music and which are effects.
#pragma once

#include "framework/base/table.h"
#include "ids/sound.h"

namespace brix::game {

inline constexpr Table BGM = {RESSOUND_SND_BGM_FIGHT_A1, RESSOUND_SND_BGM_MAIN,        RESSOUND_SND_BGM_PODIUM,
                              RESSOUND_SND_BGM_EVENT1,   RESSOUND_SND_BGM_MAIN_UPPER1, RESSOUND_SND_BGM_TITLE};

inline constexpr auto SE = [] {
    Table<int, RESSOUND_SND_SE_PINGPONG - RESSOUND_SND_SE_YOROKOBI + 1> effects{};
    for (int i = 0; i < effects.Length(); ++i) effects[i] = RESSOUND_SND_SE_YOROKOBI + i;
    return effects;
}();

// The sound of a purchase, by AppData::shopSeIndex.
inline constexpr Table SHOP_SE = {RESSOUND_SND_SE_KIRAN2, RESSOUND_SND_SE_KIRAN1};

}  // namespace brix::game

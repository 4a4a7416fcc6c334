// The record stores and their records: the saves in one, the resource archives in the other.
#pragma once

#include "framework/base/table.h"

namespace brix::game {

inline constexpr int RS_SYSTEM = 0;
inline constexpr int RS_RESOURCE = 1;

inline constexpr int RSSYS_SYSSAVE = 0;
inline constexpr int RSSYS_SAVE1 = 1;
inline constexpr int RSSYS_SAVE2 = 2;
inline constexpr int RSSYS_AUTO1 = 3;
inline constexpr int RSSYS_AUTO2 = 4;

inline constexpr int RSRES_TEST = 0;
inline constexpr int RSRES_COM = 1;
inline constexpr int RSRES_MAPCHIP = 2;
inline constexpr int RSRES_MAPCHIPMAIN = 3;
inline constexpr int RSRES_EFFECT = 4;
inline constexpr int RSRES_MAP = 5;
inline constexpr int RSRES_EVENT = 6;
inline constexpr int RSRES_XLS = 7;  // the tables and texts
inline constexpr int RSRES_TITLE = 8;
inline constexpr int RSRES_SOUND = 9;
inline constexpr int RSRES_VELTO = 10;
inline constexpr int RSRES_TOURNAMENT = 11;
inline constexpr int RSRES_GAMEANIME = 12;
inline constexpr int RSRES_HUMAN = 13;
inline constexpr int RSRES_HUMANWOMAN = 14;
inline constexpr int RSRES_CLERK = 15;
inline constexpr int RSRES_PLAZMORA = 16;
inline constexpr int RSRES_WORLDMAP = 17;
inline constexpr int RSRES_SP = 18;

// The archive behind each record of RS_RESOURCE.
inline constexpr Table RSFILENAMESS = {
    "test",  "common",     "image",     "imageMain", "effect",     "map",   "event",    "xls",      "title", "sound",
    "velto", "tournament", "gameAnime", "human",     "humanWoman", "clerk", "plazmora", "worldMap", "sp"};

}  // namespace brix::game

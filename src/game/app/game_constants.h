// Numbers and markers that the whole game shares.
#pragma once

namespace brix::game {

inline constexpr int APPLI_VERSION = 122;
inline constexpr int PID = 90;
inline constexpr int BASE_FRAMERATE = 20;

inline constexpr int MAP_MAX = 3;
inline constexpr int EVA_MAX = 1000;
inline constexpr int GAMEEVA_MAX = 100;
inline constexpr int SELECT_OK = 99;
inline constexpr int SUBFORM_TALKFORM_SPEED = 2000;

inline constexpr int YES = 1;
inline constexpr int NO = 0;
inline constexpr int ON = 1;
inline constexpr int OFF = 0;
inline constexpr int DATA_NONE = -1;
inline constexpr int DATA_OUTVALUE = 9999;

// The tab-separated fields of a talk record; its pages follow.
inline constexpr int TALK_INDEX_CHARATYPE = 0;
inline constexpr int TALK_INDEX_DATAID = 1;
inline constexpr int TALK_INDEX_SPPROCTYPE = 2;
inline constexpr int TALK_INDEX_NEXT = 3;

// The name of the news sheet.
inline constexpr const char* newsName = "ｱｰｹｰﾄﾞだより";

}  // namespace brix::game

// Where the two saves keep each value. SYSSAVE* index the sections of AppData::sysSave_, SAVE* those of
// AppData::save_; the letter names the section: P pros, I ints, L lngs, S strs, B bins.
#pragma once

namespace brix::game {

// --- The system save ---

inline constexpr int SYSSAVEP_END = 0;

inline constexpr int SYSSAVEI_VER = 0;
inline constexpr int SYSSAVEI_FLAG = 1;
inline constexpr int SYSSAVEI_DLCNT = 2;
inline constexpr int SYSSAVEI_BGM_LEVEL = 3;
inline constexpr int SYSSAVEI_SE_LEVEL = 4;
inline constexpr int SYSSAVEI_SAVE1_DATE = 6;
inline constexpr int SYSSAVEI_SAVE2_DATE = 7;
inline constexpr int SYSSAVEI_CURRENT_SAVE = 8;
inline constexpr int SYSSAVEI_OPEN_HIGHSPEED = 9;
inline constexpr int SYSSAVEI_TROPHY = 10;
inline constexpr int SYSSAVEI_AUTO1_DATE = 11;
inline constexpr int SYSSAVEI_AUTO2_DATE = 12;
inline constexpr int SYSSAVEI_SCREEN_ORIENTATION = 13;
inline constexpr int SYSSAVEI_CURRENCY = 14;
inline constexpr int SYSSAVEI_PADMODE = 15;
inline constexpr int SYSSAVEI_FIRST_BOOT = 17;  // 1 once the first boot has run
inline constexpr int SYSSAVEI_REVIEWED = 18;
inline constexpr int SYSSAVEI_REVIEWED_GET_PREZENT = 19;
inline constexpr int SYSSAVEI_CONTINUEDATA_CREATE = 20;
inline constexpr int SYSSAVEI_END = 21;

inline constexpr int SYSSAVEL_HIGHSCORE = 0;
inline constexpr int SYSSAVEL_NET_HIGHSCORE = 1;
inline constexpr int SYSSAVEL_MONEY_HIGHSCORE = 2;
inline constexpr int SYSSAVEL_MONEY_NET_HIGHSCORE = 3;
inline constexpr int SYSSAVEL_END = 4;

inline constexpr int SYSSAVES_HIGHSCORE_NAME = 0;
inline constexpr int SYSSAVES_MONEY_HIGHSCORE_NAME = 1;
inline constexpr int SYSSAVES_SAVE1_NAME = 2;
inline constexpr int SYSSAVES_SAVE2_NAME = 3;
inline constexpr int SYSSAVES_SAVE1_MONEY = 4;
inline constexpr int SYSSAVES_SAVE2_MONEY = 5;
inline constexpr int SYSSAVES_AUTO1_NAME = 6;
inline constexpr int SYSSAVES_AUTO2_NAME = 7;
inline constexpr int SYSSAVES_AUTO1_MONEY = 8;
inline constexpr int SYSSAVES_AUTO2_MONEY = 9;
inline constexpr int SYSSAVES_ERROR = 10;
inline constexpr int SYSSAVES_ERROR_MATCH = 11;
inline constexpr int SYSSAVES_TIME_ZONE = 12;
inline constexpr int SYSSAVES_END = 13;

inline constexpr int SYSSAVEB_GUEST_PARAM = 0;  // each guest row's state, for the title screen
inline constexpr int SYSSAVEB_USER_PARAM = 1;   // this block and the next three carry over into a new game
inline constexpr int SYSSAVEB_SPCORNER_DISCOVER = 2;
inline constexpr int SYSSAVEB_GUEST = 3;
inline constexpr int SYSSAVEB_ACTCHARA_STATE = 4;
inline constexpr int SYSSAVEB_IMG_ATLAS = 5;
inline constexpr int SYSSAVEB_VELTO_SERVICE = 6;
inline constexpr int SYSSAVEB_END = 9;

// A bit of SYSSAVEI_FLAG.
inline constexpr int SYSSAVE_FLAG_RES_DOWNLOADED = 1;
// Each of the sound levels 0 to 5 is worth this much volume.
inline constexpr int VOLUME_PER_LEVEL = 51;

// --- The game save ---

inline constexpr int SAVEP_EVENT_NUM = 0;  // the only nested record that is stored
inline constexpr int SAVEP_EVENT_NUM1 = 1;
inline constexpr int SAVEP_EVENT_NUM2 = 2;
inline constexpr int SAVEP_END = 3;

inline constexpr int SAVEI_SAVEVER = 0;
inline constexpr int SAVEI_YEAR = 1;  // year, month and week count from 0
inline constexpr int SAVEI_MONTH = 2;
inline constexpr int SAVEI_WEEK = 3;
inline constexpr int SAVEI_TIME = 4;  // ticks within the week
inline constexpr int SAVEI_TIME_OLD = 5;
inline constexpr int SAVEI_GAMESEC = 6;
inline constexpr int SAVEI_CUSTOMER_INSTORE = 7;
inline constexpr int SAVEI_FLAG = 8;
inline constexpr int SAVEI_RIDE_TALK_CHARA = 9;
inline constexpr int SAVEI_MAIN_BGM_GRADE = 10;
inline constexpr int SAVEI_REPORT = 11;
inline constexpr int SAVEI_QUALITY = 12;
inline constexpr int SAVEI_GAME_SPEED = 13;
inline constexpr int SAVEI_ENDING = 14;
inline constexpr int SAVEI_SAVEDATA_VERSION = 15;
inline constexpr int SAVEI_END = 16;

inline constexpr int SAVEL_MONEY = 0;
inline constexpr int SAVEL_PR = 1;
inline constexpr int SAVEL_VTR = 2;
inline constexpr int SAVEL_END = 3;

inline constexpr int SAVES_NAME = 0;
inline constexpr int SAVES_END = 1;

inline constexpr int SAVEB_DELAY_EVENTS = 0;
inline constexpr int SAVEB_ACTCHARADATA = 1;
inline constexpr int SAVEB_ACTIVITYDATA = 2;
inline constexpr int SAVEB_GUESTDATA = 3;
inline constexpr int SAVEB_HSCDATA = 4;
inline constexpr int SAVEB_ITEMDATA = 5;
inline constexpr int SAVEB_TMDATA = 6;
inline constexpr int SAVEB_TMBONUSDATA = 7;
inline constexpr int SAVEB_SPCORNERDATA = 8;
inline constexpr int SAVEB_GENERATIONDATA = 9;
inline constexpr int SAVEB_EXTENDDATA = 10;
inline constexpr int SAVEB_MAKERDATA = 11;
inline constexpr int SAVEB_DATA_TUTORIALDATA = 12;
inline constexpr int SAVEB_POPULARBONUSDATA = 13;
inline constexpr int SAVEB_USERDATA = 14;
inline constexpr int SAVEB_CAMERA = 15;
inline constexpr int SAVEB_MAP = 16;
inline constexpr int SAVEB_HUMAN = 17;
inline constexpr int SAVEB_GROUP = 18;
inline constexpr int SAVEB_GAMEDATA = 19;
inline constexpr int SAVEB_GAMEMACHINE = 20;
inline constexpr int SAVEB_END = 21;

}  // namespace brix::game

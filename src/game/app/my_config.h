// The game's configuration: its values for the framework's keys, and the switches that only the game reads.
#pragma once

#include "framework/app/config.h"

// The fields that Config::Create copies over the framework's keys of the same name.
// clang-format off
#define BRIX_GAME_CONFIG_KEYS(KEY)                                                                                     \
    KEY(int, APPLI_TYPE, APPLITYPE_ANDROID)                                                                            \
    KEY(int, APPLI_VERSION, 122)                                                                                       \
    KEY(int, PID, 90)                                                                                                  \
    KEY(String, APPLI_NAME, "Plazmora")                                                                                \
    KEY(String, OUTPUT_CSV_NAME, "Brixolade")                                                                          \
    KEY(String, BUILD_TIMESTAMP, "26/1/16 17:40")                                                                      \
    KEY(bool, ENGINE_EDITOR, false)                                                                                    \
    KEY(bool, DEBUG, false)                                                                                            \
    KEY(bool, PTW, false)                                                                                              \
    KEY(bool, PRINT, false)                                                                                            \
    KEY(bool, COUNT_ENABLE, false)                                                                                     \
    KEY(bool, USE_UNUSE_CHECK, false)                                                                                  \
    KEY(bool, TRACE_URL, true)                                                                                         \
    KEY(bool, DEBUG_CMD, false)                                                                                        \
    KEY(bool, SHOW_DEBUG, false)                                                                                       \
    KEY(bool, SHOW_FPS, false)                                                                                         \
    KEY(bool, SHOW_MEM, false)                                                                                         \
    KEY(bool, MUTE_SE, false)                                                                                          \
    KEY(bool, FULLSCREEN, false)                                                                                       \
    KEY(bool, FAST_LOADER, true)                                                                                       \
    KEY(bool, LOWDEPTH_TEST, false)                                                                                    \
    KEY(bool, LOCALIZE_FONT_SCALE, false)                                                                              \
    KEY(bool, ICLOUD, true)                                                                                            \
    KEY(int, AD_SIZE, 0)                                                                                               \
    KEY(int, LANGUAGE, -1)                                                                                             \
    KEY(bool, FORM_LANGUAGESELECT, true)                                                                               \
    KEY(bool, HTTPS, true)
// clang-format on

namespace brix::game {

// One macro list drives the keys: it is expanded here to declare them, in the source file to
// define them, and in Apply to list them by name. A key added to the list gets all three without
// another edit, so the three cannot drift apart. The switches declared after the keys stand
// outside the list, so Apply does not pass them to Config::Create; code that needs one reads it
// through MyConfig.
class MyConfig : public Config {
public:
// KEY(int, PID, 90) becomes "static int PID;" and drops the value, which the definition in the
// source file supplies. Inside this class these members hide Config members of the same name: a
// bare name in Apply means the game's value, while Config::DEBUG, as Main reads it, is a separate
// variable.
#define BRIX_DECLARE_KEY(type, name, value) static type name;
    BRIX_GAME_CONFIG_KEYS(BRIX_DECLARE_KEY)
#undef BRIX_DECLARE_KEY

    // The height that the game pad keeps free for the banner.
    static inline int PAD_AD_OFF_H = 0;
    // The share link, set by Apply; empty without a common application server.
    static String SHARE_URL;
    // Being static inline, this member and the flags after it are defined by the header itself and
    // need no line in the source file, unlike the keys. Files that include the header still share
    // one variable.
    static inline bool FROM_DEBUGCMD = false;

    // The switches from here to the next blank line start false. They are plain variables and not
    // constants, so a value can be changed while the game runs, and the change holds until it is
    // set again or the process ends.
    static inline bool DEBUG_SOUND_STOP = false;
    static inline bool DEBUG_CREAN_MUST_GET = false;
    static inline bool DEBUG_CREAN_GETBONUS_AURAMAX = false;
    static inline bool DEBUG_NEWGAME_BATTLECHARA = false;
    static inline bool DEBUG_CAMERA_NOTLIMIT = false;
    static inline bool DEBUG_LINEUP_LIMITOFF = false;
    static inline bool DEBUG_GAMEROOM_SPBONUS = false;
    static inline bool GAME_MODEOPEN = false;
    static inline bool GAME_MODEOPEN_MAX = false;
    static inline bool DEBUG_CHECK_BATTLE = false;
    static inline bool DEBUG_CHECK_AROUNDAREA = false;
    static inline bool TITLE_THROUGH = false;
    static inline bool TITLE_SPFORM = false;
    static inline bool DEBUG_LOGOUT = false;
    static inline bool DEBUG_MENU_DEBUGCOMMAND = false;
    static inline bool DEBUG_RANKUP_RANKUPOK = false;
    static inline bool DEBUG_BUILDABLE_ALL = false;
    static inline bool DEBUG_SPCORNER_ALL = false;
    static inline bool DEBUG_ITEM_ALL = false;
    static inline bool DEBUG_ROUTESEARCH_TESTDISP = false;
    static inline bool DEBUG_RIVAL_CHALLENGE_FORCE = false;
    static inline bool DEBUG_PASSER_NOTAPPEAR = false;
    static inline bool DEBUG_HIGHSCORECHALLENGE_UFO = false;
    static inline bool DEBUG_HIGHSCORECHALLENGE_MEDAL = false;

    // These start true, so the DEBUG_ prefix does not mean off by default. Nothing in this class
    // ties them to the DEBUG key: they hold true even though that key is false.
    static inline bool DEBUG_WORK_GAMEMACHINE_ANIME = true;
    static inline bool DEBUG_WORK_WORLDMAP_OFFSCREEN = true;
    static inline bool DEBUG_ROUTESEARCH = true;
    static inline bool DEBUG_DIFFICULT_ICON = true;
    static inline bool DEBUG_NOTUSE_TAPJOY = true;
    static inline bool DEBUG_TEST_DRAW_BTMBAR = true;
    static inline bool DEBUG_NOTUSE_OLD_TRANSLATE_CH = true;

    // Overrides for debugging; -1 is not set.
    static inline int DEBUG_SAVEDATA_LOADSLOT = -1;
    // Because -1 means not set, 0 counts as a real override. Compare with -1 instead of testing
    // for truth, for -1 converts to true and 0 to false.
    static inline int DEBUG_STORE_START_TIME = -1;
    static inline int DEBUG_APPEAR_RATE = -1;
    static inline int DEBUG_APPEAR_EVA = -1;
    static inline int DEBUG_1DAY_FRAMERATE = -1;
    static inline int DEBUG_WORK_TALKRATE = -1;
    static inline int DEBUG_INIT_BATTLE_EXP = -1;
    static inline int DEBUG_INIT_TICKET = -1;

    // Starts at 3, so the rule that -1 is not set, which holds for the overrides above, does not
    // describe its default.
    static inline int DEBUG_BATTLE_STATE_STATE = 3;

    // Loads the endpoints and hands the game's values to Config::Create.
    static void Apply(bool isRootApplication = true);

    // Goes through Language::LT on each call and keeps no copy; it is separate from the APPLI_NAME
    // key, which is a fixed string.
    static String Get_appliName();
    // Also true for any other type while ENGINE_EDITOR is set. An iPhone type in the editor would
    // therefore satisfy both this and Is_iOSAppli, and the order of the questions decides: Main
    // asks this one first when it names an error report, and would get "and", not "ios".
    static bool Is_androidAppli() {
        return APPLI_TYPE == APPLITYPE_ANDROID || ENGINE_EDITOR;
    }
    // Looks at the type alone and ignores ENGINE_EDITOR. A type that is neither of the two can
    // make both questions false, and Main then leaves the platform part of the report name empty.
    static bool Is_iOSAppli() {
        return APPLI_TYPE == APPLITYPE_IPHONE;
    }
    // Whether this build uses the maker's services.
    static bool Is_spVersionAppli() {
        // Fixed, and derived from no key, so changing APPLI_TYPE or another value in the list does
        // not turn it off.
        return true;
    }
};

}  // namespace brix::game

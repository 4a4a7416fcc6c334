// The keys of Config as one list of KEY(type, name, framework default). A game overrides a key by declaring a field of
// the same name in its own configuration class.
#pragma once

// clang-format off
#define BRIX_CONFIG_KEYS(KEY)                                                                                          \
    /* Identity and build */                                                                                           \
    KEY(int, APPLI_TYPE, APPLITYPE_ANDROID)                                                                            \
    KEY(int, BUILD_TYPE, BUILDTYPE_NORMAL)                                                                             \
    KEY(int, APPLI_VERSION, 100)                                                                                       \
    KEY(int, PID, 25)                          /* product id in site, review and service addresses */                  \
    KEY(String, APPLI_NAME, "qb_android_ja")                                                                           \
    KEY(String, OUTPUT_CSV_NAME, "output")     /* product name in language-pack templates */                           \
    KEY(String, BUILD_TIMESTAMP, "")                                                                                   \
    KEY(String, ROOT_FOLDER, "")               /* prefix of a contained game's files and preferences */                \
    KEY(bool, MULTIPLE_PACKAGE, false)                                                                                 \
    KEY(bool, FRAMEWORK, false)                                                                                        \
    KEY(bool, ENGINE_EDITOR, true)                                                                                     \
    KEY(bool, USE_FORMEDITOR, false)                                                                                   \
    KEY(String, MAINPRODUCT_ID, "")            /* product id in the desktop store's links */                           \
    KEY(String, CGI_COMMON_QUERY, "")                                                                                  \
    /* Debugging and logging */                                                                                        \
    KEY(bool, DEBUG, true)                                                                                             \
    KEY(bool, PTW, false)                      /* makes a debug build take the release paths */                        \
    KEY(bool, PRINT, true)                                                                                             \
    KEY(bool, COUNT_ENABLE, true)              /* keeps the drawing statistics */                                      \
    KEY(bool, USE_UNUSE_CHECK, true)           /* reports images that are reloaded right after their release */        \
    KEY(bool, TRACE_URL, true)                                                                                         \
    KEY(bool, LOG_COMPRESS, true)                                                                                      \
    KEY(bool, DEBUG_CMD, true)                                                                                         \
    KEY(bool, SHOW_DEBUG, true)                                                                                        \
    KEY(bool, SHOW_FPS, true)                                                                                          \
    KEY(bool, SHOW_MEM, false)                                                                                         \
    KEY(bool, MUTE_SE, true)                                                                                           \
    KEY(bool, FPS_UNLIMITED, false)                                                                                    \
    KEY(bool, DEBUG_FAST, true)                /* a held key runs the game at 400 frames a second */                   \
    KEY(bool, DEBUG_SLOW, true)                /* a held key runs it at 2 */                                           \
    /* Display, input and ads */                                                                                       \
    KEY(bool, FULLSCREEN, false)                                                                                       \
    KEY(bool, FAST_LOADER, false)              /* the GUI pass keeps serving queued main-thread work */                \
    KEY(bool, LOWDEPTH_TEST, false)            /* forbids the 24-bit depth buffer */                                   \
    KEY(bool, LANDSCAPE_GAME, false)                                                                                   \
    KEY(bool, LOCALIZE_FONT_SCALE, true)                                                                               \
    KEY(bool, ASIA_FONT_SCALE, false)                                                                                  \
    KEY(int, TOUCH_EFFECT_FPS, 0)              /* 0 or less: no touch effect */                                        \
    KEY(int, SAFEAREA_TYPE_BOTTOM, SAFEAREA_B_NONE)                                                                    \
    KEY(bool, JOYSTICK_ENABLE, false)                                                                                  \
    KEY(bool, USE_STEAM, false)                                                                                        \
    KEY(int, SPLASH, -1)                                                                                               \
    KEY(bool, ICLOUD, false)                   /* which of the two platform folders holds the saves */                 \
    KEY(bool, ADMOB_ENABLE, false)                                                                                     \
    KEY(String, AD_UNIT_ID, "")                                                                                        \
    KEY(int, AD_SIZE, 0)                                                                                               \
    KEY(int, AD_LOCATION, 1)                                                                                           \
    KEY(bool, USE_ADVERTISING_ID, false)                                                                               \
    KEY(String, OLD_SAVENAME, "")              /* name ending of an older save folder */                               \
    /* Language and text entry */                                                                                      \
    KEY(int, LANGUAGE, -1)                     /* -1: the device's */                                                  \
    KEY(bool, TRANSLATE, true)                                                                                         \
    KEY(bool, LANG_EN_ENABLE, true)                                                                                    \
    KEY(bool, LANG_CN_ENABLE, true)                                                                                    \
    KEY(bool, LANG_TW_ENABLE, true)                                                                                    \
    KEY(bool, LANG_HK_ENABLE, false)                                                                                   \
    KEY(bool, LANG_KR_ENABLE, true)                                                                                    \
    KEY(bool, LANG_TH_ENABLE, true)                                                                                    \
    KEY(bool, LANG_FR_ENABLE, true)                                                                                    \
    KEY(bool, LANG_DE_ENABLE, true)                                                                                    \
    KEY(bool, LANG_IT_ENABLE, true)                                                                                    \
    KEY(bool, LANG_ES_ENABLE, true)                                                                                    \
    KEY(bool, LANG_PT_ENABLE, true)                                                                                    \
    KEY(bool, LANG_RU_ENABLE, true)                                                                                    \
    KEY(bool, LANG_AR_ENABLE, true)                                                                                    \
    KEY(bool, LANG_HI_ENABLE, true)                                                                                    \
    KEY(bool, LANG_TR_ENABLE, true)                                                                                    \
    KEY(bool, LANG_ID_ENABLE, true)                                                                                    \
    KEY(bool, SAVEDATA_LOCALIZE, false)        /* saved strings pass through the translation table */                  \
    KEY(String, CSV_ID, "")                    /* language packs on offer */                                           \
    KEY(String, CSV_NAMES, "")                                                                                         \
    KEY(bool, FORM_LANGUAGESELECT, false)                                                                              \
    KEY(bool, GUI_DIALOG, false)                                                                                       \
    KEY(bool, GUI_INPUTPANEL, false)                                                                                   \
    KEY(bool, CHECK_NGWORD_PANEL, false)       /* text entry refuses forbidden words */                                \
    /* Storage, network and servers */                                                                                 \
    KEY(bool, USE_HEAP_STORAGE, true)                                                                                  \
    KEY(bool, MULTI_USER_ENABLE, false)                                                                                \
    KEY(bool, INTERNET, true)                                                                                          \
    KEY(bool, HTTPS, false)                                                                                            \
    KEY(bool, POST_MARK, true)                 /* request bodies end in a marker */                                    \
    KEY(bool, CLOCK_RECEIVER_ENABLE, true)                                                                             \
    KEY(bool, JUMP_TO_PLAY_STORE, false)                                                                               \
    KEY(String, APP_ID, nullptr)                                                                                       \
    /* Derived by Config::Init; empty where the host is not set */                                                     \
    KEY(String, URL_PACKAGE, nullptr)                                                                                  \
    KEY(String, URL_SITE, nullptr)                                                                                     \
    KEY(String, URL_SP, nullptr)                                                                                       \
    KEY(String, URL_REVIEW, nullptr)                                                                                   \
    KEY(String, VELTO_ACOUNT_SERVER, "")                                                                               \
    KEY(String, NUMB_SERVER, "")                                                                                       \
    KEY(String, VELTO_NOTIFICATION_SERVER, "")
// clang-format on

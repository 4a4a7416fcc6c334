// The process-wide settings of the framework. Every layer reads the keys directly; they are written during start-up
// and treated as constants afterwards.
#pragma once

#include <array>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/app/config_keys.h"
#include "framework/app/endpoints.h"
#include "framework/base/string.h"

namespace brix {

enum class Platforms { Android, iOS, NSwitch, PS4, x86 };

// One field that a game's configuration class declares.
struct ConfigField {
    std::string_view name;
    std::variant<bool, int, String> value;
};

// What Config::Create needs to know of a game.
struct ConfigClass {
    std::vector<ConfigField> fields;
    // Whether the game comes with the "MyFormEditor.Random" tool.
    bool hasFormEditor = false;
};

class Config {
public:
    static constexpr int APPLITYPE_DOCOMO = 0;
    static constexpr int APPLITYPE_SOFTBANK = 1;
    static constexpr int APPLITYPE_ANDROID = 2;
    static constexpr int APPLITYPE_IPHONE = 3;
    static constexpr int APPLITYPE_STEAM = 4;

    static constexpr int BUILDTYPE_NORMAL = 0;
    static constexpr int BUILDTYPE_AMAZON = 1;
    static constexpr int BUILDTYPE_AU = 2;
    static constexpr int BUILDTYPE_SUGO = 3;
    static constexpr int BUILDTYPE_HATCH = 4;
    static constexpr int BUILDTYPE_ARCADE = 5;

    static constexpr int SAFEAREA_B_NONE = 0;
    static constexpr int SAFEAREA_B_PORTRAIT = 1;
    static constexpr int SAFEAREA_B_LANDSCAPE = 2;
    static constexpr int SAFEAREA_B_ALL = 3;

    // The keys that a contained game leaves as its host set them.
    static constexpr std::array<std::string_view, 15> SKIP_OVERRIDE_STATIC_FIELD_NAMES = {
        "DEBUG",         "PTW",        "COUNT_ENABLE",  "PRINT",      "USE_UNUSE_CHECK",
        "ENGINE_EDITOR", "AD_UNIT_ID", "DEBUG_CMD",     "SHOW_DEBUG", "SHOW_FPS",
        "SHOW_MEM",      "MUTE_SE",    "FPS_UNLIMITED", "DEBUG_SLOW", "DEBUG_FAST"};

#define BRIX_DECLARE_KEY(type, name, value) static type name;
    BRIX_CONFIG_KEYS(BRIX_DECLARE_KEY)
#undef BRIX_DECLARE_KEY

    // Hosts, ids and keys from the settings file; filled before Create.
    static Endpoints endpoints;

    // The Platforms value that the editor emulates, or -1.
    static inline int editorPlatform_ = -1;

    // On while input is recorded or replayed: folder writes are skipped and the development servers are used.
    static inline bool inputReplayActive_ = false;

    // Drawing statistics of the current frame, kept while COUNT_ENABLE is on.
    static inline int drawImageCount = 0;
    static inline int drawStringCount = 0;
    static inline int drawShapeCount = 0;
    static inline int drawImageArea = 0;
    static inline int drawSourceImageArea = 0;
    static inline int createImageArea = 0;
    // The generation of the image expiry check: one more with every painted frame.
    static inline int checkCount = 0;

    // Copies the game's values over the keys of the same name. Null leaves the framework's defaults.
    static void Create(const ConfigClass* config, bool isRootApplication = true);
    // Derives the site and server addresses from the endpoints and the product identity.
    static void Init(const String& sourceUrl);

    // A value of the developer's config.inf, or null.
    static String GetConfigValue(const String& key);
    // Maps the phone formats in a file name to the ones that are packaged.
    static String ConvertExtension(const String& fileName);

    static Platforms Platform() {
        return ENGINE_EDITOR && editorPlatform_ != -1 ? static_cast<Platforms>(editorPlatform_) : Platforms::Android;
    }
    // The device model.
    static String GetPlatform();
    // Whether the editor runs on any Unix-like system.
    static bool IsMacEditor();
    static bool IsConsole() {
        return Platform() == Platforms::NSwitch || IsPS4() || Platform() == Platforms::x86;
    }
    static bool IsPS4() {
        return Platform() == Platforms::PS4;
    }
    static bool IsXboxConsole() {
        return false;
    }
    static bool IsXboxDesktop() {
        return false;
    }
    static bool IsXbox() {
        return false;
    }
    static bool CheckVRAM() {
        return false;
    }
};

}  // namespace brix

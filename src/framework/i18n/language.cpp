// Which language the player sees.

#include "framework/i18n/language.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "engine/preferences.h"
#include "framework/app/config.h"
#include "framework/base/base_hooks.h"
#include "framework/base/j_locale.h"
#include "framework/base/string_ex.h"
#include "framework/base/table.h"
#include "framework/i18n/language_state.h"
#include "framework/io/storage.h"
#include "framework/platform/log.h"
#include "framework/platform/velto_plugin.h"

namespace brix::Language {
namespace {

// Decides between Japanese and English for the player and answers questions that depend on the
// language. Get() looks for a priority in the current state first, then for a cached choice made
// from the configuration or the device's locale. GetLanguageCode puts the state's pack code above
// that choice, and the tests on code prefixes build on it. The state is a read-only snapshot that
// SetState replaces under a mutex, so a reader may keep using the one it got from CurrentState.
constexpr Table FOLDERS = {"Japanese.lproj", "English.lproj"};
constexpr const char* kJapanesePackageSuffix = "_ja";
constexpr const char* kEnglishPackageSuffix = "_en";
constexpr int kFullScale = 100;

struct Shared {
    std::mutex mutex;
    Ref<const LanguageState> state = MakeRef<LanguageState>();
    String JOYSTICK_EMULATION;

    // The hooks are set by the first call of TheShared and not before it.
    Shared() {
        BaseHooks::localise = [](const String& text) { return LT(text); };
        BaseHooks::translateArgument = [](const String& text) { return TranslateText(text, false); };
        BaseHooks::emulatedLocale = EmulatedLocale;
    }
};

Shared& TheShared() {
    static Shared shared;
    return shared;
}

constinit std::atomic<int> language_ = UNDECIDED;
// Stored as the negative, so that a new thread starts with the resource language in use. A change
// holds for the calling thread alone.
constinit thread_local bool unuseResourceLanguage_ = false;

bool IsEmulating(const char* device) {
    if (!Config::ENGINE_EDITOR) return false;
    Shared& shared = TheShared();
    const std::scoped_lock lock(shared.mutex);
    return StringEx::EqualsIgnoreCase(shared.JOYSTICK_EMULATION, device);
}

}  // namespace

Ref<const LanguageState> CurrentState() {
    Shared& shared = TheShared();
    const std::scoped_lock lock(shared.mutex);
    return shared.state;
}

void SetState(Ref<const LanguageState> state) {
    Shared& shared = TheShared();
    const std::scoped_lock lock(shared.mutex);
    // The old state ends up in the parameter, which outlives the lock, so if this was its last
    // reference it is destroyed after the mutex is released.
    std::swap(shared.state, state);
}

void ForgetBaseLanguage() {
    language_ = UNDECIDED;
}

void ReadEmulationSetting() {
    Shared& shared = TheShared();
    const std::scoped_lock lock(shared.mutex);
    shared.JOYSTICK_EMULATION = engine::Preferences::Get().GetString("JOYSTICK_EMULATION");
}

String EmulatedLocale() {
    return Config::ENGINE_EDITOR ? engine::Preferences::Get().GetString("LANGUAGE_EMULATION") : "";
}

// The code is lowered but the prefixes are not, so pass them in lower case.
bool CodeStartsWith(std::initializer_list<const char*> prefixes) {
    const String code = GetLanguageCode().ToLower();
    return std::ranges::any_of(prefixes, [&](const char* prefix) { return code.StartsWith(prefix); });
}

String LanguagePart(const String& code) {
    return code.Split(u'-')[0];
}

Bytes ReadPackaged(const String& name) {
    return Storage::Read(Storage::MEDIA_RESOURCE, false, name);
}

void Trace(const String& text) {
    if (Config::PRINT) Log::Info(text);
}

int Get() {
    // Tested on each call and not cached, so language_ keeps the base choice, which applies again
    // once the priority is gone.
    if (const int priority = CurrentState()->priorityLanguage_; priority != UNDECIDED) return priority;
    if (language_ == UNDECIDED) {
        const bool followsDevice = Config::LANG_EN_ENABLE && Config::TRANSLATE;
        // A configured language wins. The device's locale counts if LANG_EN_ENABLE and TRANSLATE
        // are both set; otherwise the choice is Japanese.
        language_ = Config::LANGUAGE != UNDECIDED ? Config::LANGUAGE
                    : followsDevice               ? Get(JLocale::GetDefault())
                                                  : JAPANESE;
    }
    return language_;
}

int Get(const JLocale& locale) {
    if (const int priority = CurrentState()->priorityLanguage_; priority != UNDECIDED) return priority;
    return locale == JLocale::JAPAN || locale == JLocale::JAPANESE ? JAPANESE : ENGLISH;
}

bool Japanese() {
    return Get() == JAPANESE;
}

bool English() {
    return Get() == ENGLISH;
}

// Can differ from Get(): with the pack code "fr-FR" this returns that code, while Get() does not
// look at it.
String GetLanguageCode() {
    const String code = CurrentState()->langPackCode_;
    return !code.IsNullOrEmpty() ? code : Japanese() ? "ja-JP" : "en-US";
}

Languages GetLanguage() {
    using enum Languages;
    constexpr std::pair<const char*, Languages> kPrefixes[] = {
        {"ja", Japanese}, {"en", English}, {"ko", Korean},  {"th", Thai},       {"fr", French},
        {"de", German},   {"it", Italian}, {"es", Spanish}, {"pt", Portuguese}, {"ru", Russian},
        {"ar", Arabic},   {"hi", Hindi},   {"tr", Turkish}, {"id", Indonesia},  {"zh", TraditionalChinese}};
    const std::string code = GetLanguageCode().ToLower().ToUtf8();
    // Has to come before the table, where "zh" would match it too and give TraditionalChinese.
    if (code == "zh-cn") return Chinese;
    for (const auto& [prefix, language] : kPrefixes) {
        if (code.starts_with(prefix)) return language;
    }
    return Other;
}

bool IsJapaneseStyleCalendar() {
    return CodeStartsWith({"ja", "zh", "ko"});
}

bool IsWakachiStyle() {
    return !CodeStartsWith({"ja", "zh", "th"});
}

bool IsJapaneseStyleTextLayout() {
    return CodeStartsWith({"ja", "zh", "th", "ar"});
}

bool IsShortWords() {
    return Japanese() || CurrentState()->langPackScale_ >= kFullScale;
}

bool IsUSA() {
    return !Japanese() && GetLanguageCode() == "en-US" && TranslateEnable();
}

// A package name that ends in one of the two suffixes decides, whatever the language is; without
// one, the current language does.
bool JapanesePackage() {
    if (const String name = VeltoPlugin::GetPackageName(); !name.IsNull()) {
        if (name.ToLower().EndsWith(kJapanesePackageSuffix)) return true;
        if (name.ToLower().EndsWith(kEnglishPackageSuffix)) return false;
    }
    return Japanese();
}

// The number indexes FOLDERS directly, so the order of its two entries must match the values of
// JAPANESE and ENGLISH.
String GetFolder(int language) {
    return FOLDERS[language];
}

String GetFolder() {
    return GetFolder(Get());
}

bool UseResourceLanguage() {
    return !unuseResourceLanguage_;
}

void SetUseResourceLanguage(bool use) {
    unuseResourceLanguage_ = !use;
}

Array<String> GetLanguagePackFolders() {
    return CurrentState()->langPackFolders_;
}

String GetLanguagePackFile() {
    return CurrentState()->langPackFile_;
}

bool IsJoystickEmulation() {
    return IsEmulating("joystick");
}

bool IsKeyboardEmulation() {
    return IsEmulating("keyboard");
}

}  // namespace brix::Language

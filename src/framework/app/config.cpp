#include "framework/app/config.h"

#include <algorithm>
#include <mutex>
#include <regex>

#include "engine/files.h"
#include "engine/system_info.h"
#include "framework/app/application_screen.h"
#include "framework/app/editor_project.h"
#include "framework/base/j_calendar.h"
#include "framework/i18n/language.h"
#include "framework/io/player_prefs.h"

namespace brix {

#define BRIX_DEFINE_KEY(type, name, value) type Config::name = value;
BRIX_CONFIG_KEYS(BRIX_DEFINE_KEY)
#undef BRIX_DEFINE_KEY

Endpoints Config::endpoints;

namespace {

struct Key {
    std::string_view name;
    std::variant<bool*, int*, String*> variable;
};

#define BRIX_LIST_KEY(type, name, value) {#name, &Config::name},
constexpr Key KEYS[] = {BRIX_CONFIG_KEYS(BRIX_LIST_KEY)};
#undef BRIX_LIST_KEY

// A field without a key of its name is the game's own business.
void Override(const ConfigField& field) {
    for (const Key& key : KEYS) {
        if (key.name != field.name) continue;
        std::visit([&]<class T>(T* variable) { *variable = std::get<T>(field.value); }, key.variable);
    }
}

bool IsKeptByHost(std::string_view name) {
    const auto& kept = Config::SKIP_OVERRIDE_STATIC_FIELD_NAMES;
    return std::find(kept.begin(), kept.end(), name) != kept.end();
}

void OfferAllLanguages() {
    for (const Key& key : KEYS) {
        if (key.name.starts_with("LANG_") && key.name.ends_with("_ENABLE")) *std::get<bool*>(key.variable) = true;
    }
}

void EmulateBuild() {
    const String emulation = PlayerPrefs::GetString("BUILD_EMULATION");
    if (emulation == "mu") Config::LANGUAGE = -1;
    if (emulation == "ja") Config::LANGUAGE = Language::JAPANESE;
    if (emulation == "en") Config::LANGUAGE = Language::ENGLISH;
    if (Config::BUILD_TIMESTAMP.IsNullOrEmpty()) {
        Config::BUILD_TIMESTAMP = JCalendar::GetInstance().GetString("[YY]/[M]/[D] [HH]:[mm]");
    }
}

// The types that are sold through a store, as opposed to those of the old phone portals.
bool IsStoreType() {
    return Config::APPLI_TYPE >= Config::APPLITYPE_ANDROID && Config::APPLI_TYPE <= Config::APPLITYPE_STEAM;
}

String CampaignSite() {
    const Endpoints& hosts = Config::endpoints;
    if (hosts.carrierCampaignDomain.IsEmpty()) return "";
    return Concat("https://", Config::DEBUG ? "stg" : "www", ".", hosts.carrierCampaignDomain,
                  "/cs/cpsite.html?id=", Config::DEBUG ? hosts.carrierStagingCampaignId : hosts.carrierCampaignId);
}

String PortalSite(const String& section) {
    return Endpoints::Address(Config::endpoints.portalBase, Concat(section, Language::JapanesePackage() ? "" : "en/",
                                                                   "?pid=", Config::PID, "&from=on50"));
}

String AndroidSite() {
    switch (Config::BUILD_TYPE) {
        case Config::BUILDTYPE_AMAZON: return PortalSite("/android/amazon/");
        case Config::BUILDTYPE_AU: return PortalSite("/android/au/");
        case Config::BUILDTYPE_SUGO: return CampaignSite();
        default: return PortalSite("/android/");
    }
}

String Site(const String& packageFolder) {
    switch (Config::APPLI_TYPE) {
        case Config::APPLITYPE_ANDROID: return AndroidSite();
        case Config::APPLITYPE_IPHONE: return PortalSite("/iphone/");
        case Config::APPLITYPE_STEAM: return Config::endpoints.desktopStorePage;
        default: break;
    }
    constexpr int SCHEME_LENGTH = std::string_view("http://").size();
    const int hostEnd = packageFolder.IndexOf(u'/', std::min(SCHEME_LENGTH, packageFolder.Length()));
    return Endpoints::Address(packageFolder.Substring(0, hostEnd + 1),
                              Concat("?", Config::CGI_COMMON_QUERY, "&from=pz", Config::PID));
}

}  // namespace

void Config::Create(const ConfigClass* config, bool isRootApplication) {
    if (config == nullptr) return;
    USE_FORMEDITOR = config->hasFormEditor;

    const ConfigField* appliType = nullptr;
    for (const ConfigField& field : config->fields) {
        if (field.name == "APPLI_TYPE") {
            appliType = &field;
        } else if (isRootApplication || !IsKeptByHost(field.name)) {
            Override(field);
        }
    }
    // Only the editor can be any type of application.
    if (ENGINE_EDITOR) {
        EmulateBuild();
        if (appliType != nullptr) Override(*appliType);
    }
    if (DEBUG) OfferAllLanguages();
}

void Config::Init(const String& sourceUrl) {
    if (IsStoreType()) {
        URL_PACKAGE = Endpoints::Address(endpoints.portalBase,
                                         Concat("/", endpoints.portalPathSegment, "/pz", PID, "/", APPLI_NAME, ".jar"));
    } else {
        URL_PACKAGE = sourceUrl.IsNull() ? "" : sourceUrl;
    }
    const String folder = URL_PACKAGE.Substring(0, URL_PACKAGE.LastIndexOf(u'/') + 1);
    URL_SP = Endpoints::Address(folder, Concat("save.php?", CGI_COMMON_QUERY, "&pid=", PID));
    URL_SITE = Site(folder);
    URL_REVIEW = Endpoints::Address(endpoints.commonAppServer, Concat("/?gid=", PID, "&action=write-review"));

    const String& account = DEBUG || inputReplayActive_ ? endpoints.developmentAccountServer : endpoints.accountServer;
    VELTO_ACOUNT_SERVER = Endpoints::Address(account, "/web/");
    NUMB_SERVER = Endpoints::Address(account, "/ncmb/");
    VELTO_NOTIFICATION_SERVER = Endpoints::Address(
        DEBUG ? endpoints.developmentServiceServer : endpoints.notificationServer, "/android/notification/cgi/");

    if (BUILD_TYPE == BUILDTYPE_HATCH) GUI_INPUTPANEL = GUI_DIALOG = FORM_LANGUAGESELECT = true;

    if (ENGINE_EDITOR && !IsMacEditor()) {
        if (const auto platform = FindProjectPlatform(".")) editorPlatform_ = static_cast<int>(*platform);
    }
}

String Config::GetConfigValue(const String& key) {
    const std::string settings = engine::DefaultSettingsPath();
    const std::string path = settings.substr(0, settings.rfind('/') + 1) + "config.inf";
    if (!engine::files::IsFile(path)) return nullptr;

    // The key is part of the pattern, so a developer may match a family of keys with one.
    constexpr const char* BLANKS = "[^\\S\\n]*";
    const std::regex pattern(
        std::string("^") + BLANKS + key.ToUtf8() + BLANKS + "=" + BLANKS + "([A-Za-z0-9]+)" + BLANKS + "$",
        std::regex::ECMAScript | std::regex::multiline);
    const std::string text = engine::files::ReadText(path);
    std::smatch match;
    if (!std::regex_search(text, match, pattern)) return nullptr;
    return String(match[1].str());
}

String Config::ConvertExtension(const String& fileName) {
    if (!IsStoreType() || fileName.IsNull()) return fileName;
    return fileName.Replace(".gif", ".png").Replace(".mld", ".ogg");
}

String Config::GetPlatform() {
    static std::mutex mutex;
    static String platform;
    const std::lock_guard lock(mutex);
    if (platform.IsNull()) platform = ApplicationScreen::GetProperty("microedition.platform");
    return platform;
}

bool Config::IsMacEditor() {
    return ENGINE_EDITOR && engine::PLATFORM != engine::Platform::WindowsDesktop;
}

}  // namespace brix

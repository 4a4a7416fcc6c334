/*
 * Reports on the machine, the user's language and the engine's folders. DataFolder, CacheFolder
 * and AssetFolder read the running engine's options, while the Default functions work from the
 * environment or the executable's path and need no engine. The language override is one static
 * string without a lock, so it has to be set before other threads read it.
 */
#include "engine/system_info.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "engine/engine.h"
#include "engine/files.h"

namespace brix::engine {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string& LanguageOverride() {
    static std::string language;
    return language;
}

// Empty when the environment names neither the folder nor a home.
std::string UserFolder(const char* variable, const char* belowHome) {
    // Only an absolute path counts; a relative one is passed over in favour of HOME.
    if (const std::string folder = Variable(variable); folder.starts_with('/')) return folder + "/brixolade";
    const std::string home = Variable("HOME");
    return home.empty() ? "" : home + "/" + belowHome + "/brixolade";
}

}  // namespace

int ProcessorCount() {
    // hardware_concurrency may return 0 when it cannot tell.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

std::string MachineName() {
    // Zeroing the buffer and holding back its last byte keep the name terminated even if it is cut
    // short.
    char name[256] = {};
    return gethostname(name, sizeof(name) - 1) == 0 ? name : "";
}

SystemLocale GetSystemLocale() {
    std::string name = LanguageOverride();
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (name.empty()) name = Variable(variable);
    }
    // "ja_JP.UTF-8" is cut to "ja"; a name without a separator is compared whole.
    if (name.substr(0, name.find_first_of("_.@-")) == "ja") return {"ja", "JP"};
    return {"en", "US"};
}

void OverrideSystemLanguage(std::string_view language) {
    LanguageOverride() = language;
}

std::string DataFolder() {
    return Engine::Get().Options().dataFolder;
}

std::string CacheFolderIn(const std::string& dataFolder) {
    return dataFolder + "/cache";
}

std::string CacheFolder() {
    std::string folder = CacheFolderIn(DataFolder());
    files::MakeFolders(folder);
    return folder;
}

std::string AssetFolder() {
    return Engine::Get().Options().assetFolder;
}

std::string DefaultDataFolder() {
    std::string folder = UserFolder("XDG_DATA_HOME", ".local/share");
    if (folder.empty()) {
        throw DataFolderError(DataFolderError::Cause::Unnamed, "",
                              "there is no folder for saves: neither XDG_DATA_HOME nor HOME is set");
    }
    return folder;
}

std::string DefaultAssetFolder() {
    const std::string executable = files::Resolve("/proc/self/exe");
    // /proc/self/exe links to the running binary, so "/opt/x/run" gives "/opt/x/assets".
    return executable.substr(0, executable.rfind('/')) + "/assets";
}

std::string DefaultSettingsPath() {
    const std::string folder = UserFolder("XDG_CONFIG_HOME", ".config");
    return folder.empty() ? "" : folder + "/settings.toml";
}

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool connected = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        // Both flags are masked together, so an interface passes only if it is running and is not
        // the loopback.
        connected |= (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return connected;
}

}  // namespace brix::engine

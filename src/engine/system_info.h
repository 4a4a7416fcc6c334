// What the engine reports about itself, the machine and the user's folders.
#pragma once

#include <string>
#include <string_view>

namespace brix::engine {

enum class Platform { LinuxDesktop, WindowsDesktop, Android, IPhone };

inline constexpr Platform PLATFORM = Platform::LinuxDesktop;
inline constexpr std::string_view VERSION = "6000.0.0";
inline constexpr std::string_view PRODUCT_NAME = "Brixolade";
inline constexpr std::string_view DEVICE_MODEL = "Desktop";

int ProcessorCount();
// The computer's network name; empty when it has none.
std::string MachineName();

struct SystemLocale {
    std::string language;  // "ja"
    std::string country;   // "JP"
};

// From LC_ALL, LC_MESSAGES or LANG: Japanese for "ja", else American English.
SystemLocale GetSystemLocale();
// Replaces the environment's choice. Call it before any worker starts.
void OverrideSystemLanguage(std::string_view language);

// Whether any network interface but the loopback is connected.
bool IsNetworkReachable();

// The running engine's folders, without a trailing slash. The first two exist.
std::string DataFolder();
std::string CacheFolder();
// Where CacheFolder is, for the engine that is not yet running on that data folder.
std::string CacheFolderIn(const std::string& dataFolder);
std::string AssetFolder();

// What applies when no option says otherwise.
std::string DefaultDataFolder();
std::string DefaultAssetFolder();
std::string DefaultSettingsPath();

}  // namespace brix::engine

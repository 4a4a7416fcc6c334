// Starting and stopping the plug-in, its parameters, and what it knows of the device.
#include "framework/platform/velto_plugin.h"

#include <algorithm>

#include "engine/system_info.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_system.h"
#include "framework/platform/log.h"
#include "framework/platform/plugin_call.h"
#include "framework/services/service_hooks.h"

namespace brix::VeltoPlugin {
namespace {

constexpr int SDK_OFF_ANDROID = 21;
constexpr int FIRST_SDK_WITH_USERS = 17;
constexpr std::array SOUND_STOPPING_MODELS{"SC-56B", "SM-A226B", "SM-A225F", "SM-A225M", "SCV48", "SC-41A", "SM-A415x"};

constinit Cached<int> sdk_;
constinit Cached<String> release_;
constinit Cached<bool> isTablet_;
constinit Cached<int> engineVersion_;
constinit Cached<String> packageName_;

bool IsDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

void StartPlugin(Plugin& plugin, int language, bool log) {
    const bool needsAppId = Config::BUILD_TYPE == Config::BUILDTYPE_SUGO;
    plugin.Init(language, log, needsAppId ? std::optional(Config::APP_ID.ToUtf8()) : std::nullopt);
    try {
        plugin.SetClockReceiverEnabled(Config::CLOCK_RECEIVER_ENABLE);
    } catch (const std::exception& error) {
        ReportIgnored(error);
    }
}

}  // namespace

void Init(int language, bool log) {
    ServiceHooks::GetInstance().InitAdPlugin();
    MainThread::RunOnUiThread([&] {
        if (OnAndroid()) StartPlugin(Plugin::Get(), language, log);
        SetParam("ENGINE_VERSION", engine::VERSION);
    });
}

void ForgetDevice() {
    sdk_.Set(std::nullopt);
    release_.Set(std::nullopt);
    isTablet_.Set(std::nullopt);
    engineVersion_.Set(std::nullopt);
    packageName_.Set(std::nullopt);
    ForgetScreen();
}

void Finish() {
    Tell(&Plugin::Finish);
}

void SetParam(const String& key, const String& value) {
    Tell([&](Plugin& plugin) { plugin.SetParam(key.ToUtf8(), value.ToUtf8()); });
}

String GetParam(const String& key) {
    return Ask([&](Plugin& plugin) { return plugin.GetParam(key.ToUtf8()); }, String::Empty());
}

int GetSDK() {
    return sdk_.Get([] { return Ask(&Plugin::GetSdk, SDK_OFF_ANDROID); });
}

String GetRelease() {
    return release_.Get([] { return Ask<String>(&Plugin::GetRelease, "5.0"); });
}

String GetReleaseNumber() {
    std::u16string number(GetRelease().View());
    std::erase_if(number, [](char16_t unit) { return !IsDigit(unit) && unit != u'.'; });
    return number.empty() ? u"7.0" : number;
}

int GetEngineVersion() {
    return engineVersion_.Get([] {
        std::string digits(engine::VERSION.substr(0, engine::VERSION.find_first_not_of("0123456789.")));
        std::erase(digits, '.');
        return JInteger::ParseInt(digits);
    });
}

String GetModel() {
    return Ask<String>(&Plugin::GetModel, Config::ENGINE_EDITOR ? "Editor" : "Android");
}

String GetPackageName() {
    return packageName_.Get([] { return Ask(&Plugin::GetPackageName, String::Empty()); });
}

bool IsTablet() {
    return isTablet_.Get([] { return Ask(&Plugin::IsTablet, false); });
}

std::int64_t GetSerialNumberForUser() {
    return GetSDK() < FIRST_SDK_WITH_USERS ? 0 : Ask<std::int64_t>(&Plugin::GetSerialNumberForUser, 0);
}

bool IsOwner() {
    return GetSerialNumberForUser() == 0;
}

bool SupportsDepth24() {
    return Ask(&Plugin::SupportsDepth24, true);
}

std::array<int, 2> GetBatteryInfo() {
    const engine::BatteryInfo battery = Ask(&Plugin::GetBatteryInfo, engine::BatteryInfo{});
    return {battery.status, battery.level};
}

bool IsDeviceSoundStopOnResume() {
    const String platform = Config::GetPlatform();
    return !platform.IsNull() &&
           std::ranges::any_of(SOUND_STOPPING_MODELS, [&](const char* model) { return platform.Contains(model); });
}

bool SetClockTime(std::int64_t time, int precision) {
    LogAndroidOnly("[VeltoPlugin.SetClockTime] 1");
    const bool taken = MainThread::RunOnUiThread([&] {
        LogAndroidOnly("[VeltoPlugin.SetClockTime] [RunOnUiThread] 1-1");
        if (!OnAndroid()) return false;
        LogAndroidOnly("[VeltoPlugin.SetClockTime] [RunOnUiThread] 1-2");
        Plugin::Get().SetClockTime(time, precision);
        LogAndroidOnly("[VeltoPlugin.SetClockTime] [RunOnUiThread] 1-3");
        return true;
    });
    LogAndroidOnly("[VeltoPlugin.SetClockTime] 2");
    return taken;
}

std::int64_t GetClockTime() {
    return Ask(&Plugin::GetClockTime, JSystem::CurrentTimeMillis());
}

void LogAndroidOnly(const String& text) {
    if (OnAndroid() && Config::PRINT) Log::Info(text);
}

}  // namespace brix::VeltoPlugin

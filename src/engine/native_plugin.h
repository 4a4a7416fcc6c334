// What the framework asks of the device beyond the engine's own services. Every call is made on the main thread.
// Texts are UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/prompt_types.h"
#include "engine/web_view.h"

namespace brix::engine {

struct BatteryInfo {
    static constexpr int CHARGING = 2;

    int status = 0;
    int level = 0;
};

struct DisplayInfo {
    float density = 0;
    int densityDpi = 0;
    float scaledDensity = 0;
    float xdpi = 0;
    float ydpi = 0;
    int widthPixels = 0;
    int heightPixels = 0;
    // With the system's bars.
    int realWidth = 0;
    int realHeight = 0;
};

struct LanguageChoice {
    std::optional<int> index;  // Below 0: one of the panel's commands.
    std::optional<std::string> location;
};

// A request to start a screen of another application.
struct Intent {
    static constexpr const char* ACTION_MAIN = "android.intent.action.MAIN";
    static constexpr const char* ACTION_SEND = "android.intent.action.SEND";
    static constexpr const char* EXTRA_TEXT = "android.intent.extra.TEXT";
    static constexpr const char* EXTRA_STREAM = "android.intent.extra.STREAM";  // The path of a file.

    static constexpr int FLAG_GRANT_READ_URI_PERMISSION = 0x1;
    static constexpr int FLAG_ACTIVITY_CLEAR_TASK = 0x8000;
    static constexpr int FLAG_ACTIVITY_NEW_TASK = 0x10000000;

    std::string action;
    std::string type;
    std::string packageName;
    std::string className;
    int flags = 0;
    std::map<std::string, std::variant<int, std::string>> extras;
};

// What a device without a share sheet did in its place.
struct ShareReceipt {
    bool textCopied = false;   // to the clipboard
    std::string savedPicture;  // where the picture now is; empty when none was saved

    bool operator==(const ShareReceipt&) const = default;
};

enum class WebViewKind { BrowserTab, Native, Component };

// Work that goes on inside the plug-in and is polled.
class PluginJob {
public:
    virtual ~PluginJob() = default;
    virtual bool IsRunning() = 0;
    virtual std::optional<std::string> GetResult() = 0;
};

class NativePlugin {
public:
    using Block = std::vector<std::uint8_t>;

    // The running engine's: the desktop plug-in, unless another has been installed.
    static NativePlugin& Get();
    static void Install(std::unique_ptr<NativePlugin> plugin);

    virtual ~NativePlugin() = default;

    // Life cycle and parameters.
    virtual void Init(int language, bool log, const std::optional<std::string>& appId) = 0;
    // Once a frame, on the main thread, before the game's update: the plug-in's own timers.
    virtual void OnFrame() {}
    virtual void SetClockReceiverEnabled(bool enabled) = 0;
    virtual void Finish() = 0;
    virtual void SetParam(const std::string& key, const std::string& value) = 0;
    virtual std::string GetParam(const std::string& key) = 0;

    // Device and screen, in device pixels.
    virtual int GetSdk() = 0;
    virtual std::string GetRelease() = 0;
    virtual std::string GetModel() = 0;
    virtual std::string GetPackageName() = 0;
    virtual bool IsTablet() = 0;
    virtual std::int64_t GetSerialNumberForUser() = 0;
    virtual bool SupportsDepth24() = 0;
    virtual BatteryInfo GetBatteryInfo() = 0;
    virtual DisplayInfo GetDisplayInfo() = 0;
    virtual int GetSystemBarHeight() = 0;
    virtual int GetStatusBarHeight() = 0;
    virtual int GetStatusBarPosition() = 0;
    virtual void Fullscreen(bool enable) = 0;
    virtual int GetAppWidth() = 0;
    virtual int GetAppHeight() = 0;
    // The percentage at which width x height fits the window once that has grown by the extras.
    virtual float GetScaleRatio(int width, int height, int extraWidth, int extraHeight) = 0;

    // A clock that goes on from the time set, whatever happens to the device's.
    virtual void SetClockTime(std::int64_t time, int precision) = 0;
    virtual std::int64_t GetClockTime() = 0;

    // Preferences and files.
    virtual void PutPreference(const std::string& key, std::span<const std::uint8_t> data) = 0;
    virtual bool ExistPreference(const std::string& key) = 0;
    virtual Block GetPreference(const std::string& key) = 0;
    virtual void RemovePreference(const std::string& key) = 0;
    virtual std::vector<std::string> GetPreferenceKeys() = 0;
    virtual bool FileExists(const std::string& path) = 0;
    virtual Block ReadFile(const std::string& path) = 0;
    virtual bool SaveToSd(const std::string& name, std::span<const std::uint8_t> data) = 0;

    // Dialogs and panels. The first three block until the player has answered.
    virtual DialogAnswer ShowDialog(const DialogRequest& request) = 0;
    // Where ShowDialog's box would stand over the game's picture, in the screen's pixels; none where it is shown apart
    // from the picture.
    virtual std::optional<Box> GetDialogFrame(const DialogRequest& /*request*/) { return std::nullopt; }
    virtual std::string ImeOnBlock(const std::string& text, int displayMode, int inputMode) = 0;
    virtual TextAnswer ShowInputPanel(const TextRequest& request) = 0;
    virtual void StartInputPanel(const TextRequest& request) = 0;
    virtual bool IsInputPanelFinish() = 0;
    virtual std::optional<TextAnswer> GetInputPanelResult() = 0;
    virtual void StartLanguagePanel(const std::vector<std::string>& languages, int index, const std::string& location,
                                    int mode) = 0;
    virtual bool IsLanguagePanelFinish() = 0;
    virtual LanguageChoice GetLanguagePanelResult() = 0;
    // Duration 0 is short, anything else long.
    virtual void ShowToast(const std::string& text, int duration) = 0;
    virtual void Vibrator(const std::vector<std::int64_t>& pattern) = 0;

    // Text as a picture (width, height, ARGB pixels from the top row down) or its size (two floats), big-endian.
    virtual Block MakeFontTexture(const std::string& text, std::uint32_t argb, int size) = 0;
    virtual Block MakeFontTextureBold(const std::string& text, std::uint32_t argb, int size, int outlineWidth,
                                      int outlineQuality) = 0;
    virtual Block GetFontTextureSize(const std::string& text, int size) = 0;

    // Notifications.
    virtual void SendNotification(std::int64_t dueTime, const std::string& text, const std::string& option) = 0;
    virtual void CancelNotifications(bool notify, bool alarm) = 0;
    virtual std::optional<std::string> GetGCMRegistrationId() = 0;
    virtual void SetGCMRegistrationId(const std::string& id) = 0;
    virtual bool CheckPlayServices() = 0;
    virtual std::optional<std::vector<std::string>> GetNotificationData() = 0;
    virtual void RemoveNotificationData() = 0;
    virtual void SetNotificationFilter(int level) = 0;
    virtual int GetNotificationFilter() = 0;
    virtual void SetNotificationBackground(bool background) = 0;

    // Permissions.
    virtual void RequestPermission(const std::string& name, std::function<void(bool granted)> answer) = 0;
    virtual bool HasPermission(const std::string& name) = 0;
    virtual bool CheckPermissionConfirmAfter(const std::string& name) = 0;
    virtual void LaunchSetting() = 0;
    virtual void ShowDetailsSettings() = 0;

    // The launch and the advertising id.
    virtual std::string GetLaunchArguments() = 0;
    virtual bool HasIntent() = 0;
    virtual std::string GetIntentExtras() = 0;
    virtual void StartAdvertisingId() = 0;
    virtual int CheckAdvertisingId() = 0;
    virtual std::string GetAdvertisingId() = 0;
    virtual std::optional<std::string> GetIntentAction() = 0;
    virtual std::optional<std::string> GetIntentPackage() = 0;
    virtual std::optional<std::string> GetIntentScheme() = 0;
    virtual void SetEmptyIntent() = 0;
    virtual void SetResult(int resultCode, const std::string& extras) = 0;
    virtual std::string GetErrMsg() = 0;

    // Other applications.
    virtual bool IsInstalledApplication(const std::string& packageName) = 0;
    virtual std::optional<std::string> InstalledApplicationList() = 0;
    virtual bool LaunchApplication(const std::string& packageName, const std::string& arguments) = 0;
    virtual std::shared_ptr<PluginJob> LaunchBonusFlowAsync(const std::string& data, int requestCode) = 0;
    virtual bool CloseVeltoClub() = 0;
    // False when no application takes the intent.
    virtual bool StartActivity(const Intent& intent) = 0;
    // Lets the player choose the application that takes it.
    virtual ShareReceipt StartChooser(const Intent& intent) = 0;
    virtual void ResetAllAchievements(std::function<void(bool success)> done) = 0;

    // Tables. Records and rows are packed (see sql_record.h); an empty text means all columns, or no condition.
    virtual void InsertSQL(const std::string& table, std::span<const std::uint8_t> record) = 0;
    virtual void UpdateSQL(const std::string& table, std::span<const std::uint8_t> record, const std::string& where,
                           const std::vector<std::string>& whereArgs) = 0;
    virtual void DeleteSQL(const std::string& table, const std::string& where,
                           const std::vector<std::string>& whereArgs) = 0;
    virtual std::optional<Block> SelectSQL(const std::string& table, const std::string& get,
                                           const std::string& where) = 0;

    // Null when the device has no view of that kind.
    virtual std::shared_ptr<WebView> CreateWebView(WebViewKind kind) = 0;
};

}  // namespace brix::engine

// The native plug-in of the desktop. It passes for a recent phone without bars, so that the framework takes none of
// its detours for old devices, and it puts its questions to the player in the game's own window.
#pragma once

#include <map>
#include <memory>

#include "engine/desktop_services.h"
#include "engine/native_plugin.h"
#include "engine/preferences.h"
#include "engine/sql_store.h"

namespace brix::engine {

class DesktopPlugin : public NativePlugin {
public:
    struct Notification {
        std::int64_t dueTime = 0;
        std::string text;
        std::string option;
        // Set once the desktop has been asked to show it.
        bool shown = false;
        std::optional<std::uint32_t> shownAs;
    };

    // Without services, those of a headless engine.
    explicit DesktopPlugin(std::string dataFolder, std::unique_ptr<DesktopServices> services = nullptr);

    void Init(int /*language*/, bool /*log*/, const std::optional<std::string>& /*appId*/) override {}
    void SetClockReceiverEnabled(bool /*enabled*/) override {}
    // Shows the notifications that have come due and plays on the controllers' rumble.
    void OnFrame() override;
    void Finish() override {}
    void SetParam(const std::string& key, const std::string& value) override { params_[key] = value; }
    std::string GetParam(const std::string& key) override;

    int GetSdk() override { return API_LEVEL; }
    std::string GetRelease() override { return "11"; }
    std::string GetModel() override;
    std::string GetPackageName() override { return "brixolade"; }
    bool IsTablet() override { return false; }
    std::int64_t GetSerialNumberForUser() override { return 0; }
    bool SupportsDepth24() override;
    BatteryInfo GetBatteryInfo() override { return {BatteryInfo::CHARGING, 100}; }
    DisplayInfo GetDisplayInfo() override;
    int GetSystemBarHeight() override { return 0; }
    int GetStatusBarHeight() override { return 0; }
    int GetStatusBarPosition() override { return 0; }
    void Fullscreen(bool /*enable*/) override {}
    int GetAppWidth() override;
    int GetAppHeight() override;
    float GetScaleRatio(int width, int height, int extraWidth, int extraHeight) override;

    void SetClockTime(std::int64_t time, int precision) override;
    std::int64_t GetClockTime() override;

    void PutPreference(const std::string& key, std::span<const std::uint8_t> data) override;
    bool ExistPreference(const std::string& key) override { return preferences_.HasKey(key); }
    Block GetPreference(const std::string& key) override;
    void RemovePreference(const std::string& key) override;
    std::vector<std::string> GetPreferenceKeys() override { return preferences_.Keys(); }
    bool FileExists(const std::string& path) override;
    Block ReadFile(const std::string& path) override;
    // Into the data folder's "screenshots". Only a plain file name is taken.
    bool SaveToSd(const std::string& name, std::span<const std::uint8_t> data) override;

    DialogAnswer ShowDialog(const DialogRequest& request) override;
    std::optional<Box> GetDialogFrame(const DialogRequest& request) override;
    std::string ImeOnBlock(const std::string& text, int displayMode, int inputMode) override;
    TextAnswer ShowInputPanel(const TextRequest& request) override;
    void StartInputPanel(const TextRequest& request) override;
    bool IsInputPanelFinish() override;
    std::optional<TextAnswer> GetInputPanelResult() override;
    // There is no language panel here: the framework's own form serves. It ends at once with nothing chosen.
    void StartLanguagePanel(const std::vector<std::string>& /*languages*/, int /*index*/,
                            const std::string& /*location*/, int /*mode*/) override {}
    bool IsLanguagePanelFinish() override { return true; }
    LanguageChoice GetLanguagePanelResult() override { return {}; }
    void ShowToast(const std::string& text, int duration) override;
    // Rumbles the connected controllers in the pattern of pauses and runs; without a controller nothing happens.
    void Vibrator(const std::vector<std::int64_t>& pattern) override;

    Block MakeFontTexture(const std::string& text, std::uint32_t argb, int size) override;
    Block MakeFontTextureBold(const std::string& text, std::uint32_t argb, int size, int outlineWidth,
                              int outlineQuality) override;
    Block GetFontTextureSize(const std::string& text, int size) override;

    // A notification is shown by the desktop's notification service once it is due, while the game runs; without a
    // service it is only remembered. None ever arrives.
    void SendNotification(std::int64_t dueTime, const std::string& text, const std::string& option) override;
    void CancelNotifications(bool notify, bool alarm) override;
    std::optional<std::string> GetGCMRegistrationId() override { return registrationId_; }
    void SetGCMRegistrationId(const std::string& id) override { registrationId_ = id; }
    bool CheckPlayServices() override { return false; }
    std::optional<std::vector<std::string>> GetNotificationData() override { return std::nullopt; }
    void RemoveNotificationData() override {}
    void SetNotificationFilter(int level) override;
    int GetNotificationFilter() override;
    void SetNotificationBackground(bool /*background*/) override {}
    const std::vector<Notification>& ScheduledNotifications() const { return notifications_; }

    void RequestPermission(const std::string& /*name*/, std::function<void(bool)> answer) override { answer(true); }
    bool HasPermission(const std::string& /*name*/) override { return true; }
    bool CheckPermissionConfirmAfter(const std::string& /*name*/) override { return false; }
    void LaunchSetting() override {}
    void ShowDetailsSettings() override {}

    std::string GetLaunchArguments() override;
    bool HasIntent() override { return false; }
    std::string GetIntentExtras() override { return {}; }
    void StartAdvertisingId() override {}
    int CheckAdvertisingId() override { return 0; }
    std::string GetAdvertisingId() override { return {}; }
    std::optional<std::string> GetIntentAction() override { return std::nullopt; }
    std::optional<std::string> GetIntentPackage() override { return std::nullopt; }
    std::optional<std::string> GetIntentScheme() override { return std::nullopt; }
    void SetEmptyIntent() override {}
    void SetResult(int /*resultCode*/, const std::string& /*extras*/) override {}
    std::string GetErrMsg() override { return {}; }

    // There are no other applications and no achievement service.
    bool IsInstalledApplication(const std::string& /*packageName*/) override { return false; }
    std::optional<std::string> InstalledApplicationList() override { return std::nullopt; }
    bool LaunchApplication(const std::string& /*packageName*/, const std::string& /*arguments*/) override {
        return false;
    }
    std::shared_ptr<PluginJob> LaunchBonusFlowAsync(const std::string& /*data*/, int /*requestCode*/) override {
        return nullptr;
    }
    bool CloseVeltoClub() override { return false; }
    bool StartActivity(const Intent& /*intent*/) override { return false; }
    // In place of a share sheet: the text goes to the clipboard and a picture into the player's pictures folder.
    ShareReceipt StartChooser(const Intent& intent) override;
    void ResetAllAchievements(std::function<void(bool)> done) override { done(false); }

    // In the data folder's "tables.db"; see SqlStore for the conditions that it understands.
    void InsertSQL(const std::string& table, std::span<const std::uint8_t> record) override;
    void UpdateSQL(const std::string& table, std::span<const std::uint8_t> record, const std::string& where,
                   const std::vector<std::string>& whereArgs) override;
    void DeleteSQL(const std::string& table, const std::string& where,
                   const std::vector<std::string>& whereArgs) override;
    std::optional<Block> SelectSQL(const std::string& table, const std::string& get, const std::string& where) override;

    std::shared_ptr<WebView> CreateWebView(WebViewKind kind) override;

private:
    static constexpr int API_LEVEL = 30;

    // Pauses and runs of the motors, in milliseconds, from the time it started.
    struct RumblePattern {
        std::vector<std::int64_t> lengths;
        std::size_t next = 0;
        std::int64_t nextStartsAt = 0;
    };

    SqlStore& Tables();
    void PlayRumble(std::int64_t now);
    std::string SavePicture(const std::string& path);
    void SaveOwnPreferences();

    std::string dataFolder_;
    std::unique_ptr<DesktopServices> services_;
    RumblePattern rumble_;
    std::map<std::string, std::string> params_;
    Preferences preferences_;
    std::optional<std::int64_t> clockAtSteadyZero_;
    std::vector<Notification> notifications_;
    std::optional<std::string> registrationId_;
    std::optional<SqlStore> tables_;
};

}  // namespace brix::engine

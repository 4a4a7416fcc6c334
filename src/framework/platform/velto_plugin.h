// The framework's way to the device: a facade over the native plug-in. Unless it says otherwise, an operation may be
// called on any thread, runs on the main thread, and waits for it. The plug-in is asked only on the phone application
// type outside the editor; everywhere else an operation has a fixed answer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/padding.h"
#include "framework/base/ref.h"
#include "framework/base/size.h"
#include "framework/base/string.h"
#include "framework/graphics/rectangle.h"

namespace brix {

class Bundle;
class Image;

namespace VeltoPlugin {

// --- Life cycle and parameters ---

void Init(int language, bool log);
void Finish();
void SetParam(const String& key, const String& value);
// Empty, never null, for a key that is not set.
String GetParam(const String& key);

// --- Device ---

int GetSDK();
String GetRelease();
// Only the digits and dots of the release.
String GetReleaseNumber();
// "1.2.3x4" is 123.
int GetEngineVersion();
String GetModel();
String GetPackageName();
bool IsTablet();
std::int64_t GetSerialNumberForUser();
bool IsOwner();
bool SupportsDepth24();
// The charging status (2 while charging) and the level.
std::array<int, 2> GetBatteryInfo();
bool IsDeviceSoundStopOnResume();
// False when the plug-in does not keep the clock.
bool SetClockTime(std::int64_t time, int precision);
std::int64_t GetClockTime();

inline constexpr std::array REGION_NAMES{"jp", "us", "eu", "asia", "hk", "ko", "tw"};
inline int GetRegionIndex() {
    return 0;
}
inline String GetRegionName() {
    return REGION_NAMES[GetRegionIndex()];
}
inline Array<String> GetLanguageCode(bool /*reCheck*/) {
    return {"ja", "JP"};
}
inline float Get_iOSVersionF() {
    return 0;
}
inline String Get_iOSVersionS() {
    return "Unknown";
}
inline bool IsWeakDrawDevice(const Array<String>& /*models*/ = nullptr) {
    return false;
}

// --- Screen ---

inline constexpr int SAFEAREA_LEFT = 0;
inline constexpr int SAFEAREA_TOP = 1;
inline constexpr int SAFEAREA_RIGHT = 2;
inline constexpr int SAFEAREA_BOTTOM = 3;
inline constexpr int SAFEAREA_MAX = 4;

// Where a landscape editor window pretends to have its notch.
inline Alignment sensorHousingAlignment_ = Alignment::Left;

int GetSystemBarHeight();
int GetStatusBarHeight();
int GetStatusBarPosition();
void Fullscreen(bool enable);
bool IsFullscreen();
// The screen's size, held still while a text-entry panel is open.
int GetWidth();
int GetHeight();
// The window's size, which is cached: call ResetAppSize when the window is resized.
int GetAppWidth();
int GetAppHeight();
// Swaps the cached width and height when the screen has turned.
void UpdateAppSize();
void ResetAppSize();
void ResetResolution();
// Forgets what the plug-in has answered once about the device and its screen, for when another plug-in has come.
void ForgetDevice();
Size GetSteamScreenSize();
// The percentage at which width x height fits the window.
float GetScaleRatio(int width, int height);
bool IsBezelless();
// Null for a screen without a notch.
Array<int> GetSafeArea(bool asymmetrical = false);
Alignment GetSensorHousing();

// --- Preferences and files ---

void PutPreference(const String& key, const Bytes& data);
Bytes GetPreference(const String& key);
void RemovePreference(const String& key);
// As stored, with the root folder in front.
Array<String> GetPreferenceKeys();
bool FileExists(const String& path);
Bytes ReadFile(const String& path);
// `file` is a name, in which "{date}" stands for a time stamp, or only an extension. `savedName` is null on failure.
bool SaveToSd(const String& file, const Bytes& data, String* savedName = nullptr);
bool SaveToTmpCaptureDirectory(const String& file, const Bytes& data, String* savedName = nullptr);
void DeleteTmpCaptureDirectory();
// These run on the caller's thread. CopyDirectory replaces `dst`, and throws when one path lies within the other.
bool ExistsSaveDirectory(const String& name);
void CopyDirectory(const String& src, const String& dst);
inline bool CopySaveDirectory(const String& /*src*/, const String& /*dst*/) {
    return false;
}

// --- Dialogs, text entry and the language panel ---

inline constexpr int INPUT_IDOK = 1;
inline constexpr int INPUT_IDCANCEL = 2;

// Blocks. Types and answers are those of ui::Dialog, captions are joined by commas; -1 when no dialog is shown.
// `focus`, when not 0, is the answer that the player meets chosen.
int ShowDialog(int type, const String& title, const String& message, const String& buttons, int focus = 0);
// Where that dialog's box would stand over the game's picture, in the screen's pixels; none where the platform shows
// it apart from the picture.
std::optional<RectangleF> GetDialogFrame(int type, const String& title, const String& message, const String& buttons,
                                         int focus = 0);
String ImeOnBlock(const String& text, int displayMode, int inputMode);

// A result is null, or {not null when confirmed, the text}. ShowFepPanel blocks; StartFepPanel is polled.
Array<String> ShowFepPanel(const String& title, const String& text, int mode, const String& positive,
                           const String& negative, int maxLength);
void StartFepPanel(const String& title, const String& text, int mode, const String& positive, const String& negative,
                   int maxLength);
bool IsFepPanelFinish();
Array<String> GetFepPanelResult();

inline void startInputPanel(const String& /*title*/, const String& /*text*/, int /*maxLength*/) {}
inline bool isEndInputPanel() {
    return true;
}
inline String getResultInputPanel() {
    return nullptr;
}

// The result is {the chosen index in decimal, or null; a location}. "-1" loads the pack at the location, "-2" makes a
// translation template ("ja" for a Japanese one) and "-3" asks for help.
void StartLanguagePanel(const Array<String>& languages, int index, const String& customPackLocation, int mode);
bool IsLanguagePanelFinish();
Array<String> GetLanguagePanelResult();

void ShowToast(const String& text, int duration);
// Pauses and vibrations in turn, in milliseconds.
void Vibrator(const std::vector<std::int64_t>& pattern);
void LogAndroidOnly(const String& text);

// --- Font textures ---

// Null when there is no picture. Colours are ARGB.
Ref<Image> MakeFontTexture(const String& text, int color, int size);
Ref<Image> MakeFontTextureBold(const String& text, int color, int size, int outlineWidth, int outlineQuality);
// Width, height and the ARGB pixels from the top row down, all big-endian.
Ref<Image> MakeFontTexture(const Bytes& pictureBlock);
SizeF GetFontTextureSize(const String& text, int size);

// --- Notifications ---

// `delay` counts from the moment that the main thread takes the request.
void SendNotification(std::int64_t delay, const String& text, const String& option);
// `notify` removes those that are shown, `alarm` those that are not yet due.
void CancelNotifications(bool notify, bool alarm);
inline void ClearNotifications(bool notify, bool alarm) {
    CancelNotifications(notify, alarm);
}
String GetGCMRegistrationId();
void SetGCMRegistrationId(const String& regId);
bool CheckPlayServices();
// Without a plug-in the first answers null and the second an empty array.
Array<String> GetNotificationData();
Array<String> GetNotificationDataDirect();
void RemoveNotificationData();
void SetNotificationFilter(int filterLevel);
int GetNotificationFilter();
void SetNotificationBackground(bool enable);
void StartNotificationEnableDialog();
inline void jumpNotificationSettings() {}
inline bool CheckNotification() {
    return true;
}
inline void QuestionDialog_PushNotify() {}

// --- Permissions ---

// The application's side of asking for a permission.
class PermissionWorkflow {
public:
    virtual ~PermissionWorkflow() = default;
    virtual void RequestPermission(const String& permissionName, bool changeReboot) = 0;
    virtual void OnPermit(const String& permissionName) = 0;
    virtual void OnNotPermit(const String& permissionName) = 0;
};

// It must outlive its use. Without one, requests go straight to the platform and their answers to nobody.
void SetPermissionWorkflow(PermissionWorkflow* workflow);
void RequestPermission(const String& permissionName, bool changeReboot);
void RequestPermission2(const String& permissionName);
bool HasPermission(const String& permissionName);
// True when the platform must not be asked again.
bool CheckPermissionConfirmAfter(const String& permissionName);
void LaunchSetting();
void ShowDetailsSettings();
inline bool IsPB() {
    return false;
}

// --- The launch and the advertising id ---

String GetLaunchArguments();
bool HasIntent();
// Null without an intent.
Ref<Bundle> GetIntentExtras();
void StartAdvertisingId();
// 0 and 1 mean that the fetch has ended.
int CheckAdvertisingId();
String GetAdvertisingId();

// --- Services that no supported platform offers ---

inline void TrophyInitialise() {}
inline void TrophyTerminate() {}
inline void TrophyUnlock(int /*trophyId*/) {}
inline void StartArcadeSplash(int /*type*/, int /*color1*/, int /*color2*/, bool /*skipEnable*/) {}
inline bool IsEndArcadeSplash() {
    return true;
}
inline bool iCloudCheckUpdateSync() {
    return false;
}
inline bool IsAuthenticateNativeUser() {
    return false;
}
inline bool CheckNgWord(const String& /*text*/) {
    return false;
}

}  // namespace VeltoPlugin

namespace RecordUtil {

// This platform has no older saves to migrate.
inline Bytes GetOldSave(const String& /*path*/) {
    return nullptr;
}

}  // namespace RecordUtil
}  // namespace brix

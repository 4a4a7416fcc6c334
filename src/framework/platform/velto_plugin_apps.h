// The part of VeltoPlugin that deals with other applications, the companion app and the platform's game services.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/native_plugin.h"
#include "framework/platform/velto_plugin.h"

namespace brix::VeltoPlugin {

// --- Other applications ---

bool IsInstalledApplication(const String& packageName);
String InstalledApplicationList();
// With `notInstalledMarket`, a failed launch opens the application's store page.
bool LaunchApplication(const String& pkg, const String& args, bool notInstalledMarket);
// Blocks. Always {response code, message, bonus data or null}.
Array<String> LaunchBonusFlow(const String& data, int requestCode);
inline String GetInstallReferrer(const String& /*key*/) {
    return nullptr;
}
inline void jumpStore(std::int64_t /*ID*/) {}
inline void JumpStore(const String& /*appID*/) {}
inline void jumpStoreQuillbrae() {}

// --- The request that started this application; null without one ---

String GetIntentAction();
String GetIntentPackage();
String GetIntentScheme();
void setEmptyIntent();
// Each extra is {key, value}.
void SetResult(int resultCode, const Array<Array<String>>& extras);

// --- The companion app ---

inline constexpr int ZEVI_CHAT = 0;
inline constexpr int ZEVI_RANKING = 1;

bool IsInstalledVeltoClub();
bool CloseVeltoClub();
std::optional<engine::Intent> CreateZeviIntent(const String& data, int type, int number = 0);
// Opens the app's site when the app itself cannot be started.
void LaunchZevi(const String& data, int type, int number = 0);
String GetAccount();
// These block for the request. Without an account there is no data, and none is stored.
Bytes GetCloudData();
void SetCloudData(const Bytes& data);

// --- Sharing and identity ---

void ShowShareChooser(const String& text, const String& url, const String& imagePath);
// Shares nothing.
void Share(const String& text, const String& url, const String& textureUrl);
String GetErrMsg();
// The time now, in the format of JCalendar::GetString.
String GetDT(const String& dateFormat);
String GetPF();
String GetPFUID();
void AchievementResetAll();

// --- Services that no supported platform offers ---

inline void iCloudLoadStart(const String& /*key*/) {}
inline void iCloudLoadEnded() {}
inline void iCloudSave(const String& /*key*/, const Bytes& /*dat*/) {}
inline void iCloudSaveAsset(const String& /*key*/, const String& /*url*/) {}
inline int iCloudLoadingCount() {
    return 0;
}
inline void BackupCreate() {}
inline bool BackupExists() {
    return false;
}
inline bool BackupRestore() {
    return false;
}
inline bool TrophyIsUnlock(int /*trophyId*/) {
    return false;
}
inline void AuthenticateNativeUser() {}
inline String GetAuthenticateNativeUserName() {
    return nullptr;
}
inline Ref<Image> GetAuthenticateNativeUserImage() {
    return nullptr;
}
inline void ShowScores() {}
inline void SendScore(const String& /*scoreID*/, std::int64_t /*score*/) {}
inline void StartRankingLoad(const String& /*scoreIDs*/) {}
// Leaderboard::RESULT_CONNECTING.
inline int IsEndRankingLoad() {
    return -1;
}
inline String GetResultRankingLoad() {
    return "";
}
inline void AchievementShow() {}
inline void AchievementSend(const String& /*achievementID*/, double /*progress*/) {}
inline void AchievementLoad() {}
inline std::int64_t GetServerResponseTime() {
    return 0;
}
inline bool IsTapjoyRestriction() {
    return false;
}

}  // namespace brix::VeltoPlugin

/*
 * Keeps the table that maps achievement ids to the platform's keys and forwards the requests to
 * VeltoPlugin. SetData comes first, since Unlock looks up both the key and the unlock time in that
 * table. The time at which an achievement reached 100 percent is kept for this run; Unlock writes
 * it and ResetAll clears it.
 */
#include "framework/services/achievement.h"

#include <algorithm>

#include "framework/base/j_integer.h"
#include "framework/base/j_system.h"
#include "framework/platform/velto_plugin.h"
#include "framework/platform/velto_plugin_apps.h"
#include "framework/services/key_table.h"

namespace brix::Achievement {
namespace {

constexpr int COMPLETE = 100;

Array<AchievementData> achievementDatas_;

}  // namespace

void SetData(const Array<String>& rows) {
    if (!rows) return;
    // Filled completely before it replaces achievementDatas_, so a row that throws leaves the
    // earlier table in place. Every entry starts as LOCKED.
    const Array<AchievementData> table(rows.Length());
    for (int i = 0; i < rows.Length(); ++i) {
        const Array<String> fields = rows[i].Split(u'\t');
        table[i] = {.id_ = JInteger::ParseInt(fields[0]), .key_ = fields[1]};
    }
    achievementDatas_ = table;
}

Array<AchievementData> GetData() {
    return achievementDatas_;
}

String GetKey(int achievementId) {
    const AchievementData* achievement = FindKeyRow(achievementDatas_, achievementId, "Achievement");
    return achievement != nullptr ? achievement->key_ : "";
}

bool IsLogin() {
    return VeltoPlugin::IsAuthenticateNativeUser();
}

void Show() {
    VeltoPlugin::AchievementShow();
}

void LoadAll() {
    VeltoPlugin::AchievementLoad();
}

void ResetAll() {
    if (achievementDatas_) {
        for (AchievementData& achievement : achievementDatas_) achievement.getDate_ = AchievementData::LOCKED;
    }
    VeltoPlugin::AchievementResetAll();
}

void Unlock(int achievementId, int progress, bool checkOnetime) {
    const String key = GetKey(achievementId);
    if (key.IsNullOrEmpty()) return;
    std::int64_t& date = achievementDatas_[achievementId].getDate_;
    if (checkOnetime && date != AchievementData::LOCKED)
        return Log::Print("Achievement.Unlock( " + key + " )    ALREADY");
    progress = std::clamp(progress, 0, COMPLETE);
    // Only the first completion sets the time: 40 percent is sent but leaves LOCKED, 150 is cut to
    // 100 and stamps it, and a later 100 keeps the earlier time.
    if (date == AchievementData::LOCKED && progress == COMPLETE) date = JSystem::CurrentTimeMillis();
    Log::Print(Concat("Achievement.Unlock( ", key, " / ", progress, " )"));
    VeltoPlugin::AchievementSend(key, progress);
}

int GetUnlockPoint(int achievementId) {
    if (!achievementDatas_)
        Log::Print(Concat("Achievement._getUnlockPoint(", achievementId, ")    [ERROR]Not Set Data"));
    return 0;
}

}  // namespace brix::Achievement

// The platform's achievements. An achievement's id in these calls is its row in the table.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::Achievement {

inline constexpr int ACHIEVEMENT_GRADE_BRONZE = 0;
inline constexpr int ACHIEVEMENT_GRADE_SILVER = 1;
inline constexpr int ACHIEVEMENT_GRADE_GOLD = 2;
inline constexpr int ACHIEVEMENT_GRADE_MAX = 3;

struct AchievementData {
    static constexpr std::int64_t LOCKED = -1;

    int id_ = 0;
    String key_ = "";
    std::int64_t getDate_ = LOCKED;
};

// Each row is an id, a tab and the platform's key.
void SetData(const Array<String>& rows);
// Null until it has been set.
Array<AchievementData> GetData();
// Empty for an unknown id.
String GetKey(int achievementId);

bool IsLogin();
void Show();
void LoadAll();
void ResetAll();
// `progress` is in percent. With `checkOnetime` an achievement that was unlocked in this run is not sent again.
void Unlock(int achievementId, int progress, bool checkOnetime);
// No platform of this game awards points.
int GetUnlockPoint(int achievementId = -1);

}  // namespace brix::Achievement

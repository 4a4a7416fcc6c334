// Trophies, with their grades and unlock dates, which live only in memory. The store is active only on the platforms
// that have trophies; elsewhere nothing unlocks.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::Trophy {

inline constexpr int TROPHY_GRADE_BRONZE = 0;
inline constexpr int TROPHY_GRADE_SILVER = 1;
inline constexpr int TROPHY_GRADE_GOLD = 2;
inline constexpr int TROPHY_GRADE_PLATINUM = 3;
inline constexpr int TROPHY_GRADE_MAX = 4;

inline constexpr int ACHIEVEMENT_ID_MAX = 100;

struct TrophyData {
    static constexpr std::int64_t LOCKED = -1;

    // Tab-separated: the id alone, or id, grade, hide, title and explanation.
    void Load(const String& text);

    int id_ = 0;
    int grade_ = TROPHY_GRADE_BRONZE;
    bool hide_ = false;
    String title_ = "";
    String explain_ = "";
    std::int64_t getDate_ = LOCKED;
};

void Initialise();
void Terminate();
bool IsEnable();
// Numbers from here on count as unlocked and are worth nothing.
int LimitNum();
bool IsPlatinum(bool reCheck = false);

void SetData(int trophyMax);
Array<TrophyData> GetData();
void SetPoints(const Array<int>& points);

void Unlock(int trophyId, bool checkOnetime);
bool IsUnlock(int trophyId);
bool shouldUnlock(int trophyId);
int GetGradePoint(int grade);
int GetUnlockPoint(int trophyId);
int GetUnlockPoint();

// The platform's ids, by trophy number.
void StartAchievementSystem(const Array<String>& achievementIds);
String GetAchievementId(int trophyId);
int GetAchievementIndex(const String& id);

// These need a platform's achievement service, and none is linked.
inline void Lock(int /*trophyId*/) {}
inline void Clear() {}
inline void Update() {}

}  // namespace brix::Trophy

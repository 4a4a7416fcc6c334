#include "framework/platform/trophy.h"

#include <algorithm>
#include <array>

#include "framework/app/config.h"
#include "framework/base/checks.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_system.h"
#include "framework/platform/log.h"
#include "framework/platform/velto_plugin.h"

namespace brix::Trophy {
namespace {

enum PlatinumState { PLATINUM_UNKNOWN = -1, PLATINUM_DISABLE, PLATINUM_ENABLE };

constexpr int PLATINUM_SET_SIZE = 19;
constexpr int PLATINUM_LIMIT = 128;
constexpr int XBOX_LIMIT = 100;
constexpr int DEFAULT_LIMIT = 6;
constexpr const char* NO_DATA = ")    [ERROR]Not Set Data";

constinit std::array<int, TROPHY_GRADE_MAX> trophyPoints_ = {3, 6, 18, 36};
constinit PlatinumState platinumState_ = PLATINUM_UNKNOWN;
constinit Array<TrophyData> trophyDatas_;
constinit std::array<String, ACHIEVEMENT_ID_MAX> STEAM_ACHIEVEMENT_IDS;

bool HasDate(int trophyId) {
    return trophyId >= 0 && trophyId < trophyDatas_.Length() && trophyDatas_[trophyId].getDate_ != TrophyData::LOCKED;
}

// Answers the end of the log line.
const char* SetUnlockDate(int trophyId, bool checkOnetime) {
    if (trophyDatas_.IsNull()) return NO_DATA;
    if (HasDate(trophyId)) return checkOnetime ? ")    ALREADY" : ")";
    trophyDatas_[trophyId].getDate_ = JSystem::CurrentTimeMillis();
    return ")";
}

}  // namespace

void TrophyData::Load(const String& text) {
    const Array<String> fields = text.Split(u'\t');
    id_ = JInteger::ParseInt(fields[0]);
    if (fields.Length() == 1) return;
    grade_ = JInteger::ParseInt(fields[1]);
    hide_ = JInteger::ParseInt(fields[2]) == 1;
    title_ = fields[3];
    explain_ = fields[4];
}

void Initialise() {
    VeltoPlugin::TrophyInitialise();
}

void Terminate() {
    VeltoPlugin::TrophyTerminate();
}

bool IsEnable() {
    return Config::Platform() == Platforms::PS4 || Config::Platform() == Platforms::x86;
}

int LimitNum() {
    if (IsPlatinum()) return PLATINUM_LIMIT;
    return Config::IsXbox() ? XBOX_LIMIT : DEFAULT_LIMIT;
}

bool IsPlatinum(bool reCheck) {
    if (reCheck || platinumState_ == PLATINUM_UNKNOWN) {
        const bool fullSet = trophyDatas_ && trophyDatas_.Length() == PLATINUM_SET_SIZE;
        const bool firstIsReserved = STEAM_ACHIEVEMENT_IDS[0].IsNull() && !STEAM_ACHIEVEMENT_IDS[1].IsNullOrEmpty();
        platinumState_ = fullSet || firstIsReserved ? PLATINUM_ENABLE : PLATINUM_DISABLE;
    }
    return platinumState_ == PLATINUM_ENABLE;
}

void SetData(int trophyMax) {
    if (trophyMax < 1) return;
    trophyDatas_ = Array<TrophyData>(trophyMax);
    for (int id = 0; id < trophyMax; ++id) trophyDatas_[id].Load(Concat(id));
    IsPlatinum(true);
}

Array<TrophyData> GetData() {
    return trophyDatas_;
}

void SetPoints(const Array<int>& points) {
    if (points.Length() != TROPHY_GRADE_MAX) {
        return Log::Println(Concat("Trophy.SetPoints[ERROR]    points.Length = ", points.Length(), "(MISMATCH)"));
    }
    std::copy(points.begin(), points.end(), trophyPoints_.begin());
}

void Unlock(int trophyId, bool checkOnetime) {
    if (trophyId >= LimitNum() || !IsEnable()) return;
    const char* result = SetUnlockDate(trophyId, checkOnetime);
    Log::Println(Concat("Trophy.Unlock(", trophyId, result));
}

bool IsUnlock(int trophyId) {
    if (trophyId >= LimitNum()) return true;
    if (!IsEnable()) return false;
    if (trophyDatas_) return HasDate(trophyId);
    Log::Println(Concat("Trophy.IsUnlock(", trophyId, NO_DATA));
    return false;
}

bool shouldUnlock(int trophyId) {
    return IsEnable() && !IsUnlock(trophyId);
}

int GetGradePoint(int grade) {
    return trophyPoints_[CheckIndex(grade % TROPHY_GRADE_MAX, TROPHY_GRADE_MAX)];
}

int GetUnlockPoint(int trophyId) {
    if (trophyId >= LimitNum()) return 0;
    if (trophyDatas_) return HasDate(trophyId) ? GetGradePoint(trophyDatas_[trophyId].grade_) : 0;
    Log::Println(Concat("Trophy._getUnlockPoint(", trophyId, NO_DATA));
    return 0;
}

int GetUnlockPoint() {
    int total = 0;
    for (int id = 0; trophyDatas_ && id < trophyDatas_.Length(); ++id) total += GetUnlockPoint(id);
    return total;
}

void StartAchievementSystem(const Array<String>& achievementIds) {
    std::copy_n(achievementIds.begin(), std::min(achievementIds.Length(), ACHIEVEMENT_ID_MAX),
                STEAM_ACHIEVEMENT_IDS.begin());
    IsPlatinum(true);
}

String GetAchievementId(int trophyId) {
    if (trophyId >= ACHIEVEMENT_ID_MAX) return nullptr;
    const String& id = STEAM_ACHIEVEMENT_IDS[CheckIndex(trophyId, ACHIEVEMENT_ID_MAX)];
    return id.IsNullOrEmpty() ? nullptr : id;
}

int GetAchievementIndex(const String& id) {
    const auto found = std::ranges::find(STEAM_ACHIEVEMENT_IDS, id);
    return found == STEAM_ACHIEVEMENT_IDS.end() ? -1 : static_cast<int>(found - STEAM_ACHIEVEMENT_IDS.begin());
}

}  // namespace brix::Trophy

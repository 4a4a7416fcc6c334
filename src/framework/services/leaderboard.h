// The platform's leaderboards. A board's id in these calls is its row in the table.
#pragma once

#include <cstdint>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::Leaderboard {

// How the loading of a ranking can stand, short of success.
inline constexpr int RESULT_CONNECTING = -1;
inline constexpr int RESULT_ERROR = -2;
inline constexpr int RESULT_ERROR_OS = -3;
inline constexpr int RESULT_ERROR_NODATA = -4;
inline constexpr int RESULT_ERROR_CLOSE = -5;

struct LeaderboardData {
    int id_ = 0;
    String key_ = "";
    String title_ = "";
    int score_ = 0;
    int ranking_ = 0;
    std::int64_t date_ = -1;
    bool enable_ = true;
};

// Each row has, between tabs, an id and the platform's key, and optionally an enable flag and a title.
void SetData(const Array<String>& rows);
// Null until it has been set.
Array<LeaderboardData> GetData();
// Empty for an unknown or disabled board.
String GetKey(int leaderboardId);
// Of the enabled boards, joined by "|".
String GetAllKey();

bool IsLogin();
void Show();
void Send(int leaderboardId, std::int64_t score);
// False when there is no board to load.
bool StartRankingLoad();
int IsEndRankingLoad();
String GetResultRankingLoad();

}  // namespace brix::Leaderboard

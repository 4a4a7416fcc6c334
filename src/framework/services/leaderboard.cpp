/*
 * Keeps the table of leaderboards and passes scores and ranking requests on to VeltoPlugin under
 * the platform's keys. SetData has to come first: until then GetKey and GetAllKey give empty
 * strings, so Send and StartRankingLoad do nothing beyond logging. The remaining calls go straight
 * to the plugin.
 */
#include "framework/services/leaderboard.h"

#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "framework/platform/velto_plugin.h"
#include "framework/platform/velto_plugin_apps.h"
#include "framework/services/key_table.h"

namespace brix::Leaderboard {
namespace {

// The values are the positions of the fields in a row, so their order is the data's format.
enum Field { FIELD_ID, FIELD_KEY, FIELD_ENABLE, FIELD_TITLE };

Array<LeaderboardData> leaderboardDatas_;

LeaderboardData ParseBoard(const String& row) {
    const Array<String> fields = row.Split(u'\t');
    // The id and the key are required. A row of just these two is an enabled board with an empty
    // title; only a flag of 0 disables it.
    return {.id_ = JInteger::ParseInt(fields[FIELD_ID]),
            .key_ = fields[FIELD_KEY],
            .title_ = fields.Length() > FIELD_TITLE ? fields[FIELD_TITLE] : "",
            .enable_ = fields.Length() <= FIELD_ENABLE || JInteger::ParseInt(fields[FIELD_ENABLE]) != 0};
}

}  // namespace

void SetData(const Array<String>& rows) {
    if (!rows) return;
    // Filled completely before it replaces the old table, so a row that fails to parse leaves the
    // old one in place.
    const Array<LeaderboardData> table(rows.Length());
    for (int i = 0; i < rows.Length(); ++i) table[i] = ParseBoard(rows[i]);
    leaderboardDatas_ = table;
}

Array<LeaderboardData> GetData() {
    return leaderboardDatas_;
}

String GetKey(int leaderboardId) {
    // Looks up by position; the row's own id_ is not compared.
    const LeaderboardData* board = FindKeyRow(leaderboardDatas_, leaderboardId, "Leaderboard");
    if (board == nullptr) return "";
    if (board->enable_) return board->key_;
    Log::Print(Concat("Leaderboard.GetKey( ", leaderboardId, " )    [ERROR]Flag Disable"));
    return "";
}

String GetAllKey() {
    String keys = "";
    // The empty array stands in for a table not yet set, as looping needs one that is not null.
    for (const LeaderboardData& board : leaderboardDatas_ ? leaderboardDatas_ : Array<LeaderboardData>(0)) {
        if (board.enable_ && !board.key_.IsEmpty()) keys = StringUtil::Join("|", keys, board.key_);
    }
    Log::Print("GetAllKey(" + keys + ")");
    return keys;
}

bool IsLogin() {
    return VeltoPlugin::IsAuthenticateNativeUser();
}

void Show() {
    VeltoPlugin::ShowScores();
}

void Send(int leaderboardId, std::int64_t score) {
    const String key = GetKey(leaderboardId);
    // GetKey has already logged an unknown or disabled board.
    if (key.IsEmpty()) return;
    Log::Print(Concat("Leaderboard.SendS( ", key, " / ", score, " )"));
    VeltoPlugin::SendScore(key, score);
}

bool StartRankingLoad() {
    const String keys = GetAllKey();
    Log::Info("StartRankingLoad(" + keys + ")");
    if (!keys.IsEmpty()) VeltoPlugin::StartRankingLoad(keys);
    return !keys.IsEmpty();
}

int IsEndRankingLoad() {
    return VeltoPlugin::IsEndRankingLoad();
}

String GetResultRankingLoad() {
    return VeltoPlugin::GetResultRankingLoad();
}

}  // namespace brix::Leaderboard

// The requests to the server's table of per-player game data. They are for worker threads and throw on failure; while
// the service is offline they answer without a request. A null table name means the usual table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "framework/services/game_data_record.h"

namespace brix::GameDataTable {

using Records = Vector<GameDataRecord>;

// Writes and reads in one request, and answers the records with what was read.
Records ConnectGameData(const Records& dataList, const String& tbname = nullptr);
GameDataRecord ConnectGameData(const GameDataRecord& record, const String& tbname = nullptr);
// The numbers of this player's records.
Array<int> ConnectGameDataNumbers(const String& tbname = nullptr);

// `get` lists columns and `where` conditions, both between commas; null takes the usual ones.
struct Search {
    String tbname = nullptr;
    String get = nullptr;
    String where = nullptr;
    String order = nullptr;
    // A column whose value should lie near `value`, or else near the middle of the range.
    String column = nullptr;
    std::optional<std::int64_t> value = {};
    std::int64_t low = 0;
    std::int64_t high = 0;
    String count = nullptr;
    int logic = 0;
};
Records ConnectGameDataSearch(const Search& search);

struct Ranking {
    String tbname = nullptr;
    String friendId = nullptr;
    String get = nullptr;
    String where = nullptr;
    String column = nullptr;
    String top = nullptr;
    bool self = false;
    String order = nullptr;
};
// The server's two lists, of which it may leave either out. Every record has its place in the column "_rank".
std::array<std::optional<Records>, 2> ConnectGameDataRanking(const Ranking& ranking);

// --- The table's spelling of names and values; null stays null ---

enum class ColumnType { Unknown = -1, Number = 0, Text = 1, Data = 2 };
ColumnType GetColumnType(const String& table, const String& column);
Bytes ToDBValue(const String& table, const String& name, const Bytes& value);
Bytes FromDBValue(const String& table, const String& name, const Bytes& value);
String CorrectGetGameData(const String& get);
// Quotes what a text column is compared with.
String CorrectWhereGameData(const String& where);

}  // namespace brix::GameDataTable

/*
 * Builds the requests to SCRIPT, sends them through VeltoBase and turns the replies into records
 * or numbers. ConnectGameData sorts its records into inserts, updates and reads, writes them as
 * one binary body and matches the answers to the records by their ids. Search and ranking put
 * their terms in the query instead and get new records, whose values come without names, in the
 * order of the requested columns. A column's name decides how its value travels: GetColumnType
 * finds the kind, by which ToDBValue packs or quotes and FromDBValue undoes the packing. Nothing
 * is kept here between calls.
 */
#include "framework/services/game_data_table.h"

#include <algorithm>

#include "framework/app/config.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/compressor.h"
#include "framework/io/stream_util.h"
#include "framework/services/request_util.h"
#include "framework/services/velto_base.h"

namespace brix::GameDataTable {
namespace {

constexpr const char* TABLE = "t_gamedata";
constexpr const char* SCRIPT = "gamedata.php";
constexpr const char* USUAL_COLUMNS = "friendid,number,v0";

// The first byte of a data column's value.
constexpr int DATA_PLAIN = 0;
constexpr int DATA_COMPRESSED = 1;

// Only null gives way to `otherwise`. An empty `where` stays empty and does not bring the usual
// conditions back.
String Or(const String& value, const String& otherwise) {
    return value.IsNull() ? otherwise : value;
}

String LivingPlayers() {
    return Concat("pid=", Config::PID, ",ban=0,is_alive=1");
}

// "s", "str" and "s3" for the letter "s" and the word "str".
bool IsPrefixOfKind(const String& prefix, const char* letter, const char* word) {
    // After the letter there must be a number: "s3" passes with "3", but "score" fails with "core"
    // and so counts as a number column.
    return prefix == letter || prefix == word || (prefix.StartsWith(letter) && JInteger::TryParse(prefix.Substring(1)));
}

String Quoted(const String& text) {
    // Takes raw text: a value that already has its quotes would get a second set. "it's " becomes
    // 'it''s', while the time function must stay bare to be evaluated instead of stored as text.
    return text.Trim() == "CURRENT_TIMESTAMP()" ? text : "'" + text.Trim().Replace("'", "''") + "'";
}

Bytes Compressed(const Bytes& value) {
    try {
        return Compressor::Compress(value);
    } catch (const std::exception& e) {
        // Handing back the input makes both lengths equal, so PackData marks the value as plain.
        ReportIgnored(e);
        return value;
    }
}

// A value that does not shrink, or that the coder refuses, travels as it is.
Bytes PackData(const Bytes& value) {
    const Bytes packed = Compressed(value);
    // 100 bytes that shrink to 40 travel as 41 with the flag; 10 that grow to 18 travel plain as
    // 11. An equal length counts as not shorter.
    const bool shorter = packed.Length() < value.Length();
    ByteArrayOutputStream out;
    out.Write(shorter ? DATA_COMPRESSED : DATA_PLAIN);
    out.Write(shorter ? packed : value);
    return out.ToByteArray();
}

Bytes UnpackData(const Bytes& value) {
    // Without a first byte there is no flag to read, so null and empty values go back unchanged.
    if (value.IsNullOrEmpty()) return value;
    const Bytes rest = value.Slice(1, value.Length() - 1);
    return value[0] == DATA_COMPRESSED ? Compressor::Expand(rest) : rest;
}

String CorrectCondition(const String& condition) {
    // The longer signs come first because "<=>" and "!=" contain "=": searching for that first
    // would take "country!" for the column of "country!=JP".
    for (const String sign : {"<=>", "<>", "!=", "="}) {
        const int at = condition.IndexOf(sign);
        // Skips a sign that is absent or has no column before it, and an "=" that ends the
        // condition and so has no value.
        if (at < 1 || at == condition.Length() - 1) continue;
        if (GetColumnType(TABLE, condition.Substring(0, at)) != ColumnType::Text) continue;
        const int valueStart = at + sign.Length();
        // For "country!=JP" the sign is at 7 and the value starts at 9, which gives country!='JP'.
        // "v0=5" never gets here, as v0 is a number column.
        return condition.Substring(0, valueStart) + Quoted(condition.Substring(valueStart));
    }
    return condition;
}

// Splits at each comma, even one inside a value, so a condition's value must not contain any.
String MapPieces(const String& list, String (*correct)(const String&)) {
    if (list.IsNull()) return list;
    String joined = "";
    const char* separator = "";
    // The exchange yields "" for the first piece and "," from then on, so no comma leads or trails
    // the list.
    for (const String& piece : StringUtil::Split(list, ",")) joined += std::exchange(separator, ",") + correct(piece);
    return joined;
}

void WriteRecord(OutputStream& out, const GameDataRecord& record) {
    // Four integers lead each record, the last being the count of the name and value pairs that
    // follow. The reader depends on this order.
    for (const int value : {record.GetUserId(), record.GetFriendId(), record.GetNumber(), record.GetEntries().Size()}) {
        StreamUtil::WriteInt(out, value);
    }
    for (const GameDataRecord::Data& entry : record.GetEntries()) {
        // As a block, which the translation of saved strings leaves alone.
        StreamUtil::Write(out, StringEx::GetBytes(entry.name_), true);
        // The column's kind is looked up under TABLE whatever `tbname` the request carries;
        // ReadAnswer does the same, so both directions agree.
        StreamUtil::Write(out, ToDBValue(TABLE, entry.name_, entry.value_.Get()), true);
    }
}

// Answers the names of the lists that were written, between commas.
String WriteLists(OutputStream& out, Records records) {
    // Friend 2 with number 5 sorts as 2005. The key is 64 bits wide because a friend id in the
    // millions times 1000 would overflow an int. Numbers from 0 to 999 keep the records of one
    // friend together.
    std::ranges::stable_sort(records.List(), {}, [](const GameDataRecord& record) {
        return std::int64_t{record.GetFriendId()} * 1000 + record.GetNumber();
    });
    Records inserts, updates, reads;
    const auto add = [](Records& list, const GameDataRecord& part) {
        if (!part.GetEntries().IsEmpty()) list.Add(part);
    };
    // A record that both writes and reads is split in two, one part for each list. Parts without
    // entries are dropped, so a record without any is not sent.
    for (const GameDataRecord& record : records) {
        add(record.IsInsert() ? inserts : updates, record.Copy(true));
        add(reads, record.Copy(false));
    }
    String mode = "";
    // The names in `mode` must follow the order of the lists in the body, since the body holds
    // only counts and records. An empty list leaves out its name and its count alike: one insert
    // that also reads gives "set,get".
    for (const auto& [name, list] : {std::pair{"set", &inserts}, {"upd", &updates}, {"get", &reads}}) {
        if (list->IsEmpty()) continue;
        mode = StringUtil::Join(",", mode, name);
        StreamUtil::WriteInt(out, list->Size());
        for (const GameDataRecord& record : *list) WriteRecord(out, record);
    }
    return mode;
}

void ReadAnswer(const Bytes& part, Records& records) {
    ByteArrayInputStream in(part);
    const int userId = StreamUtil::ReadInt(in);
    const int friendId = StreamUtil::ReadInt(in);
    const int number = StreamUtil::ReadInt(in);
    const auto owner = std::ranges::find_if(records.List(), [&](const GameDataRecord& record) {
        // Records made here all have the user id -1, which says nothing of whose they are.
        const bool sameUser = userId != -1 && record.GetUserId() == userId;
        return (sameUser || record.GetFriendId() == friendId) && record.GetNumber() == number;
    });
    // An answer without an owner fails the whole request instead of being dropped silently.
    if (owner == std::as_const(records).List().end())
        throw IOException("The server sent a record that nobody asked for.");
    owner->SetExist(true);
    for (int left = StreamUtil::ReadInt(in); left > 0; --left) {
        const String name = StreamUtil::ReadString(in);
        owner->Acquire(name, FromDBValue(TABLE, name, StreamUtil::Read(in, true)));
    }
}

GameDataRecord ReadFoundRecord(InputStream& in, const String& get, bool ranked) {
    // Read in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated; two reads in one call could swap friend id and number.
    const int friendId = StreamUtil::ReadInt(in);
    GameDataRecord record(friendId, StreamUtil::ReadInt(in), true);
    if (ranked) record.Add("_rank", StreamUtil::ReadInt(in));
    // The reply carries no column names, so `get` must be the very list that was sent, in the same
    // order. A rank, if there is one, stands before these values.
    for (const String& name : StringUtil::Split(get, ",")) record.Add(name, StreamUtil::Read(in, true));
    return record;
}

// The search's column, and after a comma the value to look near.
String DescribePivot(const Search& search) {
    if (search.column.IsNull()) return nullptr;
    std::optional<std::int64_t> value = search.value;
    if (!value && (search.logic == 1 || search.logic == 2) && search.high > search.low) {
        // A range from 10 to 20 gives 15. Adding half the width to `low` avoids the overflow that
        // the sum of two large bounds could cause.
        value = search.low + (search.high - search.low) / 2;
    }
    return value ? Concat(search.column, ',', *value) : search.column;
}

}  // namespace

Records ConnectGameData(const Records& dataList, const String& tbname) {
    ByteArrayOutputStream body;
    const String mode = WriteLists(body, dataList);
    // With nothing to send, or offline, the records go back as they came, their Exist flags
    // untouched.
    if (VeltoBase::OfflineMode() || mode.IsEmpty()) return dataList;
    const Array<Bytes> parts =
        VeltoBase::Connect(WithQuery(SCRIPT, {{"mode", mode}, {"tbname", tbname}}), body.ToByteArray(), true);
    Records result = dataList;
    // Must come before the answers are read: ReadAnswer sets the flag again for each record the
    // server sent, so those it left out end up as not existing.
    for (GameDataRecord& record : result.List()) record.SetExist(false);
    for (const Bytes& part : parts) {
        if (!part.IsNullOrEmpty()) ReadAnswer(part, result);
    }
    return result;
}

GameDataRecord ConnectGameData(const GameDataRecord& record, const String& tbname) {
    return ConnectGameData(Records{record}, tbname)[0];
}

Array<int> ConnectGameDataNumbers(const String& tbname) {
    if (VeltoBase::OfflineMode()) return Array<int>(0);
    const Bytes reply = VeltoBase::Connect(WithQuery(SCRIPT, {{"mode", "num"}, {"tbname", tbname}}));
    return StringUtil::SplitIntegers(JString::New(reply), ",");
}

Records ConnectGameDataSearch(const Search& search) {
    if (VeltoBase::OfflineMode()) return {};
    // Kept in a variable because the same list is needed again to read the reply.
    const String get = CorrectGetGameData(Or(search.get, USUAL_COLUMNS));
    const bool ranged = !search.column.IsNull();
    const String cgi =
        WithQuery(SCRIPT, {{"tbname", search.tbname},
                           {"mode", "search"},
                           {"get", get},
                           {"where", CorrectWhereGameData(Or(search.where, LivingPlayers() + ",reg_friend=1"))},
                           {"order", search.order},
                           {"value", DescribePivot(search)},
                           {"low", ranged ? Concat(search.low) : nullptr},
                           {"high", ranged ? Concat(search.high) : nullptr},
                           {"count", search.count},
                           {"logic", Concat(std::max(search.logic, 0))}});
    Records found;
    // Each part of a search's reply is one record, whereas a part of the ranking is a whole list
    // led by its count.
    for (const Bytes& part : VeltoBase::Connect(cgi, nullptr, true)) {
        ByteArrayInputStream in(part);
        found.Add(ReadFoundRecord(in, get, false));
    }
    return found;
}

std::array<std::optional<Records>, 2> ConnectGameDataRanking(const Ranking& ranking) {
    // Offline both lists are present but empty. Online, a list without a part in the reply stays
    // without a value.
    if (VeltoBase::OfflineMode()) return {Records(), Records()};
    const String get = CorrectGetGameData(Or(ranking.get, USUAL_COLUMNS));
    const String cgi = WithQuery(SCRIPT, {{"tbname", ranking.tbname},
                                          {"mode", "rank"},
                                          {"friendid", ranking.friendId},
                                          {"get", get},
                                          {"where", CorrectWhereGameData(Or(ranking.where, LivingPlayers()))},
                                          {"column", ranking.column},
                                          {"top", Or(ranking.top, "0")},
                                          {"self", ranking.self ? "1" : "0"},
                                          {"order", Or(ranking.order, "DESC")}});
    const Array<Bytes> parts = VeltoBase::Connect(cgi, nullptr, true);
    std::array<std::optional<Records>, 2> lists;
    if (parts.size() > lists.size()) throw IOException("The ranking has too many parts.");
    for (int i = 0; i < parts.Length(); ++i) {
        ByteArrayInputStream in(parts[i]);
        Records& list = lists[i].emplace();
        for (int left = StreamUtil::ReadInt(in); left > 0; --left) list.Add(ReadFoundRecord(in, get, true));
    }
    return lists;
}

ColumnType GetColumnType(const String& table, const String& column) {
    if (table.IsNull() || column.IsNull()) return ColumnType::Unknown;
    const String name = column.Trim();
    if (table != TABLE) return table == "t_user" && name == "name" ? ColumnType::Text : ColumnType::Unknown;
    if (name == "country" || name == "ins_date" || name == "login" || name == "upload") return ColumnType::Text;
    // The kind is in the name up to the first underscore: "s_title" is text, "d2_x" is data and
    // "v0" is a number.
    const String prefix = name.Split(u'_')[0].Trim();
    if (IsPrefixOfKind(prefix, "s", "str")) return ColumnType::Text;
    return IsPrefixOfKind(prefix, "d", "dat") ? ColumnType::Data : ColumnType::Number;
}

Bytes ToDBValue(const String& table, const String& name, const Bytes& value) {
    if (!value) return value;
    switch (GetColumnType(table, name)) {
        case ColumnType::Data: return PackData(value);
        // Quoted trims as well, so spaces around a text are not stored.
        case ColumnType::Text: return StringEx::GetBytes(Quoted(JString::New(value)));
        default: return value;
    }
}

Bytes FromDBValue(const String& table, const String& name, const Bytes& value) {
    if (!value) return value;
    switch (GetColumnType(table, name)) {
        case ColumnType::Data: return UnpackData(value);
        case ColumnType::Text: return StringEx::GetBytes(JString::New(value));
        default: return value;
    }
}

String CorrectGetGameData(const String& get) {
    // Column names pass unchanged.
    return MapPieces(get, [](const String& name) { return name; });
}

String CorrectWhereGameData(const String& where) {
    return MapPieces(where, CorrectCondition);
}

}  // namespace brix::GameDataTable

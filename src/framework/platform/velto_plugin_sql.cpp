/*
 * Carries records between the game and the native plug-in's tables, with strings crossing as
 * UTF-8. A write packs its record into one block of bytes and hands that to the plug-in through
 * Tell. A read goes through Select, which asks for a block, and SelectSQL unpacks that into rows
 * and converts them value by value.
 */
#include "framework/platform/velto_plugin_sql.h"

#include "engine/error.h"
#include "engine/sql_record.h"
#include "framework/base/exceptions.h"
#include "framework/platform/plugin_call.h"

namespace brix::VeltoPlugin {
namespace {

// A null string or array crosses as no value, just like monostate, so it reads back as monostate
// and its type is lost.
engine::SqlValue ToPlugin(const RecordValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const auto* text = std::get_if<String>(&value); text && !text->IsNull()) return text->ToUtf8();
    if (const auto* bytes = std::get_if<Bytes>(&value); bytes && *bytes)
        return Plugin::Block(bytes->begin(), bytes->end());
    return std::monostate();
}

// Anything but an integer, a text or a block comes back as no value.
RecordValue FromPlugin(const engine::SqlValue& value) {
    if (const int* number = std::get_if<int>(&value)) return *number;
    if (const auto* text = std::get_if<std::string>(&value)) return String(*text);
    if (const auto* block = std::get_if<Plugin::Block>(&value)) return Bytes::From(*block);
    return std::monostate();
}

std::vector<std::string> ToPlugin(const std::vector<String>& texts) {
    std::vector<std::string> converted;
    converted.reserve(texts.size());
    for (const String& text : texts) converted.push_back(text.ToUtf8());
    return converted;
}

std::optional<Plugin::Block> Select(const String& table, const String& get, const String& where) {
    return Ask([&](Plugin& plugin) { return plugin.SelectSQL(table.ToUtf8(), Utf8OrEmpty(get), Utf8OrEmpty(where)); },
               std::optional<Plugin::Block>());
}

// Turns the engine's error for a malformed block into the framework's own exception, so callers
// need not know the engine's type.
std::vector<engine::SqlRecord> Unpack(const Plugin::Block& answer) {
    try {
        return engine::UnpackRows(answer);
    } catch (const engine::Error& e) {
        throw EOFException(e.what());
    }
}

}  // namespace

Bytes PackRecords(const Record& records) {
    engine::SqlRecord converted;
    for (const auto& [name, value] : records) converted.emplace_back(name.ToUtf8(), ToPlugin(value));
    return Bytes::From(engine::PackRecord(converted));
}

void InsertSQL(const String& table, const Record& record) {
    // The lambda borrows this buffer through Span, so it must live until the call is done.
    const Bytes packed = PackRecords(record);
    Tell([&](Plugin& plugin) { plugin.InsertSQL(table.ToUtf8(), packed.Span()); });
}

void UpdateSQL(const String& table, const Record& record, const String& where, const std::vector<String>& whereArgs) {
    const Bytes packed = PackRecords(record);
    Tell([&](Plugin& plugin) {
        plugin.UpdateSQL(table.ToUtf8(), packed.Span(), Utf8OrEmpty(where), ToPlugin(whereArgs));
    });
}

void DeleteSQL(const String& table, const String& where, const std::vector<String>& whereArgs) {
    Tell([&](Plugin& plugin) { plugin.DeleteSQL(table.ToUtf8(), Utf8OrEmpty(where), ToPlugin(whereArgs)); });
}

bool ExistsSQL(const String& table, const String& where) {
    // The column to fetch is the text before the first equals sign: "id=5" selects "id". With no
    // condition or no equals sign, a null `get` asks for all columns.
    const int equals = where.IsNull() ? -1 : where.IndexOf(u'=');
    // An answer counts as existence; its rows are not unpacked.
    return Select(table, equals < 0 ? String() : where.Substring(0, equals), where).has_value();
}

std::optional<std::vector<Record>> SelectSQL(const String& table, const String& get, const String& where) {
    const std::optional<Plugin::Block> answer = Select(table, get, where);
    // No answer is kept apart from an answer without rows, which gives an empty list.
    if (!answer) return std::nullopt;
    std::vector<Record> records;
    for (const engine::SqlRecord& row : Unpack(*answer)) {
        Record& record = records.emplace_back();
        for (const auto& [name, value] : row) record.emplace_back(name, FromPlugin(value));
    }
    return records;
}

}  // namespace brix::VeltoPlugin

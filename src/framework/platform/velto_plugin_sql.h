// The native plug-in's tables. A null `where` is no condition, and a null `get` all columns.
#pragma once

#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "framework/base/array.h"
#include "framework/base/string.h"

namespace brix::VeltoPlugin {

using RecordValue = std::variant<std::monostate, int, String, Bytes>;
// Column names with their values, in order.
using Record = std::vector<std::pair<String, RecordValue>>;

Bytes PackRecords(const Record& records);
void InsertSQL(const String& table, const Record& record);
void UpdateSQL(const String& table, const Record& record, const String& where, const std::vector<String>& whereArgs);
void DeleteSQL(const String& table, const String& where, const std::vector<String>& whereArgs);
bool ExistsSQL(const String& table, const String& where);
std::optional<std::vector<Record>> SelectSQL(const String& table, const String& get, const String& where);

}  // namespace brix::VeltoPlugin

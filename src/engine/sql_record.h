// A row of named values, and the packed form in which it crosses to and from the native plug-in.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace brix::engine {

// The order is that of the packed form's kind bytes.
using SqlValue = std::variant<int, std::string, std::vector<std::uint8_t>, std::monostate>;
using SqlRecord = std::vector<std::pair<std::string, SqlValue>>;

std::vector<std::uint8_t> PackRecord(const SqlRecord& record);
std::vector<std::uint8_t> PackRows(const std::vector<SqlRecord>& rows);
// These throw Error for a block that ends early. An entry of an unknown kind is dropped.
SqlRecord UnpackRecord(std::span<const std::uint8_t> block);
std::vector<SqlRecord> UnpackRows(std::span<const std::uint8_t> block);

}  // namespace brix::engine

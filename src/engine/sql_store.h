// Tables of records in one SQLite file. Tables and columns come into being as they are written.
//
// No caller's text is ever run as SQL: names must be plain identifiers, and every value is bound. A condition is
// `column = value` terms joined by AND, where a value is a number, a 'text' or a ? for the next argument; an empty one
// matches every row. Anything else throws Error.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/sql_record.h"

struct sqlite3;

namespace brix::engine {

class SqlStore {
public:
    using Arguments = std::vector<std::string>;

    explicit SqlStore(const std::string& path);

    // False once the file that it opened has been removed or replaced at its path: what it writes then would reach
    // nothing that a later run reads.
    bool StillStands() const;

    void Insert(const std::string& table, const SqlRecord& record);
    void Update(const std::string& table, const SqlRecord& record, const std::string& where,
                const Arguments& arguments);
    void Delete(const std::string& table, const std::string& where, const Arguments& arguments);
    // `columns` are separated by commas; empty means all. Nothing when no row matches.
    std::optional<std::vector<SqlRecord>> Select(const std::string& table, const std::string& columns,
                                                 const std::string& where);

private:
    std::vector<SqlRecord> Run(const std::string& sql, const std::vector<SqlValue>& values = {});
    bool HasTable(const std::string& table);
    void AddColumns(const std::string& table, const SqlRecord& record);

    std::string path_;
    std::shared_ptr<sqlite3> database_;
    // What was opened.
    std::optional<files::FileNumber> opened_;
};

}  // namespace brix::engine

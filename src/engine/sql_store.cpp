/*
 * Keeps records in SQLite tables whose shape follows the data: Insert creates the table and
 * columns that a record lacks, while Update adds columns only to a table that exists. Names are
 * checked and put into the SQL in brackets, and values are bound in the order of their question
 * marks. Conditions are parsed and rebuilt rather than passed on. Every statement goes through
 * Run, which throws SQLite's own message on failure.
 */
#include "engine/sql_store.h"

#include <sqlite3.h>

#include <regex>

#include "engine/error.h"

namespace brix::engine {
namespace {

using Block = std::vector<std::uint8_t>;

// Square brackets, because SQLite reads an unknown name in double quotes as a text.
std::string Quoted(const std::string& identifier) {
    static const std::regex plain(R"(\s*([A-Za-z_]\w*)\s*)");
    std::smatch name;
    if (!std::regex_match(identifier, name, plain)) throw Error("not a table or column name: " + identifier);
    return "[" + name.str(1) + "]";
}

// Splits at the last comma and recurses on what stands before it, so "a, b" becomes "[a],[b]".
std::string ColumnList(const std::string& columns) {
    if (columns.empty() || columns == "*") return "*";
    const std::size_t comma = columns.rfind(',');
    if (comma == std::string::npos) return Quoted(columns);
    return ColumnList(columns.substr(0, comma)) + "," + Quoted(columns.substr(comma + 1));
}

// Arguments are texts, so the columns are compared as texts too.
std::string WhereClause(std::string rest, const SqlStore::Arguments& arguments, std::vector<SqlValue>& values) {
    // One comparison with a placeholder, a whole number or a quoted text, then AND or the end. The
    // lookahead refuses an AND that nothing follows.
    static const std::regex term(R"(\s*(\w+)\s*=\s*(?:(\?)|(-?\d+)|'((?:[^']|'')*)')(?:\s+AND\s+(?=\S)|\s*$))",
                                 std::regex::icase);
    enum Group { COLUMN = 1, PLACEHOLDER, NUMBER, TEXT };
    std::string clause;
    auto argument = arguments.begin();
    for (std::smatch match; !rest.empty(); rest = match.suffix()) {
        if (!std::regex_search(rest, match, term, std::regex_constants::match_continuous)) {
            throw Error("not a supported condition: " + rest);
        }
        // A stored integer 7 thus matches both 7 and '7' in a condition.
        clause += (clause.empty() ? " WHERE CAST(" : " AND CAST(") + Quoted(match[COLUMN]) + " AS TEXT)=?";
        if (!match[PLACEHOLDER].matched) {
            // Only one of the two groups has matched and the other gives an empty text, so joining
            // them yields the literal. 'it''s' becomes it's.
            values.emplace_back(match.str(NUMBER) + std::regex_replace(match.str(TEXT), std::regex("''"), "'"));
        } else if (argument != arguments.end()) {
            values.emplace_back(*argument++);
        } else {
            throw Error("a condition has more placeholders than arguments");
        }
    }
    return clause;
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const int* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number);
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so the values must outlive
        // the statement's steps.
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const Block* block = std::get_if<Block>(&value);
    if (block == nullptr) return sqlite3_bind_null(statement, index);
    // An empty vector may have a null data pointer, which SQLite would bind as NULL instead of an
    // empty block.
    if (block->empty()) return sqlite3_bind_zeroblob(statement, index, 0);
    return sqlite3_bind_blob64(statement, index, block->data(), block->size(), SQLITE_STATIC);
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return std::monostate();
    if (type == SQLITE_INTEGER) return sqlite3_column_int(statement, column);
    // The type is read before this call, which may convert the value, and the length after it, so
    // that it fits the converted bytes. A fraction comes back as text.
    const auto* first = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    const auto* last = first + sqlite3_column_bytes(statement, column);
    return type == SQLITE_BLOB ? SqlValue(Block(first, last)) : SqlValue(std::string(first, last));
}

}  // namespace

SqlStore::SqlStore(const std::string& path) : path_(path) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(path.c_str(), &database);
    // SQLite usually gives a handle even when opening fails, and it must be closed too, so it gets
    // its owner before the status is checked.
    database_.reset(database, sqlite3_close);
    if (status != SQLITE_OK) throw Error("cannot open " + path + ": " + sqlite3_errstr(status));
    opened_ = files::FileNumberAt(path);
}

bool SqlStore::StillStands() const {
    return opened_ && files::FileNumberAt(path_) == opened_;
}

std::vector<SqlRecord> SqlStore::Run(const std::string& sql, const std::vector<SqlValue>& values) {
    const auto expect = [this](int status, int wanted) {
        if (status != wanted) throw Error(sqlite3_errmsg(database_.get()));
    };
    sqlite3_stmt* statement = nullptr;
    expect(sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
    // Finalizes the statement on every way out, a throw included. After a failed prepare there is
    // none to finalize.
    const std::shared_ptr<sqlite3_stmt> finalize(statement, sqlite3_finalize);
    // SQLite numbers its parameters from 1, hence the increment before use.
    for (int index = 0; const SqlValue& value : values) expect(Bind(statement, ++index, value), SQLITE_OK);

    std::vector<SqlRecord> rows;
    for (int status; (status = sqlite3_step(statement)) != SQLITE_DONE;) {
        expect(status, SQLITE_ROW);
        SqlRecord& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.emplace_back(sqlite3_column_name(statement, column), ReadColumn(statement, column));
        }
    }
    return rows;
}

bool SqlStore::HasTable(const std::string& table) {
    return !Run("PRAGMA table_info(" + Quoted(table) + ")").empty();
}

void SqlStore::AddColumns(const std::string& table, const SqlRecord& record) {
    for (const auto& [column, value] : record) {
        // Asked again for each column, because the first may have just created the table: for a
        // and b in a new table, a comes with CREATE and b with ALTER.
        if (!HasTable(table)) {
            Run("CREATE TABLE " + Quoted(table) + "(" + Quoted(column) + ")");
        } else if (Run("SELECT 1 FROM pragma_table_info(?) WHERE name=? COLLATE NOCASE", {table, column}).empty()) {
            Run("ALTER TABLE " + Quoted(table) + " ADD " + Quoted(column));
        }
    }
}

void SqlStore::Insert(const std::string& table, const SqlRecord& record) {
    if (record.empty()) return;
    std::string columns;
    std::string placeholders;
    std::vector<SqlValue> values;
    for (const auto& [column, value] : record) {
        columns += (values.empty() ? "" : ",") + Quoted(column);
        placeholders += values.empty() ? "?" : ",?";
        values.push_back(value);
    }
    // Comes after the loop, so a bad column name throws before the table is touched.
    AddColumns(table, record);
    Run("INSERT INTO " + Quoted(table) + "(" + columns + ") VALUES(" + placeholders + ")", values);
}

void SqlStore::Update(const std::string& table, const SqlRecord& record, const std::string& where,
                      const Arguments& arguments) {
    if (record.empty() || !HasTable(table)) return;
    std::string sql = "UPDATE " + Quoted(table);
    std::vector<SqlValue> values;
    for (const auto& [column, value] : record) {
        sql += (values.empty() ? " SET " : ",") + Quoted(column) + "=?";
        values.push_back(value);
    }
    // The condition's values must follow those of SET, as their question marks do. Parsing it
    // before AddColumns also means that an unsupported condition leaves the columns as they were.
    sql += WhereClause(where, arguments, values);
    AddColumns(table, record);
    Run(sql, values);
}

void SqlStore::Delete(const std::string& table, const std::string& where, const Arguments& arguments) {
    std::vector<SqlValue> values;
    // An empty condition gives an empty clause, and then every row goes. A malformed one throws
    // even when the table is missing.
    const std::string condition = WhereClause(where, arguments, values);
    if (HasTable(table)) Run("DELETE FROM " + Quoted(table) + condition, values);
}

std::optional<std::vector<SqlRecord>> SqlStore::Select(const std::string& table, const std::string& columns,
                                                       const std::string& where) {
    std::vector<SqlValue> values;
    // No arguments are passed on, so a placeholder in the condition throws here.
    const std::string sql = "SELECT " + ColumnList(columns) + " FROM " + Quoted(table) + WhereClause(where, {}, values);
    if (!HasTable(table)) return std::nullopt;
    std::vector<SqlRecord> rows = Run(sql, values);
    // No matching row and no table look the same to the caller; a list that is returned is never
    // empty.
    return rows.empty() ? std::nullopt : std::optional(std::move(rows));
}

}  // namespace brix::engine

#pragma once
// A prepared query that reads the first row it finds straight into a row of
// Values: the table cursors' positioning queries, which run many times per
// rating. Every failure of SQLite is a DbError (kErrDatabase) with its
// message and code.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/RowMemoClock.h"
#include "platform/db/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tw {

// Throws DbError (kErrDatabase) for a failed SQLite call: what was being
// done, SQLite's message and its result code.
[[noreturn]] void ThrowSqliteFailure(sqlite3* db, int code, const std::string& what);

// The parameters of a query as one key: each value's kind, then its bytes.
std::string memoKey(const std::vector<Value>& params);

class RowStatement {
public:
    // Prepares the SQL once; throws DbError when it cannot.
    RowStatement(sqlite3* db, const std::string& sql, RowMemoClock* clock = nullptr);
    ~RowStatement();
    RowStatement(const RowStatement&) = delete;
    RowStatement& operator=(const RowStatement&) = delete;

    // Binds the values to parameters 1..n and steps once. On a row, column 0
    // goes to rowid and the columns after it to row (resized to fit, its
    // texts' storage reused). The statement is reset and its bindings
    // cleared again before returning, so no lock outlives the call. With a
    // clock, rows found while it is usable are remembered by their
    // parameters and given again without running the query, until a table
    // the query reads changes.
    bool first(const std::vector<Value>& params, std::int64_t& rowid, std::vector<Value>& row);
    // Which columns of the row first() last gave (bit i for row[i], up to
    // 64) were stored as binary data: read as text, such a value does not
    // stand for itself in a comparison.
    std::uint64_t binaryColumns() const { return m_binaryColumns; }

private:
    void bind(const std::vector<Value>& params);
    void readRow(std::int64_t& rowid, std::vector<Value>& row);
    void reset();
    bool run(const std::vector<Value>& params, std::int64_t& rowid, std::vector<Value>& row);

    struct Remembered {
        bool found = false;
        std::int64_t rowid = 0;
        std::vector<Value> row;
        std::uint64_t binaryColumns = 0;
    };

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
    RowMemoClock* m_clock;
    TablesRead m_tables;
    std::uint64_t m_stamp = 0;
    std::uint64_t m_binaryColumns = 0;
    std::unordered_map<std::string, Remembered> m_remembered;
};

}  // namespace tw

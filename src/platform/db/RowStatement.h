#pragma once
// A prepared query that reads the first row it finds straight into a row of
// Values: the table cursors' positioning queries, which run many times per
// rating. Errors are SQLite::Exception, as from SQLite::Statement.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/Value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tw {

class RowStatement {
public:
    // Prepares the SQL once; throws SQLite::Exception when it cannot.
    RowStatement(sqlite3* db, const std::string& sql);
    ~RowStatement();
    RowStatement(const RowStatement&) = delete;
    RowStatement& operator=(const RowStatement&) = delete;

    // Binds the values to parameters 1..n and steps once. On a row, column 0
    // goes to rowid and the columns after it to row (resized to fit, its
    // texts' storage reused). The statement is reset and its bindings
    // cleared again before returning, so no lock outlives the call.
    bool first(const std::vector<Value>& params, std::int64_t& rowid, std::vector<Value>& row);

private:
    void bind(const std::vector<Value>& params);
    void readRow(std::int64_t& rowid, std::vector<Value>& row);
    void reset();

    sqlite3* m_db;
    sqlite3_stmt* m_statement = nullptr;
};

}  // namespace tw

#pragma once
// Table and column names of the bill-of-lading tables for SQL text, taken
// from the schema catalogue (an unknown name throws DbError) and quoted.
// Shared by the bill-of-lading record files only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Value.h"

namespace tw {

class Database;

namespace billsql {

// The quoted table name.
std::string Table(const char* table);
// The quoted column name of the table.
std::string Column(const char* table, const char* column);
// The highest key of the table's key column plus 1, or 1 when the table is
// empty. Throws DbError when the highest key is the largest 64-bit value.
std::int64_t NextKey(Database& db, const char* table, const char* keyColumn);
// The key of the first row in key order whose name column, without its
// leading and trailing blanks, equals the text without its blanks (exact,
// letter case counts); 0 when none.
std::int64_t FindKeyByName(Database& db, const char* table, const char* keyColumn,
                           const char* nameColumn, const std::string& name);
using ColumnNames = std::vector<const char*>;

// The quoted columns joined by ", ".
std::string ColumnList(const char* table, const ColumnNames& columns);
// Adds one row: the values in the order of the columns.
void InsertRow(Database& db, const char* table, const ColumnNames& columns,
               const std::vector<Value>& values);
// Rewrites the row(s) whose first column equals the first value with the
// other values; returns the number of rows changed.
int UpdateRow(Database& db, const char* table, const ColumnNames& columns,
              const std::vector<Value>& values);
// Deletes the rows whose column equals the key.
void DeleteRows(Database& db, const char* table, const char* column, std::int64_t key);
// The first column of the query's first row; none when it gives no row.
std::optional<Value> FirstValue(Database& db, const std::string& sql,
                                const std::vector<Value>& params);

}  // namespace billsql
}  // namespace tw

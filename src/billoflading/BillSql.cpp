/*
 * Builds and runs the SQL shared by the bill-of-lading stores. Table and column names pass through
 * the schema catalogue and are quoted, while values travel as bound parameters. Callers give
 * columns and values as parallel lists, which must match in length and order. No function here
 * opens a transaction, so a caller that needs several steps to hold together must provide one.
 */
#include "billoflading/BillSql.h"

#include <limits>

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SchemaCatalogue.h"
#include "platform/numtext/TextParts.h"

namespace tw::billsql {

std::string Table(const char* table) {
    return QuoteIdent(SchemaTable(table).name);
}

std::string Column(const char* table, const char* column) {
    const TableDef& def = SchemaTable(table);
    const int position = def.columnPosition(column);
    if (position < 0)
        throw DbError(kErrDatabase, "The table '" + def.name + "' has no column '" + column + "'");
    // The catalogue's own spelling goes into the SQL, not the caller's text.
    return QuoteIdent(def.columns[static_cast<std::size_t>(position)].name);
}

std::string ColumnList(const char* table, const ColumnNames& columns) {
    std::string list;
    for (const char* c : columns) {
        if (!list.empty()) list += ", ";
        list += Column(table, c);
    }
    return list;
}

void InsertRow(Database& db, const char* table, const ColumnNames& columns,
               const std::vector<Value>& values) {
    std::string marks;
    for (std::size_t i = 0; i < columns.size(); ++i) marks += i == 0 ? "?" : ", ?";
    db.execute("INSERT INTO " + Table(table) + " (" + ColumnList(table, columns) + ") VALUES (" +
                   marks + ")",
               values);
}

int UpdateRow(Database& db, const char* table, const ColumnNames& columns,
              const std::vector<Value>& values) {
    std::string sets;
    // Starts at 1 because column 0 is the key of the WHERE clause. At least two columns are
    // needed, or the SET list is empty.
    for (std::size_t i = 1; i < columns.size(); ++i) {
        if (!sets.empty()) sets += ", ";
        sets += Column(table, columns[i]) + " = ?";
    }
    // The key's mark comes last in the statement, so its value moves to the end: values {7, a, b}
    // are bound as {a, b, 7}.
    std::vector<Value> params(values.begin() + 1, values.end());
    params.push_back(values.front());
    return db.execute("UPDATE " + Table(table) + " SET " + sets + " WHERE " +
                          Column(table, columns.front()) + " = ?",
                      params);
}

void DeleteRows(Database& db, const char* table, const char* column, std::int64_t key) {
    db.execute("DELETE FROM " + Table(table) + " WHERE " + Column(table, column) + " = ?", {key});
}

std::optional<Value> FirstValue(Database& db, const std::string& sql,
                                const std::vector<Value>& params) {
    const auto rows = db.query(sql, params);
    // None means no row; a NULL in the first row comes back as a Value, which callers must test
    // for.
    if (rows.empty() || rows.front().empty()) return std::nullopt;
    return rows.front().front();
}

std::int64_t NextKey(Database& db, const char* table, const char* keyColumn) {
    const std::string sql = "SELECT max(" + Column(table, keyColumn) + ") FROM " + Table(table);
    const auto highest = FirstValue(db, sql, {});
    // max() over an empty table still gives one row, holding NULL, so the NULL test is what makes
    // the first key 1.
    if (!highest || isNull(*highest)) return 1;
    const std::int64_t key = valueInteger(*highest);
    if (key == std::numeric_limits<std::int64_t>::max())
        throw DbError(kErrDatabase, "The table '" + std::string(table) + "' has no free key");
    // Keys start at 1 even when the highest is negative: -5 gives 1, 41 gives 42.
    return key < 1 ? 1 : key + 1;
}

std::int64_t FindKeyByName(Database& db, const char* table, const char* keyColumn,
                           const char* nameColumn, const std::string& name) {
    // SQLite's trim() removes blanks only, as the names are compared; the
    // comparison is binary although the column compares without case.
    const std::string key = Column(table, keyColumn);
    // Where several rows share a name, the lowest key wins, so the answer is the same on each
    // call.
    const std::string sql = "SELECT " + key + " FROM " + Table(table) + " WHERE trim(" +
                            Column(table, nameColumn) + ", ' ') = ? COLLATE BINARY ORDER BY " +
                            key + ", rowid LIMIT 1";
    const auto found = FirstValue(db, sql, {trimBlanks(name)});
    return found ? valueInteger(*found) : 0;
}

}  // namespace tw::billsql

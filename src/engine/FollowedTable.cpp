#include "engine/FollowedTable.h"

#include <sqlite3.h>

#include "platform/db/RowStatement.h"

namespace tw {

FollowedTable::Rows FollowedTable::look(Database& db) {
    if (!m_tablesFound) {
        m_tables = db.tablesRead(m_sql);
        m_tablesFound = true;
    }
    const std::optional<std::uint64_t> stamp = db.keptRowsStamp(m_tables);
    if (!stamp) return Rows::Unkept;
    m_looked = *stamp;
    return m_held && m_heldStamp == *stamp ? Rows::Held : Rows::ReadAgain;
}

std::optional<std::uint64_t> FollowedTable::before(Database& db) {
    if (look(db) != Rows::Held) return std::nullopt;
    return m_looked;
}

bool FollowedTable::after(Database& db, std::optional<std::uint64_t> before,
                          std::uint64_t rowsWritten) {
    // Inside a transaction the write may still be rolled back.
    if (!before || sqlite3_get_autocommit(db.raw().getHandle()) == 0) return false;
    // Each row written moves the stamp by one; any other move is a change
    // the held rows do not know.
    const std::uint64_t stamp = db.ownChangesStamp(m_tables);
    if (stamp != *before + rowsWritten) return false;
    m_heldStamp = stamp;
    return true;
}

Value StoredField(sqlite3_stmt* row, int i) {
    switch (sqlite3_column_type(row, i)) {
        case SQLITE_INTEGER:
            return Value{static_cast<std::int64_t>(sqlite3_column_int64(row, i))};
        case SQLITE_FLOAT:
            return Value{sqlite3_column_double(row, i)};
        case SQLITE_NULL:
            return Value{};
        default: {
            const void* bytes = sqlite3_column_blob(row, i);
            return Value{
                std::string(static_cast<const char*>(bytes),
                            bytes ? static_cast<std::size_t>(sqlite3_column_bytes(row, i)) : 0)};
        }
    }
}

bool IsTextField(sqlite3_stmt* row, int i) {
    return sqlite3_column_type(row, i) == SQLITE_TEXT;
}

void EachStoredRow(Database& db, const std::string& table, const std::string& sql,
                   const std::function<void(sqlite3_stmt*)>& take) {
    sqlite3* handle = db.raw().getHandle();
    sqlite3_stmt* row = nullptr;
    const std::string what = "Cannot read table '" + table + "'";
    int code = sqlite3_prepare_v2(handle, sql.c_str(), -1, &row, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(row);
        ThrowSqliteFailure(handle, code, what);
    }
    try {
        while ((code = sqlite3_step(row)) == SQLITE_ROW) take(row);
        if (code != SQLITE_DONE) ThrowSqliteFailure(handle, code, what);
    } catch (...) {
        sqlite3_finalize(row);
        throw;
    }
    sqlite3_finalize(row);
}

}  // namespace tw

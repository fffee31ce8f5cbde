/*
 * Runs one prepared SQLite query that yields at most one row to the caller, and gives remembered
 * answers again while the clock allows it. A lookup asks the clock first, then searches the
 * answers by the bytes of the parameters, and only on a miss binds, steps, copies the row out and
 * resets the statement. Remembered answers belong to one stamp and one schema epoch. Without a
 * clock each lookup goes to SQLite.
 */
#include "platform/db/RowStatement.h"

#include <sqlite3.h>

#include "platform/db/DbError.h"

namespace tw {

namespace {

// Rows remembered per statement before it starts afresh.
constexpr std::size_t kRememberedRows = 1024;

}  // namespace

// The connection's message describes its latest failed call, so this must run before another call
// on the connection replaces it.
void ThrowSqliteFailure(sqlite3* db, int code, const std::string& what) {
    const char* message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw DbError(kErrDatabase, what + ": " + (message ? message : "unknown error") + " (code " +
                                    std::to_string(code) + ")");
}

// Each value is a type digit followed by its raw bytes, so integer 1 and double 1.0 get different
// keys. Strings carry their length first: without it, a string holding the bytes of a later value
// could produce the same key as two separate values. A null adds its digit alone.
std::string memoKey(const std::vector<Value>& params) {
    std::string key;
    for (const Value& v : params) {
        key += static_cast<char>('0' + v.index());
        if (const auto* s = std::get_if<std::string>(&v)) {
            const auto size = static_cast<std::uint32_t>(s->size());
            key.append(reinterpret_cast<const char*>(&size), sizeof size);
            key += *s;
        } else if (const auto* w = std::get_if<std::int64_t>(&v)) {
            key.append(reinterpret_cast<const char*>(w), sizeof *w);
        } else if (const auto* d = std::get_if<double>(&v)) {
            key.append(reinterpret_cast<const char*>(d), sizeof *d);
        }
    }
    return key;
}

RowStatement::RowStatement(sqlite3* db, const std::string& sql, RowMemoClock* clock)
    : m_db(db), m_clock(clock) {
    const int result = m_clock != nullptr
                           ? m_clock->prepare(sql, &m_statement, m_tables)
                           : sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()),
                                                &m_statement, nullptr);
    if (result != SQLITE_OK) {
        // The destructor does not run when a constructor throws, so the statement is released
        // here.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        ThrowSqliteFailure(m_db, result, "Cannot prepare '" + sql + "'");
    }
}

RowStatement::~RowStatement() {
    sqlite3_finalize(m_statement);
}

void RowStatement::reset() {
    sqlite3_reset(m_statement);
    // Resetting alone keeps the bound values; a later call with fewer parameters would then reuse
    // the old ones.
    sqlite3_clear_bindings(m_statement);
}

void RowStatement::bind(const std::vector<Value>& params) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1.
        const int n = static_cast<int>(i) + 1;
        const Value& v = params[i];
        int result = SQLITE_OK;
        if (const auto* s = std::get_if<std::string>(&v)) {
            result = sqlite3_bind_text(m_statement, n, s->c_str(), static_cast<int>(s->size()),
                                       SQLITE_TRANSIENT);
        } else if (const auto* w = std::get_if<std::int64_t>(&v)) {
            result = sqlite3_bind_int64(m_statement, n, *w);
        } else if (const auto* d = std::get_if<double>(&v)) {
            result = sqlite3_bind_double(m_statement, n, *d);
        } else {
            result = sqlite3_bind_null(m_statement, n);
        }
        if (result != SQLITE_OK) ThrowSqliteFailure(m_db, result, "Cannot bind a value");
    }
}

// Column 0 is the rowid and the remaining columns fill the row, so row[i] is SQLite column i + 1.
void RowStatement::readRow(std::int64_t& rowid, std::vector<Value>& row) {
    rowid = sqlite3_column_int64(m_statement, 0);
    const int columns = sqlite3_column_count(m_statement) - 1;
    row.resize(static_cast<std::size_t>(columns < 0 ? 0 : columns));
    m_binaryColumns = 0;
    for (int i = 0; i < columns; ++i) {
        Value& value = row[static_cast<std::size_t>(i)];
        const int type = sqlite3_column_type(m_statement, i + 1);
        // Bit i marks row[i] as a blob, since text and blobs both become strings: a blob in row[1]
        // sets mask 2. Columns from index 64 on have no bit.
        if (type == SQLITE_BLOB && i < 64) m_binaryColumns |= std::uint64_t{1} << i;
        switch (type) {
            case SQLITE_INTEGER:
                value = static_cast<std::int64_t>(sqlite3_column_int64(m_statement, i + 1));
                break;
            case SQLITE_FLOAT:
                value = sqlite3_column_double(m_statement, i + 1);
                break;
            case SQLITE_NULL:
                value = std::monostate{};
                break;
            default: {
                // Text and blobs alike, as their bytes.
                const auto* data =
                    static_cast<const char*>(sqlite3_column_blob(m_statement, i + 1));
                const auto size =
                    static_cast<std::size_t>(sqlite3_column_bytes(m_statement, i + 1));
                // A string already in the caller's row is overwritten in place, which can reuse
                // its buffer.
                if (auto* text = std::get_if<std::string>(&value)) {
                    text->assign(data ? data : "", size);
                } else {
                    value = std::string(data ? data : "", size);
                }
            }
        }
    }
}

bool RowStatement::first(const std::vector<Value>& params, std::int64_t& rowid,
                         std::vector<Value>& row) {
    // usable() may move the table generations, so it must come before the stamp is taken. When it
    // refuses, the remembered rows stay and are judged by the stamp next time.
    if (m_clock == nullptr || !m_clock->usable()) return run(params, rowid, row);
    if (m_tables.schemaEpoch != m_clock->schemaEpoch()) {
        // The schema changed: the same text may read other tables now.
        m_tables = m_clock->tablesRead(sqlite3_sql(m_statement));
        // A stamp is a sum, so different tables could reach the same number, such as 3 + 4 and 5 +
        // 2; comparing stamps would not be enough here.
        m_remembered.clear();
    }
    if (!m_tables.rememberable) return run(params, rowid, row);
    if (const std::uint64_t stamp = m_clock->stamp(m_tables); stamp != m_stamp) {
        m_remembered.clear();
        m_stamp = stamp;
    }
    std::string key = memoKey(params);
    if (const auto found = m_remembered.find(key); found != m_remembered.end()) {
        if (found->second.found) {
            rowid = found->second.rowid;
            row = found->second.row;
            m_binaryColumns = found->second.binaryColumns;
        }
        // A remembered miss also answers without SQLite, leaving rowid and row untouched.
        return found->second.found;
    }
    if (m_remembered.size() >= kRememberedRows) m_remembered.clear();
    // The query runs before the entry is created, so an exception leaves no false miss behind.
    const bool found = run(params, rowid, row);
    Remembered& remembered = m_remembered[std::move(key)];
    remembered.found = found;
    if (found) {
        remembered.rowid = rowid;
        remembered.row = row;
        remembered.binaryColumns = m_binaryColumns;
    }
    return found;
}

bool RowStatement::run(const std::vector<Value>& params, std::int64_t& rowid,
                       std::vector<Value>& row) {
    try {
        bind(params);
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW) {
            readRow(rowid, row);
        } else if (result != SQLITE_DONE) {
            ThrowSqliteFailure(m_db, result,
                               "Cannot read '" + std::string(sqlite3_sql(m_statement)) + "'");
        }
        // Both paths reset the statement, after the row is copied or the error text built: a
        // statement left mid-row refuses new bindings and can hold its read lock.
        reset();
        return result == SQLITE_ROW;
    } catch (...) {
        reset();
        throw;
    }
}

}  // namespace tw

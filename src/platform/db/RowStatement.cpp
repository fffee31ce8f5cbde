#include "platform/db/RowStatement.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace tw {

RowStatement::RowStatement(sqlite3* db, const std::string& sql) : m_db(db) {
    const int result =
        sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &m_statement, nullptr);
    if (result != SQLITE_OK) throw SQLite::Exception(m_db, result);
}

RowStatement::~RowStatement() {
    sqlite3_finalize(m_statement);
}

void RowStatement::reset() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

void RowStatement::bind(const std::vector<Value>& params) {
    for (std::size_t i = 0; i < params.size(); ++i) {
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
        if (result != SQLITE_OK) throw SQLite::Exception(m_db, result);
    }
}

void RowStatement::readRow(std::int64_t& rowid, std::vector<Value>& row) {
    rowid = sqlite3_column_int64(m_statement, 0);
    const int columns = sqlite3_column_count(m_statement) - 1;
    row.resize(static_cast<std::size_t>(columns < 0 ? 0 : columns));
    for (int i = 0; i < columns; ++i) {
        Value& value = row[static_cast<std::size_t>(i)];
        switch (sqlite3_column_type(m_statement, i + 1)) {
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
    try {
        bind(params);
        const int result = sqlite3_step(m_statement);
        if (result == SQLITE_ROW) {
            readRow(rowid, row);
        } else if (result != SQLITE_DONE) {
            throw SQLite::Exception(m_db, result);
        }
        reset();
        return result == SQLITE_ROW;
    } catch (...) {
        reset();
        throw;
    }
}

}  // namespace tw

/*
 * Runs a query and reads its rows directly out of SQLite's statement. EachStoredRow prepares the
 * SQL, steps through it and lends the callback one view, whose accessors look at whichever row the
 * statement is on at that moment. A text view taken from one row must therefore be copied if it is
 * needed after the next step.
 */
#include "platform/db/StoredRow.h"

#include <sqlite3.h>

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/RowStatement.h"

namespace tw {

int StoredRowView::size() const {
    return sqlite3_column_count(m_statement);
}

// The type is checked first because sqlite3_column_text would convert a number. The length comes
// from SQLite and not from a terminating zero, so a text with zero bytes inside keeps its full
// length.
std::optional<std::string_view> StoredRowView::storedText(int i) const {
    if (!isText(i)) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, i));
    return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, i)));
}

bool StoredRowView::isText(int i) const {
    return sqlite3_column_type(m_statement, i) == SQLITE_TEXT;
}

Value StoredRowView::value(int i) const {
    return StoredValue(m_statement, i);
}

Value StoredValue(sqlite3_stmt* statement, int i) {
    switch (sqlite3_column_type(statement, i)) {
        case SQLITE_INTEGER:
            return Value{static_cast<std::int64_t>(sqlite3_column_int64(statement, i))};
        case SQLITE_FLOAT:
            return Value{sqlite3_column_double(statement, i)};
        case SQLITE_NULL:
            return Value{};
        default: {
            // An empty binary value has no bytes to point at.
            const void* bytes = sqlite3_column_blob(statement, i);
            return Value{std::string(
                static_cast<const char*>(bytes),
                bytes ? static_cast<std::size_t>(sqlite3_column_bytes(statement, i)) : 0)};
        }
    }
}

double StoredRowView::number(int i) const {
    // One look at the field answers both what it holds and its number.
    sqlite3_value* field = sqlite3_column_value(m_statement, i);
    switch (sqlite3_value_type(field)) {
        case SQLITE_INTEGER:
            return static_cast<double>(sqlite3_value_int64(field));
        case SQLITE_FLOAT:
            return sqlite3_value_double(field);
        case SQLITE_NULL:
            return 0;
        default:
            return valueNumber(value(i));
    }
}

// SQLite converts what is not a whole number: NULL gives 0 and the text "12 lb" gives 12.
std::int64_t StoredRowView::whole(int i) const {
    return sqlite3_column_int64(m_statement, i);
}

void EachStoredRow(Database& db, const std::string& sql,
                   const std::function<void(const StoredRowView&)>& take, const std::string& what) {
    sqlite3* handle = db.raw().getHandle();
    const std::string failure = what.empty() ? "Cannot run '" + sql + "'" : what;
    sqlite3_stmt* statement = nullptr;
    // The statement ends however the reading ends, so no read lock outlives
    // it.
    struct Finalize {
        // A reference, because the guard is made while the pointer is still null and prepare fills
        // it in later. Finalizing a null statement does nothing.
        sqlite3_stmt*& statement;
        ~Finalize() { sqlite3_finalize(statement); }
    } finalize{statement};
    int code = sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
    if (code != SQLITE_OK) ThrowSqliteFailure(handle, code, failure);
    const StoredRowView row(statement);
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) take(row);
    // Any code but SQLITE_ROW ends the loop, and only SQLITE_DONE means the rows ran out. On a
    // failure, take has already been given the rows before it.
    if (code != SQLITE_DONE) ThrowSqliteFailure(handle, code, failure);
}

}  // namespace tw

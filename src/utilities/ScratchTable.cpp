#include "utilities/ScratchTable.h"

#include <sqlite3.h>

#include "platform/db/Database.h"
#include "platform/db/RowStatement.h"
#include "platform/db/SchemaCatalogue.h"

namespace tw {

namespace {

std::string columnList(const TableDef& table) {
    std::string names;
    for (const ColumnDef& column : table.columns)
        names += (names.empty() ? "" : ", ") + QuoteIdent(column.name);
    return names;
}

std::string insertStatement(const TableDef& table) {
    std::string marks;
    for (std::size_t i = 0; i < table.columns.size(); ++i) marks += i == 0 ? "?" : ", ?";
    return "INSERT INTO " + QuoteIdent(table.name) + " (" + columnList(table) + ") VALUES (" +
           marks + ")";
}

// A statement of its own, prepared for one piece of work; DbError when
// SQLite cannot prepare it.
sqlite3_stmt* prepared(Database& db, const std::string& sql) {
    sqlite3* handle = db.raw().getHandle();
    sqlite3_stmt* statement = nullptr;
    const int code = sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_finalize(statement);
        ThrowSqliteFailure(handle, code, "Cannot prepare '" + sql + "'");
    }
    return statement;
}

}  // namespace

ScratchWriter::ScratchWriter(Database& db, const std::string& table, bool clearFirst)
    : m_db(db), m_insert(insertStatement(SchemaTable(table))) {
    const TableDef& def = SchemaTable(table);
    db.execute("BEGIN IMMEDIATE");
    m_open = true;
    try {
        if (clearFirst) db.execute("DELETE FROM " + QuoteIdent(def.name));
        m_statement = prepared(db, m_insert);
    } catch (...) {
        try {
            db.execute("ROLLBACK");
        } catch (const std::exception&) {
            // The failure that brought us here is the one to report.
        }
        throw;
    }
}

ScratchWriter::~ScratchWriter() {
    sqlite3_finalize(m_statement);
    if (!m_open) return;
    try {
        m_db.execute("ROLLBACK");
    } catch (const std::exception&) {
        // The failure that ends the writer early is the one to report.
    }
}

ScratchWriter& ScratchWriter::text(std::string_view value) {
    return bound(sqlite3_bind_text(m_statement, ++m_column, value.data(),
                                   static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

ScratchWriter& ScratchWriter::number(double value) {
    return bound(sqlite3_bind_double(m_statement, ++m_column, value));
}

ScratchWriter& ScratchWriter::value(const Value& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return text(*s);
    if (const auto* d = std::get_if<double>(&value)) return number(*d);
    if (const auto* w = std::get_if<std::int64_t>(&value))
        return bound(sqlite3_bind_int64(m_statement, ++m_column, *w));
    return bound(sqlite3_bind_null(m_statement, ++m_column));
}

ScratchWriter& ScratchWriter::bound(int code) {
    // More values than the table has columns, above all.
    if (code != SQLITE_OK) {
        ThrowSqliteFailure(
            m_db.raw().getHandle(), code,
            "Cannot bind value " + std::to_string(m_column) + " of '" + m_insert + "'");
    }
    return *this;
}

void ScratchWriter::endRow() {
    // Made ready for the next row however this one ends (after a failure's
    // message is read); a row given fewer values than the table has columns
    // leaves the rest empty, not the last row's.
    struct Ready {
        ScratchWriter& writer;
        ~Ready() {
            sqlite3_reset(writer.m_statement);
            sqlite3_clear_bindings(writer.m_statement);
            writer.m_column = 0;
        }
    } ready{*this};
    const int code = sqlite3_step(m_statement);
    if (code != SQLITE_DONE)
        ThrowSqliteFailure(m_db.raw().getHandle(), code, "Cannot run '" + m_insert + "'");
}

void ScratchWriter::commit() {
    m_db.execute("COMMIT");
    m_open = false;
}

int StoredRowView::size() const {
    return sqlite3_column_count(m_statement);
}

std::optional<std::string_view> StoredRowView::storedText(int i) const {
    if (sqlite3_column_type(m_statement, i) != SQLITE_TEXT) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, i));
    return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, i)));
}

Value StoredRowView::value(int i) const {
    switch (sqlite3_column_type(m_statement, i)) {
        case SQLITE_INTEGER:
            return Value{static_cast<std::int64_t>(sqlite3_column_int64(m_statement, i))};
        case SQLITE_FLOAT:
            return Value{sqlite3_column_double(m_statement, i)};
        case SQLITE_NULL:
            return Value{};
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, i));
            return Value{
                std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, i)))};
        }
    }
}

double StoredRowView::number(int i) const {
    switch (sqlite3_column_type(m_statement, i)) {
        case SQLITE_INTEGER:
            return static_cast<double>(sqlite3_column_int64(m_statement, i));
        case SQLITE_FLOAT:
            return sqlite3_column_double(m_statement, i);
        case SQLITE_NULL:
            return 0;
        default:
            return valueNumber(value(i));
    }
}

void AddScratchRows(Database& db, const std::string& table, const std::vector<ScratchRow>& rows,
                    bool clearFirst) {
    ScratchWriter writer(db, table, clearFirst);
    for (const ScratchRow& row : rows) {
        for (const Value& v : row) writer.value(v);
        writer.endRow();
    }
    writer.commit();
}

std::int64_t ScratchRowCount(Database& db, const std::string& table) {
    const auto rows = db.query("SELECT count(*) FROM " + QuoteIdent(SchemaTable(table).name));
    return valueInteger(rows.at(0).at(0));
}

std::vector<ScratchRow> ScratchRows(Database& db, const std::string& table) {
    std::vector<ScratchRow> rows;
    EachScratchRow(db, table, [&](const StoredRowView& row) {
        ScratchRow& values = rows.emplace_back();
        for (int i = 0; i < row.size(); ++i) values.push_back(row.value(i));
    });
    return rows;
}

void EachStoredRow(Database& db, const std::string& sql,
                   const std::function<void(const StoredRowView&)>& take) {
    sqlite3_stmt* statement = prepared(db, sql);
    // The statement ends however the reading ends, so no read lock outlives
    // it.
    struct Finalize {
        sqlite3_stmt* statement;
        ~Finalize() { sqlite3_finalize(statement); }
    } finalize{statement};
    const StoredRowView row(statement);
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) take(row);
    if (code != SQLITE_DONE)
        ThrowSqliteFailure(db.raw().getHandle(), code, "Cannot run '" + sql + "'");
}

void EachScratchRow(Database& db, const std::string& table,
                    const std::function<void(const StoredRowView&)>& take) {
    const TableDef& def = SchemaTable(table);
    EachStoredRow(db,
                  "SELECT " + columnList(def) + " FROM " + QuoteIdent(def.name) + " ORDER BY rowid",
                  take);
}

void EmptyScratchTable(Database& db, const std::string& table) {
    db.execute("DELETE FROM " + QuoteIdent(SchemaTable(table).name));
}

}  // namespace tw

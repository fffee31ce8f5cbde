#include "utilities/ScratchTable.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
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

// Rows inserted by one statement: past a few dozen the statement's own
// work per row no longer shrinks. Fewer when SQLite takes fewer values in
// one statement.
constexpr std::size_t kRowsPerInsert = 64;

std::size_t rowsPerInsert(Database& db, std::size_t fields) {
    const auto mostValues = static_cast<std::size_t>(
        sqlite3_limit(db.raw().getHandle(), SQLITE_LIMIT_VARIABLE_NUMBER, -1));
    return std::clamp<std::size_t>(mostValues / std::max<std::size_t>(fields, 1), 1,
                                   kRowsPerInsert);
}

std::string insertStatement(const TableDef& table, std::size_t rows) {
    std::string marks = "(";
    for (std::size_t i = 0; i < table.columns.size(); ++i) marks += i == 0 ? "?" : ", ?";
    marks += ")";
    std::string values;
    for (std::size_t i = 0; i < rows; ++i) values += (i == 0 ? "" : ", ") + marks;
    return "INSERT INTO " + QuoteIdent(table.name) + " (" + columnList(table) + ") VALUES " +
           values;
}

}  // namespace

ScratchWriter::ScratchWriter(Database& db, const std::string& table, bool clearFirst)
    : m_db(db),
      m_table(table),
      m_fields(SchemaTable(table).columns.size()),
      m_rowsPerInsert(rowsPerInsert(db, m_fields)),
      m_batchInsert(insertStatement(SchemaTable(table), m_rowsPerInsert)) {
    const TableDef& def = SchemaTable(table);
    m_waiting.reserve(m_rowsPerInsert * m_fields);
    db.execute("BEGIN IMMEDIATE");
    m_open = true;
    try {
        if (clearFirst) db.execute("DELETE FROM " + QuoteIdent(def.name));
        // Prepared now, so an insert SQLite refuses to prepare fails here,
        // before any row is given.
        db.prepare(m_batchInsert);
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
    if (!m_open) return;
    try {
        m_db.execute("ROLLBACK");
    } catch (const std::exception&) {
        // The failure that ends the writer early is the one to report.
    }
}

ScratchWriter& ScratchWriter::text(std::string_view value) {
    return add(Value{std::string(value)});
}

ScratchWriter& ScratchWriter::number(double value) {
    return add(Value{value});
}

ScratchWriter& ScratchWriter::value(const Value& value) {
    return add(value);
}

ScratchWriter& ScratchWriter::add(Value value) {
    if (m_waiting.size() - m_rowStart == m_fields) {
        throw DbError(kErrDatabase, "A row of more than " + std::to_string(m_fields) +
                                        " values for the " + std::to_string(m_fields) +
                                        " fields of '" + m_table + "'.");
    }
    m_waiting.push_back(std::move(value));
    return *this;
}

void ScratchWriter::endRow() {
    m_waiting.resize(m_rowStart + m_fields);  // the fields not given stay empty
    m_rowStart = m_waiting.size();
    if (m_waiting.size() == m_rowsPerInsert * m_fields) insertWaiting();
}

void ScratchWriter::insertWaiting() {
    if (m_waiting.empty()) return;
    const std::size_t rows = m_waiting.size() / m_fields;
    // A last, shorter batch has a statement of its own.
    SQLite::Statement& insert = m_db.prepare(
        rows == m_rowsPerInsert ? m_batchInsert : insertStatement(SchemaTable(m_table), rows));
    try {
        // The texts are bound where they wait, not copied: the database
        // clears the bindings before it hands the statement out again. An
        // empty field is left unbound, NULL.
        for (std::size_t i = 0; i < m_waiting.size(); ++i) {
            const int n = static_cast<int>(i) + 1;
            const Value& v = m_waiting[i];
            if (const auto* t = std::get_if<std::string>(&v))
                insert.bindNoCopy(n, *t);
            else if (const auto* d = std::get_if<double>(&v))
                insert.bind(n, *d);
            else if (const auto* w = std::get_if<std::int64_t>(&v))
                insert.bind(n, *w);
        }
        insert.exec();
    } catch (const SQLite::Exception& e) {
        ThrowSqliteFailure(m_db.raw().getHandle(), e.getErrorCode(),
                           "Cannot add rows to '" + m_table + "'");
    }
    m_waiting.clear();
    m_rowStart = 0;
}

void ScratchWriter::commit() {
    insertWaiting();
    m_db.execute("COMMIT");
    m_open = false;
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

/*
 * Turns rows of text into typed inserts. The constructor prepares one INSERT for the chosen
 * columns and notes their catalogue types; add then binds and runs that statement again for each
 * row.
 */
#pragma once
// Inserts rows into one table of the tariff database.

#include "Csv.h"
#include "platform/db/SchemaCatalogue.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace mkdata {

using Row = std::vector<std::string>;

// Inserts rows given as texts in the order of `columns`; a column's type in
// the catalogue decides how its text is stored (an empty number is NULL).
class TableWriter {
public:
    TableWriter(SQLite::Database& db, const std::string& table,
                const std::vector<std::string>& columns)
        : m_table(tw::SchemaTable(table)), m_statement(db, insertSql(m_table, columns)) {
        // Types are kept in the order of the caller's columns, so one index serves the type, the
        // row field and the SQL parameter.
        for (const std::string& column : columns) {
            const int position = m_table.columnPosition(column);
            if (position < 0) throw std::runtime_error(table + " has no column " + column);
            m_types.push_back(m_table.columns[position].type);
        }
    }

    void add(const Row& row) {
        for (std::size_t i = 0; i < m_types.size(); ++i) {
            const int at = static_cast<int>(i) + 1;
            // A row shorter than the column list is filled up with empty texts; surplus fields are
            // ignored.
            const std::string& text = i < row.size() ? row[i] : std::string();
            if (m_types[i] == tw::ColumnType::Text) {
                m_statement.bind(at, text);
            } else if (trim(text).empty()) {
                m_statement.bind(at);
            } else if (m_types[i] == tw::ColumnType::Integer) {
                // Text that does not start with a number throws; "12.7" is stored as 12.
                m_statement.bind(at, static_cast<std::int64_t>(std::stoll(text)));
            } else {
                m_statement.bind(at, std::stod(text));
            }
        }
        m_statement.exec();
        // SQLite refuses new bindings on a statement that has run until it is reset.
        m_statement.reset();
    }

private:
    static std::string insertSql(const tw::TableDef& table,
                                 const std::vector<std::string>& columns) {
        std::string names, marks;
        for (const std::string& column : columns) {
            names += (names.empty() ? "" : ", ") + tw::QuoteIdent(column);
            marks += marks.empty() ? "?" : ", ?";
        }
        // Names are quoted because some hold blanks, such as "AK Rates".
        return "INSERT INTO " + tw::QuoteIdent(table.name) + " (" + names + ") VALUES (" + marks +
               ")";
    }

    // Must stay declared before m_statement: members are initialised in this order, and insertSql
    // reads the table.
    const tw::TableDef& m_table;
    SQLite::Statement m_statement;
    std::vector<tw::ColumnType> m_types;
};

}  // namespace mkdata
